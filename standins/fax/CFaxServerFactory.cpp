/*
 * A single class factory for the whole process, returned by Instance, that makes fax server
 * objects. Because the instance is static, its reference counts are fixed values and it is never
 * deleted. LockServer keeps a lock count, and IsLocked reports whether that count is above zero.
 */
#include "standins/fax/CFaxServerFactory.h"
#include "standins/fax/CFaxServer.h"
#include "framework/ComPtr.h"

CFaxServerFactory& CFaxServerFactory::Instance()
{
    static CFaxServerFactory factory;
    return factory;
}

HRESULT STDMETHODCALLTYPE CFaxServerFactory::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IClassFactory))
    {
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CFaxServerFactory::AddRef()
{
    // The fixed counts stand in for real counting because the static factory outlives every
    // reference to it.
    return 2;
}

ULONG STDMETHODCALLTYPE CFaxServerFactory::Release()
{
    return 1;
}

bool CFaxServerFactory::IsLocked() const
{
    return m_locks > 0;
}

HRESULT STDMETHODCALLTYPE CFaxServerFactory::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    ComPtr<CFaxServer> server = Adopt(new CFaxServer);
    // When QueryInterface fails, the ComPtr releases the new server as it goes out of scope, so no
    // object is left behind.
    return server->QueryInterface(interfaceId, object);
}

HRESULT STDMETHODCALLTYPE CFaxServerFactory::LockServer(BOOL lock)
{
    if (lock)
        InterlockedIncrement(&m_locks);
    else
        InterlockedDecrement(&m_locks);
    return S_OK;
}
