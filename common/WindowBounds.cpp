#include "common/WindowBounds.h"

#include "common/LibrarySearch.h"
#include "common/ProcAddress.h"

#include <dwmapi.h>

namespace
{
// The source of a test; none while the window manager is asked.
CFrameBoundsSource::Query g_source;

// The window manager's extended frame bounds of the window. The window manager's library
// is the system's, taken from the system folder only, and loaded when first needed: it is
// not there before Windows Vista.
std::optional<RECT> ExtendedFrameBounds(HWND window)
{
    using Attribute = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
    static const Attribute attribute = [] {
        HMODULE dwm = LoadSystemLibrary(L"dwmapi.dll");
        return dwm ? GetProcAddressAs<Attribute>(dwm, "DwmGetWindowAttribute") : nullptr;
    }();
    RECT bounds = {};
    if (!attribute || FAILED(attribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds)))
        return std::nullopt;
    return bounds;
}

bool LiesInside(const RECT& inner, const RECT& outer)
{
    RECT both = {};
    return !IsRectEmpty(&inner) && IntersectRect(&both, &inner, &outer) && EqualRect(&both, &inner);
}
} // namespace

bool GetWindowBounds(HWND window, RECT& bounds)
{
    if (!window || !GetWindowRect(window, &bounds))
        return false;
    if (!IsWindowVisible(window))
        return true;
    const std::optional<RECT> frame = g_source ? g_source(window) : ExtendedFrameBounds(window);
    if (frame && LiesInside(*frame, bounds))
        bounds = *frame;
    return true;
}

CFrameBoundsSource::CFrameBoundsSource(Query query) : m_previous(std::move(g_source))
{
    g_source = std::move(query);
}

CFrameBoundsSource::~CFrameBoundsSource()
{
    g_source = std::move(m_previous);
}
