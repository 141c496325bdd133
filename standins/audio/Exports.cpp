// The exports of the test audio stand-in: the class object of the test audio device and
// its registration among the audio input devices (never chosen by intelligent connect).
#include "standins/audio/CDevicePresence.h"
#include "standins/audio/CTestAudioDevice.h"
#include "standins/audio/TestAudioIds.h"
#include "common/filterkit/CKitClassFactory.h"
#include "common/filterkit/KitRegistration.h"

#include <uuids.h>

namespace
{
const REGPINTYPES kPcmType = {&MEDIATYPE_Audio, &MEDIASUBTYPE_PCM};

const REGFILTERPINS2 kDevicePins[] = {
    {REG_PINFLAG_B_OUTPUT, 1, 1, &kPcmType, 0, nullptr, &PIN_CATEGORY_CAPTURE},
};

const KitFilterEntry kDevice = {&CLSID_TestAudioDevice, kTestAudioDeviceName, &CLSID_AudioInputDeviceCategory,
                                MERIT_DO_NOT_USE, kDevicePins, 1};

CKitClassFactory g_deviceFactory(CLSID_TestAudioDevice, &CTestAudioDevice::Create);
CKitClassFactory* const kFactories[] = {&g_deviceFactory};
} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return CKitClassFactory::GetClassObject(kFactories, 1, classId, interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return CKitClassFactory::CanUnloadModule() && !CDevicePresence::Instance().IsWatching() ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH];
    HRESULT result = KitModulePath(path, MAX_PATH);
    return SUCCEEDED(result) ? KitRegisterFilters(&kDevice, 1, path) : result;
}

STDAPI DllUnregisterServer()
{
    return KitUnregisterFilters(&kDevice, 1);
}
