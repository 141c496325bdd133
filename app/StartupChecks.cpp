#include "app/StartupChecks.h"
#include "app/AppIds.h"
#include "audio/AudioDeviceLists.h"
#include "audio/AudioErrorText.h"
#include "common/DirectXVersion.h"
#include "framework/AppMessageBox.h"

namespace
{
const DWORD kLeastDirectXMajor = 9;
const DWORD kLeastDirectXMinor = 0;
const UINT kWarning = MB_OK | MB_ICONEXCLAMATION;
} // namespace

SystemComponents ReadSystemComponents(bool socketsStarted)
{
    SystemComponents components;
    components.socketsStarted = socketsStarted;
    DWORD minor = 0;
    wchar_t letter = 0;
    if (FAILED(GetDirectXVersion(components.directXMajor, minor, letter)))
        components.directXMajor = 0;
    if (CheckAudioCaptureDevice())
        components.audioError = GetAudioErrorText();
    return components;
}

void TellMissingComponents(const SystemComponents& components)
{
    if (!components.socketsStarted)
        AppMessageBox(IDS_SOCKETS_FAILED, kWarning);
    if (components.directXMajor != 0 && components.directXMajor < kLeastDirectXMajor)
    {
        CString format;
        format.LoadString(IDS_DIRECTX_VERSION);
        CString text;
        text.Format(format, kLeastDirectXMajor, kLeastDirectXMinor);
        AppMessageBox(text, kWarning);
    }
    if (!components.audioError.IsEmpty())
        AppMessageBox(components.audioError, kWarning);
}
