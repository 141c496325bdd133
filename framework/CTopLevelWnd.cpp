#include "framework/CTopLevelWnd.h"

#include "framework/AppDpi.h"

namespace
{
BOOL CALLBACK TellColourChange(HWND window, LPARAM)
{
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

void MoveTo(HWND window, const RECT& rect)
{
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

UINT CTopLevelWnd::GetDpi() const
{
    return m_dpi ? m_dpi : AppGetWindowDpi(GetSafeHwnd());
}

void CTopLevelWnd::OnDpiChanged(UINT, UINT)
{
}

LRESULT CTopLevelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = GetSafeHwnd();
    // The DPI it is made at, from the first message the object sees (a frame's creation, a
    // dialog's initialisation): by the time a new DPI is told, the system answers that one.
    if (!m_dpi && message != WM_DPICHANGED)
        m_dpi = AppGetWindowDpi(window);
    if ((message == WM_SYSCOLORCHANGE || message == WM_DPICHANGED) &&
        !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
    {
        if (message == WM_SYSCOLORCHANGE)
            EnumChildWindows(window, TellColourChange, 0); // every descendant, each once
        else
        {
            const UINT oldDpi = GetDpi();
            m_dpi = LOWORD(wParam);
            OnDpiChanged(oldDpi, m_dpi);
            if (lParam)
                MoveTo(window, *reinterpret_cast<const RECT*>(lParam));
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
