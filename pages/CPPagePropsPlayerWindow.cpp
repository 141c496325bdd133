/*
 * Helpers for the player-window page: the registry read behind its normal-size switch, the open
 * dialog's video filter, and the message that lists the accepted video extensions.
 */
#include "pages/CPPagePropsPlayerWindow.h"

#include "capture/CaptureStrings.h"

const wchar_t kVideoFileFilter[] =
    L"Video Files (*.avi; *.mov; *.mpg; *.mpeg; *.m1v)|*.avi; *.mov; *.mpg; *.mpeg; *.m1v||";

bool ReadNormalSizeSetting(const wchar_t* valueName)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // Any failed read, such as a missing value or one that is not a DWORD, leaves the switch on.
    if (RegGetValueW(HKEY_CURRENT_USER, INFO_REGISTRY_ROOT, valueName, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return true;
    return value != 0;
}

CString FormatVideoExtensionMessage()
{
    CString format, text;
    format.LoadString(IDS_INVALID_VIDEO_EXTENSION);
    text.Format(format, L".avi, .gt, .mov, .mpg, .mpeg or .m1v");
    return text;
}
