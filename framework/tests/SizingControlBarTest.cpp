#include "framework/AppFrameBarState.h"
#include "framework/AppProfile.h"
#include "framework/CDockBar.h"
#include "framework/CDockState.h"
#include "framework/CSCBMiniDockFrameWnd.h"
#include "framework/CSizingControlBarCF.h"
#include "framework/Handles.h"
#include "framework/tests/FrameTestSupport.h"
#include <gtest/gtest.h>

#include <vector>

using namespace frame_test;

namespace
{
const DWORD kSizingBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const UINT kUpperId = 1964;
const UINT kLowerId = 1963;
const wchar_t* const kSizingStateProfile = L"Sizing\\Bars";

// A sizing bar whose press handlers a test calls as its window procedure does.
class HandlersBar : public CSizingControlBarCF
{
public:
    using CSizingControlBar::OnLButtonDblClk;
    using CSizingControlBar::OnNcLButtonDown;
    using CSizingControlBar::StopTracking;
};

// A frame with two sizing bars in one column on its left.
struct SizingFrame
{
    TestFrame frame;
    TestView view;
    HandlersBar upper;
    HandlersBar lower;

    bool Create()
    {
        if (!frame.CreateShown(0) || !view.Create(frame))
            return false;
        frame.EnableDocking(CBRS_ALIGN_ANY);
        frame.SetFloatingFrameClass<CSCBMiniDockFrameWnd>();
        if (!upper.Create(L"Upper", frame.GetSafeHwnd(), kUpperId, kSizingBarStyle) ||
            !lower.Create(L"Lower", frame.GetSafeHwnd(), kLowerId, kSizingBarStyle))
            return false;
        for (HandlersBar* bar : {&upper, &lower})
        {
            bar->EnableDocking(CBRS_ALIGN_ANY);
            frame.DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
        }
        frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT)->SetRows({{&upper, &lower}});
        frame.RecalcLayout();
        return true;
    }
};

class SizingControlBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSetRegistryKey(L"Vellumor Tests");
        AppSetProfileName(L"Sizing");
        ASSERT_TRUE(bars.Create());
    }
    void TearDown() override
    {
        AppSetRegistryKey(nullptr);
        AppSetProfileName(nullptr);
    }

    // A point of the bar's edge, found through the bar's own hit test.
    static POINT EdgePoint(CControlBar& bar, LRESULT code)
    {
        RECT r = WindowRect(bar.GetSafeHwnd());
        POINT middle = Center(r);
        POINT point = code == HTBOTTOM  ? POINT{middle.x, r.bottom - 2}
                      : code == HTTOP   ? POINT{middle.x, r.top + 2}
                      : code == HTRIGHT ? POINT{r.right - 2, middle.y}
                                        : POINT{r.left + 2, middle.y};
        EXPECT_EQ(code, SendMessageW(bar.GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
        return point;
    }
    static POINT InWindowToScreen(CControlBar& bar, const RECT& r)
    {
        RECT window = WindowRect(bar.GetSafeHwnd());
        POINT center = Center(r);
        return {window.left + center.x, window.top + center.y};
    }
    static int Height(HWND window)
    {
        RECT r = WindowRect(window);
        return r.bottom - r.top;
    }
    static int Width(HWND window)
    {
        RECT r = WindowRect(window);
        return r.right - r.left;
    }

    SizingFrame bars;
    TestFrame& frame = bars.frame;
    TestView& view = bars.view;
    CSizingControlBarCF& upper = bars.upper;
    CSizingControlBarCF& lower = bars.lower;
};
} // namespace

TEST_F(SizingControlBarTest, BarsOfAColumnFillItAndHaveEdgesOnlyBetweenThemAndTowardsTheView)
{
    RECT client;
    GetClientRect(frame.GetSafeHwnd(), &client);
    EXPECT_EQ(client.bottom, Height(upper.GetSafeHwnd()) + Height(lower.GetSafeHwnd()) - 2);
    EXPECT_EQ(Width(upper.GetSafeHwnd()), Width(lower.GetSafeHwnd()));
    const DWORD edges = CSizingControlBar::SCBS_EDGEALL;
    EXPECT_EQ(CSizingControlBar::SCBS_EDGEBOTTOM | CSizingControlBar::SCBS_EDGERIGHT, upper.GetSCBStyle() & edges);
    EXPECT_EQ(CSizingControlBar::SCBS_EDGETOP | CSizingControlBar::SCBS_EDGERIGHT, lower.GetSCBStyle() & edges);
}

