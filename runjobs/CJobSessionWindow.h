#pragma once
// CJobSessionWindow: the job runner's hidden top-level window that hears the end of the
// session. The runner is a console program that has loaded user32, so Windows sends it no
// console event at logoff or shutdown: only its top-level windows are told (message-only
// windows are not), and the process is ended soon after they have answered. The window hands
// both messages to its guard, which stops the job before the answer.
#include "common/CSessionEndGuard.h"
#include "framework/CWnd.h"

class CJobSessionWindow : public CWnd
{
public:
    // Creates the window; without it (its creation failed) the job runs unguarded.
    explicit CJobSessionWindow(CSessionEndGuard guard);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CSessionEndGuard m_guard;
};
