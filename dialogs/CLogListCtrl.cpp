/*
 * Keeps each log entry in an owned vector and gives the list control a raw pointer to it as the
 * row's item data, which Field and CompareRows read back when sorting. Fill reads the merged
 * texts, splits each and inserts it at its sorted place by a linear scan over the rows. RemoveAll
 * deletes the rows before it frees the entries they point at, and WM_DESTROY saves the column
 * layout before emptying the list.
 */
#include "dialogs/CLogListCtrl.h"

#include "framework/CWaitCursor.h"
#include "framework/ListColumnWidths.h"

#include <algorithm>

// The columns are loaded into m_columns here, so the header holds them before PreSubclassWindow
// attaches it to the window.
CLogListCtrl::CLogListCtrl() : m_header(&CompareRows, 0)
{
    GetColumns(m_columns);
    m_header.SetColumns(&m_columns);
}

void CLogListCtrl::GetColumns(CArray<CColumn>& columns)
{
    LoadTableColumns(kProfileName, {{L"Date", 80}, {L"Process", 60}, {L"Type", 60}, {L"Description", 150}}, columns);
}

void CLogListCtrl::StoreColumnWidths(const CArray<int>& widths)
{
    SaveColumnWidths(kProfileName, widths);
}

void CLogListCtrl::PreSubclassWindow()
{
    CTtListCtrl::PreSubclassWindow();
    SetExtendedStyle(LVS_EX_FULLROWSELECT);
    InsertColumns(*this);
    m_header.SubclassWindow(GetHeaderCtrl());
}

// Any index other than 1 to 3 gives the date, which column 0 shows.
const CString& CLogListCtrl::Field(const LogEntry& entry, int column)
{
    switch (column)
    {
    case 1:
        return entry.process;
    case 2:
        return entry.type;
    case 3:
        return entry.description;
    default:
        return entry.date;
    }
}

int CALLBACK CLogListCtrl::CompareRows(LPARAM a, LPARAM b, LPARAM header)
{
    // The sort's parameter is read as the sort header, which supplies the column and the
    // comparison.
    const auto* sort = reinterpret_cast<const CSortHeaderCtrl*>(header);
    const int column = sort->GetSortColumn();
    return sort->CompareItems(Field(*reinterpret_cast<const LogEntry*>(a), column),
                              Field(*reinterpret_cast<const LogEntry*>(b), column));
}

int CLogListCtrl::InsertEntry(const LogEntry& entry)
{
    // With no sort column (a negative index) new rows are placed by date.
    const int column = std::max(m_header.GetSortColumn(), 0);
    const CString& key = Field(entry, column);
    int row = 0;
    for (; row < GetItemCount(); ++row)
    {
        // Compares without case; the entry goes before the first row that sorts after it, so equal
        // keys land after the rows already there. Ascending rows "a", "b", "c" and key "b" stop at
        // row 2, placing the entry between "b" and "c".
        const int order = Field(*GetEntry(row), column).CompareNoCase(key);
        if (m_header.IsDescending() ? order < 0 : order > 0)
            break;
    }
    // The entry is stored before InsertItem because the row's data must point at the kept copy; if
    // the insert fails, the copy is dropped again.
    m_entries.push_back(std::make_unique<LogEntry>(entry));
    const LogEntry* kept = m_entries.back().get();
    row = InsertItem(row, kept->date, reinterpret_cast<LPARAM>(kept));
    if (row < 0)
    {
        m_entries.pop_back();
        return -1;
    }
    SetItemText(row, 1, kept->process);
    SetItemText(row, 2, kept->type);
    SetItemText(row, 3, kept->description);
    return row;
}

void CLogListCtrl::RemoveAll()
{
    // Rows go from last to first, and all of them before the entries are cleared, so no row is
    // left holding a pointer to a freed entry.
    for (int row = GetItemCount() - 1; row >= 0; --row)
        DeleteItem(row);
    m_entries.clear();
}

bool CLogListCtrl::Fill(CEventLog& log, CString& error)
{
    CWaitCursor wait;
    RemoveAll();
    CStringArray texts;
    if (!ReadLogTexts(log, texts, error))
        return false;
    // The texts come oldest first; walking them backwards inserts the newest first, and since
    // equal keys go after existing rows, newer entries stay above older ones of equal key.
    for (int i = texts.GetSize() - 1; i >= 0; --i)
    {
        LogEntry entry;
        // A text without a separator is skipped.
        if (SplitLogText(texts[i], entry))
            InsertEntry(entry);
    }
    return true;
}

LRESULT CLogListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        CWaitCursor wait;
        // The widths are saved while the columns still exist, before the rows are removed and the
        // window is torn down.
        SaveColumnLayout(*this);
        RemoveAll();
    }
    return CTtListCtrl::WindowProc(message, wParam, lParam);
}