// A row at the top or the bottom spans its dock bar as a column does, alone or with a
// neighbour: the first bar starts at its left, the last ends at its right, none beyond.
TEST_F(SizingControlBarTest, BarsOfARowFillTheirDockBarAndNoneReachesPastIt)
{
    const struct
    {
        UINT side;
        std::vector<CControlBar*> row;
    } cases[] = {{AFX_IDW_DOCKBAR_BOTTOM, {&upper}},
                 {AFX_IDW_DOCKBAR_TOP, {&upper}},
                 {AFX_IDW_DOCKBAR_BOTTOM, {&upper, &lower}},
                 {AFX_IDW_DOCKBAR_TOP, {&lower, &upper}}};
    for (const auto& row : cases)
    {
        for (CControlBar* bar : row.row)
            frame.DockControlBar(bar, row.side);
        CDockBar* dockBar = frame.GetDockBar(row.side);
        dockBar->SetRows({row.row});
        frame.RecalcLayout();
        RECT client;
        GetClientRect(dockBar->GetSafeHwnd(), &client);
        LONG along = 0;
        for (CControlBar* bar : row.row)
        {
            RECT place = WindowRect(bar->GetSafeHwnd());
            MapWindowPoints(nullptr, dockBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&place), 2);
            EXPECT_EQ(along, place.left) << row.side << ", " << row.row.size() << " bars";
            EXPECT_LE(place.right, client.right) << row.side << ", " << row.row.size() << " bars";
            along = place.right - 2;
        }
        EXPECT_EQ(client.right, along + 2) << row.side << ", " << row.row.size() << " bars";
    }
}

TEST_F(SizingControlBarTest, DraggingTheEdgeBetweenTwoBarsMovesLengthAndTheNeighbourGivesWayDownToItsMinimum)
{
    int upperHeight = Height(upper.GetSafeHwnd());
    int lowerHeight = Height(lower.GetSafeHwnd());
    RECT lowerBefore = WindowRect(lower.GetSafeHwnd());
    POINT edge = EdgePoint(upper, HTBOTTOM);
    ASSERT_TRUE(MouseScript().Drag(edge, {edge.x, edge.y + 40}).Play());
    EXPECT_FALSE(upper.IsTracking());
    EXPECT_EQ(upperHeight + 40, Height(upper.GetSafeHwnd()));
    EXPECT_EQ(lowerHeight - 40, Height(lower.GetSafeHwnd()));
    EXPECT_EQ(lowerBefore.bottom, WindowRect(lower.GetSafeHwnd()).bottom);

    // Far beyond: the lower bar stops at its minimum, the upper takes the rest.
    edge = EdgePoint(upper, HTBOTTOM);
    ASSERT_TRUE(MouseScript().Drag(edge, {edge.x, lowerBefore.bottom + 100}).Play());
    EXPECT_EQ(lower.m_szMinVert.cy, Height(lower.GetSafeHwnd()));
    EXPECT_EQ(upperHeight + lowerHeight - lower.m_szMinVert.cy, Height(upper.GetSafeHwnd()));
}

TEST_F(SizingControlBarTest, TheInnerEdgeChangesTheThicknessOfTheWholeColumn)
{
    int width = Width(upper.GetSafeHwnd());
    RECT viewBefore = WindowRect(view.GetSafeHwnd());
    POINT edge = EdgePoint(upper, HTRIGHT);
    ASSERT_TRUE(MouseScript().Drag(edge, {edge.x + 30, edge.y}).Play());
    EXPECT_EQ(width + 30, Width(upper.GetSafeHwnd()));
    EXPECT_EQ(width + 30, Width(lower.GetSafeHwnd()));
    EXPECT_EQ(viewBefore.left + 30, WindowRect(view.GetSafeHwnd()).left);
}

TEST_F(SizingControlBarTest, AnEdgePressTracksOnlyADockedBarAndADoubleClickFloatsAndDocksIt)
{
    HandlersBar& bar = bars.upper;
    const POINT edge = EdgePoint(bar, HTBOTTOM);
    for (UINT code : {HTCLIENT, HTCAPTION, HTVSCROLL, HTBORDER, HTCLOSE})
    {
        bar.OnNcLButtonDown(code, edge);
        EXPECT_FALSE(bar.IsTracking()) << code;
    }
    bar.OnNcLButtonDown(HTBOTTOM, edge);
    EXPECT_TRUE(bar.IsTracking());
    EXPECT_EQ(bar.GetSafeHwnd(), GetCapture());
    bar.StopTracking();

    ASSERT_TRUE(bar.OnLButtonDblClk());
    ASSERT_TRUE(bar.IsFloating());
    bar.OnNcLButtonDown(HTBOTTOM, edge);
    EXPECT_FALSE(bar.IsTracking());
    ASSERT_TRUE(bar.OnLButtonDblClk());
    EXPECT_EQ(frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT), bar.GetDockBar());

    // A bar in no dock bar leaves the double click to the default handling.
    HandlersBar loose;
    ASSERT_TRUE(loose.Create(L"Loose", frame.GetSafeHwnd(), kUpperId + 1, kSizingBarStyle));
    EXPECT_FALSE(loose.OnLButtonDblClk());
}

