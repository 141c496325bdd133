#include "framework/CStatusBar.h"
#include "framework/tests/FrameTestSupport.h"
#include <gtest/gtest.h>

#include <commctrl.h>
#include <cstdlib>
#include <vector>

using namespace frame_test;

namespace
{
class FrameCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateShown());
        ASSERT_TRUE(view.Create(frame));
        frame.SetActiveView(&view);
    }

    void Command(UINT id) { SendMessageW(frame.GetSafeHwnd(), WM_COMMAND, id, 0); }

    // The state of the menu item after the frame prepared its pop-up.
    UINT ItemState(UINT id)
    {
        HMENU popup = GetSubMenu(GetMenu(frame.GetSafeHwnd()), 0);
        SendMessageW(frame.GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
        return GetMenuState(popup, id, MF_BYCOMMAND);
    }

    TestApp app;
    TestFrame frame;
    TestView view;
};
} // namespace

TEST_F(FrameCommandTest, CommandsGoToTheActiveViewThenTheFrameThenTheApplication)
{
    struct Case
    {
        UINT id;
        int frameRuns;
        int viewRuns;
        int appRuns;
    };
    // The frame and the view both take ID_CMD_FRAME; the view and the application both take ID_CMD_VIEW.
    const Case cases[] = {{ID_CMD_FRAME, 0, 1, 0}, {ID_CMD_VIEW, 0, 1, 0}, {ID_CMD_APP, 0, 0, 1}, {ID_CMD_UNHANDLED, 0, 0, 0}};
    for (const Case& c : cases)
    {
        frame.runs.clear();
        view.runs.clear();
        app.runs.clear();
        Command(c.id);
        EXPECT_EQ(c.frameRuns, frame.runs[c.id]) << c.id;
        EXPECT_EQ(c.viewRuns, view.runs[c.id]) << c.id;
        EXPECT_EQ(c.appRuns, app.runs[c.id]) << c.id;
    }

    // Without an active view (or once it is gone) its commands go on to the frame and the
    // application.
    view.DestroyWindow();
    frame.runs.clear();
    app.runs.clear();
    Command(ID_CMD_FRAME);
    Command(ID_CMD_VIEW);
    EXPECT_EQ(1, frame.runs[ID_CMD_FRAME]);
    EXPECT_EQ(1, app.runs[ID_CMD_VIEW]);
}

TEST_F(FrameCommandTest, MenuItemsTakeTheirStateFromTheUpdateHandlersBeforeThePopupOpens)
{
    EXPECT_FALSE(ItemState(ID_CMD_FRAME) & MF_GRAYED);     // a command handler, no update handler
    EXPECT_FALSE(ItemState(ID_CMD_APP) & MF_GRAYED);       // handled at the end of the route
    EXPECT_TRUE(ItemState(ID_CMD_DISABLED) & MF_GRAYED);   // its update handler disables it
    EXPECT_TRUE(ItemState(ID_CMD_UNHANDLED) & MF_GRAYED);  // nothing handles it
    EXPECT_TRUE(ItemState(ID_CMD_CHECKED) & MF_CHECKED);
    EXPECT_FALSE(ItemState(ID_CMD_CHECKED) & MF_GRAYED);
    EXPECT_TRUE(ItemState(ID_VIEW_TOOLBAR) & MF_GRAYED);   // no such bar

    frame.SetAutoMenuEnable(false);
    HMENU popup = GetSubMenu(GetMenu(frame.GetSafeHwnd()), 0);
    EnableMenuItem(popup, ID_CMD_UNHANDLED, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_FALSE(ItemState(ID_CMD_UNHANDLED) & MF_GRAYED);
}

TEST_F(FrameCommandTest, TheStatusBarShowsThePromptOfTheSelectedItemAndReadyWhenTheMenuCloses)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.GetSafeHwnd()));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    ASSERT_TRUE(status.SetIndicators(indicators, 3));
    EXPECT_EQ(CString(), status.GetPaneText(0));
    frame.OnIdleUpdateCmdUI();
    EXPECT_EQ(CString(L"Ready"), status.GetPaneText(0)); // the idle prompt from the start
    HMENU menu = GetMenu(frame.GetSafeHwnd());
    HMENU popup = GetSubMenu(menu, 0);
    auto select = [&](UINT item, UINT flags, HMENU from) {
        SendMessageW(frame.GetSafeHwnd(), WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(from));
        return status.GetPaneText(0);
    };
    EXPECT_EQ(CString(L"Run the frame's command"), select(ID_CMD_FRAME, MF_STRING, popup));
    EXPECT_EQ(CString(L"A command that is never enabled"), select(ID_CMD_DISABLED, MF_STRING, popup));
    EXPECT_EQ(CString(), select(ID_CMD_APP, MF_STRING, popup)); // no string
    EXPECT_EQ(CString(), select(0, MF_POPUP, menu));
    EXPECT_EQ(CString(L"Ready"), select(0, 0xFFFF, nullptr));

    // The window text of the status bar is its message pane.
    wchar_t text[64] = L"";
    GetWindowTextW(status.GetSafeHwnd(), text, 64);
    EXPECT_STREQ(L"Ready", text);
}

