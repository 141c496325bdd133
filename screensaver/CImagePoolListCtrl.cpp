/*
 * A report-view list of pool pictures, with one row per path split into file name and folder.
 * AddPath allocates each row's Row record and hangs it on the item data. RemoveSelected and
 * DeleteAllRows free the records. New rows go in at the header's sort position.
 */
#include "screensaver/CImagePoolListCtrl.h"

#include "framework/ListColumnWidths.h"

#include <algorithm>
#include <commctrl.h>
#include <memory>

namespace
{
const wchar_t kWidthsKey[] = L"ImageFilesWidth";
} // namespace

CImagePoolListCtrl::CImagePoolListCtrl() : m_header(&CompareRows, 0)
{
    GetColumns(m_columns);
    m_header.SetColumns(&m_columns);
}

CImagePoolListCtrl::~CImagePoolListCtrl()
{
    // Frees rows still held if the window exists at destruction; after WM_DESTROY there are none
    // left, so nothing is freed twice.
    if (GetSafeHwnd())
        DeleteAllRows();
}

bool CImagePoolListCtrl::Attach(HWND parent, UINT id)
{
    if (!SubclassDlgItem(id, parent))
        return false;
    HWND list = GetSafeHwnd();
    // Report view is forced whatever style the dialog template gave, since the two columns need
    // it.
    SetWindowLongPtrW(list, GWL_STYLE, (GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_TYPEMASK) | LVS_REPORT);
    SetExtendedStyle(LVS_EX_FULLROWSELECT);
    InsertColumns(*this);
    return m_header.SubclassWindow(GetHeaderCtrl());
}

void CImagePoolListCtrl::GetColumns(CArray<CColumn>& columns)
{
    LoadTableColumns(kWidthsKey, {{L"File Name", 100}, {L"Path", 100}}, columns);
}

void CImagePoolListCtrl::StoreColumnWidths(const CArray<int>& widths)
{
    SaveColumnWidths(kWidthsKey, widths);
}

LRESULT CImagePoolListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        SaveColumnLayout(*this);
        // Rows are freed while the window still exists, since their pointers are read back from
        // the items.
        DeleteAllRows();
    }
    return CTtListCtrl::WindowProc(message, wParam, lParam);
}

const CImagePoolListCtrl::Row* CImagePoolListCtrl::RowAt(int row) const
{
    return reinterpret_cast<const Row*>(GetItemData(row));
}

CString CImagePoolListCtrl::GetCell(int row, int column) const
{
    return GetItemText(row, column);
}

int CImagePoolListCtrl::GetRowCount() const
{
    return GetItemCount();
}

int CImagePoolListCtrl::GetSelectedCount() const
{
    return static_cast<int>(ListView_GetSelectedCount(GetSafeHwnd()));
}

int CImagePoolListCtrl::AddPath(const CString& path)
{
    // The last slash of either kind splits the path: "C:\pics\a.bmp" gives name "a.bmp" and folder
    // "C:\pics". A path with no slash has an empty folder.
    const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    auto row = std::make_unique<Row>(Row{path.Mid(slash + 1), slash < 0 ? CString() : path.Left(slash)});
    const int column = std::max(m_header.GetSortColumn(), 0);
    // A linear scan finds the first row that sorts after the new one, case-insensitively and
    // reversed when descending, so equal entries go after existing ones.
    int index = 0;
    for (const int count = GetRowCount(); index < count; ++index)
    {
        const int order = RowAt(index)->Cell(column).CompareNoCase(row->Cell(column));
        if (m_header.IsDescending() ? order < 0 : order > 0)
            break;
    }
    index = InsertItem(index, row->name, reinterpret_cast<LPARAM>(row.get()));
    // The record passes to the item only when insertion succeeded; otherwise the unique pointer
    // frees it.
    if (index >= 0)
        SetItemText(index, 1, row.release()->folder);
    return index;
}

void CImagePoolListCtrl::RemoveSelected()
{
    // Walking backwards keeps the indices of rows not yet visited valid as rows are deleted.
    for (int row = GetRowCount() - 1; row >= 0; --row)
    {
        if (!(ListView_GetItemState(GetSafeHwnd(), row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        const Row* record = RowAt(row);
        DeleteItem(row);
        delete record;
    }
}

void CImagePoolListCtrl::DeleteAllRows()
{
    // Pointers are gathered first because DeleteAllItems leaves no item data to read.
    std::vector<const Row*> rows;
    for (int row = 0; row < GetRowCount(); ++row)
        rows.push_back(RowAt(row));
    DeleteAllItems();
    for (const Row* row : rows)
        delete row;
}

std::vector<CString> CImagePoolListCtrl::GetPaths() const
{
    std::vector<CString> paths;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        const Row* record = RowAt(row);
        CString folder = record->folder;
        // Trailing slashes are trimmed so that a single backslash joins folder and name.
        folder.TrimRight(L"\\/");
        paths.push_back(folder + L"\\" + record->name);
    }
    return paths;
}

int CALLBACK CImagePoolListCtrl::CompareRows(LPARAM first, LPARAM second, LPARAM header)
{
    // The third parameter carries the sort header, whose column and direction decide the order.
    const auto* sort = reinterpret_cast<const CSortHeaderCtrl*>(header);
    const int column = sort->GetSortColumn();
    return sort->CompareItems(reinterpret_cast<const Row*>(first)->Cell(column),
                              reinterpret_cast<const Row*>(second)->Cell(column));
}