TEST_F(SizingControlBarTest, TheCloseButtonHidesTheBarAndTheOtherTakesTheColumn)
{
    RECT client;
    GetClientRect(frame.GetSafeHwnd(), &client);
    POINT close = InWindowToScreen(upper, upper.CloseButtonRect());
    ASSERT_EQ(HTCLOSE, SendMessageW(upper.GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)));
    ASSERT_TRUE(MouseScript().Click(close).Play());
    EXPECT_TRUE(PumpUntil([&] { return !upper.IsVisible(); }));
    EXPECT_EQ(client.bottom, Height(lower.GetSafeHwnd()));
}

TEST_F(SizingControlBarTest, DraggingTheCaptionFloatsTheBarInACaptionlessFrameThatKeepsItsMinimum)
{
    RECT client = WindowRect(view.GetSafeHwnd());
    POINT caption = InWindowToScreen(upper, upper.CaptionRect());
    ASSERT_TRUE(MouseScript().Drag(caption, Center(client)).Play());
    ASSERT_TRUE(upper.IsFloating());
    HWND mini = GetParent(GetParent(upper.GetSafeHwnd()));
    EXPECT_TRUE(IsWindowVisible(mini));
    EXPECT_FALSE(GetWindowLongW(mini, GWL_STYLE) & WS_CAPTION);
    // Its system menu's Close item hides the bar, and says so.
    wchar_t close[32] = {};
    GetMenuStringW(GetSystemMenu(mini, FALSE), SC_CLOSE, close, 32, MF_BYCOMMAND);
    EXPECT_STREQ(L"Hide", close);
    // The lower bar now fills the column alone.
    RECT frameClient;
    GetClientRect(frame.GetSafeHwnd(), &frameClient);
    EXPECT_EQ(frameClient.bottom, Height(lower.GetSafeHwnd()));

    MINMAXINFO limits = {};
    SendMessageW(mini, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    RECT smallest = {0, 0, upper.m_szMinFloat.cx - 4, upper.m_szMinFloat.cy - 4};
    AdjustWindowRectEx(&smallest, WS_POPUP | WS_THICKFRAME, FALSE, WS_EX_TOOLWINDOW);
    EXPECT_EQ(smallest.right - smallest.left, limits.ptMinTrackSize.x);
    EXPECT_EQ(smallest.bottom - smallest.top, limits.ptMinTrackSize.y);

    // Sizing the frame sets the floating size; its caption carries it back to the left.
    SetWindowPos(mini, nullptr, 0, 0, 260, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT inside;
    GetClientRect(mini, &inside);
    EXPECT_EQ(inside.right + 4, upper.m_szFloat.cx);
    caption = InWindowToScreen(upper, upper.CaptionRect());
    MapWindowPoints(frame.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&frameClient), 2);
    ASSERT_TRUE(MouseScript().Drag(caption, {frameClient.left + 4, Center(client).y}).Play());
    EXPECT_EQ(frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT), upper.GetDockBar());
}

TEST_F(SizingControlBarTest, StoredSizesLoadAtLeastAsTheirMinimumAndMissingOnesKeepTheCurrentSize)
{
    CString section;
    section.Format(L"%s-SCBar-%d", kSizingStateProfile, kUpperId);
    AppWriteProfileInt(section, L"sizeHorzCY", 10);
    AppWriteProfileInt(section, L"sizeVertCX", 150);
    upper.m_szHorz = {120, 90};
    upper.LoadState(kSizingStateProfile);
    EXPECT_EQ(32, upper.m_szHorz.cy);  // below the minimum height of a row
    EXPECT_EQ(120, upper.m_szHorz.cx); // not stored
    EXPECT_EQ(150, upper.m_szVert.cx);

    upper.m_szFloat = {333, 222};
    upper.SaveState(kSizingStateProfile);
    EXPECT_EQ(333, AppGetProfileInt(section, L"sizeFloatCX", 0));
    EXPECT_EQ(222, AppGetProfileInt(section, L"sizeFloatCY", 0));
}

