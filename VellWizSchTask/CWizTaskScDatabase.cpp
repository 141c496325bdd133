/*
 * Edits an InfoScDatabase: the connection string, the table, the image column and a list of extra
 * columns shown in a CDbColumnsListCtrl attached to the dialog's list view. The list is set from
 * the record at init. CheckNext copies the texts and the list's ExtraColInfo back before checking,
 * so the record holds what was typed even when Next is refused. The Edit and Delete buttons follow
 * the list's selection through UpdateButtons.
 */
#include "VellWizSchTask/CWizTaskScDatabase.h"
#include "VellWizSchTask/CDlgWizScDbExtraColumns.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "pagekit/DatabaseConnectionCheck.h"
#include "framework/AppMessageBox.h"

CWizTaskScDatabase::CWizTaskScDatabase(const WizardWay& way, InfoScDatabase& record)
    : CWizTaskPage(way, IDD_WIZ_SC_DATABASE, IDS_WIZ_SC_DATABASE_TITLE, IDS_WIZ_SC_DATABASE_SUBTITLE), m_record(record)
{
}

BOOL CWizTaskScDatabase::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    // The list must be attached before SetRecord and UpdateButtons use it.
    m_columns.Attach(GetSafeHwnd(), IDC_WZ_DB_COLUMNS);
    SetItemText(IDC_WZ_DB_CONNECTION, m_record.ConnStr);
    SetItemText(IDC_WZ_DB_TABLE, m_record.Table);
    SetItemText(IDC_WZ_DB_IMAGE_COLUMN, m_record.BlobCol);
    m_columns.SetRecord(m_record, true);
    UpdateButtons();
    return TRUE;
}

void CWizTaskScDatabase::UpdateButtons() const
{
    const int selected = m_columns.GetSelectedCount();
    // Edit needs exactly one selected row, while Delete accepts one or more.
    EnableItem(IDC_WZ_DB_EDIT, selected == 1);
    EnableItem(IDC_WZ_DB_DELETE, selected >= 1);
}

bool CWizTaskScDatabase::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == BN_CLICKED && id == IDC_WZ_DB_TEST)
    {
        // The test uses the edit's current text, not the string stored in the record.
        AppMessageBox(CheckDatabaseConnection(GetItemText(IDC_WZ_DB_CONNECTION)), MB_OK, GetSheetWindow());
        return true;
    }
    if (code == BN_CLICKED && (id == IDC_WZ_DB_ADD || id == IDC_WZ_DB_EDIT))
    {
        // The add or edit dialog opens over the sheet, and the buttons are refreshed only when it
        // returns true.
        if (m_columns.EditInDialog<CDlgWizScDbExtraColumns>(id == IDC_WZ_DB_ADD, GetSheetWindow()))
            UpdateButtons();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_WZ_DB_DELETE)
    {
        m_columns.DeleteSelected();
        UpdateButtons();
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskScDatabase::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_WZ_DB_COLUMNS)
        return CWizTaskPage::OnNotify(header, result);
    // Only state changes, such as selection, refresh the buttons. Ctrl+A selects every row,
    // because index -1 addresses all items.
    if (header.code == LVN_ITEMCHANGED && (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE))
        UpdateButtons();
    else if (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == 'A' &&
             GetKeyState(VK_CONTROL) < 0)
    {
        ListView_SetItemState(m_columns.GetSafeHwnd(), -1, LVIS_SELECTED, LVIS_SELECTED);
        UpdateButtons();
    }
    // Every notification from the columns list is reported as handled with a zero result.
    result = 0;
    return true;
}

bool CWizTaskScDatabase::CheckNext()
{
    m_record.ConnStr = GetItemText(IDC_WZ_DB_CONNECTION);
    m_record.Table = GetItemText(IDC_WZ_DB_TABLE);
    m_record.BlobCol = GetItemText(IDC_WZ_DB_IMAGE_COLUMN);
    m_record.ExtraColInfo = m_columns.GetRecord().ExtraColInfo;
    if (m_record.ConnStr.IsEmpty())
        return Refuse(L"The database connection string is missing.", IDC_WZ_DB_CONNECTION);
    if (m_record.Table.IsEmpty())
        return Refuse(L"The table name is missing.", IDC_WZ_DB_TABLE);
    if (m_record.BlobCol.IsEmpty())
        return Refuse(L"The image column name is missing.", IDC_WZ_DB_IMAGE_COLUMN);
    if (m_record.ExtraColInfo.IsEmpty())
        return Refuse(L"Extra column data is missing. This capture type requires at least one more column data.", 0);
    return true;
}
