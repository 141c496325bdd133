// What the framework's frames and dialogs do as top-level windows: they tell every window
// inside them of a change of the system colours, which Windows tells top-level windows
// only, and take the rectangle Windows suggests when their scale changes.
#include "framework/CDialog.h"
#include "framework/tests/FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace frame_test;

namespace
{
// A window that counts the colour changes it is told of.
class ColourListener : public CWnd
{
public:
    int changes = 0;
    bool Create(HWND parent)
    {
        return CreateEx(0, AppRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 40, 30}, parent, 0);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOLORCHANGE)
            ++changes;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Dialog templates in memory without controls: a pop-up, and a child.
struct EmptyTemplate
{
    DLGTEMPLATE header;
    WORD menu = 0, windowClass = 0, title = 0;
};
const EmptyTemplate kPopup = {{WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 160, 100}};
const EmptyTemplate kChild = {{WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 80, 50}};

class TopLevelWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateShown(0));
        ASSERT_TRUE(dialog.Create());
    }

    TestFrame frame;
    CDialog dialog{&kPopup.header};
};
} // namespace

TEST_F(TopLevelWndTest, FramesAndDialogsTellEveryWindowInsideThemOfAColourChangeOnce)
{
    for (HWND top : {frame.GetSafeHwnd(), dialog.GetSafeHwnd()})
    {
        // A child, its child, and a child dialog's child, which its dialog leaves to the
        // top-level window.
        ColourListener child, grandchild, inDialog;
        CDialog inner(&kChild.header);
        ASSERT_TRUE(child.Create(top));
        ASSERT_TRUE(grandchild.Create(child));
        ASSERT_TRUE(inner.Create(top));
        ASSERT_TRUE(inDialog.Create(inner));
        SendMessageW(top, WM_SYSCOLORCHANGE, 0, 0);
        EXPECT_EQ(1, child.changes);
        EXPECT_EQ(1, grandchild.changes);
        EXPECT_EQ(1, inDialog.changes);
    }
}

TEST_F(TopLevelWndTest, FramesAndDialogsTakeTheRectangleSuggestedForANewScale)
{
    for (HWND top : {frame.GetSafeHwnd(), dialog.GetSafeHwnd()})
    {
        RECT suggested = {130, 90, 130 + 450, 90 + 320};
        SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        const RECT now = WindowRect(top);
        EXPECT_TRUE(EqualRect(&suggested, &now)) << now.left << "," << now.top << "," << now.right << "," << now.bottom;
    }
}
