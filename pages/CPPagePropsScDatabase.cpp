/*
 * Keeps the database destination's texts in three edits and its extra columns in a list control
 * attached in InitControls. The list is loaded with SetRecord, and ReadControls takes ExtraColInfo
 * back from its GetRecord. Edit is enabled only for a single selection, and Delete for one or
 * more. UpdateButtons runs again after each selection change, edit, delete and Ctrl+A.
 */
#include "pages/CPPagePropsScDatabase.h"

#include "pagekit/DatabaseConnectionCheck.h"
#include "pages/PagesIds.h"
#include "framework/AppMessageBox.h"

CPPagePropsScDatabase::CPPagePropsScDatabase(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_DATABASE, SP_SC_DATABASE, 0, PART_MAIN, false)
{
}

void CPPagePropsScDatabase::InitControls()
{
    m_columns.Attach(GetSafeHwnd(), IDC_DB_COLUMNS);
}

void CPPagePropsScDatabase::RecordToControls()
{
    auto& record = CopyAs<InfoScDatabase>();
    SetText(IDC_DB_CONNECTION, record.ConnStr);
    SetText(IDC_DB_TABLE, record.Table);
    SetText(IDC_DB_IMAGE_COLUMN, record.BlobCol);
    m_columns.SetRecord(record, true);
    UpdateButtons();
}

void CPPagePropsScDatabase::ReadControls()
{
    auto& record = CopyAs<InfoScDatabase>();
    record.ConnStr = GetText(IDC_DB_CONNECTION);
    record.Table = GetText(IDC_DB_TABLE);
    record.BlobCol = GetText(IDC_DB_IMAGE_COLUMN);
    // Only the extra-column data is taken from the list; the texts come from the edits.
    record.ExtraColInfo = m_columns.GetRecord().ExtraColInfo;
}

bool CPPagePropsScDatabase::Check()
{
    // All three texts must be filled before the extra columns are checked.
    if (!CheckRequiredTexts({{IDC_DB_CONNECTION, L"The database connection string is missing."},
                             {IDC_DB_TABLE, L"The table name is missing."},
                             {IDC_DB_IMAGE_COLUMN, L"The image column name is missing."}},
                            MB_ICONEXCLAMATION))
        return false;
    // An empty extra-column value fails, since at least one more column is required.
    if (CopyAs<InfoScDatabase>().ExtraColInfo.IsEmpty())
        return FailCheck(L"Extra column data is missing. This capture type requires at least one more column data.",
                         MB_ICONEXCLAMATION, 0);
    return true;
}

void CPPagePropsScDatabase::TestConnection()
{
    // Tests the text now in the edit, not the copy's ConnStr.
    AppMessageBox(CheckDatabaseConnection(GetText(IDC_DB_CONNECTION)), MB_OK, GetSafeHwnd());
}

void CPPagePropsScDatabase::EditColumn(bool add)
{
    // The buttons are refreshed only when the editor reports a change.
    if (m_columns.EditInDialog(add, GetSafeHwnd()))
        UpdateButtons();
}

void CPPagePropsScDatabase::UpdateButtons()
{
    const int selected = m_columns.GetSelectedCount();
    EnableItem(IDC_DB_EDIT, selected == 1);
    EnableItem(IDC_DB_DELETE, selected >= 1);
}

bool CPPagePropsScDatabase::OnCommand(UINT code, UINT id, HWND control)
{
    // Only button clicks are handled here; other notifications go to the base page.
    if (code != BN_CLICKED)
        return CPPagePropsScBase::OnCommand(code, id, control);
    switch (id)
    {
    case IDC_DB_TEST:
        TestConnection();
        return true;
    case IDC_DB_ADD:
    case IDC_DB_EDIT:
        EditColumn(id == IDC_DB_ADD);
        return true;
    case IDC_DB_DELETE:
        m_columns.DeleteSelected();
        UpdateButtons();
        return true;
    default:
        return CPPagePropsScBase::OnCommand(code, id, control);
    }
}

bool CPPagePropsScDatabase::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_DB_COLUMNS)
        return CPPagePropsScBase::OnNotify(header, result);
    // Only changes of item state, such as selection, refresh the buttons.
    if (header.code == LVN_ITEMCHANGED &&
        (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE))
        UpdateButtons();
    else if (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == 'A' &&
             GetKeyState(VK_CONTROL) < 0)
    {
        // Item -1 applies the selected state to every item in the list.
        ListView_SetItemState(m_columns, -1, LVIS_SELECTED, LVIS_SELECTED);
        UpdateButtons();
    }
    // Every notification from the list is answered here with 0, including the ones not acted on.
    result = 0;
    return true;
}