// Sizes are held at the frame's DPI and kept in the profile in 96-DPI pixels, so that a
// size stored at one scale loads as the same size on the screen at another.
TEST_F(SizingControlBarTest, ANewScaleScalesTheSizesWhichTheProfileKeepsIn96DpiPixels)
{
    ASSERT_EQ(96, GetDeviceCaps(CClientDCHandle(nullptr), LOGPIXELSY)) << "The test runs at 96 DPI.";
    upper.m_szHorz = {150, 120}; // its size in a row, which the column leaves alone
    upper.m_szVert.cx = lower.m_szVert.cx = 160;
    frame.RecalcLayout();
    RECT place = WindowRect(frame.GetSafeHwnd());
    SendMessageW(frame.GetSafeHwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&place));
    EXPECT_EQ(225, upper.m_szHorz.cx);
    EXPECT_EQ(180, upper.m_szHorz.cy);
    EXPECT_EQ(48, upper.m_szMinHorz.cy);
    // Laid out again: the column is as wide as its bars now are.
    EXPECT_EQ(240, lower.m_szVert.cx);
    EXPECT_NEAR(240, Width(lower.GetSafeHwnd()), 4);

    CString section;
    section.Format(L"%s-SCBar-%d", kSizingStateProfile, kUpperId);
    upper.SaveState(kSizingStateProfile);
    EXPECT_EQ(150, AppGetProfileInt(section, L"sizeHorzCX", 0));
    EXPECT_EQ(120, AppGetProfileInt(section, L"sizeHorzCY", 0));
    AppWriteProfileInt(section, L"sizeHorzCX", 100);
    AppWriteProfileInt(section, L"sizeHorzCY", 10);
    upper.LoadState(kSizingStateProfile);
    EXPECT_EQ(150, upper.m_szHorz.cx);
    EXPECT_EQ(48, upper.m_szHorz.cy); // the least, at this scale
}

TEST_F(SizingControlBarTest, LoadingMovesTheFloatingRecordOfTheBarDownByTheCaptionItLoses)
{
    CDockState state;
    CControlBarInfo floating;
    floating.barId = kUpperId + CControlBarInfo::kFloatingDockBarFlag;
    floating.floating = true;
    floating.position = {100, 100};
    floating.barIds = {kUpperId};
    CControlBarInfo other = floating;
    other.barId = kLowerId + CControlBarInfo::kFloatingDockBarFlag;
    other.barIds = {kLowerId};
    state.bars = {floating, other};
    state.SaveState(kSizingStateProfile);

    CSizingControlBar::GlobalLoadState(&frame, kSizingStateProfile);
    state.LoadState(kSizingStateProfile);
    ASSERT_EQ(2u, state.bars.size());
    for (const CControlBarInfo& info : state.bars)
    {
        EXPECT_EQ(101, info.position.x);
        EXPECT_EQ(100 + GetSystemMetrics(SM_CYSMCAPTION) + 1, info.position.y);
    }
}

TEST_F(SizingControlBarTest, TheFramesBarStateComesBackOnlyWhenItNamesNoUnknownBar)
{
    frame.FloatControlBar(&upper, {300, 250});
    const RECT floating = WindowRect(upper.GetSafeHwnd());
    lower.m_szVert.cx = 150;
    AppSaveFrameBarState(frame, kSizingStateProfile);
    CString upperSection;
    upperSection.Format(L"%s-SCBar-%d", kSizingStateProfile, kUpperId);
    AppWriteProfileInt(upperSection, L"sizeHorzCY", 10);

    SizingFrame again;
    ASSERT_TRUE(again.Create());
    ASSERT_TRUE(AppLoadFrameBarState(again.frame, kSizingStateProfile));
    EXPECT_TRUE(again.upper.IsFloating());
    // The floating bar keeps its size: its frame is not made larger on every load.
    RECT restored = WindowRect(again.upper.GetSafeHwnd());
    EXPECT_EQ(floating.right - floating.left, restored.right - restored.left);
    EXPECT_EQ(floating.bottom - floating.top, restored.bottom - restored.top);
    EXPECT_EQ(32, again.upper.m_szHorz.cy); // a stored row height of 10 loads as the minimum
    EXPECT_EQ(150, again.lower.m_szVert.cx);
    EXPECT_EQ(again.frame.GetDockBar(AFX_IDW_DOCKBAR_LEFT), again.lower.GetDockBar());

    // A record of a bar no frame has: nothing loads, every bar keeps its default.
    CDockState state;
    state.LoadState(kSizingStateProfile);
    CControlBarInfo unknown;
    unknown.barId = 4321;
    state.bars.push_back(unknown);
    state.SaveState(kSizingStateProfile);
    SizingFrame fresh;
    ASSERT_TRUE(fresh.Create());
    EXPECT_FALSE(AppLoadFrameBarState(fresh.frame, kSizingStateProfile));
    EXPECT_FALSE(fresh.upper.IsFloating());
    EXPECT_EQ(200, fresh.lower.m_szVert.cx);
    EXPECT_EQ(200, fresh.upper.m_szHorz.cy);
}
