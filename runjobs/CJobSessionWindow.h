#pragma once
// CJobSessionWindow: the job runner's hidden top-level window that hears the end of the
// session and the stops of the console. The runner is a console program that has loaded
// user32, so Windows sends it no console event at logoff or shutdown: only its top-level
// windows are told (message-only windows are not), and the process is ended soon after they
// have answered. The window hands both messages to its guard, which stops the job before the
// answer. Its title names the job: Windows lists the windows that keep the session from
// ending by their titles, an untitled one as a blank entry.
//
// While it lives, the window is the console handler's target (JobConsole.h): a Ctrl+C,
// Ctrl+Break or close of the console reaches the job's thread as its WM_JOB_CONSOLE_STOP.
#include "common/CSessionEndGuard.h"
#include "framework/CWnd.h"

#include <functional>

class CJobSessionWindow : public CWnd
{
public:
    // consoleStop: called on the job's thread with the console's control event. Without the
    // window (its creation failed) the job runs unguarded.
    CJobSessionWindow(const CString& title, CSessionEndGuard guard, std::function<void(DWORD controlType)> consoleStop);
    ~CJobSessionWindow() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CSessionEndGuard m_guard;
    std::function<void(DWORD controlType)> m_consoleStop;
};
