/*
 * Swaps the single registration of the test camera in the video input device category for a list
 * of named instances, and puts the default registration back. ListCameras and Restore share
 * m_listed and m_instances. The destructor restores, and it deletes the switch key if SetValue
 * wrote to it.
 */
#include "standins/camera/CTestCameraDevices.h"

#include "standins/camera/TestCameraIds.h"
#include "framework/ComPtr.h"

#include <cstdio>
#include <uuids.h>

namespace
{
HRESULT CreateMapper(ComPtr<IFilterMapper2>& mapper)
{
    return CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER, IID_IFilterMapper2,
                            reinterpret_cast<void**>(mapper.ReleaseAndGetAddressOf()));
}

HRESULT RegisterInstance(IFilterMapper2* mapper, const wchar_t* name, const wchar_t* instance)
{
    REGFILTER2 filter{};
    filter.dwVersion = 2;
    // With MERIT_DO_NOT_USE the instances are found by enumerating the category but are not picked
    // when a graph builds connections by itself.
    filter.dwMerit = MERIT_DO_NOT_USE;
    return mapper->RegisterFilter(CLSID_TestCamera, name, nullptr, &CLSID_VideoInputDeviceCategory, instance,
                                  &filter);
}
} // namespace

CTestCameraDevices::~CTestCameraDevices()
{
    Restore();
    if (m_switched)
        RegDeleteTreeW(HKEY_CURRENT_USER, kTestCameraSwitchKey);
}

HRESULT CTestCameraDevices::ListCameras(const std::vector<std::wstring>& names)
{
    ComPtr<IFilterMapper2> mapper;
    // Restores first, so a second list replaces the first instead of adding to it.
    HRESULT result = Restore();
    if (SUCCEEDED(result))
        result = CreateMapper(mapper);
    if (FAILED(result))
        return result;
    // The default instance is keyed by the class id.
    mapper->UnregisterFilter(&CLSID_VideoInputDeviceCategory, nullptr, CLSID_TestCamera);
    // Set before the loop, so Restore also undoes a list that was only partly registered.
    m_listed = true;
    // Instances are listed in the order of their keys.
    for (size_t i = 0; i < names.size() && SUCCEEDED(result); ++i)
    {
        wchar_t instance[32];
        // Two-digit keys keep key order equal to list order for up to 100 names: "10" sorts after
        // "09".
        swprintf(instance, 32, L"Test Camera %02u", static_cast<unsigned>(i));
        result = RegisterInstance(mapper.Get(), names[i].c_str(), instance);
        // Kept even when registering it failed, so Restore still removes it; the loop stops at the
        // first failure.
        m_instances.push_back(instance);
    }
    return result;
}

HRESULT CTestCameraDevices::Restore()
{
    if (!m_listed)
        return S_OK;
    ComPtr<IFilterMapper2> mapper;
    HRESULT result = CreateMapper(mapper);
    if (FAILED(result))
        return result;
    for (const std::wstring& instance : m_instances)
        mapper->UnregisterFilter(&CLSID_VideoInputDeviceCategory, instance.c_str(), CLSID_TestCamera);
    m_instances.clear();
    m_listed = false;
    return RegisterInstance(mapper.Get(), kTestCameraName, nullptr);
}

bool CTestCameraDevices::SetValue(const wchar_t* name, DWORD value)
{
    // Marked before the write, so the destructor removes the key even after a failed write.
    m_switched = true;
    return RegSetKeyValueW(HKEY_CURRENT_USER, kTestCameraSwitchKey, name, REG_DWORD, &value, sizeof(value)) ==
           ERROR_SUCCESS;
}
