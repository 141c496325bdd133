/*
 * Connects an output pin and delivers its samples. Connect tries a fully specified proposed type
 * on its own. Otherwise it tries the pin's own types and then the receiving pin's types in order,
 * each through TryConnect: record the connection, ask the peer to accept it, then run OnConnected.
 * OnConnected gets the peer's IMemInputPin and agrees an allocator. Activate and Deactivate commit
 * and decommit that allocator around streaming, and the delivery methods use the stored peer
 * interfaces.
 */
#include "common/filterkit/CKitOutputPin.h"

#include "common/filterkit/CKitFilter.h"
#include "common/filterkit/KitMediaType.h"

#include <uuids.h>

CKitOutputPin::CKitOutputPin(CKitFilter* filter, const wchar_t* name) : CKitPin(filter, name, PINDIR_OUTPUT) {}

HRESULT CKitOutputPin::Connect(IPin* receivePin, const AM_MEDIA_TYPE* type)
{
    if (!receivePin)
        return E_POINTER;
    // The filter lock is held for the whole negotiation, so the state and connection checks stay
    // valid while types are tried.
    CSectionLock lock(Filter()->Lock());
    HRESULT result = VFW_E_NO_ACCEPTABLE_TYPES;
    if (IsConnected())
        result = VFW_E_ALREADY_CONNECTED;
    else if (Filter()->State() != State_Stopped)
        result = VFW_E_NOT_STOPPED;
    else if (type && type->majortype != GUID_NULL && type->subtype != GUID_NULL && type->formattype != GUID_NULL)
        result = TryConnect(receivePin, type);
    else if (FAILED(TryTypesOf(this, receivePin, type)) && FAILED(TryTypesOf(receivePin, receivePin, type)))
        result = VFW_E_NO_ACCEPTABLE_TYPES;
    else
        result = S_OK;
    return result;
}

// Tries every type that pin offers and the proposed type allows.
HRESULT CKitOutputPin::TryTypesOf(IPin* pin, IPin* receivePin, const AM_MEDIA_TYPE* proposed)
{
    ComPtr<IEnumMediaTypes> types;
    if (FAILED(pin->EnumMediaTypes(types.GetAddressOf())) || !types)
        return VFW_E_NO_ACCEPTABLE_TYPES;
    AM_MEDIA_TYPE* type = nullptr;
    // Next with a count of 1 may take a null fetched pointer; the loop ends at the first non-S_OK
    // result.
    while (types->Next(1, &type, nullptr) == S_OK)
    {
        HRESULT result = KitMediaTypeMatches(proposed, *type) ? TryConnect(receivePin, type) : E_FAIL;
        // Each enumerated type is deleted whether or not it was tried.
        KitDeleteMediaType(type);
        if (SUCCEEDED(result))
            return result;
    }
    return VFW_E_NO_ACCEPTABLE_TYPES;
}

HRESULT CKitOutputPin::TryConnect(IPin* receivePin, const AM_MEDIA_TYPE* type)
{
    if (CheckMediaType(type) != S_OK)
        return VFW_E_TYPE_NOT_ACCEPTED;
    // From here on, any failure is undone by ClearConnection, which also runs OnDisconnected.
    HRESULT result = SetConnection(receivePin, type);
    if (FAILED(result))
        return result;
    result = receivePin->ReceiveConnection(this, type);
    if (SUCCEEDED(result))
    {
        result = OnConnected();
        if (FAILED(result))
            receivePin->Disconnect();
    }
    if (FAILED(result))
        ClearConnection();
    return result;
}

HRESULT CKitOutputPin::OnConnected()
{
    HRESULT result =
        ConnectedPin()->QueryInterface(IID_IMemInputPin, reinterpret_cast<void**>(m_input.ReleaseAndGetAddressOf()));
    if (FAILED(result))
        return result;
    ALLOCATOR_PROPERTIES wanted{};
    // The result is ignored; wanted stays zeroed when the peer states no requirements
    // (CKitInputPin returns E_NOTIMPL).
    m_input->GetAllocatorRequirements(&wanted);
    if (FAILED(result = DecideBufferSize(wanted)))
        return result;
    ComPtr<IMemAllocator> allocator;
    // The peer's allocator is tried first; a new memory allocator is used when the peer has none
    // or that allocator rejects the properties.
    if (SUCCEEDED(m_input->GetAllocator(allocator.GetAddressOf())) && SUCCEEDED(TryAllocator(allocator.Get(), wanted)))
        return S_OK;
    result = CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator,
                              reinterpret_cast<void**>(allocator.ReleaseAndGetAddressOf()));
    return SUCCEEDED(result) ? TryAllocator(allocator.Get(), wanted) : result;
}

HRESULT CKitOutputPin::TryAllocator(IMemAllocator* allocator, ALLOCATOR_PROPERTIES wanted)
{
    ALLOCATOR_PROPERTIES actual{};
    HRESULT result = allocator->SetProperties(&wanted, &actual);
    // An allocator that grants less than asked is refused. For example, wanting 4096-byte buffers
    // and getting 2048 gives E_FAIL.
    if (SUCCEEDED(result) && (actual.cbBuffer < wanted.cbBuffer || actual.cBuffers < 1))
        result = E_FAIL;
    if (SUCCEEDED(result))
        result = m_input->NotifyAllocator(allocator, FALSE);
    if (FAILED(result))
        return result;
    // The allocator is stored only after the peer has been notified, so m_allocator is set only
    // for an agreed allocator.
    m_allocator = allocator;
    return S_OK;
}

void CKitOutputPin::OnDisconnected()
{
    m_allocator.Reset();
    m_input.Reset();
}

HRESULT CKitOutputPin::Activate()
{
    // Without an allocator (not connected), activation succeeds with nothing to commit.
    return m_allocator ? m_allocator->Commit() : S_OK;
}

void CKitOutputPin::Deactivate()
{
    if (m_allocator)
        m_allocator->Decommit();
}

HRESULT CKitOutputPin::GetDeliveryBuffer(IMediaSample** sample, DWORD flags)
{
    return m_allocator ? m_allocator->GetBuffer(sample, nullptr, nullptr, flags) : VFW_E_NOT_CONNECTED;
}

HRESULT CKitOutputPin::Deliver(IMediaSample* sample)
{
    return m_input ? m_input->Receive(sample) : VFW_E_NOT_CONNECTED;
}

HRESULT CKitOutputPin::DeliverEndOfStream()
{
    IPin* peer = ConnectedPin();
    // End of stream goes through the peer's IPin rather than IMemInputPin.
    return peer ? peer->EndOfStream() : VFW_E_NOT_CONNECTED;
}

HRESULT CKitOutputPin::GetAllocatorProperties(ALLOCATOR_PROPERTIES* properties)
{
    if (!properties)
        return E_POINTER;
    return m_allocator ? m_allocator->GetProperties(properties) : E_UNEXPECTED;
}
