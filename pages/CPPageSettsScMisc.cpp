/*
 * Shows the screen settings on the Miscellaneous page and writes each change through the screen
 * settings' setters, then tells the controller. The hot-key list and both boxes react to clicks,
 * the slider only to the release of its thumb. The slider's range is set before any position is
 * given.
 */
#include "pages/CPPageSettsScMisc.h"

#include "Info/InfoScSettings.h"
#include "capture/controller/CLocalController.h"
#include "pages/ICapturePageHost.h"
#include "pages/SettingsPagesIds.h"

CPPageSettsScMisc::CPPageSettsScMisc(ICapturePageHost& host, int type)
    : CPPageSettsBase(host, IDD_SETTS_SC_MISC, type, 2, true)
{
}

BOOL CPPageSettsScMisc::OnInitDialog()
{
    CPPageSettsBase::OnInitDialog();
    m_holdTime.SubclassDlgItem(IDC_SETTS_HOLD_TIME, GetSafeHwnd());
    m_holdTime.SetRange(InfoScSettings::kMinHoldTime, InfoScSettings::kMaxHoldTime, false);
    // Without screen settings the controls are left as the dialog made them, and the key list is
    // not filled.
    if (const InfoScSettings* settings = Host().GetScreenSettings())
    {
        m_holdTime.SetPos(settings->HoldTime);
        SetCheck(IDC_SETTS_SHOW_SIZE, settings->ShowSize);
        SetCheck(IDC_SETTS_CAPTURE_CURSOR, settings->CaptCursor);
        FillHotKeyCombo(IDC_SETTS_RLC, settings->RLC);
    }
    return TRUE;
}

// A failed registry write of a setter keeps the value in memory; the page says nothing.
bool CPPageSettsScMisc::OnCommand(UINT code, UINT id, HWND control)
{
    InfoScSettings* settings = Host().GetScreenSettings();
    if (id == IDC_SETTS_RLC && code == CBN_SELCHANGE)
    {
        if (settings)
        {
            settings->SetRLC(static_cast<EnumRepeatLastCapture>(GetComboIndex(id)));
            Host().GetLocalController()->OnScreenSettingsChanged();
        }
        return true;
    }
    // Only clicks of the two boxes go on; every other command goes to the base page.
    if ((id != IDC_SETTS_SHOW_SIZE && id != IDC_SETTS_CAPTURE_CURSOR) || code != BN_CLICKED)
        return CPPageSettsBase::OnCommand(code, id, control);
    if (!settings)
        return true;
    if (id == IDC_SETTS_SHOW_SIZE)
        settings->SetShowSize(IsChecked(id));
    else
        settings->SetCaptureCursor(IsChecked(id));
    Host().GetLocalController()->OnScreenSettingsChanged();
    return true;
}

bool CPPageSettsScMisc::OnNotify(const NMHDR& header, LRESULT& result)
{
    // The position is read once, on release, so dragging stores only the final value.
    if (header.idFrom != IDC_SETTS_HOLD_TIME || header.code != static_cast<UINT>(NM_RELEASEDCAPTURE))
        return CPPageSettsBase::OnNotify(header, result);
    if (InfoScSettings* settings = Host().GetScreenSettings())
    {
        settings->SetHoldTime(m_holdTime.GetPos());
        Host().GetLocalController()->OnScreenSettingsChanged();
    }
    // A result of 0 with true marks the notification as handled here.
    result = 0;
    return true;
}
