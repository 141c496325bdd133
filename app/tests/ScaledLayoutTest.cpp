// The main window at 96 and at 144 DPI (the program started after the prefix's display
// scale is set): every control of every page it shows can be reached, for every capture
// type of the tree and every tab of both views; the capture-type tree shows its items
// without a horizontal scroll bar, the bars' views fill their bars and the bars lie within
// their dock bars, the toolbar's pictures grow with the scale, and the File menu's
// pictures cover none of its texts.
#include "app/tests/ProfileFixture.h"
#include "app/tests/ProgramMenu.h"
#include "testing/ScaledDisplay.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"
#include "testing/WindowLayout.h"

#include <commctrl.h>

namespace app_test
{
namespace
{
const UINT kTreeId = 100;
const UINT kOutputViewId = 20000;

LRESULT AskWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kTestGiveUpMs, &result);
    return static_cast<LRESULT>(result);
}

// Every item of the tree, kinds and their types, in order.
std::vector<LPARAM> TreeItems(HWND tree)
{
    std::vector<LPARAM> items;
    for (LPARAM kind = AskWindow(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0); kind;
         kind = AskWindow(tree, TVM_GETNEXTITEM, TVGN_NEXT, kind))
    {
        items.push_back(kind);
        for (LPARAM type = AskWindow(tree, TVM_GETNEXTITEM, TVGN_CHILD, kind); type;
             type = AskWindow(tree, TVM_GETNEXTITEM, TVGN_NEXT, type))
            items.push_back(type);
    }
    return items;
}

// The visible windows of the class inside the window.
std::vector<HWND> Shown(HWND window, const wchar_t* className)
{
    struct Search
    {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) {
            auto* search = reinterpret_cast<Search*>(data);
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (IsWindowVisible(child) && lstrcmpiW(name, search->className) == 0)
                search->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window's rectangle in its parent's client coordinates, and the parent's client area.
void PlaceInParent(HWND window, RECT& placed, RECT& client)
{
    GetClientRect(GetParent(window), &client);
    GetWindowRect(window, &placed);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&placed), 2);
}

std::string PlaceText(const char* what, HWND window, const RECT& client, const RECT& placed)
{
    return std::string(what) + " " + std::to_string(GetDlgCtrlID(window)) + ": client " +
           std::to_string(client.right) + "x" + std::to_string(client.bottom) + ", at (" +
           std::to_string(placed.left) + "," + std::to_string(placed.top) + ")-(" + std::to_string(placed.right) +
           "," + std::to_string(placed.bottom) + "); ";
}

// Whether the bar's view fills the bar's client area (no wider, no taller, nothing left
// bare) and the bar, edges included, lies within its dock bar's client area; what
// differs, in words.
bool FillsItsBar(HWND view, std::string& difference)
{
    RECT client = {}, placed = {};
    PlaceInParent(view, placed, client);
    const RECT filled = {0, 0, client.right, client.bottom};
    bool fills = EqualRect(&filled, &placed) != FALSE;
    if (!fills)
        difference += PlaceText("view", view, client, placed);
    const HWND bar = GetParent(view);
    PlaceInParent(bar, placed, client);
    RECT common = {};
    IntersectRect(&common, &placed, &client);
    if (!EqualRect(&common, &placed))
    {
        difference += PlaceText("bar", bar, client, placed);
        fills = false;
    }
    return fills;
}

// The columns [first, end) of the row's leftmost run of columns that show something other
// than the selection colours; first == end when the row shows nothing.
std::pair<int, int> FirstDrawnRun(const Screenshot& shot, const RECT& row)
{
    auto drawn = [&](int x) {
        for (int y = row.top + 1; y < row.bottom - 1; ++y)
            if (!IsSelectionColour(shot.Pixel(x, y)))
                return true;
        return false;
    };
    int first = row.left;
    while (first < row.right && !drawn(first))
        ++first;
    int end = first;
    while (end < row.right && drawn(end))
        ++end;
    return {first, end};
}

class ScaledLayoutTest : public ProfileFixture, public ::testing::WithParamInterface<DWORD>
{
protected:
    // Chooses the tree's item as the tree's own selection does it; the question whether to
    // save the properties that a page's visit marked as modified is answered No. False
    // when another box came or the item was not chosen.
    bool Choose(HWND tree, LPARAM item)
    {
        PostMessageW(tree, TVM_SELECTITEM, TVGN_CARET, item);
        return WaitFor([&] {
            for (const Box& box : program.Boxes())
                if (box.text.Find(L"properties have been modified") < 0 || !MainProgram::Answer(box, IDNO))
                    return false;
            return AskWindow(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) == item && program.Boxes().empty();
        });
    }

