/*
 * Provides COM test objects for DirectShow code: a device moniker with a property bag, a moniker
 * enumerator, a system device enumerator, pins with an optional audio input mixer, and a filter
 * that owns its pins. A FakeCreateDevEnum hands out one FakeEnumMoniker, which in turn hands out
 * the FakeMonikers it was built with. A FakeFilter creates and deletes its FakePins, and each pin
 * points back to the filter as its owner. Every interface handed out goes through the shared
 * FakeRefCount, except the filter's pin enumerations, which are heap objects that free themselves
 * and report to the filter while they live. Tests keep each object alive while anything could
 * still call into it.
 */
#pragma once
// Stand-ins for DirectShow's device and pin interfaces. Each object starts with the one
// reference its test holds and is never deleted by Release, so a test checks with
// Refs() == 1 that every reference handed out came back; a double release shows as 0.
#include "framework/Handles.h"
#include <strmif.h>
#include <string>
#include <vector>

// The pin's name; empty when it cannot be read.
inline std::wstring PinName(IPin* pin)
{
    PIN_INFO info = {};
    if (FAILED(pin->QueryPinInfo(&info)))
        return L"";
    // QueryPinInfo returns the owning filter with a reference added, so releasing it here keeps
    // the owner's count balanced for the Refs() checks the tests make.
    if (info.pFilter)
        info.pFilter->Release();
    return info.achName;
}

// Base for the fakes' reference counts; derived classes route AddRef, Release and every successful
// QueryInterface through Add and Drop, so each interface handed out is counted once.
class FakeRefCount
{
public:
    LONG Refs() const { return m_refs; }

protected:
    // Both return the new count, as COM's AddRef and Release do; being protected, only the COM
    // methods of the derived class move the count.
    ULONG Add() { return static_cast<ULONG>(++m_refs); }
    ULONG Drop() { return static_cast<ULONG>(--m_refs); }

private:
    // The test's own hold, which is never given back.
    LONG m_refs = 1;
};

// A device moniker whose property bag holds a "FriendlyName" (none when name is null).
class FakeMoniker : public IMoniker, public IPropertyBag, public FakeRefCount
{
public:
    // m_hasName separates a null name, for which Read fails, from an empty one, for which Read
    // returns an empty BSTR.
    explicit FakeMoniker(const wchar_t* name) : m_hasName(name != nullptr), m_name(name ? name : L"") {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // IMoniker derives from IPersistStream and IPersist, so all four IIDs are served by the
        // IMoniker base; the property bag is a separate base with its own pointer.
        if (iid == IID_IUnknown || iid == IID_IMoniker || iid == IID_IPersist || iid == IID_IPersistStream)
            *object = static_cast<IMoniker*>(this);
        else if (iid == IID_IPropertyBag)
            *object = static_cast<IPropertyBag*>(this);
        else
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // One count per interface handed out, whichever base pointer was returned.
        Add();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Add(); }
    STDMETHODIMP_(ULONG) Release() override { return Drop(); }

