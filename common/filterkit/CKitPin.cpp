/*
 * Base IPin behaviour for pins of a CKitFilter. Reference counts go to the owning filter, and
 * connection state (the peer and a copy of the media type) is read and changed under the filter's
 * lock. Media types are enumerated through CKitMediaTypeEnum over GetMediaType. A connection is
 * recorded with SetConnection and torn down with ClearConnection, which calls OnDisconnected
 * before releasing anything. Subclasses add interfaces through QueryPinInterface.
 */
#include "common/filterkit/CKitPin.h"

#include "common/filterkit/CKitFilter.h"
#include "common/filterkit/CKitMediaTypeEnum.h"
#include "common/filterkit/KitMediaType.h"

#include <cwchar>

CKitPin::CKitPin(CKitFilter* filter, const wchar_t* name, PIN_DIRECTION direction)
    : m_filter(filter), m_direction(direction)
{
    m_name[0] = L'\0';
    // Appending to an empty string truncates the name to MAX_PIN_NAME - 1 characters and keeps it
    // terminated.
    wcsncat(m_name, name, MAX_PIN_NAME - 1);
}

CKitPin::~CKitPin()
{
    ClearConnection();
}

HRESULT CKitPin::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (interfaceId == IID_IUnknown || interfaceId == IID_IPin)
        *object = static_cast<IPin*>(this);
    else
        return QueryPinInterface(interfaceId, object);
    AddRef();
    return S_OK;
}

HRESULT CKitPin::QueryPinInterface(REFIID, void**)
{
    return E_NOINTERFACE;
}

ULONG CKitPin::AddRef()
{
    // A pin has no count of its own; its lifetime is the filter's, and the number returned is the
    // filter's.
    return m_filter->AddRef();
}

ULONG CKitPin::Release()
{
    return m_filter->Release();
}

HRESULT CKitPin::Connect(IPin*, const AM_MEDIA_TYPE*)
{
    // Only output pins start a connection; CKitOutputPin overrides this.
    return E_UNEXPECTED;
}

HRESULT CKitPin::ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type)
{
    if (!connector || !type)
        return E_POINTER;
    CSectionLock lock(m_filter->Lock());
    if (m_direction != PINDIR_INPUT)
        return E_UNEXPECTED;
    if (m_connected)
        return VFW_E_ALREADY_CONNECTED;
    if (m_filter->State() != State_Stopped)
        return VFW_E_NOT_STOPPED;
    // Checks run in order: direction, existing connection, filter state, then the subclass's type
    // check.
    if (CheckMediaType(type) != S_OK)
        return VFW_E_TYPE_NOT_ACCEPTED;
    HRESULT result = SetConnection(connector, type);
    if (SUCCEEDED(result))
        result = OnConnected();
    if (FAILED(result))
        ClearConnection();
    return result;
}

HRESULT CKitPin::Disconnect()
{
    CSectionLock lock(m_filter->Lock());
    if (m_filter->State() != State_Stopped)
        return VFW_E_NOT_STOPPED;
    if (!m_connected)
        return S_FALSE;
    ClearConnection();
    return S_OK;
}

HRESULT CKitPin::SetConnection(IPin* peer, const AM_MEDIA_TYPE* type)
{
    HRESULT result = KitCopyMediaType(&m_type, type);
    if (FAILED(result))
        return result;
    // The peer is stored only after the type copy succeeds, so a failed copy leaves IsConnected
    // false.
    m_connected = peer;
    return S_OK;
}

void CKitPin::ClearConnection()
{
    // Returning early when unconnected means OnDisconnected runs once per connection, even when
    // called again from the destructor.
    if (!m_connected)
        return;
    OnDisconnected();
    m_connected.Reset();
    KitFreeMediaType(m_type);
    // The stored type is zeroed so MediaType never exposes a freed format block.
    ZeroMemory(&m_type, sizeof(m_type));
}

HRESULT CKitPin::OnConnected()
{
    return S_OK;
}

void CKitPin::OnDisconnected() {}

HRESULT CKitPin::ConnectedTo(IPin** pin)
{
    if (!pin)
        return E_POINTER;
    CSectionLock lock(m_filter->Lock());
    *pin = nullptr;
    // CopyTo gives the caller a reference of its own to the peer.
    return m_connected ? m_connected.CopyTo(pin) : VFW_E_NOT_CONNECTED;
}

HRESULT CKitPin::ConnectionMediaType(AM_MEDIA_TYPE* type)
{
    if (!type)
        return E_POINTER;
    CSectionLock lock(m_filter->Lock());
    if (!m_connected)
    {
        // The type is zeroed when unconnected, so the caller has nothing to free.
        ZeroMemory(type, sizeof(*type));
        return VFW_E_NOT_CONNECTED;
    }
    // The caller owns the copied format block and frees it with KitFreeMediaType.
    return KitCopyMediaType(type, &m_type);
}

HRESULT CKitPin::QueryPinInfo(PIN_INFO* info)
{
    if (!info)
        return E_POINTER;
    info->pFilter = m_filter;
    // PIN_INFO carries a filter reference that the caller must release.
    m_filter->AddRef();
    info->dir = m_direction;
    wcscpy(info->achName, m_name);
    return S_OK;
}

HRESULT CKitPin::QueryDirection(PIN_DIRECTION* direction)
{
    if (!direction)
        return E_POINTER;
    *direction = m_direction;
    return S_OK;
}

HRESULT CKitPin::QueryId(LPWSTR* id)
{
    if (!id)
        return E_POINTER;
    // The byte count includes the terminator; for example, the name "In" takes (2 + 1) * 2 = 6
    // bytes.
    size_t bytes = (wcslen(m_name) + 1) * sizeof(wchar_t);
    *id = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (!*id)
        return E_OUTOFMEMORY;
    CopyMemory(*id, m_name, bytes);
    return S_OK;
}

HRESULT CKitPin::QueryAccept(const AM_MEDIA_TYPE* type)
{
    if (!type)
        return E_POINTER;
    // Any non-S_OK result from CheckMediaType is reported as S_FALSE.
    return CheckMediaType(type) == S_OK ? S_OK : S_FALSE;
}

HRESULT CKitPin::GetMediaType(int, AM_MEDIA_TYPE*)
{
    return VFW_S_NO_MORE_ITEMS;
}

HRESULT CKitPin::EnumMediaTypes(IEnumMediaTypes** types)
{
    if (!types)
        return E_POINTER;
    *types = new CKitMediaTypeEnum(this, 0);
    return S_OK;
}

HRESULT CKitPin::QueryInternalConnections(IPin**, ULONG*)
{
    return E_NOTIMPL;
}

HRESULT CKitPin::EndOfStream()
{
    return E_UNEXPECTED;
}

HRESULT CKitPin::BeginFlush()
{
    return E_UNEXPECTED;
}

HRESULT CKitPin::EndFlush()
{
    return E_UNEXPECTED;
}

HRESULT CKitPin::NewSegment(REFERENCE_TIME, REFERENCE_TIME, double)
{
    // New segments are accepted and ignored.
    return S_OK;
}

HRESULT KitCreateTypeOf(CKitPin& pin, int index, AM_MEDIA_TYPE** type)
{
    if (!type)
        return E_POINTER;
    AM_MEDIA_TYPE entry{};
    HRESULT result = pin.GetMediaType(index, &entry);
    if (result != S_OK)
        return FAILED(result) ? result : E_FAIL;
    *type = KitCreateMediaType(&entry);
    KitFreeMediaType(entry);
    // The caller frees the result with KitDeleteMediaType.
    return *type ? S_OK : E_OUTOFMEMORY;
}
