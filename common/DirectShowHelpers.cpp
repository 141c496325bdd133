/*
 * Helpers for DirectShow device enumeration, filter pins, audio input mixers and media length,
 * plus filling Win32 combo boxes with device and pin names. Device lists come from the system
 * device enumerator. Each listed device's moniker is stored as the item data of its combo item
 * with a reference of its own, and EmptyDeviceCombo releases those references before it empties
 * the combo. Pin helpers walk a filter's pins in enumeration order and count only pins of the
 * requested direction, so a pin index is a position among pins of that direction.
 */
#include "common/DirectShowHelpers.h"
#include "framework/ComPtr.h"
#include <uuids.h>
#include <qedit.h>
#include <utility>
#include <vector>
#include <vfwmsgs.h>

namespace
{
const wchar_t kNoEntries[] = L"<< No entries >>";
const wchar_t kPinError[] = L"<ERROR>";

bool ReadFriendlyName(IMoniker* device, CString& name)
{
    return ReadDeviceString(device, L"FriendlyName", name);
}

// The pin's name; false when it cannot be read.
bool ReadPinName(IPin* pin, CString& name)
{
    PIN_INFO info = {};
    if (FAILED(pin->QueryPinInfo(&info)))
        return false;
    // QueryPinInfo hands back a reference to the owning filter; the holder releases it when the
    // function returns.
    ComPtr<IBaseFilter> owner = Adopt(info.pFilter);
    name = info.achName;
    return true;
}

bool HasDirection(IPin* pin, PIN_DIRECTION direction)
{
    PIN_DIRECTION actual;
    return SUCCEEDED(pin->QueryDirection(&actual)) && actual == direction;
}

HRESULT CreateSystemDeviceEnum(ComPtr<ICreateDevEnum>& deviceEnum)
{
    return CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                            reinterpret_cast<void**>(deviceEnum.ReleaseAndGetAddressOf()));
}

// Adds text with data; false (and nothing added) when the combo refuses the item.
bool AddComboItem(HWND combo, const wchar_t* text, LPARAM data)
{
    const LRESULT index = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index < 0)
        return false;
    SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
    return true;
}

// Adds the device unless its name is missing or already listed; true when added, the
// item then holding the caller's reference.
bool AddDeviceToCombo(IMoniker* device, HWND combo)
{
    CString name;
    if (!ReadFriendlyName(device, name))
        return false;
    // CB_FINDSTRINGEXACT searches the whole list and ignores case, so a second device with the
    // same name, in any case, is left out and keeps no reference.
    if (SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.GetString())) !=
        CB_ERR)
        return false;
    return AddComboItem(combo, name, reinterpret_cast<LPARAM>(device));
}
} // namespace

bool ReadDeviceString(IMoniker* device, const wchar_t* property, CString& value)
{
    ComPtr<IPropertyBag> properties;
    if (FAILED(device->BindToStorage(nullptr, nullptr, IID_IPropertyBag,
                                     reinterpret_cast<void**>(properties.GetAddressOf()))))
        return false;
    VARIANT read;
    VariantInit(&read);
    // Only a string value counts: a property of another type leaves value untouched and gives
    // false, and VariantClear frees the read string after it is copied.
    const bool isText = SUCCEEDED(properties->Read(property, &read, nullptr)) && read.vt == VT_BSTR;
    if (isText)
        value = read.bstrVal ? read.bstrVal : L"";
    VariantClear(&read);
    return isText;
}

HRESULT EnumerateDevices(REFCLSID category, IEnumMoniker** devices)
{
    *devices = nullptr;
    ComPtr<ICreateDevEnum> deviceEnum;
    const HRESULT hr = CreateSystemDeviceEnum(deviceEnum);
    // For a category with no devices CreateClassEnumerator returns S_FALSE with a null enumerator.
    // That counts as success here and leaves *devices null, which AddDeviceNamesToCombo answers by
    // listing the placeholder.
    return FAILED(hr) ? hr : deviceEnum->CreateClassEnumerator(category, devices, 0);
}

