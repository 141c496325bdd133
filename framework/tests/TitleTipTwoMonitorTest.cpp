// Title tips on a display of two real monitors, the primary one at the right: a tip stays
// on the monitor its cell shows on.
#include "framework/AppWindowText.h"
#include "framework/CTtListCtrl.h"
#include "ControlsTestSupport.h"
#include "testing/CStringPrinter.h"
#include "testing/TwoMonitors.h"

#include <gtest/gtest.h>

namespace
{
// A list on the left monitor.
class TitleTipTwoMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(two_monitors::IsTwoMonitorDisplay()) << "The program runs on the display of two monitors.";
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{10, 10, 410, 210}, m_host, 100));
        m_list.InsertColumn(0, L"Text", LVCFMT_LEFT, 80);
        SetFocus(m_list);
    }

    // The tip shown for a cell at the screen rectangle; its window rectangle.
    RECT ShowTip(const RECT& screenCell, const wchar_t* text)
    {
        RECT cell = screenCell;
        MapWindowPoints(nullptr, m_list, reinterpret_cast<POINT*>(&cell), 2);
        CTitleTip& tip = m_list.GetTitleTip();
        tip.Show(cell, text);
        RECT placed = {};
        if (IsWindowVisible(tip))
            GetWindowRect(tip, &placed);
        tip.Hide();
        ReleaseCapture();
        return placed;
    }

    ControlHost m_host{RECT{-900, 100, -200, 500}};
    CTtListCtrl m_list;
};
} // namespace

TEST_F(TitleTipTwoMonitorTest, ATipStaysOnTheMonitorOfItsCell)
{
    const RECT& left = two_monitors::kLeftMonitor;
    // A cell in the middle of the left monitor: the tip shows over it.
    RECT placed = ShowTip(RECT{-800, 300, -760, 316}, L"A text wider than its cell");
    EXPECT_EQ(-800, placed.left);
    EXPECT_LT(placed.right, left.right);

    // A cell at its right edge: the tip ends at that edge, not on the primary monitor.
    placed = ShowTip(RECT{left.right - 60, 300, left.right - 20, 316}, L"A text wider than its cell");
    EXPECT_EQ(left.right, placed.right);
    EXPECT_LT(placed.left, left.right - 60);
}

// A text is cut to the width of its cell's monitor: the left one is wider than the primary.
TEST_F(TitleTipTwoMonitorTest, ATextIsCutToItsMonitorsWidth)
{
    const CString wide(L'W', 2000);
    const RECT placed = ShowTip(RECT{-1900, 300, -1860, 316}, wide);
    const LONG monitorWidth = two_monitors::kLeftMonitor.right - two_monitors::kLeftMonitor.left;
    EXPECT_LE(placed.right - placed.left, monitorWidth);
    EXPECT_GT(placed.right - placed.left, two_monitors::kPrimaryMonitor.right - two_monitors::kPrimaryMonitor.left);
    EXPECT_LE(two_monitors::kLeftMonitor.left, placed.left);
}
