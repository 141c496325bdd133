/*
 * Edits the given options object in place. The constructor reloads it from the registry,
 * OnInitDialog copies its values into the controls, and OnOK validates the line count before
 * storing all three values back through SetOptions.
 */
#include "dialogs/CDlgOptions.h"

#include "dialogs/DialogResources.h"
#include "framework/AppWindowText.h"

CDlgOptions::CDlgOptions(CGlobalOptions& options, HWND parent) : CDialog(IDD_OPTIONS, parent), m_options(options)
{
    // Loading here, before the controls exist, lets OnInitDialog show the stored values.
    m_options.LoadFromRegistry();
}

BOOL CDlgOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(GetSafeHwnd(), IDC_OPTS_ERROR_LOG, m_options.GetShowErrorLog() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(GetSafeHwnd(), IDC_OPTS_DATA, m_options.GetShowData() ? BST_CHECKED : BST_UNCHECKED);
    CString lines;
    lines.Format(L"%d", static_cast<int>(m_options.GetMaxLines()));
    // The text is set before subclassing, so the number edit starts with the current count.
    SetDlgItemTextW(GetSafeHwnd(), IDC_OPTS_MAX_LINES, lines);
    m_maxLines.SubclassDlgItem(IDC_OPTS_MAX_LINES, GetSafeHwnd());
    m_maxLines.SetType(CNumberEdit::kUnsigned32);
    m_maxLines.SetMin(kMinLines);
    m_maxLines.SetMax(kMaxLines);
    return TRUE;
}

void CDlgOptions::OnOK()
{
    const CString text = AppGetWindowText(m_maxLines);
    if (!m_maxLines.Validate(text))
        return;
    m_options.SetOptions(IsDlgButtonChecked(GetSafeHwnd(), IDC_OPTS_ERROR_LOG) == BST_CHECKED,
                         IsDlgButtonChecked(GetSafeHwnd(), IDC_OPTS_DATA) == BST_CHECKED,
                         static_cast<DWORD>(_wtoi(text)), GetSafeHwnd());
    EndDialog(IDOK);
}
