// Resource pictures drawn for 96 DPI, loaded at the size another DPI gives them.
#include "framework/AppDpi.h"
#include "framework/Handles.h"
#include "framework/tests/FrameTestIds.h"
#include <gtest/gtest.h>

namespace
{
SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP bits = {};
    GetObjectW(bitmap, sizeof bits, &bits);
    return {bits.bmWidth, bits.bmHeight};
}

COLORREF Pixel(HBITMAP bitmap, POINT at)
{
    CCreatedDCHandle dc(CreateCompatibleDC(CClientDCHandle(nullptr)));
    CSelectedObject selected(dc, bitmap);
    return GetPixel(dc, at.x, at.y);
}
} // namespace

// The toolbar strip of the tests (16 by 15 pictures, the first a red square on light grey)
// keeps its size at 96 DPI and is half as large again at 144, the same picture stretched.
TEST(AppDpiTest, AResourceBitmapIsStretchedToTheDpi)
{
    CBitmapHandle original(AppLoadBitmapForDpi(GetModuleHandleW(nullptr), IDR_TEST_TOOLBAR, 96));
    ASSERT_TRUE(original);
    const SIZE size = BitmapSize(original);
    ASSERT_EQ(15, size.cy);
    ASSERT_EQ(RGB(255, 0, 0), Pixel(original, {4, 4}));

    CBitmapHandle scaled(AppLoadBitmapForDpi(GetModuleHandleW(nullptr), IDR_TEST_TOOLBAR, 144));
    ASSERT_TRUE(scaled);
    const SIZE scaledSize = BitmapSize(scaled);
    EXPECT_EQ(size.cx * 3 / 2, scaledSize.cx);
    EXPECT_EQ(size.cy * 3 / 2 + 1, scaledSize.cy); // 22.5 rounds up
    EXPECT_EQ(RGB(255, 0, 0), Pixel(scaled, {6, 6})) << "The picture was not stretched with its size.";
    EXPECT_EQ(nullptr, AppLoadBitmapForDpi(GetModuleHandleW(nullptr), 999, 144)) << "No such resource.";
}
