#include "framework/BitmapMenu.h"
#include "framework/CStatusBar.h"
#include "framework/CToolBar.h"
#include "framework/Handles.h"
#include "framework/tests/FrameTestSupport.h"
#include <gtest/gtest.h>

#include <vector>

using namespace frame_test;

namespace
{
const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

class ToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateShown());
        ASSERT_TRUE(view.Create(frame));
        ASSERT_TRUE(bar.CreateEx(frame.GetSafeHwnd(), TBSTYLE_FLAT, kBarStyle));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));
        frame.RecalcLayout();
    }

    // A pixel of an image of the list, drawn on white.
    static COLORREF ImagePixel(HIMAGELIST images, int image, POINT at)
    {
        int width = 0, height = 0;
        ImageList_GetIconSize(images, &width, &height);
        CClientDCHandle screen(nullptr);
        CCreatedDCHandle dc(CreateCompatibleDC(screen));
        CBitmapHandle bitmap(CreateCompatibleBitmap(screen, width, height));
        CSelectedObject selected(dc, bitmap);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ImageList_Draw(images, image, dc, 0, 0, ILD_TRANSPARENT);
        return GetPixel(dc, at.x, at.y);
    }

    bool ButtonEnabled(UINT id)
    {
        return SendMessageW(bar.GetToolBarCtrl(), TB_ISBUTTONENABLED, id, 0) != 0;
    }
    POINT ButtonCenter(UINT id)
    {
        RECT r = bar.GetItemRect(bar.CommandToIndex(id));
        MapWindowPoints(bar.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return Center(r);
    }

    // Moves the pointer to the point until shown holds, again each second: on a busy
    // machine Wine now and then takes its pointer back to where the display reported it
    // last, undoing the move.
    static bool HoverUntil(POINT point, const std::function<bool()>& shown)
    {
        const ULONGLONG giveUp = GetTickCount64() + kTestGiveUpMs;
        do
        {
            if (MouseScript().MoveTo(point).Play() && PumpUntil(shown, 1000))
                return true;
        } while (GetTickCount64() < giveUp);
        return false;
    }

    TestFrame frame;
    TestView view;
    CToolBar bar;
};
} // namespace

TEST_F(ToolBarTest, ButtonsAndImagesComeFromTheToolbarResource)
{
    ASSERT_EQ(4, bar.GetCount());
    const UINT ids[] = {ID_CMD_FRAME, ID_SEPARATOR, ID_CMD_VIEW, ID_CMD_UNHANDLED};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ids[i], bar.GetItemID(i));
    EXPECT_EQ(16, bar.GetImageSize().cx);
    EXPECT_EQ(15, bar.GetImageSize().cy);
    EXPECT_EQ(3, ImageList_GetImageCount(bar.GetImageList()));
    // Separators take no image: the images go on in order past them.
    EXPECT_EQ(0, bar.GetImageIndex(ID_CMD_FRAME));
    EXPECT_EQ(1, bar.GetImageIndex(ID_CMD_VIEW));
    EXPECT_EQ(2, bar.GetImageIndex(ID_CMD_UNHANDLED));
    EXPECT_EQ(-1, bar.GetImageIndex(ID_CMD_APP));
    EXPECT_EQ(4, SendMessageW(bar.GetToolBarCtrl(), TB_BUTTONCOUNT, 0, 0));

    CToolBar other;
    ASSERT_TRUE(other.CreateEx(frame.GetSafeHwnd()));
    EXPECT_FALSE(other.LoadToolBar(IDR_BAD_TOOLBAR)); // version 2
    EXPECT_FALSE(other.LoadToolBar(999));             // no such resource
}

// The resource's pictures are drawn for 96 DPI: at a new scale the bar makes them again at
// that DPI, and the frame gives the larger buttons their room.
TEST_F(ToolBarTest, ANewScaleMakesThePicturesAgainAtItsDpi)
{
    ASSERT_EQ(16, bar.GetImageSize().cx) << "The test runs at 96 DPI.";
    ASSERT_EQ(RGB(255, 0, 0), ImagePixel(bar.GetImageList(), 0, {2, 2})); // the first picture: a red square
    RECT place = WindowRect(frame.GetSafeHwnd());
    SendMessageW(frame.GetSafeHwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&place));
    EXPECT_EQ(24, bar.GetImageSize().cx);
    EXPECT_EQ(23, bar.GetImageSize().cy);
    int width = 0, height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(bar.GetImageList(), &width, &height));
    EXPECT_EQ(24, width);
    EXPECT_EQ(23, height);
    EXPECT_EQ(3, ImageList_GetImageCount(bar.GetImageList()));
    // The same picture, stretched, its light grey still transparent.
    EXPECT_EQ(RGB(255, 0, 0), ImagePixel(bar.GetImageList(), 0, {3, 3}));
    EXPECT_EQ(RGB(255, 255, 255), ImagePixel(bar.GetImageList(), 0, {0, 0}));
    EXPECT_EQ(4, SendMessageW(bar.GetToolBarCtrl(), TB_BUTTONCOUNT, 0, 0));
    const RECT barRect = WindowRect(bar.GetSafeHwnd());
    EXPECT_GE(barRect.bottom - barRect.top, 23 + 9);
    EXPECT_EQ(barRect.bottom, WindowRect(view.GetSafeHwnd()).top);
}

