/*
 * Edits an InfoScScreenSaver: a name limited to 256 characters and two check boxes, Unique and
 * MakeCurrent, which are written to the record on each click. CheckNext stores the name and passes
 * it to ValidateTaskFileName, whose error text, if there is one, is shown with the name edit
 * focused.
 */
#include "VellWizSchTask/CWizTaskScScreenSaver.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "common/PathValidation.h"

CWizTaskScScreenSaver::CWizTaskScScreenSaver(const WizardWay& way, InfoScScreenSaver& record)
    : CWizTaskPage(way, IDD_WIZ_SC_SCREENSAVER, IDS_WIZ_SC_SAVER_TITLE, IDS_WIZ_SC_SAVER_SUBTITLE), m_record(record)
{
}

BOOL CWizTaskScScreenSaver::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    SendMessageW(GetDlgItem(IDC_WZ_SAVER_NAME), EM_LIMITTEXT, 256, 0);
    SetItemText(IDC_WZ_SAVER_NAME, m_record.Name);
    CheckItem(IDC_WZ_SAVER_UNIQUE, m_record.Unique);
    CheckItem(IDC_WZ_SAVER_CURRENT, m_record.MakeCurrent);
    return TRUE;
}

bool CWizTaskScScreenSaver::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == BN_CLICKED && (id == IDC_WZ_SAVER_UNIQUE || id == IDC_WZ_SAVER_CURRENT))
    {
        (id == IDC_WZ_SAVER_UNIQUE ? m_record.Unique : m_record.MakeCurrent) = IsItemChecked(id);
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskScScreenSaver::CheckNext()
{
    m_record.Name = GetItemText(IDC_WZ_SAVER_NAME);
    CString error;
    // The name is stored before validation, so a refused name stays in the record.
    return ValidateTaskFileName(m_record.Name, error) || Refuse(error, IDC_WZ_SAVER_NAME);
}
