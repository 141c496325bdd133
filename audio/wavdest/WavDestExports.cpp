// The exports of the wave writer's library: its class object and its registration for
// the machine (an administrator's regsvr32) among the DirectShow filters, never chosen
// by intelligent connect. The main program registers it for the current user instead
// (WavWriterRegistration.h).
#include "audio/WavDestClass.h"
#include "audio/wavdest/CWavWriter.h"
#include "common/filterkit/CKitClassFactory.h"
#include "common/filterkit/KitRegistration.h"

#include <uuids.h>

namespace
{
const REGPINTYPES kPcmType = {&MEDIATYPE_Audio, &MEDIASUBTYPE_PCM};
const REGPINTYPES kWaveStreamType = {&MEDIATYPE_Stream, &MEDIASUBTYPE_WAVE};
const REGFILTERPINS2 kWriterPins[] = {
    {0, 1, 1, &kPcmType, 0, nullptr, nullptr},
    {REG_PINFLAG_B_OUTPUT, 1, 1, &kWaveStreamType, 0, nullptr, nullptr},
};
const KitFilterEntry kWriter = {&CLSID_WavDest, kWavDestName, &CLSID_LegacyAmFilterCategory, MERIT_DO_NOT_USE,
                                kWriterPins, 2};

CKitClassFactory g_writerFactory(CLSID_WavDest, &CWavWriter::Create);
CKitClassFactory* const kFactories[] = {&g_writerFactory};
} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return CKitClassFactory::GetClassObject(kFactories, 1, classId, interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return CKitClassFactory::CanUnloadModule() ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH];
    HRESULT result = KitModulePath(path, MAX_PATH);
    return SUCCEEDED(result) ? KitRegisterFilters(&kWriter, 1, path) : result;
}

STDAPI DllUnregisterServer()
{
    return KitUnregisterFilters(&kWriter, 1);
}
