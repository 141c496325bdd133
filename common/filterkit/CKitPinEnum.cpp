/*
 * Walks a filter's pins by index using PinCount and PinAt, and gives out each pin with an added
 * reference. Every call compares the position against the current PinCount. The filter is held
 * through a ComPtr for as long as the enumerator lives.
 */
#include "common/filterkit/CKitPinEnum.h"

#include "common/filterkit/CKitPin.h"

CKitPinEnum::CKitPinEnum(CKitFilter* filter, int position) : m_filter(filter), m_position(position) {}

HRESULT CKitPinEnum::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (interfaceId != IID_IUnknown && interfaceId != IID_IEnumPins)
        return E_NOINTERFACE;
    *object = static_cast<IEnumPins*>(this);
    AddRef();
    return S_OK;
}

ULONG CKitPinEnum::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

ULONG CKitPinEnum::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CKitPinEnum::Next(ULONG count, IPin** pins, ULONG* fetched)
{
    if (!pins || (count > 1 && !fetched))
        return E_POINTER;
    ULONG done = 0;
    while (done < count && m_position < m_filter->PinCount())
    {
        // Each pin handed out gets a reference for the caller; because pins count on their filter,
        // this adds to the filter's count.
        pins[done] = m_filter->PinAt(m_position++);
        pins[done++]->AddRef();
    }
    if (fetched)
        *fetched = done;
    return done == count ? S_OK : S_FALSE;
}

HRESULT CKitPinEnum::Skip(ULONG count)
{
    int left = m_filter->PinCount() - m_position;
    // Skipping past the end leaves the position at the end. For example, with 3 pins and the
    // position at 1, Skip(5) sees 2 left, moves to 3 and returns S_FALSE.
    if (static_cast<int>(count) > left)
    {
        m_position += left;
        return S_FALSE;
    }
    m_position += count;
    return S_OK;
}

HRESULT CKitPinEnum::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT CKitPinEnum::Clone(IEnumPins** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = new CKitPinEnum(m_filter.Get(), m_position);
    return S_OK;
}