    // Only the property bag can be bound to storage; it is this same object, so QueryInterface
    // counts the caller's reference.
    STDMETHODIMP BindToStorage(IBindCtx*, IMoniker*, REFIID iid, void** object) override
    {
        if (iid != IID_IPropertyBag)
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return QueryInterface(iid, object);
    }
    STDMETHODIMP Read(LPCOLESTR property, VARIANT* value, IErrorLog*) override
    {
        // Fails for any property but FriendlyName, and for every property when the moniker was
        // built with a null name.
        if (!m_hasName || std::wstring(property) != L"FriendlyName")
            return E_FAIL;
        value->vt = VT_BSTR;
        // The caller owns the new BSTR, as IPropertyBag::Read requires.
        value->bstrVal = SysAllocString(m_name.c_str());
        return S_OK;
    }
    STDMETHODIMP Write(LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }

    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() override { return E_NOTIMPL; }
    STDMETHODIMP Load(IStream*) override { return E_NOTIMPL; }
    STDMETHODIMP Save(IStream*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP BindToObject(IBindCtx*, IMoniker*, REFIID, void**) override { return E_NOTIMPL; }
    STDMETHODIMP Reduce(IBindCtx*, DWORD, IMoniker**, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP ComposeWith(IMoniker*, BOOL, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP Enum(BOOL, IEnumMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP IsEqual(IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP Hash(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP IsRunning(IBindCtx*, IMoniker*, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTimeOfLastChange(IBindCtx*, IMoniker*, FILETIME*) override { return E_NOTIMPL; }
    STDMETHODIMP Inverse(IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP CommonPrefixWith(IMoniker*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP RelativePathTo(IMoniker*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP ParseDisplayName(IBindCtx*, IMoniker*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP IsSystemMoniker(DWORD*) override { return E_NOTIMPL; }

private:
    bool m_hasName;
    std::wstring m_name;
};

// Hands out the given monikers, one at a time, each with a new reference.
class FakeEnumMoniker : public IEnumMoniker, public FakeRefCount
{
public:
    // Takes the monikers without adding references, so they must outlive the enumerator.
    explicit FakeEnumMoniker(std::vector<IMoniker*> devices) : m_devices(std::move(devices)) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IEnumMoniker)
            return E_NOINTERFACE;
        *object = static_cast<IEnumMoniker*>(this);
        Add();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Add(); }
    STDMETHODIMP_(ULONG) Release() override { return Drop(); }

    // Copies up to count monikers from the current position, each with a new reference for the
    // caller. Example with three monikers and count 2: first call gives 2 and S_OK, second gives 1
    // and S_FALSE, third gives 0 and S_FALSE.
    STDMETHODIMP Next(ULONG count, IMoniker** devices, ULONG* fetched) override
    {
        ULONG given = 0;
        for (; given < count && m_next < m_devices.size(); ++given)
        {
            devices[given] = m_devices[m_next++];
            devices[given]->AddRef();
        }
        // fetched may be null; the caller then learns a short fill only from S_FALSE.
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
    // Rewinds so one enumerator can be walked again; FakeCreateDevEnum calls this before each
    // hand-out.
    STDMETHODIMP Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumMoniker**) override { return E_NOTIMPL; }

private:
    std::vector<IMoniker*> m_devices;
    size_t m_next = 0;
};

// A device enumerator whose every category holds the devices of one enumeration (none:
// S_FALSE and no enumeration, as the system's enumerator answers for an empty category).
class FakeCreateDevEnum : public ICreateDevEnum, public FakeRefCount
{
public:
    // Takes no reference on devices; the test keeps it alive.
    explicit FakeCreateDevEnum(FakeEnumMoniker* devices) : m_devices(devices) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_ICreateDevEnum)
            return E_NOINTERFACE;
        *object = static_cast<ICreateDevEnum*>(this);
        Add();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Add(); }
    STDMETHODIMP_(ULONG) Release() override { return Drop(); }

    // The category is ignored. *devices is written before the null check, so an empty category
    // also leaves the caller's pointer null.
    STDMETHODIMP CreateClassEnumerator(REFCLSID, IEnumMoniker** devices, DWORD) override
    {
        *devices = m_devices;
        if (!m_devices)
            return S_FALSE;
        // Rewinding makes each caller start at the first device even when an earlier caller
        // stopped partway; the AddRef is the reference the caller must release.
        m_devices->Reset();
        m_devices->AddRef();
        return S_OK;
    }

private:
    FakeEnumMoniker* m_devices;
};

class FakeFilter;

// A pin with an optional audio input mixer that records what it was told.
class FakePin final : public IPin, public IAMAudioInputMixer, public FakeRefCount
{
public:
    // The last value put_Enable set; Untouched means it was never called.
    enum class Mixer
    {
        Untouched,
        On,
        Off
    };
    // directionFails makes QueryDirection fail, nameFails makes QueryPinInfo fail, and hasMixer
    // exposes IAMAudioInputMixer.
    struct Options
    {
        bool directionFails = false;
        bool nameFails = false;
        bool hasMixer = false;
    };

    // owner is not reference-counted here; the filter owns the pin and outlives it.
    FakePin(IBaseFilter* owner, const wchar_t* name, PIN_DIRECTION direction, Options options)
        : m_owner(owner), m_name(name), m_direction(direction), m_options(options)
    {
    }

    Mixer MixerState() const { return m_mixer; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // The mixer interface is offered only with hasMixer, so code that switches inputs meets
        // E_NOINTERFACE on other pins.
        if (iid == IID_IUnknown || iid == IID_IPin)
            *object = static_cast<IPin*>(this);
        else if (iid == IID_IAMAudioInputMixer && m_options.hasMixer)
            *object = static_cast<IAMAudioInputMixer*>(this);
        else
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        Add();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Add(); }
    STDMETHODIMP_(ULONG) Release() override { return Drop(); }

    // With nameFails the call fails before touching info, so no owner reference is taken.
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override
    {
        if (m_options.nameFails)
            return E_FAIL;
        info->pFilter = m_owner;
        m_owner->AddRef();
        info->dir = m_direction;
        // lstrcpynW stops at MAX_PIN_NAME characters including the terminator, so a long name is
        // cut to fit achName.
        lstrcpynW(info->achName, m_name.c_str(), MAX_PIN_NAME);
        return S_OK;
    }
    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override
    {
        if (m_options.directionFails)
            return E_FAIL;
        *direction = m_direction;
        return S_OK;
    }
    // Each call overwrites the last, so a test sees only the final setting.
    STDMETHODIMP put_Enable(BOOL enable) override
    {
        m_mixer = enable ? Mixer::On : Mixer::Off;
        return S_OK;
    }

    STDMETHODIMP Connect(IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP Disconnect() override { return E_NOTIMPL; }
    STDMETHODIMP ConnectedTo(IPin**) override { return E_NOTIMPL; }
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryId(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return E_NOTIMPL; }
    STDMETHODIMP BeginFlush() override { return E_NOTIMPL; }
    STDMETHODIMP EndFlush() override { return E_NOTIMPL; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return E_NOTIMPL; }
    STDMETHODIMP get_Enable(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Mono(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Mono(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_MixLevel(double) override { return E_NOTIMPL; }
    STDMETHODIMP get_MixLevel(double*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Pan(double) override { return E_NOTIMPL; }
    STDMETHODIMP get_Pan(double*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Loudness(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Loudness(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Treble(double) override { return E_NOTIMPL; }
    STDMETHODIMP get_Treble(double*) override { return E_NOTIMPL; }
    STDMETHODIMP get_TrebleRange(double*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Bass(double) override { return E_NOTIMPL; }
    STDMETHODIMP get_Bass(double*) override { return E_NOTIMPL; }
    STDMETHODIMP get_BassRange(double*) override { return E_NOTIMPL; }

private:
    IBaseFilter* m_owner;
    std::wstring m_name;
    PIN_DIRECTION m_direction;
    Options m_options;
    Mixer m_mixer = Mixer::Untouched;
};

// A filter with the pins added to it, in that order. OpenEnumerations() counts the pin
// enumerations not yet released.
class FakeFilter : public IBaseFilter, public FakeRefCount
{
public:
    // Deletes its pins whatever their counts, so no pin may be used after its filter is gone.
    ~FakeFilter()
    {
        for (FakePin* pin : m_pins)
            delete pin;
    }

    // Returns the stored pin so the test can check its mixer state and count later; the reference
    // stays valid as the vector holds pointers, not pins.
    FakePin& AddPin(const wchar_t* name, PIN_DIRECTION direction, FakePin::Options options = {})
    {
        m_pins.push_back(new FakePin(this, name, direction, options));
        return *m_pins.back();
    }
    const std::vector<FakePin*>& Pins() const { return m_pins; }
    int OpenEnumerations() const { return m_openEnumerations; }
    // Makes every later listing of the pins fail with failure.
    void FailEnumeration(HRESULT failure) { m_enumerationFailure = failure; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IPersist && iid != IID_IMediaFilter && iid != IID_IBaseFilter)
            return E_NOINTERFACE;
        *object = static_cast<IBaseFilter*>(this);
        Add();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Add(); }
    STDMETHODIMP_(ULONG) Release() override { return Drop(); }

    // Each call makes a new walk from the first pin, counted in OpenEnumerations until its last
    // Release. A failure set by FailEnumeration returns before any walk is created, leaving *pins
    // null.
    STDMETHODIMP EnumPins(IEnumPins** pins) override
    {
        *pins = nullptr;
        if (FAILED(m_enumerationFailure))
            return m_enumerationFailure;
        *pins = new Enumeration(*this);
        return S_OK;
    }

    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP Stop() override { return E_NOTIMPL; }
    STDMETHODIMP Pause() override { return E_NOTIMPL; }
    STDMETHODIMP Run(REFERENCE_TIME) override { return E_NOTIMPL; }
    STDMETHODIMP GetState(DWORD, FILTER_STATE*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSyncSource(IReferenceClock*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSyncSource(IReferenceClock**) override { return E_NOTIMPL; }
    STDMETHODIMP FindPin(LPCWSTR, IPin**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryFilterInfo(FILTER_INFO*) override { return E_NOTIMPL; }
    STDMETHODIMP JoinFilterGraph(IFilterGraph*, LPCWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    // One walk over the pins; deleted with its last reference.
    class Enumeration final : public IEnumPins
    {
    public:
        // Counts itself open in the filter for as long as it lives, so a walk the code under test
        // never released shows as a nonzero OpenEnumerations.
        explicit Enumeration(FakeFilter& filter) : m_filter(filter) { ++m_filter.m_openEnumerations; }
        ~Enumeration() { --m_filter.m_openEnumerations; }

        STDMETHODIMP QueryInterface(REFIID iid, void** object) override
        {
            *object = nullptr;
            if (iid != IID_IUnknown && iid != IID_IEnumPins)
                return E_NOINTERFACE;
            *object = static_cast<IEnumPins*>(this);
            AddRef();
            return S_OK;
        }
        // Made on the heap by EnumPins and starting at 1 for its caller, so unlike the other fakes
        // it frees itself at zero.
        STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
        STDMETHODIMP_(ULONG) Release() override
        {
            // The count is copied before delete this, since the member is gone afterwards.
            const ULONG refs = --m_refs;
            if (refs == 0)
                delete this;
            return refs;
        }
        // Same walk as FakeEnumMoniker::Next: each pin carries a new reference and S_FALSE marks a
        // short fill. It indexes the filter's live vector, so pins added mid-walk are still
        // reached.
        STDMETHODIMP Next(ULONG count, IPin** pins, ULONG* fetched) override
        {
            ULONG given = 0;
            for (; given < count && m_next < m_filter.m_pins.size(); ++given)
            {
                pins[given] = m_filter.m_pins[m_next++];
                pins[given]->AddRef();
            }
            if (fetched)
                *fetched = given;
            return given == count ? S_OK : S_FALSE;
        }
        STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
        STDMETHODIMP Reset() override
        {
            m_next = 0;
            return S_OK;
        }
        STDMETHODIMP Clone(IEnumPins**) override { return E_NOTIMPL; }

    private:
        // Held by reference, so the filter must outlive every walk.
        FakeFilter& m_filter;
        ULONG m_refs = 1;
        size_t m_next = 0;
    };

    std::vector<FakePin*> m_pins;
    int m_openEnumerations = 0;
    HRESULT m_enumerationFailure = S_OK;
};
