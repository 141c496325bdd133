#include "app/CMainFrameTrayIcon.h"

#include "capture/controller/CLocalController.h"
#include "capture/controller/CMenuActions.h"

#include <shellapi.h>

namespace
{
// Sent to every top-level window when the taskbar is made anew: its icons are gone.
const UINT s_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
} // namespace

CMainFrameTrayIcon::CMainFrameTrayIcon(CLocalController& controller) : m_controller(controller)
{
}

void CMainFrameTrayIcon::Add(HWND window, HICON icon)
{
    m_window = window;
    m_icon = icon;
    // An elevated program hears the taskbar's message from the unelevated shell only so.
    ChangeWindowMessageFilterEx(m_window, s_taskbarCreated, MSGFLT_ALLOW, nullptr);
    AddToTaskbar();
}

void CMainFrameTrayIcon::AddToTaskbar() const
{
    NOTIFYICONDATAW data = {};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = m_window;
    data.uID = 0;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_TRAY_NOTIFY;
    data.hIcon = m_icon;
    lstrcpynW(data.szTip, L"Vellumor", sizeof data.szTip / sizeof data.szTip[0]);
    Shell_NotifyIconW(NIM_ADD, &data);
}

void CMainFrameTrayIcon::Remove()
{
    NOTIFYICONDATAW data = {};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = m_window;
    data.uID = 0;
    Shell_NotifyIconW(NIM_DELETE, &data);
}

bool CMainFrameTrayIcon::OnMessage(UINT message, LPARAM lParam)
{
    if (message == s_taskbarCreated && message != 0)
        AddToTaskbar();
    else if (message == WM_TRAY_NOTIFY)
        OnNotify(lParam);
    else
        return false;
    return true;
}

void CMainFrameTrayIcon::OnNotify(LPARAM mouseMessage) const
{
    if (mouseMessage == WM_LBUTTONDBLCLK)
    {
        ShowWindow(m_window, SW_SHOWNORMAL);
        SetForegroundWindow(m_window);
    }
    else if (mouseMessage == WM_RBUTTONDOWN)
    {
        CMenuActions(CMenuActions::kTray, m_controller).Show(m_controller.GetCaptureType());
    }
}
