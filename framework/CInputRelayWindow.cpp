#include "framework/CInputRelayWindow.h"

namespace
{
const wchar_t* const kClassName = L"VellInputRelay";
const UINT kDeliverMessage = WM_APP;
} // namespace

bool CInputRelayWindow::Open(HINSTANCE module)
{
    Close();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &CInputRelayWindow::WindowProc;
    windowClass.hInstance = module;
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return false;
    m_module = module;
    m_window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module, this);
    if (!m_window)
        Close();
    return m_window != nullptr;
}

void CInputRelayWindow::Close()
{
    if (m_window)
        DestroyWindow(m_window);
    m_window = nullptr;
    // A library does not lose its classes when it is unloaded: a class left behind would
    // point at a procedure that is gone. The call fails while another relay of the module
    // still has its window.
    if (m_module)
        UnregisterClassW(kClassName, m_module);
    m_module = nullptr;
}

bool CInputRelayWindow::Wake(HWND window)
{
    return window && PostMessageW(window, kDeliverMessage, 0, 0);
}

LRESULT CALLBACK CInputRelayWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    CInputRelayWindow* relay = reinterpret_cast<CInputRelayWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (message == kDeliverMessage && relay)
    {
        relay->m_deliver();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
