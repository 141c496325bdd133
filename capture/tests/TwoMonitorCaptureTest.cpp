// Screen and movie captures on a display of two real monitors, the primary one at the
// right: movie frames, and a window picked on the left monitor, whose highlight and
// picture are taken where the display shows them.
#include "capture/destinations/CImageDestinations.h"
#include "capture/destinations/CMovieFrameGrabber.h"
#include "capture/selection/CScreenCaptureManager.h"
#include "capture/tests/CaptureTestSupport.h"
#include "capture/tests/FakeSystemCursors.h"
#include "common/tests/PatternWindow.h"
#include "testing/TestPump.h"
#include "testing/TwoMonitors.h"

#include <gtest/gtest.h>
#include <vector>

using capture_test::ColourNear;
using capture_test::Highlighted;
using capture_test::ScreenPixel;
using screen_test::PatternMismatches;
using screen_test::PatternWindow;
using screen_test::Pixels;
using screen_test::ReadPixels;

namespace
{
const wchar_t kFileName[] = L"shot";

// Dialogs that a capture without them never opens: each is refused.
class RefusedDialogs : public ICaptureDialogs
{
public:
    int EditProperties(SendParam&, HWND) override { return ++opened, IDCANCEL; }
    int ChooseSelection(EnumSendParam, EnumScreenCaptureType&, std::vector<POINT>&, CString&, HWND) override
    {
        return ++opened, IDCANCEL;
    }
    int ChooseFrameRate(bool&, int&, HWND) override { return ++opened, IDCANCEL; }

    int opened = 0;
};

// An owner that ends the selection when the manager asks, as the main window does.
class EndingOwner : public ICaptureOwner
{
public:
    void BeginCapture() override {}
    void OnCaptureFinished(DestinationResult result, bool, bool endSelection, bool, bool) override
    {
        results.push_back(result);
        if (endSelection && manager)
            manager->EndSelection(false);
    }
    void SetRightButtonPoll(bool) override {}
    CHkVellLibrary* GetHookLibrary() override { return nullptr; }
    HWND GetOwnerWindow() override { return nullptr; }

    CScreenCaptureManagerBase* manager = nullptr;
    std::vector<DestinationResult> results;
};

// A window on the left monitor and one across both.
class TwoMonitorCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(two_monitors::IsTwoMonitorDisplay()) << "The program runs on the display of two monitors.";
        ASSERT_TRUE(m_left.IsShown());
        ASSERT_TRUE(m_across.IsShown());
    }

    PatternWindow m_left{{-1500, 200, -1100, 500}};
    PatternWindow m_across{{-300, 600, 300, 800}};
};

Pixels FramePixels(const std::shared_ptr<const CImage>& frame)
{
    return frame ? ReadPixels(static_cast<HBITMAP>(*frame)) : Pixels();
}
} // namespace

TEST_F(TwoMonitorCaptureTest, MovieFramesHoldWhatTheirMonitorsShow)
{
    CMovieFrameGrabber grabber;
    EXPECT_EQ(0, PatternMismatches(FramePixels(grabber.GrabWindow(m_left.Handle())), m_left.Rect(), m_left));
    const RECT across = {-250, 620, 250, 780};
    EXPECT_EQ(0, PatternMismatches(FramePixels(grabber.GrabRect(across)), across, m_across));
    CRegionHandle ellipse(CreateEllipticRgnIndirect(&across));
    EXPECT_EQ(0, PatternMismatches(FramePixels(grabber.GrabRegion(ellipse)), ellipse, m_across));
}

// The selection's snapshot, its highlight and the grab all read and draw the screen at
// the window's place on the left monitor.
TEST_F(TwoMonitorCaptureTest, AWindowPickedOnTheLeftMonitorIsHighlightedAndCapturedWhereItShows)
{
    TestFolder folder;
    const capture_test::SavedScreenSettings saved;
    InfoScSettings settings;
    settings.Clear();
    settings.File = true;
    settings.Type = SCT_WINDOW;
    settings.SaveToRegistry(0);
    InfoScFile(kFileName, folder.Path(), FT_BMP, true, false, 0, 0).SaveToRegistry(0);

    FakeSystemCursors cursors;
    RefusedDialogs dialogs;
    EndingOwner owner;
    CScreenCaptureManager manager(std::make_unique<CImageDestinations>(), dialogs);
    manager.SetSystemCursors(cursors);
    manager.SetOwner(&owner);
    owner.manager = &manager;

    manager.BeginSelection();
    const POINT inside = {-1300, 350};
    MSLLHOOKSTRUCT hook = {};
    hook.pt = inside;
    manager.OnHookMouseMessage(WM_MOUSEMOVE, &hook);
    const POINT points[] = {{-1450, 250}, {-1300, 350}, {-1150, 450}};
    auto shows = [&](auto colourOf) {
        return PumpUntil(
            [&] {
                for (POINT point : points)
                    if (!ColourNear(colourOf(m_left.At(point)), ScreenPixel(point), 2))
                        return false;
                return true;
            },
            5000);
    };
    EXPECT_TRUE(shows(Highlighted)) << "The highlight shows " << std::hex << ScreenPixel(points[1]) << " for "
                                    << Highlighted(m_left.At(points[1]));

    manager.OnHookMouseMessage(WM_LBUTTONDOWN, &hook);
    EXPECT_EQ(std::vector<DestinationResult>({DR_DONE, DR_DONE}), owner.results);
    EXPECT_EQ(0, dialogs.opened);
    EXPECT_EQ(0, PatternMismatches(capture_test::FilePixels(folder / L"shot.bmp"), m_left.Rect(), m_left));
    EXPECT_TRUE(shows([](COLORREF colour) { return colour; })) << "The highlight is gone.";
}
