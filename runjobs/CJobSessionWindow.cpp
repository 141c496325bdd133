#include "runjobs/CJobSessionWindow.h"

#include <utility>

CJobSessionWindow::CJobSessionWindow(CSessionEndGuard guard) : m_guard(std::move(guard))
{
    const RECT none = {0, 0, 0, 0};
    CreateEx(WS_EX_TOOLWINDOW, AppRegisterWndClass(0), nullptr, WS_POPUP, none, nullptr, 0);
}

LRESULT CJobSessionWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_guard.OnMessage(GetSafeHwnd(), message, wParam, lParam, result))
        return result;
    return CWnd::WindowProc(message, wParam, lParam);
}
