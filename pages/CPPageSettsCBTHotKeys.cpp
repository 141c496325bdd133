/*
 * Shows and stores the training hot-key choice: the combo opens on the controller's current index,
 * and each new selection is written to the controller at once.
 */
#include "pages/CPPageSettsCBTHotKeys.h"

#include "capture/controller/CLocalController.h"
#include "pages/ICapturePageHost.h"
#include "pages/SettingsPagesIds.h"

CPPageSettsCBTHotKeys::CPPageSettsCBTHotKeys(ICapturePageHost& host, int type)
    : CPPageSettsBase(host, IDD_SETTS_CBT_HOT_KEYS, type, 1, false)
{
}

BOOL CPPageSettsCBTHotKeys::OnInitDialog()
{
    CPPageSettsBase::OnInitDialog();
    CLocalController* controller = Host().GetLocalController();
    // Without a controller the list opens on the first key and later changes are dropped.
    FillHotKeyCombo(IDC_SETTS_CBT_HOT_KEYS, controller ? controller->GetCBTHotKeys() : 0);
    return TRUE;
}

bool CPPageSettsCBTHotKeys::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != IDC_SETTS_CBT_HOT_KEYS || code != CBN_SELCHANGE)
        return CPPageSettsBase::OnCommand(code, id, control);
    if (CLocalController* controller = Host().GetLocalController())
        controller->SetCBTHotKeys(GetComboIndex(id));
    return true;
}
