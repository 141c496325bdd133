#include "framework/CInputRelayWindow.h"

namespace
{
const wchar_t* const kClassName = L"VellInputRelay";
const UINT kDeliverMessage = WM_APP;
} // namespace

bool CInputRelayWindow::Open()
{
    Close();
    return AppRegisterNamedWndClass(kClassName, 0) && CreateEx(0, kClassName, L"", 0, RECT{}, HWND_MESSAGE, 0);
}

void CInputRelayWindow::Close()
{
    DestroyWindow();
    // A library does not lose its classes when it is unloaded: a class left behind would
    // point at a procedure that is gone. The call fails while another relay of the module
    // still has its window.
    AppUnregisterWndClass(kClassName);
}

bool CInputRelayWindow::Wake(HWND window)
{
    return window && PostMessageW(window, kDeliverMessage, 0, 0);
}

LRESULT CInputRelayWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kDeliverMessage)
        return CWnd::WindowProc(message, wParam, lParam);
    m_deliver();
    return 0;
}
