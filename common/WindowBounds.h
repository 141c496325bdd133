#pragma once
// The part of the screen a window shows. On Windows 10 and 11 a window's rectangle
// (GetWindowRect) holds its invisible resize borders and its shadow, which show what lies
// behind the window, and a maximised window's reaches past its monitor. The desktop window
// manager knows the visible frame: its extended frame bounds, given once the window has
// been shown.
#include <functional>
#include <optional>
#include <windows.h>

// The visible frame of the window, in screen coordinates: the extended frame bounds of a
// shown window where the window manager gives them and they lie inside the window's
// rectangle, else that rectangle. The bounds are physical pixels, as the window rectangle
// of a per-monitor aware program is; a thread that Windows scales gets a rectangle the
// bounds do not lie inside, and so the rectangle. False for no window.
bool GetWindowBounds(HWND window, RECT& bounds);

// Puts a source of extended frame bounds in place of the window manager's while it lives,
// and the one before it back at its end: the seam through which tests give windows the
// invisible borders that Wine does not draw. The source answers nothing for a window whose
// bounds it does not know. Set on the thread that grabs.
class CFrameBoundsSource
{
public:
    using Query = std::function<std::optional<RECT>(HWND window)>;

    explicit CFrameBoundsSource(Query query);
    CFrameBoundsSource(const CFrameBoundsSource&) = delete;
    CFrameBoundsSource& operator=(const CFrameBoundsSource&) = delete;
    ~CFrameBoundsSource();

private:
    Query m_previous;
};
