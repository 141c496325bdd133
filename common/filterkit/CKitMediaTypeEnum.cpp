/*
 * Enumerates a pin's media types by index, calling the pin's GetMediaType at the current position
 * and handing out task-allocator copies. The position advances only when a type is both read and
 * copied, so Next and Skip stop at the first index the pin does not answer with S_OK. Clone starts
 * a new enumerator on the same pin at the same position.
 */
#include "common/filterkit/CKitMediaTypeEnum.h"

#include "common/filterkit/KitMediaType.h"

CKitMediaTypeEnum::CKitMediaTypeEnum(CKitPin* pin, int position) : m_pin(pin), m_position(position) {}

HRESULT CKitMediaTypeEnum::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (interfaceId != IID_IUnknown && interfaceId != IID_IEnumMediaTypes)
        return E_NOINTERFACE;
    *object = static_cast<IEnumMediaTypes*>(this);
    AddRef();
    return S_OK;
}

ULONG CKitMediaTypeEnum::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

ULONG CKitMediaTypeEnum::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CKitMediaTypeEnum::Next(ULONG count, AM_MEDIA_TYPE** types, ULONG* fetched)
{
    if (!types || (count > 1 && !fetched))
        return E_POINTER;
    ULONG done = 0;
    while (done < count)
    {
        AM_MEDIA_TYPE type{};
        // Any result other than S_OK, including VFW_S_NO_MORE_ITEMS, ends the batch.
        if (m_pin->GetMediaType(m_position, &type) != S_OK)
            break;
        types[done] = KitCreateMediaType(&type);
        // The pin's own copy is freed once the task-allocator copy exists; if that copy fails, the
        // batch ends without advancing.
        KitFreeMediaType(type);
        if (!types[done])
            break;
        ++m_position;
        ++done;
    }
    if (fetched)
        *fetched = done;
    // For example, asking for 3 types with 2 left fetches 2 and returns S_FALSE.
    return done == count ? S_OK : S_FALSE;
}

HRESULT CKitMediaTypeEnum::Skip(ULONG count)
{
    for (ULONG i = 0; i < count; ++i)
    {
        AM_MEDIA_TYPE type{};
        if (m_pin->GetMediaType(m_position, &type) != S_OK)
            return S_FALSE;
        KitFreeMediaType(type);
        ++m_position;
    }
    return S_OK;
}

HRESULT CKitMediaTypeEnum::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT CKitMediaTypeEnum::Clone(IEnumMediaTypes** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = new CKitMediaTypeEnum(m_pin.Get(), m_position);
    return S_OK;
}
