// Grabs on a display of two real monitors, the primary one at the right: a window, a
// rectangle or a shape on either monitor or across both, and the desktop, hold what the
// display shows there.
#include "common/CDibToolkit.h"
#include "common/tests/PatternWindow.h"
#include "testing/TwoMonitors.h"
#include <gtest/gtest.h>

using screen_test::PatternMismatches;
using screen_test::PatternWindow;
using screen_test::Pixels;
using screen_test::ReadPixels;

namespace
{
class TwoMonitorGrabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(two_monitors::IsTwoMonitorDisplay()) << "The program runs on the display of two monitors.";
        for (const PatternWindow* window : {&m_left, &m_across, &m_primary})
            ASSERT_TRUE(window->IsShown());
    }

    // A window on the left monitor, one across both and one on the primary monitor.
    PatternWindow m_left{{-1500, 200, -1100, 500}};
    PatternWindow m_across{{-300, 600, 300, 800}};
    PatternWindow m_primary{{100, 100, 500, 400}};
};

Pixels DibPixels(const CDibToolkit& dib)
{
    CBitmapHandle bitmap(dib.ToBitmap(nullptr));
    return ReadPixels(bitmap);
}
} // namespace

TEST_F(TwoMonitorGrabTest, RectanglesAndShapesHoldWhatTheirMonitorsShow)
{
    struct Case
    {
        const PatternWindow& window;
        RECT rect;
    } cases[] = {
        {m_left, {-1450, 250, -1150, 450}},
        {m_primary, {150, 150, 450, 350}},
        {m_across, {-250, 620, 250, 780}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at x " << c.rect.left);
        CBitmapHandle rectGrab(CDibToolkit::CopyScreenRect(c.rect));
        EXPECT_EQ(0, PatternMismatches(ReadPixels(rectGrab), c.rect, c.window));

        CRegionHandle ellipse(CreateEllipticRgnIndirect(&c.rect));
        CBitmapHandle shapeGrab(CDibToolkit::CopyScreenRegion(ellipse));
        EXPECT_EQ(0, PatternMismatches(ReadPixels(shapeGrab), ellipse, c.window));
    }
}

TEST_F(TwoMonitorGrabTest, WindowsAreGrabbedOnTheMonitorTheyShowOn)
{
    for (const PatternWindow* window : {&m_left, &m_across, &m_primary})
    {
        SCOPED_TRACE(testing::Message() << "at x " << window->Rect().left);
        CDibToolkit dib;
        ScreenGrabArea area;
        ASSERT_TRUE(dib.CaptureWindow(window->Handle(), CDibToolkit::kWindowRect, &area));
        EXPECT_FALSE(area.IsCut());
        EXPECT_EQ(0, PatternMismatches(DibPixels(dib), window->Rect(), *window));
    }
}

// The desktop window is the primary monitor.
TEST_F(TwoMonitorGrabTest, TheDesktopIsThePrimaryMonitor)
{
    CDibToolkit dib;
    ASSERT_TRUE(dib.CaptureWindow(GetDesktopWindow(), CDibToolkit::kWindowRect));
    const Pixels desktop = DibPixels(dib);
    EXPECT_EQ(0, PatternMismatches(desktop, two_monitors::kPrimaryMonitor, m_primary));
    EXPECT_EQ(0, PatternMismatches(desktop, two_monitors::kPrimaryMonitor, m_across));
}