    // Every tab of every sheet shown, each checked in turn.
    void ExpectEveryPageReachable(const CString& where)
    {
        for (HWND tab : Shown(program.Window(), WC_TABCONTROLW)) // one for each view's sheet
        {
            const int pages = static_cast<int>(AskWindow(tab, TCM_GETITEMCOUNT, 0, 0));
            for (int page = 0; page < pages; ++page)
            {
                AskWindow(GetParent(tab), PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
                const std::vector<CString> unreachable = UnreachableWindows(program.Window());
                EXPECT_TRUE(unreachable.empty()) << where.ToAnsi() << ", tab " << page << ":\n"
                                                 << JoinLines(unreachable).ToAnsi(CP_UTF8);
            }
        }
    }
};

TEST_P(ScaledLayoutTest, EveryControlOfEveryPageCanBeReached)
{
    const DWORD dpi = GetParam();
    ScaledDisplay scaled(dpi);
    ASSERT_TRUE(scaled.IsSet());
    StartProgram();

    // The toolbars' pictures follow the scale (16 by 15 at 96 DPI, and 7 by 6 around).
    const std::vector<HWND> toolbars = Shown(program.Window(), TOOLBARCLASSNAMEW);
    ASSERT_FALSE(toolbars.empty());
    for (HWND toolbar : toolbars)
    {
        const LRESULT button = AskWindow(toolbar, TB_GETBUTTONSIZE, 0, 0);
        EXPECT_GE(LOWORD(button), MulDiv(16 + 7, static_cast<int>(dpi), 96));
        EXPECT_GE(HIWORD(button), MulDiv(15 + 6, static_cast<int>(dpi), 96));
    }

    HWND tree = program.ChildById(kTreeId);
    ASSERT_NE(nullptr, tree);
    const std::vector<LPARAM> items = TreeItems(tree);
    ASSERT_GE(items.size(), 5u);
    for (size_t i = 0; i < items.size(); ++i)
    {
        ASSERT_TRUE(Choose(tree, items[i]))
            << "The tree's item " << i << " was not chosen: " << program.Describe().ToAnsi(CP_UTF8);
        CString where;
        where.Format(L"%lu DPI, the tree's item %u", dpi, static_cast<unsigned>(i));
        EXPECT_FALSE(GetWindowLongPtrW(tree, GWL_STYLE) & WS_HSCROLL) << where.ToAnsi() << ": the tree is too narrow.";
        ExpectEveryPageReachable(where);
    }
}

// The capture-type tree and the output view fill their bars, and the bars lie within
// their dock bars, as the program starts with no stored places, after the main window is
// made narrower, and with each bar floated and docked again.
TEST_P(ScaledLayoutTest, TheBarsViewsFillTheirBars)
{
    ScaledDisplay scaled(GetParam());
    ASSERT_TRUE(scaled.IsSet());
    StartProgram();
    const HWND views[] = {program.ChildById(kTreeId), program.ChildById(kOutputViewId)};
    // The layout may follow a change a little later: waited for, as far as it goes.
    auto expectFilled = [&](const char* when) {
        std::string difference;
        const bool filled = WaitFor([&] {
            difference.clear();
            bool all = true;
            for (HWND view : views)
                all = FillsItsBar(view, difference) && all;
            return all;
        });
        EXPECT_TRUE(filled) << when << ": " << difference;
    };
    ASSERT_TRUE(views[0] && views[1]);
    expectFilled("at the start");
    RECT frame = {};
    GetWindowRect(program.Window(), &frame);
    SetWindowPos(program.Window(), nullptr, 0, 0, frame.right - frame.left - 100, frame.bottom - frame.top - 50,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    expectFilled("in a narrower window");
    for (HWND view : views)
    {
        // A double click on the bar floats it, another docks it again.
        AskWindow(GetParent(view), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        expectFilled("with a bar floating");
        AskWindow(GetParent(view), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        expectFilled("docked again");
    }
}

// Each row of the open File menu, highlighted in turn: the pictures of Open, Save, Page
// Setup and Print end, with the highlighted item's frame, before the column where the
// texts begin, which Exit (no picture) shows; the text of each row is drawn past them.
TEST_P(ScaledLayoutTest, TheFileMenusPicturesCoverNoText)
{
    ScaledDisplay scaled(GetParam());
    ASSERT_TRUE(scaled.IsSet());
    StartProgram();
    TestFolder folder;
    ProgramMenu file(program, L'F', folder / L"file menu.bmp");
    ASSERT_NE(nullptr, file.Window());
    // The rows the Down key goes through: the separators are passed over.
    const struct
    {
        const char* name;
        bool picture;
    } rows[] = {{"Open Configuration", true}, {"Save Configuration", true}, {"Page Setup", true},
                {"Print", true},              {"Recent Configuration Files", false}, {"Exit", false}};
    std::vector<std::pair<int, int>> runs;
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        if (i > 0)
            file.Down();
        const RECT row = file.SelectedRow();
        ASSERT_FALSE(IsRectEmpty(&row)) << rows[i].name << ", see " << file.Shot().Path().ToAnsi(CP_UTF8);
        // The menu draws a row's text last: a picture row is read again until its text shows.
        std::pair<int, int> run, text;
        WaitFor([&] {
            run = FirstDrawnRun(file.Shot(), row);
            text = FirstDrawnRun(file.Shot(), {run.second, row.top, row.right, row.bottom});
            return !rows[i].picture || text.first < text.second || (file.Retake(), false);
        });
        runs.push_back({run.first - row.left, run.second - row.left});
        EXPECT_TRUE(!rows[i].picture || text.first < text.second)
            << rows[i].name << " shows no text past its picture, see " << file.Shot().Path().ToAnsi(CP_UTF8);
    }
    EXPECT_TRUE(file.Close());
    // Where the texts begin: Exit's first letter.
    const int textLeft = runs.back().first;
    for (size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].picture)
        {
            EXPECT_LT(runs[i].first, runs[i].second) << rows[i].name << " shows no picture.";
            EXPECT_LT(runs[i].second, textLeft)
                << "At " << GetParam() << " DPI, the picture of " << rows[i].name << " runs from column "
                << runs[i].first << " into column " << runs[i].second - 1 << ", and the texts begin at column "
                << textLeft << ".";
        }
}

INSTANTIATE_TEST_SUITE_P(AtTwoScales, ScaledLayoutTest, ::testing::Values(96u, 144u));
} // namespace
} // namespace app_test
