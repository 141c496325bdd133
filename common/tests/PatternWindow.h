#pragma once
// Test support for grabs that must read the right place of the display: a topmost popup
// that paints a pattern whose colour changes from pixel to pixel, so that a picture read
// from anywhere else cannot match it, and a count of the pixels of a grab that differ
// from it.
#include "common/tests/ScreenTestWindow.h"

#include <functional>
#include <vector>
#include <windows.h>

namespace screen_test
{
// The pattern's colour at a point of a window's client area.
inline COLORREF PatternColour(int x, int y)
{
    return RGB((x * 3 + y) & 0xFF, (y * 5) & 0xFF, ((x >> 6) * 40 + (y >> 6) * 90) & 0xFF);
}

// A shown topmost popup without a border at a screen rectangle, painting the pattern.
class PatternWindow
{
public:
    explicit PatternWindow(const RECT& rect, DWORD extraStyle = 0) : m_rect(rect)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClassName;
        RegisterClassW(&wc); // once for all the windows of the program
        m_window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, L"Pattern", WS_POPUP | extraStyle,
                                   rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
        RECT client = {};
        GetClientRect(m_window, &client);
        POINT corners[] = {{1, 1}, {client.right - 2, client.bottom - 2}};
        m_shown = true;
        for (POINT corner : corners)
        {
            const COLORREF colour = PatternColour(corner.x, corner.y);
            ClientToScreen(m_window, &corner);
            m_shown = m_shown && WaitForScreenColour(corner, colour);
        }
    }
    PatternWindow(const PatternWindow&) = delete;
    PatternWindow& operator=(const PatternWindow&) = delete;
    ~PatternWindow() { DestroyWindow(m_window); }

    HWND Handle() const { return m_window; }
    const RECT& Rect() const { return m_rect; }
    // The display shows the pattern.
    bool IsShown() const { return m_shown; }
    // What the window shows at a screen point of its client area.
    COLORREF At(POINT screen) const
    {
        ScreenToClient(m_window, &screen);
        return PatternColour(screen.x, screen.y);
    }

private:
    static constexpr const wchar_t* kClassName = L"VellPatternTestWindow";

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_ERASEBKGND)
            return 1;
        if (message != WM_PAINT)
            return DefWindowProcW(window, message, wParam, lParam);
        RECT client = {};
        GetClientRect(window, &client);
        std::vector<DWORD> pixels(static_cast<size_t>(client.right) * client.bottom);
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
            {
                const COLORREF colour = PatternColour(x, y);
                pixels[static_cast<size_t>(y) * client.right + x] =
                    (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            }
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        SetDIBitsToDevice(dc, 0, 0, client.right, client.bottom, 0, 0, 0, client.bottom, pixels.data(), &info,
                          DIB_RGB_COLORS);
        EndPaint(window, &paint);
        return 0;
    }

    RECT m_rect;
    HWND m_window = nullptr;
    bool m_shown = false;
};

// How many pixels of a picture grabbed of the screen rectangle differ from what the
// window shows there: every pixel where the picture and the window meet, or only those
// judged (a screen point) true. A picture of another size than the rectangle differs
// everywhere.
inline int PatternMismatches(const Pixels& picture, const RECT& grabbed, const PatternWindow& window,
                             const std::function<bool(POINT)>& judged = nullptr)
{
    if (picture.width != grabbed.right - grabbed.left || picture.height != grabbed.bottom - grabbed.top)
        return picture.width * picture.height + 1;
    RECT both = {};
    IntersectRect(&both, &grabbed, &window.Rect());
    int mismatches = 0;
    for (LONG y = both.top; y < both.bottom; ++y)
        for (LONG x = both.left; x < both.right; ++x)
            if ((!judged || judged({x, y})) && picture.At(x - grabbed.left, y - grabbed.top) != window.At({x, y}))
                ++mismatches;
    return mismatches;
}

// The same for a picture of the region's bounding box, judged inside the region only.
inline int PatternMismatches(const Pixels& picture, HRGN region, const PatternWindow& window)
{
    RECT box = {};
    GetRgnBox(region, &box);
    return PatternMismatches(picture, box, window,
                             [region](POINT point) { return PtInRegion(region, point.x, point.y) != FALSE; });
}
} // namespace screen_test
