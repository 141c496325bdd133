#include "capture/video/CCaptureDeviceList.h"

HRESULT CCaptureDeviceList::CreateEnumerator(ComPtr<ICreateDevEnum>& enumerator)
{
    return CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                            reinterpret_cast<void**>(enumerator.ReleaseAndGetAddressOf()));
}

CString CCaptureDeviceList::FriendlyName(IMoniker* moniker)
{
    ComPtr<IPropertyBag> bag;
    if (!moniker || FAILED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag,
                                                  reinterpret_cast<void**>(bag.ReleaseAndGetAddressOf()))))
        return CString();
    VARIANT name;
    VariantInit(&name);
    CString text;
    if (SUCCEEDED(bag->Read(L"FriendlyName", &name, nullptr)) && name.vt == VT_BSTR)
        text = name.bstrVal;
    VariantClear(&name);
    return text;
}

bool CCaptureDeviceList::SameDevice(IMoniker* a, IMoniker* b)
{
    return a && b && (a == b || a->IsEqual(b) == S_OK);
}

HRESULT CCaptureDeviceList::Enumerate(ICreateDevEnum* enumerator, REFCLSID category)
{
    Clear();
    ComPtr<IEnumMoniker> monikers;
    const HRESULT hr = enumerator->CreateClassEnumerator(category, monikers.ReleaseAndGetAddressOf(), 0);
    if (hr != S_OK)
        return hr;
    ComPtr<IMoniker> moniker;
    for (; m_count < kRecorderDeviceSlots && monikers->Next(1, moniker.ReleaseAndGetAddressOf(), nullptr) == S_OK;
         ++m_count)
    {
        m_names[m_count] = FriendlyName(moniker.Get());
        if (!m_names[m_count].IsEmpty())
            m_devices[m_count] = moniker;
    }
    return S_OK;
}

void CCaptureDeviceList::Clear()
{
    for (int i = 0; i < kRecorderDeviceSlots; ++i)
    {
        m_devices[i].Reset();
        m_names[i].Empty();
    }
    m_count = 0;
}

IMoniker* CCaptureDeviceList::Device(int index) const
{
    return index >= 0 && index < m_count ? m_devices[index].Get() : nullptr;
}

IMoniker* CCaptureDeviceList::Find(const CString& name) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_devices[i] && m_names[i].CompareNoCase(name) == 0)
            return m_devices[i].Get();
    return nullptr;
}
