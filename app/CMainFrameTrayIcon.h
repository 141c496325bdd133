#pragma once
// CMainFrameTrayIcon: the main window's icon in the taskbar's notification area. A double
// click on it shows the window and brings it forward; a right click pops up the tray menu
// of the capture actions. When the taskbar is made anew (Explorer restarted), its icons
// are gone: the icon is added again.
#include <windows.h>

class CLocalController;

// The icon's callback message to the window.
const UINT WM_TRAY_NOTIFY = WM_USER + 100;

class CMainFrameTrayIcon
{
public:
    explicit CMainFrameTrayIcon(CLocalController& controller);

    // Adds the icon of the window, and lets the taskbar's message reach the window even
    // when it runs elevated.
    void Add(HWND window, HICON icon);
    void Remove();
    // The icon's callback message and the taskbar's message; true when it was one of them.
    bool OnMessage(UINT message, LPARAM lParam);

private:
    void AddToTaskbar() const;
    void OnNotify(LPARAM mouseMessage) const;

    CLocalController& m_controller;
    HWND m_window = nullptr;
    HICON m_icon = nullptr;
};
