#pragma once
// A DV camcorder made of the filter kit, for the recorder graph in a real filter graph:
// its capture pin's stream configuration gives a DV format (FORMAT_DvInfo), whose block
// holds no picture size, and its preview pin offers a 32-bit RGB picture of kDvWidth x
// kDvHeight that the platform's video renderer takes. Nothing is ever delivered: the
// graph is only built.
#include "common/filterkit/CKitFilter.h"
#include "common/filterkit/CKitOutputPin.h"
#include "common/filterkit/KitMediaType.h"

#include <dshow.h>
#include <ks.h>
#include <ksmedia.h>
#include <uuids.h>

namespace dv_fake
{
constexpr int kDvWidth = 360;
constexpr int kDvHeight = 240;

// An output pin of a category (told through IKsPropertySet) that offers one media type
// and gives it as its stream configuration's format.
class CategoryPin final : public CKitOutputPin, public IKsPropertySet, public IAMStreamConfig
{
public:
    CategoryPin(CKitFilter* filter, const wchar_t* name, REFGUID category, const AM_MEDIA_TYPE& type)
        : CKitOutputPin(filter, name), m_category(category)
    {
        KitCopyMediaType(&m_type, &type);
    }
    ~CategoryPin() override { KitFreeMediaType(m_type); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        return CKitPin::QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return CKitPin::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CKitPin::Release(); }

    HRESULT CheckMediaType(const AM_MEDIA_TYPE* type) override
    {
        return KitMediaTypeMatches(type, m_type) ? S_OK : S_FALSE;
    }
    HRESULT GetMediaType(int index, AM_MEDIA_TYPE* type) override
    {
        return index == 0 ? KitCopyMediaType(type, &m_type) : VFW_S_NO_MORE_ITEMS;
    }

    HRESULT STDMETHODCALLTYPE Set(REFGUID, DWORD, void*, DWORD, void*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Get(REFGUID set, DWORD id, void*, DWORD, void* data, DWORD dataBytes,
                                  DWORD* returned) override
    {
        return KitGetPinCategory(m_category, set, id, data, dataBytes, returned);
    }
    HRESULT STDMETHODCALLTYPE QuerySupported(REFGUID set, DWORD id, DWORD* support) override
    {
        return KitQueryPinCategorySupport(set, id, support);
    }

    HRESULT STDMETHODCALLTYPE SetFormat(AM_MEDIA_TYPE*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetFormat(AM_MEDIA_TYPE** type) override
    {
        *type = KitCreateMediaType(&m_type);
        return *type ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE GetNumberOfCapabilities(int*, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetStreamCaps(int, AM_MEDIA_TYPE**, BYTE*) override { return E_NOTIMPL; }

protected:
    HRESULT QueryPinInterface(REFIID id, void** object) override
    {
        if (id == IID_IKsPropertySet)
            *object = static_cast<IKsPropertySet*>(this);
        else if (id == IID_IAMStreamConfig)
            *object = static_cast<IAMStreamConfig*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    HRESULT DecideBufferSize(ALLOCATOR_PROPERTIES& properties) override
    {
        properties.cBuffers = 1;
        properties.cbBuffer = kDvWidth * kDvHeight * 4;
        properties.cbAlign = 1;
        return S_OK;
    }

private:
    GUID m_category;
    AM_MEDIA_TYPE m_type{};
};

// The DV stream: video of the "dvsd" subtype with a DV format block.
inline AM_MEDIA_TYPE DvType(DVINFO& block)
{
    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Video;
    type.subtype = MEDIASUBTYPE_dvsd;
    type.formattype = FORMAT_DvInfo;
    type.cbFormat = sizeof(block);
    type.pbFormat = reinterpret_cast<BYTE*>(&block);
    return type;
}

// The preview: 32-bit RGB, bottom-up, of the DV picture's size.
inline AM_MEDIA_TYPE PreviewType(VIDEOINFOHEADER& info)
{
    info = VIDEOINFOHEADER{};
    info.AvgTimePerFrame = 333667;
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kDvWidth;
    info.bmiHeader.biHeight = kDvHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = kDvWidth * kDvHeight * 4;
    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Video;
    type.subtype = MEDIASUBTYPE_RGB32;
    type.bFixedSizeSamples = TRUE;
    type.lSampleSize = info.bmiHeader.biSizeImage;
    type.formattype = FORMAT_VideoInfo;
    type.cbFormat = sizeof(info);
    type.pbFormat = reinterpret_cast<BYTE*>(&info);
    return type;
}

class DvCamera final : public CKitFilter
{
public:
    DvCamera()
        : CKitFilter(GUID_NULL), m_capture(this, L"Capture", PIN_CATEGORY_CAPTURE, DvType(m_dvInfo)),
          m_preview(this, L"Preview", PIN_CATEGORY_PREVIEW, PreviewType(m_previewInfo))
    {
    }
    int PinCount() override { return 2; }
    CKitPin* PinAt(int index) override
    {
        return index == 0 ? static_cast<CKitPin*>(&m_capture) : index == 1 ? &m_preview : nullptr;
    }

private:
    DVINFO m_dvInfo{};
    VIDEOINFOHEADER m_previewInfo{};
    CategoryPin m_capture;
    CategoryPin m_preview;
};
} // namespace dv_fake
