#pragma once
// CImagePoolListCtrl: the image pool's pictures in a report list with title tips: "File
// Name" and "Path" columns (the user's widths kept in the profile under
// "ImageFilesWidth"), full-row selection and a sort header: a click on a column's header
// sorts by it (again: the other way). Each row owns its file name and folder; a new row
// goes where its place in the current order is.
#include "framework/CListParentItemImp.h"
#include "framework/CSortHeaderCtrl.h"
#include "framework/CString.h"
#include "framework/CTtListCtrl.h"

#include <vector>

class CImagePoolListCtrl : public CTtListCtrl, public CListParentItemImp
{
public:
    CImagePoolListCtrl();
    ~CImagePoolListCtrl() override;

    // Binds the dialog's list control, sets its styles, columns and sort header.
    bool Attach(HWND parent, UINT id);
    // Inserts the picture's row before the first row that sorts after it (case aside) in
    // the sort column and direction, column 0 ascending before any header click; the
    // row's index, or -1.
    int AddPath(const CString& path);
    // Deletes every selected row, from the last upwards.
    void RemoveSelected();
    int GetRowCount() const;
    int GetSelectedCount() const;
    // The full path of each row, in the list's order: its folder (trailing separators
    // removed), "\" and its file name.
    std::vector<CString> GetPaths() const;
    CString GetCell(int row, int column) const;
    const CSortHeaderCtrl& GetSortHeader() const { return m_header; }

    // The two columns at their stored widths, 100 pixels each when none are stored.
    void GetColumns(CArray<CColumn>& columns) override;
    void StoreColumnWidths(const CArray<int>& widths) override;

protected:
    // Stores the user's column widths and frees the rows as the list goes.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Row
    {
        CString name;
        CString folder;
        const CString& Cell(int column) const { return column == 0 ? name : folder; }
    };

    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM header);
    const Row* RowAt(int row) const;
    void DeleteAllRows();

    CArray<CColumn> m_columns;
    CSortHeaderCtrl m_header;
};
