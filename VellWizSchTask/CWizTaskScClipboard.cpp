/*
 * Edits an InfoScClipboard's image type. The combo is filled from FType at init, and each
 * selection change writes the combo's index straight back into FType, so the record stays current
 * without a CheckNext.
 */
#include "VellWizSchTask/CWizTaskScClipboard.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "pagekit/CaptureUiHelpers.h"

CWizTaskScClipboard::CWizTaskScClipboard(const WizardWay& way, InfoScClipboard& record)
    : CWizTaskPage(way, IDD_WIZ_SC_CLIPBOARD, IDS_WIZ_SC_CLIPBOARD_TITLE, IDS_WIZ_SC_CLIPBOARD_SUBTITLE),
      m_record(record)
{
}

BOOL CWizTaskScClipboard::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    FillImageTypeCombo(GetDlgItem(IDC_WZ_CLIPBOARD_FORMAT), m_record.FType, false, true);
    return TRUE;
}

bool CWizTaskScClipboard::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == CBN_SELCHANGE && id == IDC_WZ_CLIPBOARD_FORMAT)
    {
        // The selected index is taken as the EnumFileType value, so the combo's order must follow
        // the enum.
        m_record.FType =
            static_cast<EnumFileType>(SendMessageW(GetDlgItem(IDC_WZ_CLIPBOARD_FORMAT), CB_GETCURSEL, 0, 0));
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}
