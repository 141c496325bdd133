/*
 * Implements IMemInputPin for input pins. Receive and EndOfStream go to the subclass's OnReceive
 * and OnEndOfStream hooks unless the pin is flushing, and BeginFlush and EndFlush set or clear the
 * flushing flag before calling OnFlush. COM identity and reference counts go through CKitPin,
 * which exposes IMemInputPin through QueryPinInterface. The allocator the upstream pin names in
 * NotifyAllocator is kept until the pin disconnects.
 */
#include "common/filterkit/CKitInputPin.h"

#include "common/filterkit/CKitFilter.h"

CKitInputPin::CKitInputPin(CKitFilter* filter, const wchar_t* name) : CKitPin(filter, name, PINDIR_INPUT) {}

void CKitInputPin::OnDisconnected()
{
    // Dropping the allocator here means a later connection has none until the upstream pin calls
    // NotifyAllocator again.
    m_allocator.Reset();
}

HRESULT CKitInputPin::QueryInterface(REFIID interfaceId, void** object)
{
    return CKitPin::QueryInterface(interfaceId, object);
}

ULONG CKitInputPin::AddRef()
{
    return CKitPin::AddRef();
}

ULONG CKitInputPin::Release()
{
    return CKitPin::Release();
}

HRESULT CKitInputPin::QueryPinInterface(REFIID interfaceId, void** object)
{
    if (interfaceId != IID_IMemInputPin)
        return E_NOINTERFACE;
    *object = static_cast<IMemInputPin*>(this);
    // The reference is counted on the owning filter through CKitPin::AddRef.
    AddRef();
    return S_OK;
}

HRESULT CKitInputPin::EndOfStream()
{
    return m_flushing ? S_FALSE : OnEndOfStream();
}

HRESULT CKitInputPin::BeginFlush()
{
    // The flag is set before OnFlush, so samples arriving while the flush is passed downstream are
    // already refused with S_FALSE.
    m_flushing = true;
    OnFlush(true);
    return S_OK;
}

HRESULT CKitInputPin::EndFlush()
{
    m_flushing = false;
    OnFlush(false);
    return S_OK;
}

void CKitInputPin::OnFlush(bool) {}

HRESULT CKitInputPin::GetAllocator(IMemAllocator** allocator)
{
    if (!allocator)
        return E_POINTER;
    *allocator = nullptr;
    // Offering no allocator makes the upstream pin supply one; CKitOutputPin then creates a memory
    // allocator of its own.
    return VFW_E_NO_ALLOCATOR;
}

HRESULT CKitInputPin::NotifyAllocator(IMemAllocator* allocator, BOOL)
{
    if (!allocator)
        return E_POINTER;
    m_allocator = allocator;
    return S_OK;
}

HRESULT CKitInputPin::GetAllocatorRequirements(ALLOCATOR_PROPERTIES*)
{
    return E_NOTIMPL;
}

HRESULT CKitInputPin::Receive(IMediaSample* sample)
{
    if (!sample)
        return E_POINTER;
    // The stopped check comes before the flushing check, so a stopped filter gets
    // VFW_E_WRONG_STATE even while flushing.
    if (Filter()->State() == State_Stopped)
        return VFW_E_WRONG_STATE;
    return m_flushing ? S_FALSE : OnReceive(sample);
}

HRESULT CKitInputPin::ReceiveMultiple(IMediaSample** samples, long count, long* processed)
{
    if (!samples || !processed)
        return E_POINTER;
    HRESULT result = S_OK;
    // *processed counts the samples accepted before the first non-S_OK result. For example, with
    // count 3 and the second sample returning S_FALSE, processed is 1 and S_FALSE is returned. A
    // count of zero or less gives 0 and S_OK.
    for (*processed = 0; *processed < count; ++*processed)
        if ((result = Receive(samples[*processed])) != S_OK)
            break;
    return result;
}

HRESULT CKitInputPin::ReceiveCanBlock()
{
    return S_OK;
}