HRESULT GetPin(IBaseFilter* filter, PIN_DIRECTION direction, int index, IPin** pin)
{
    *pin = nullptr;
    ComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return E_FAIL;
    ComPtr<IPin> candidate;
    while (pins->Next(1, candidate.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        if (!HasDirection(candidate.Get(), direction))
            continue;
        // The index counts only pins of the requested direction: index 1 with PINDIR_INPUT returns
        // the second input pin, skipping any output pins in between, and the reference goes to the
        // caller.
        if (index == 0)
        {
            *pin = candidate.Detach();
            return S_OK;
        }
        --index;
    }
    return E_FAIL;
}

int CountPins(IBaseFilter* filter, PIN_DIRECTION direction)
{
    ComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return 0;
    int count = 0;
    ComPtr<IPin> pin;
    while (pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        if (HasDirection(pin.Get(), direction))
            ++count;
    }
    return count;
}

void StopGraphAndFilters(IFilterGraph* graph, IMediaControl* control)
{
    if (control)
        control->Stop();
    ComPtr<IEnumFilters> filters;
    if (!graph || FAILED(graph->EnumFilters(&filters)))
        return;
    ComPtr<IBaseFilter> filter;
    while (filters->Next(1, filter.ReleaseAndGetAddressOf(), nullptr) == S_OK)
        filter->Stop();
}

HRESULT FindPinByName(IBaseFilter* filter, const CString& name)
{
    ComPtr<IEnumPins> listed;
    HRESULT hr = filter->EnumPins(&listed);
    if (FAILED(hr))
        return hr;
    // Every input's mixer and whether it is the named one; nothing is switched until
    // the named input is known to be there.
    std::vector<std::pair<ComPtr<IAMAudioInputMixer>, bool>> mixers;
    bool found = false;
    const int inputs = CountPins(filter, PINDIR_INPUT);
    for (int index = 0; index < inputs; ++index)
    {
        ComPtr<IPin> pin;
        ComPtr<IAMAudioInputMixer> mixer;
        if (FAILED(GetPin(filter, PINDIR_INPUT, index, &pin)) ||
            FAILED(pin->QueryInterface(IID_IAMAudioInputMixer, reinterpret_cast<void**>(mixer.GetAddressOf()))))
            continue;
        CString pinName;
        // The match ignores case; a pin whose name cannot be read counts as not selected, and when
        // several pins match, all of them are enabled.
        const bool selected = ReadPinName(pin.Get(), pinName) && pinName.CompareNoCase(name) == 0;
        found = found || selected;
        mixers.emplace_back(mixer, selected);
    }
    // Returning here, before any put_Enable, leaves every input as it was when no pin has the
    // name.
    if (!found)
        return VFW_E_NOT_FOUND;
    hr = S_OK;
    for (const auto& [mixer, selected] : mixers)
    {
        const HRESULT switched = mixer->put_Enable(selected ? TRUE : FALSE);
        // Only a failure to enable a named input is reported; failures to disable the others are
        // ignored.
        if (selected && FAILED(switched))
            hr = switched;
    }
    return hr;
}

IMoniker* FindDeviceFilter(ICreateDevEnum* deviceEnum, REFCLSID category, const CString& friendlyName)
{
    // The holder takes a reference of its own: the caller's enumerator is not released.
    ComPtr<ICreateDevEnum> enumerator = deviceEnum;
    if (!enumerator && FAILED(CreateSystemDeviceEnum(enumerator)))
        return nullptr;
    ComPtr<IEnumMoniker> devices;
    if (enumerator->CreateClassEnumerator(category, &devices, 0) != S_OK || !devices)
        return nullptr;

    ComPtr<IMoniker> device;
    while (devices->Next(1, device.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        CString name;
        // An empty name takes the first device listed; otherwise the first device whose friendly
        // name matches, ignoring case, is returned with a reference the caller must release.
        if (friendlyName.IsEmpty() || (ReadFriendlyName(device.Get(), name) && name.CompareNoCase(friendlyName) == 0))
            return device.Detach();
    }
    return nullptr;
}

HRESULT FillDeviceCombo(HWND combo, REFCLSID category)
{
    ComPtr<IEnumMoniker> devices;
    const HRESULT hr = EnumerateDevices(category, &devices);
    return FAILED(hr) ? hr : AddDeviceNamesToCombo(devices.Get(), combo);
}

HRESULT FillVideoDeviceCombo(HWND combo)
{
    return FillDeviceCombo(combo, CLSID_VideoInputDeviceCategory);
}

HRESULT AddDeviceNamesToCombo(IEnumMoniker* devices, HWND combo)
{
    int added = 0;
    ComPtr<IMoniker> device;
    while (devices && devices->Next(1, device.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        if (AddDeviceToCombo(device.Get(), combo))
        {
            // Detach leaves the reference with the combo item; a device that is not added is
            // released when the holder takes the next one.
            device.Detach();
            ++added;
        }
    }
    // The placeholder has item data 0, which EmptyDeviceCombo skips, so it needs no release; it is
    // also added when the enumerator is null.
    if (added == 0 && !AddComboItem(combo, kNoEntries, 0))
        return E_OUTOFMEMORY;
    return S_OK;
}

void EmptyDeviceCombo(HWND combo)
{
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index)
    {
        const LRESULT data = SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
        // Zero marks the placeholder and CB_ERR a failed read, so only stored monikers are
        // released.
        if (data != 0 && data != CB_ERR)
            Adopt(reinterpret_cast<IMoniker*>(data)); // the item's reference, released at once
    }
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
}

void FillPinCombo(HWND combo, IBaseFilter* filter, PIN_DIRECTION direction)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    ComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return;
    int index = 0;
    ComPtr<IPin> pin;
    while (pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        PIN_DIRECTION actual;
        if (FAILED(pin->QueryDirection(&actual)))
        {
            // A pin whose direction cannot be read ends the list with an error item, keeping the
            // pins added before it.
            AddComboItem(combo, kPinError, 0);
            return;
        }
        if (actual != direction)
            continue;
        CString name;
        ReadPinName(pin.Get(), name);
        // Item data is the pin's position among pins of the requested direction, the same index
        // GetPin takes; a pin whose name cannot be read is listed with an empty name.
        AddComboItem(combo, name, index++);
    }
}

long GetMediaLength(const CString& path, REFGUID majorType)
{
    ComPtr<IMediaDet> detector;
    if (FAILED(CoCreateInstance(CLSID_MediaDet, nullptr, CLSCTX_INPROC_SERVER, IID_IMediaDet,
                                reinterpret_cast<void**>(detector.GetAddressOf()))))
        return -1;
    BSTR file = SysAllocString(path);
    // The filename string is freed right after put_Filename; when it cannot be allocated the call
    // is not made and the function returns -1.
    const HRESULT opened = file ? detector->put_Filename(file) : E_OUTOFMEMORY;
    SysFreeString(file);
    long streams = 0;
    if (FAILED(opened) || FAILED(detector->get_OutputStreams(&streams)))
        return -1;

    for (long stream = 0; stream < streams; ++stream)
    {
        GUID type;
        // Streams of other major types, or streams whose type cannot be read, are skipped, and the
        // first stream of the requested type decides the result, with the fraction of a second
        // dropped.
        if (FAILED(detector->put_CurrentStream(stream)) || FAILED(detector->get_StreamType(&type)) || type != majorType)
            continue;
        double seconds = 0;
        if (FAILED(detector->get_StreamLength(&seconds)) || seconds < 0)
            return -1;
        return static_cast<long>(seconds);
    }
    return -1;
}

CString FormatMediaLength(const CString& path, REFGUID majorType)
{
    return FormatMediaLength(GetMediaLength(path, majorType));
}

CString FormatMediaLength(long seconds)
{
    if (seconds < 0)
        return L"Unknown";
    CString text;
    // Example: 3725 seconds gives 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2 minutes and 3725 % 60 =
    // 5 seconds, so "1 : 02 : 05"; hours are not capped at two digits.
    text.Format(L"%d : %02d : %02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
    return text;
}

void FreeMediaType(AM_MEDIA_TYPE& type)
{
    if (type.pbFormat)
        CoTaskMemFree(type.pbFormat);
    // The type's own reference, released on leaving.
    ComPtr<IUnknown> unknown = Adopt(type.pUnk);
    type.pbFormat = nullptr;
    type.cbFormat = 0;
    type.pUnk = nullptr;
}

void DeleteMediaType(AM_MEDIA_TYPE* type)
{
    if (!type)
        return;
    FreeMediaType(*type);
    CoTaskMemFree(type);
}
