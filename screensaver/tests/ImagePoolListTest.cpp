// The pool list's rows: sorted insertion, removal of every selected row, sorting by the
// header's clicks, and the column widths kept in the profile.
#include "screensaver/CImagePoolListCtrl.h"
#include "testing/CStringPrinter.h"
#include "testing/ScratchProfileTest.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace
{
const UINT kListId = 1011;

class ImagePoolListTest : public ScratchProfileTest
{
protected:
    void SetUp() override
    {
        ScratchProfileTest::SetUp();
        MakeParent();
    }
    // A hidden parent holding a plain list view of the dialog's id.
    void MakeParent()
    {
        m_parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, m_parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), nullptr, nullptr);
    }
    void TearDown() override
    {
        if (m_parent)
            DestroyWindow(m_parent);
        ScratchProfileTest::TearDown();
    }
    // The header's item click, as the header sends it to the list.
    static void ClickHeader(const CImagePoolListCtrl& list, int column)
    {
        NMHEADERW click = {};
        click.hdr.hwndFrom = list.GetHeaderCtrl();
        click.hdr.idFrom = GetDlgCtrlID(click.hdr.hwndFrom);
        click.hdr.code = HDN_ITEMCLICKW;
        click.iItem = column;
        SendMessageW(list.GetSafeHwnd(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    }
    static std::vector<CString> Column(const CImagePoolListCtrl& list, int column)
    {
        std::vector<CString> cells;
        for (int row = 0; row < list.GetRowCount(); ++row)
            cells.push_back(list.GetCell(row, column));
        return cells;
    }

    // Attaches a list with a row, gives the path column the width when one is given and
    // closes the list's parent; the widths the list opened with.
    std::pair<int, int> OpenAndClose(int pathWidth)
    {
        if (!m_parent)
            MakeParent();
        CImagePoolListCtrl list;
        EXPECT_TRUE(list.Attach(m_parent, kListId));
        const std::pair<int, int> widths = {list.GetColumnWidth(0), list.GetColumnWidth(1)};
        list.AddPath(L"C:\\a\\one.bmp");
        if (pathWidth > 0)
            list.SetColumnWidth(1, pathWidth);
        DestroyWindow(m_parent);
        m_parent = nullptr;
        return widths;
    }

    HWND m_parent = nullptr;
};
} // namespace

TEST_F(ImagePoolListTest, RowsGoInSortedPlacesAndEverySelectedRowIsRemoved)
{
    CImagePoolListCtrl list;
    ASSERT_TRUE(list.Attach(m_parent, kListId));
    for (const wchar_t* path : {L"C:\\b\\v1.2.bmp", L"D:\\a\\Alpha.png", L"C:\\c\\beta.bmp", L"E:\\z\\v1.2.bmp"})
        list.AddPath(path);
    // Case aside, duplicates kept, each after its equals.
    EXPECT_EQ((std::vector<CString>{L"Alpha.png", L"beta.bmp", L"v1.2.bmp", L"v1.2.bmp"}), Column(list, 0));
    EXPECT_EQ(CString(L"D:\\a"), list.GetCell(0, 1));
    EXPECT_EQ((std::vector<CString>{L"D:\\a\\Alpha.png", L"C:\\c\\beta.bmp", L"C:\\b\\v1.2.bmp", L"E:\\z\\v1.2.bmp"}),
              list.GetPaths());

    for (int row : {0, 2})
        ListView_SetItemState(list.GetSafeHwnd(), row, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2, list.GetSelectedCount());
    list.RemoveSelected();
    EXPECT_EQ(0, list.GetSelectedCount());
    EXPECT_EQ((std::vector<CString>{L"C:\\c\\beta.bmp", L"E:\\z\\v1.2.bmp"}), list.GetPaths());
}

TEST_F(ImagePoolListTest, HeaderClicksSortTheRowsAndNewRowsFollowThatOrder)
{
    CImagePoolListCtrl list;
    ASSERT_TRUE(list.Attach(m_parent, kListId));
    for (const wchar_t* path : {L"C:\\b\\one.bmp", L"d:\\a\\Two.png", L"E:\\c\\three.bmp"})
        list.AddPath(path);
    EXPECT_EQ(-1, list.GetSortHeader().GetSortColumn()) << "No column is chosen before a click.";

    struct Step
    {
        int column;
        bool descending;
        std::vector<CString> folders;
    } const steps[] = {{1, false, {L"C:\\b", L"d:\\a", L"E:\\c"}},
                       {1, true, {L"E:\\c", L"d:\\a", L"C:\\b"}},
                       {0, false, {L"C:\\b", L"E:\\c", L"d:\\a"}}};
    for (const Step& step : steps)
    {
        ClickHeader(list, step.column);
        EXPECT_EQ(step.column, list.GetSortHeader().GetSortColumn());
        EXPECT_EQ(step.descending, list.GetSortHeader().IsDescending());
        EXPECT_EQ(step.folders, Column(list, 1)) << "after a click on column " << step.column;
    }
    EXPECT_EQ((std::vector<CString>{L"one.bmp", L"three.bmp", L"Two.png"}), Column(list, 0))
        << "The rows kept their own cells.";

    // Folder descending: a new row goes before the first folder that sorts below its own.
    ClickHeader(list, 1);
    ClickHeader(list, 1);
    ASSERT_TRUE(list.GetSortHeader().IsDescending());
    EXPECT_EQ(1, list.AddPath(L"D:\\b\\four.bmp"));
    EXPECT_EQ((std::vector<CString>{L"E:\\c", L"D:\\b", L"d:\\a", L"C:\\b"}), Column(list, 1));
}

TEST_F(ImagePoolListTest, TheUsersColumnWidthsAreKeptWhenTheListGoes)
{
    EXPECT_EQ((std::pair<int, int>{100, 100}), OpenAndClose(0));
    EXPECT_TRUE(StoredText(L"LisColSizes", L"ImageFilesWidth").IsEmpty()) << "The default widths are no change.";
    EXPECT_EQ((std::pair<int, int>{100, 100}), OpenAndClose(150));
    EXPECT_EQ(CString(L"100,150"), StoredText(L"LisColSizes", L"ImageFilesWidth"));
    EXPECT_EQ((std::pair<int, int>{100, 150}), OpenAndClose(0));
}