TEST_F(ToolBarTest, TheBarTakesTheTopOfTheFrameAndTheViewTheRest)
{
    RECT client;
    GetClientRect(frame.GetSafeHwnd(), &client);
    MapWindowPoints(frame.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT barRect = WindowRect(bar.GetSafeHwnd());
    RECT viewRect = WindowRect(view.GetSafeHwnd());
    EXPECT_EQ(client.top, barRect.top);
    EXPECT_EQ(client.right - client.left, barRect.right - barRect.left); // stretched along its side
    EXPECT_GE(barRect.bottom - barRect.top, 15 + 6);                      // a button's height at least
    EXPECT_EQ(barRect.bottom, viewRect.top);
    EXPECT_EQ(client.bottom, viewRect.bottom);
}

TEST_F(ToolBarTest, IdleUpdateEnablesButtonsByTheirHandlersAndAClickRunsTheCommand)
{
    frame.SetActiveView(&view);
    frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(ButtonEnabled(ID_CMD_FRAME));
    EXPECT_TRUE(ButtonEnabled(ID_CMD_VIEW));
    EXPECT_FALSE(ButtonEnabled(ID_CMD_UNHANDLED));

    ASSERT_TRUE(MouseScript().Click(ButtonCenter(ID_CMD_VIEW)).Play());
    EXPECT_TRUE(PumpUntil([&] { return view.runs[ID_CMD_VIEW] == 1; }));
    ASSERT_TRUE(MouseScript().Click(ButtonCenter(ID_CMD_UNHANDLED)).Play());
    EXPECT_EQ(0, frame.runs[ID_CMD_UNHANDLED] + view.runs[ID_CMD_UNHANDLED]);
}

TEST_F(ToolBarTest, ThePointerOnAButtonShowsItsPromptInTheStatusBar)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.GetSafeHwnd()));
    const UINT indicators[] = {ID_SEPARATOR};
    ASSERT_TRUE(status.SetIndicators(indicators, 1));
    frame.RecalcLayout();
    EXPECT_TRUE(HoverUntil(ButtonCenter(ID_CMD_FRAME), [&] {
        return status.GetPaneText(0) == CString(L"Run the frame's command");
    })) << status.GetPaneText(0).ToAnsi(CP_UTF8);
    EXPECT_TRUE(HoverUntil(Center(WindowRect(view.GetSafeHwnd())), [&] {
        return status.GetPaneText(0) == CString(L"Ready");
    })) << status.GetPaneText(0).ToAnsi(CP_UTF8);
}

TEST_F(ToolBarTest, TipsComeFromTheCommandStrings)
{
    HWND tips = reinterpret_cast<HWND>(SendMessageW(bar.GetToolBarCtrl(), TB_GETTOOLTIPS, 0, 0));
    ASSERT_NE(nullptr, tips);
    auto tipOf = [&](UINT id) {
        wchar_t text[80] = L"";
        TTTOOLINFOW info = {};
        info.cbSize = sizeof(info);
        info.hwnd = bar.GetToolBarCtrl();
        info.uId = id;
        info.lpszText = text;
        SendMessageW(tips, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&info));
        return CString(text);
    };
    EXPECT_EQ(CString(L"Frame command"), tipOf(ID_CMD_FRAME));
    EXPECT_EQ(CString(L"View command"), tipOf(ID_CMD_VIEW));
    EXPECT_EQ(CString(), tipOf(ID_CMD_UNHANDLED));
}

