#include "runjobs/CJobSessionWindow.h"

#include "runjobs/JobConsole.h"

#include <utility>

CJobSessionWindow::CJobSessionWindow(const CString& title, CSessionEndGuard guard,
                                     std::function<void(DWORD controlType)> consoleStop)
    : m_guard(std::move(guard)), m_consoleStop(std::move(consoleStop))
{
    const RECT none = {0, 0, 0, 0};
    if (CreateEx(WS_EX_TOOLWINDOW, AppRegisterWndClass(0), title, WS_POPUP, none, nullptr, 0))
        SetConsoleStopTarget(GetSafeHwnd());
}

CJobSessionWindow::~CJobSessionWindow()
{
    SetConsoleStopTarget(nullptr);
}

LRESULT CJobSessionWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_JOB_CONSOLE_STOP)
    {
        m_consoleStop(static_cast<DWORD>(wParam));
        return 0;
    }
    LRESULT result = 0;
    if (m_guard.OnMessage(GetSafeHwnd(), message, wParam, lParam, result))
        return result;
    return CWnd::WindowProc(message, wParam, lParam);
}