TEST_F(FrameCommandTest, TheViewMenuShowsAndHidesTheStatusBarAndTheViewTakesTheRoom)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.GetSafeHwnd()));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    ASSERT_TRUE(status.SetIndicators(indicators, 2));
    frame.RecalcLayout();

    RECT client;
    GetClientRect(frame.GetSafeHwnd(), &client);
    RECT bar = WindowRect(status.GetSafeHwnd());
    RECT pane = WindowRect(view.GetSafeHwnd());
    EXPECT_GT(bar.bottom - bar.top, 10);
    EXPECT_EQ(pane.bottom, bar.top);
    EXPECT_EQ(client.bottom, (pane.bottom - pane.top) + (bar.bottom - bar.top));
    EXPECT_TRUE(ItemState(ID_VIEW_STATUS_BAR) & MF_CHECKED);

    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(status.IsVisible());
    EXPECT_FALSE(ItemState(ID_VIEW_STATUS_BAR) & MF_CHECKED);
    EXPECT_EQ(client.bottom, WindowRect(view.GetSafeHwnd()).bottom - WindowRect(view.GetSafeHwnd()).top);

    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(status.IsVisible());
}

TEST_F(FrameCommandTest, KeyIndicatorsShowTheirTextOnlyWhileTheKeyIsOn)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.GetSafeHwnd()));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(status.SetIndicators(indicators, 4));
    frame.OnIdleUpdateCmdUI();
    const wchar_t* texts[] = {L"CAP", L"NUM", L"SCRL"};
    const int keys[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((GetKeyState(keys[i]) & 1) ? CString(texts[i]) : CString(), status.GetPaneText(i + 1)) << i;
}

namespace
{
// The width of each indicator pane (all but the message pane) and the height of the font
// the status bar draws with.
struct StatusMeasures
{
    std::vector<int> paneWidths;
    LONG fontHeight = 0;
};

StatusMeasures Measure(const CStatusBar& status)
{
    StatusMeasures measures;
    HWND control = status.GetStatusBarCtrl();
    const int count = static_cast<int>(SendMessageW(control, SB_GETPARTS, 0, 0));
    std::vector<int> rights(static_cast<size_t>(count));
    SendMessageW(control, SB_GETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
    for (size_t i = 1; i < rights.size(); ++i)
        measures.paneWidths.push_back(rights[i] - rights[i - 1]);
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    measures.fontHeight = std::abs(font.lfHeight);
    return measures;
}
} // namespace

// At a new scale the bar's font and its panes' widths are made again at that DPI: half as
// large again from 96 to 144, the bar itself as high as its larger font needs.
TEST_F(FrameCommandTest, TheStatusBarsFontAndPanesFollowANewScale)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.GetSafeHwnd()));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_SCRL};
    ASSERT_TRUE(status.SetIndicators(indicators, 3));
    frame.RecalcLayout();
    const StatusMeasures before = Measure(status);
    ASSERT_EQ(2u, before.paneWidths.size());
    ASSERT_GT(before.fontHeight, 0);
    const RECT barBefore = WindowRect(status.GetSafeHwnd());

    RECT place = WindowRect(frame.GetSafeHwnd());
    SendMessageW(frame.GetSafeHwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&place));
    frame.RecalcLayout();
    const StatusMeasures after = Measure(status);
    ASSERT_EQ(2u, after.paneWidths.size());
    EXPECT_NEAR(before.fontHeight * 3 / 2, after.fontHeight, 1) << "The font did not follow the new scale.";
    for (size_t i = 0; i < after.paneWidths.size(); ++i)
        EXPECT_NEAR(before.paneWidths[i] * 3 / 2, after.paneWidths[i], before.paneWidths[i] / 5)
            << "Pane " << i + 1 << " was " << before.paneWidths[i] << " pixels wide at 96 DPI and is "
            << after.paneWidths[i] << " at 144.";
    const RECT barAfter = WindowRect(status.GetSafeHwnd());
    EXPECT_GE(barAfter.bottom - barAfter.top, (barBefore.bottom - barBefore.top) * 5 / 4)
        << "The bar did not grow with its font.";
}
