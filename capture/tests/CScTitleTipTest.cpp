#include "capture/selection/CScTitleTip.h"

#include "capture/tests/SelectionTestSupport.h"
#include "testing/CStringPrinter.h"

#include <gtest/gtest.h>

using namespace selection_test;

namespace
{
const RECT kTipRect{300, 200, 500, 224};

// Dispatches the thread's messages for ms and counts the WM_PAINT messages of window.
int CountPaints(HWND window, DWORD ms)
{
    int paints = 0;
    PumpFor(ms, [&](const MSG& message) {
        if (message.message == WM_PAINT && message.hwnd == window)
            ++paints;
    });
    return paints;
}

// The number of red pixels of the screen inside rect, copied from the screen at once.
int RedPixels(const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, copy);
    int red = 0;
    if (bits && BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY))
    {
        GdiFlush();
        const DWORD* pixel = static_cast<const DWORD*>(bits);
        for (int i = 0; i < width * height; ++i)
            red += (pixel[i] & 0xFFFFFF) == 0xFF0000; // 0x00RRGGBB
    }
    SelectObject(memory, old);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return red;
}

class OwnerWindow : public CWnd
{
public:
    OwnerWindow() { CreateEx(0, AppRegisterWndClass(0), L"", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
};
} // namespace

TEST(CScTitleTipTest, ShowPaintsTheTextInRedOnTopAndHidesAfterItsDelay)
{
    OwnerWindow owner;
    CScTitleTip shown;
    ASSERT_TRUE(shown.Create(&owner));
    wchar_t className[32] = {};
    GetClassNameW(shown, className, 32);
    EXPECT_STREQ(L"ZScTitleTip", className);
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_EQ(owner.GetSafeHwnd(), GetWindow(shown, GW_OWNER));

    CScTitleTip moved;
    ASSERT_TRUE(moved.Create(nullptr));
    moved.MoveTo(RECT{300, 300, 500, 324}, L"640 x 480");

    shown.Show(kTipRect, L"The screen capture was saved.");
    // The hide timer waits until the tip has been seen painted: on a busy machine the paint
    // may come later than the delay. The timer comes again after its delay.
    ASSERT_TRUE(AppPumpUntil([&] { return IsWindowVisible(shown) && RedPixels(kTipRect) > 20; }, kTestGiveUpMs,
                             [&](const MSG& message) {
                                 return message.message == WM_TIMER && message.hwnd == shown.GetSafeHwnd();
                             }));
    EXPECT_TRUE(shown.IsShown());
    EXPECT_EQ(CString(L"The screen capture was saved."), shown.GetText());
    EXPECT_TRUE(GetWindowLongW(shown, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT placed;
    GetWindowRect(shown, &placed);
    EXPECT_TRUE(EqualRect(&kTipRect, &placed));

    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(shown); }));
    EXPECT_FALSE(shown.IsShown());
    EXPECT_TRUE(IsWindowVisible(moved)); // a tip placed with MoveTo stays
}

TEST(CScTitleTipTest, ASizeLabelIsPaintedOnceAndOnlyAgainForNewText)
{
    CScTitleTip label;
    ASSERT_TRUE(label.Create(nullptr));
    label.MoveTo(kTipRect, L"200 x 100");
    EXPECT_LE(CountPaints(label, 500), 2); // never validated, WM_PAINT would come back at once

    label.MoveTo(kTipRect, L"200 x 100");
    EXPECT_EQ(0, CountPaints(label, 200));
    label.SetText(L"210 x 100");
    EXPECT_EQ(1, CountPaints(label, 200));
    EXPECT_EQ(CString(L"210 x 100"), label.GetText());
}
