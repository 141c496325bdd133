#include "common/VirtualScreen.h"

namespace
{
// The layout of a test; none while the system's is used.
std::optional<RECT> g_layout;

CString Corners(const RECT& rect)
{
    CString text;
    text.Format(L"(%ld, %ld)-(%ld, %ld)", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}
} // namespace

RECT GetVirtualScreenRect()
{
    if (g_layout)
        return *g_layout;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

ScreenGrabArea ScreenGrabArea::Of(const RECT& asked)
{
    ScreenGrabArea area;
    area.asked = asked;
    area.screen = GetVirtualScreenRect();
    if (!IntersectRect(&area.taken, &asked, &area.screen))
        SetRectEmpty(&area.taken);
    return area;
}

bool ScreenGrabArea::IsCut() const
{
    return !IsRectEmpty(&taken) && !EqualRect(&taken, &asked);
}

bool ScreenGrabArea::IsOffScreen() const
{
    return !IsRectEmpty(&asked) && IsRectEmpty(&taken);
}

CString ScreenGrabArea::CutText() const
{
    CString text;
    text.Format(L"The picture was cut to the screen: the selection %s reaches beyond the screen %s, so the picture "
                L"holds only %s.",
                Corners(asked).GetString(), Corners(screen).GetString(), Corners(taken).GetString());
    return text;
}

CString ScreenGrabArea::OffScreenText() const
{
    CString text;
    text.Format(L"The selection %s lies outside the screen %s, so there is nothing to capture.",
                Corners(asked).GetString(), Corners(screen).GetString());
    return text;
}

CVirtualScreenLayout::CVirtualScreenLayout(const RECT& screen) : m_previous(g_layout)
{
    g_layout = screen;
}

CVirtualScreenLayout::~CVirtualScreenLayout()
{
    g_layout = m_previous;
}
