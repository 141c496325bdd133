/*
 * Edits whether the video recorder uses a frame rate of its own and which one, held in two members
 * that start as the constructor's arguments and change only when OK accepts. OnInitDialog puts
 * them into the check box, spin and number edit; a click on the check box enables or disables the
 * rate's controls; OnOK validates the edit's text before storing both values and closing.
 */
#include "dialogs/CDlgVideoRecFrameRate.h"

#include "dialogs/DialogResources.h"
#include "framework/AppWindowText.h"

#include <commctrl.h>

CDlgVideoRecFrameRate::CDlgVideoRecFrameRate(bool useFrameRate, int frameRate, HWND parent)
    : CDialog(IDD_FRAME_RATE, parent), m_useFrameRate(useFrameRate), m_frameRate(frameRate)
{
}

BOOL CDlgVideoRecFrameRate::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(GetSafeHwnd(), IDC_RATE_USE, m_useFrameRate ? BST_CHECKED : BST_UNCHECKED);
    HWND spin = GetDlgItem(IDC_RATE_SPIN);
    // UDM_SETRANGE32 takes the low limit in wParam and the high one in lParam, so the spin steps
    // from 1 to 999.
    SendMessageW(spin, UDM_SETRANGE32, kMinRate, kMaxRate);
    SendMessageW(spin, UDM_SETPOS32, 0, m_frameRate);
    CString rate;
    rate.Format(L"%d", m_frameRate);
    SetDlgItemTextW(GetSafeHwnd(), IDC_RATE_EDIT, rate);
    // The number edit gets the same limits as the spin, so typing and the arrows agree on the
    // range.
    m_rate.SubclassDlgItem(IDC_RATE_EDIT, GetSafeHwnd());
    m_rate.SetType(CNumberEdit::kUnsigned32);
    m_rate.SetMin(kMinRate);
    m_rate.SetMax(kMaxRate);
    EnableRateControls();
    return TRUE;
}

void CDlgVideoRecFrameRate::EnableRateControls()
{
    // Reads the box's current state rather than m_useFrameRate, so it serves both at start and
    // after each click.
    const bool use = IsDlgButtonChecked(GetSafeHwnd(), IDC_RATE_USE) == BST_CHECKED;
    for (UINT id : {IDC_RATE_LABEL, IDC_RATE_EDIT, IDC_RATE_SPIN, IDC_RATE_UNIT})
        EnableWindow(GetDlgItem(id), use);
}

bool CDlgVideoRecFrameRate::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_RATE_USE && code == BN_CLICKED)
    {
        EnableRateControls();
        return true;
    }
    return CDialog::OnCommand(code, id, control);
}

void CDlgVideoRecFrameRate::OnOK()
{
    const CString text = AppGetWindowText(m_rate);
    // A rejected text returns before anything is stored, so the dialog stays open and both members
    // keep their values.
    if (!m_rate.Validate(text))
        return;
    m_useFrameRate = IsDlgButtonChecked(GetSafeHwnd(), IDC_RATE_USE) == BST_CHECKED;
    // The text has passed validation, so _wtoi reads a number in range; "25" gives 25.
    m_frameRate = _wtoi(text);
    EndDialog(IDOK);
}
