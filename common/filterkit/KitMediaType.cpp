/*
 * Helpers for AM_MEDIA_TYPE values whose format blocks come from the task allocator. They deep
 * copy, free, create and delete types on the heap, build and check 8- or 16-bit PCM audio types,
 * match partly given types, and answer the pin category property set. A copied type owns its
 * pbFormat block and one pUnk reference; KitCopyMediaType takes both and KitFreeMediaType gives
 * both back, so each copy needs one free.
 */
#include "common/filterkit/KitMediaType.h"

#include "framework/ComPtr.h"

#include <uuids.h>
#include <vfwmsgs.h>

HRESULT KitCopyMediaType(AM_MEDIA_TYPE* target, const AM_MEDIA_TYPE* source)
{
    *target = *source;
    // The struct is first copied as is, then given its own format block and pUnk reference.
    if (source->cbFormat)
    {
        target->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(source->cbFormat));
        if (!target->pbFormat)
        {
            // After a failed allocation, pbFormat is null and cbFormat is zero, so the target
            // holds no format block.
            target->cbFormat = 0;
            return E_OUTOFMEMORY;
        }
        CopyMemory(target->pbFormat, source->pbFormat, source->cbFormat);
    }
    else
        target->pbFormat = nullptr;
    if (target->pUnk)
        target->pUnk->AddRef();
    return S_OK;
}

void KitFreeMediaType(AM_MEDIA_TYPE& type)
{
    CoTaskMemFree(type.pbFormat);
    type.pbFormat = nullptr;
    type.cbFormat = 0;
    // The type's own reference, released on leaving.
    ComPtr<IUnknown> unknown = Adopt(type.pUnk);
    type.pUnk = nullptr;
}

AM_MEDIA_TYPE* KitCreateMediaType(const AM_MEDIA_TYPE* source)
{
    // The struct itself comes from the task allocator, so callers release it with
    // KitDeleteMediaType.
    auto* type = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
    if (type && FAILED(KitCopyMediaType(type, source)))
    {
        CoTaskMemFree(type);
        type = nullptr;
    }
    return type;
}

void KitDeleteMediaType(AM_MEDIA_TYPE* type)
{
    if (!type)
        return;
    KitFreeMediaType(*type);
    CoTaskMemFree(type);
}

HRESULT KitMakePcmMediaType(AM_MEDIA_TYPE* target, const WAVEFORMATEX& format)
{
    ZeroMemory(target, sizeof(*target));
    auto* block = static_cast<WAVEFORMATEX*>(CoTaskMemAlloc(sizeof(WAVEFORMATEX)));
    if (!block)
        return E_OUTOFMEMORY;
    *block = format;
    // cbSize is zeroed because no extra bytes are allocated past WAVEFORMATEX.
    block->cbSize = 0;
    target->majortype = MEDIATYPE_Audio;
    target->subtype = MEDIASUBTYPE_PCM;
    target->bFixedSizeSamples = TRUE;
    // A fixed sample is one block; for example, stereo 16-bit has a block align of 4.
    target->lSampleSize = format.nBlockAlign;
    target->formattype = FORMAT_WaveFormatEx;
    target->cbFormat = sizeof(WAVEFORMATEX);
    target->pbFormat = reinterpret_cast<BYTE*>(block);
    return S_OK;
}

const WAVEFORMATEX* KitPcmFormatOf(const AM_MEDIA_TYPE* type)
{
    if (!type || type->majortype != MEDIATYPE_Audio || type->subtype != MEDIASUBTYPE_PCM ||
        type->formattype != FORMAT_WaveFormatEx || type->cbFormat < sizeof(PCMWAVEFORMAT) || !type->pbFormat)
        return nullptr;
    const auto* format = reinterpret_cast<const WAVEFORMATEX*>(type->pbFormat);
    // For example, 44100 Hz stereo 16-bit needs nBlockAlign = 2 * 16 / 8 = 4 and nAvgBytesPerSec =
    // 44100 * 4 = 176400.
    if (format->wFormatTag != WAVE_FORMAT_PCM || format->nChannels == 0 || format->nSamplesPerSec == 0 ||
        (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) ||
        format->nBlockAlign != format->nChannels * format->wBitsPerSample / 8 ||
        format->nAvgBytesPerSec != format->nSamplesPerSec * format->nBlockAlign)
        return nullptr;
    return format;
}

bool KitMediaTypeMatches(const AM_MEDIA_TYPE* proposed, const AM_MEDIA_TYPE& full)
{
    // A null proposed type matches anything, and each GUID_NULL field matches any value.
    if (!proposed)
        return true;
    auto open = [](const GUID& id) { return id == GUID_NULL; };
    return (open(proposed->majortype) || proposed->majortype == full.majortype) &&
           (open(proposed->subtype) || proposed->subtype == full.subtype) &&
           (open(proposed->formattype) || proposed->formattype == full.formattype);
}

HRESULT KitGetPinCategory(REFGUID category, REFGUID set, DWORD id, void* data, DWORD dataBytes, DWORD* returned)
{
    // An unsupported property set or id is reported before the data buffer is checked.
    HRESULT result = KitQueryPinCategorySupport(set, id, nullptr);
    if (FAILED(result))
        return result;
    if (!data)
        return E_POINTER;
    // A buffer smaller than one GUID gives E_UNEXPECTED.
    if (dataBytes < sizeof(GUID))
        return E_UNEXPECTED;
    *static_cast<GUID*>(data) = category;
    if (returned)
        *returned = sizeof(GUID);
    return S_OK;
}

HRESULT KitQueryPinCategorySupport(REFGUID set, DWORD id, DWORD* support)
{
    if (set != AMPROPSETID_Pin)
        return E_PROP_SET_UNSUPPORTED;
    if (id != AMPROPERTY_PIN_CATEGORY)
        return E_PROP_ID_UNSUPPORTED;
    if (support)
        *support = KSPROPERTY_SUPPORT_GET;
    return S_OK;
}