namespace
{
// The colours the frame draws for an item in the given state into a white canvas of 32
// by 32, the item's picture given the room rcItem.
const int kCanvas = 32;

std::vector<COLORREF> DrawnItem(HWND frame, UINT id, UINT state, const RECT& rcItem)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kCanvas, kCanvas);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all = {0, 0, kCanvas, kCanvas};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = id;
    item.itemState = state;
    item.hDC = dc;
    item.rcItem = rcItem;
    SendMessageW(frame, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

// The colour at the middle of the image the frame draws for an item in the given state.
COLORREF DrawnImage(HWND frame, UINT id, UINT state)
{
    return DrawnItem(frame, id, state, {0, 0, 20, 20})[10 * kCanvas + 10];
}

// A frame whose menu takes its pictures from the test toolbar once it is registered.
class BitmapMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateShown());
        ASSERT_TRUE(bar.CreateEx(frame.GetSafeHwnd(), TBSTYLE_FLAT, kBarStyle));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));
    }

    // The room the frame asks for the item's picture on a row of the height.
    MEASUREITEMSTRUCT Measure(UINT id, UINT rowHeight)
    {
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_MENU;
        measure.itemID = id;
        measure.itemHeight = rowHeight;
        SendMessageW(frame.GetSafeHwnd(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        return measure;
    }

    BitmapMenu<TestFrame> frame;
    CToolBar bar;
};
} // namespace

TEST_F(BitmapMenuTest, MenuItemsShowTheImageOfTheirCommandsToolbarButton)
{
    HMENU popup = GetSubMenu(GetMenu(frame.GetSafeHwnd()), 0);
    auto bitmapOf = [&](UINT id) {
        MENUITEMINFOW info = {sizeof(info)};
        info.fMask = MIIM_BITMAP;
        GetMenuItemInfoW(popup, id, FALSE, &info);
        return info.hbmpItem;
    };

    // No toolbar registered: the menu stays as it is.
    SendMessageW(frame.GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_EQ(nullptr, bitmapOf(ID_CMD_FRAME));

    frame.RegisterToolBar(&bar);
    SendMessageW(frame.GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_EQ(HBMMENU_CALLBACK, bitmapOf(ID_CMD_FRAME));
    EXPECT_EQ(HBMMENU_CALLBACK, bitmapOf(ID_CMD_APP));
    EXPECT_TRUE(GetMenuState(popup, ID_CMD_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED); // the frame's own update ran first

    const MEASUREITEMSTRUCT measure = Measure(ID_CMD_FRAME, 10);
    EXPECT_EQ(15u + 2u, measure.itemHeight);
    EXPECT_GE(measure.itemWidth, 16u);

    EXPECT_EQ(RGB(255, 0, 0), DrawnImage(frame.GetSafeHwnd(), ID_CMD_FRAME, 0)); // the first button's image
    EXPECT_EQ(RGB(0, 160, 0), DrawnImage(frame.GetSafeHwnd(), ID_CMD_VIEW, ODS_SELECTED));
    EXPECT_EQ(RGB(255, 255, 255), DrawnImage(frame.GetSafeHwnd(), ID_CMD_APP, 0)); // no button, no image
    // A checked item shows its check mark instead of its image.
    EXPECT_EQ(RGB(255, 255, 255), DrawnImage(frame.GetSafeHwnd(), ID_CMD_FRAME, ODS_CHECKED));
    COLORREF greyed = DrawnImage(frame.GetSafeHwnd(), ID_CMD_FRAME, ODS_GRAYED);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
    EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
    EXPECT_NE(RGB(255, 255, 255), greyed);
}

// A menu row taller than the picture (a larger menu font, a larger scale) still gets the
// picture within the width it was measured at, whatever its state, so the text that
// follows is not covered.
TEST_F(BitmapMenuTest, ThePictureStaysWithinItsMeasuredWidthOnATallRow)
{
    frame.RegisterToolBar(&bar);
    const MEASUREITEMSTRUCT measure = Measure(ID_CMD_FRAME, 24);
    const int width = static_cast<int>(measure.itemWidth), height = static_cast<int>(measure.itemHeight);
    ASSERT_LT(width, kCanvas);
    ASSERT_LE(height, kCanvas);
    for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED), static_cast<UINT>(ODS_GRAYED)})
    {
        const std::vector<COLORREF> pixels = DrawnItem(frame.GetSafeHwnd(), ID_CMD_FRAME, state, {0, 0, width, height});
        int outside = 0;
        for (int y = 0; y < kCanvas; ++y)
            for (int x = width; x < kCanvas; ++x)
                outside += pixels[static_cast<size_t>(y * kCanvas + x)] != RGB(255, 255, 255);
        EXPECT_EQ(0, outside) << "In state " << state << ", " << outside << " pixels were drawn past the "
                              << width << " pixels the picture was measured at.";
        EXPECT_NE(RGB(255, 255, 255), pixels[static_cast<size_t>(height / 2 * kCanvas + width / 2)])
            << "In state " << state << ", no picture was drawn.";
    }
}
