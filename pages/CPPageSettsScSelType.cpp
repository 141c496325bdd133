/*
 * Shows the selection type from the screen settings in a list and stores each new choice through
 * SetCaptureType before telling the controller. The list index is cast straight to
 * EnumScreenCaptureType, so the list order must match the enum.
 */
#include "pages/CPPageSettsScSelType.h"

#include "Info/InfoScSettings.h"
#include "capture/controller/CLocalController.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/ICapturePageHost.h"
#include "pages/SettingsPagesIds.h"

CPPageSettsScSelType::CPPageSettsScSelType(ICapturePageHost& host, int type)
    : CPPageSettsBase(host, IDD_SETTS_SC_SEL_TYPE, type, 1, true)
{
}

BOOL CPPageSettsScSelType::OnInitDialog()
{
    CPPageSettsBase::OnInitDialog();
    const InfoScSettings* settings = Host().GetScreenSettings();
    // Without screen settings the list opens on SCT_RECTANGLE.
    FillSelectionTypeCombo(GetDlgItem(IDC_SETTS_SEL_TYPE), settings ? settings->Type : SCT_RECTANGLE, true);
    return TRUE;
}

bool CPPageSettsScSelType::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != IDC_SETTS_SEL_TYPE || code != CBN_SELCHANGE)
        return CPPageSettsBase::OnCommand(code, id, control);
    if (InfoScSettings* settings = Host().GetScreenSettings())
    {
        // A failed registry write keeps the value in memory; the page says nothing.
        settings->SetCaptureType(static_cast<EnumScreenCaptureType>(GetComboIndex(id)));
        Host().GetLocalController()->OnScreenSettingsChanged();
    }
    return true;
}
