#pragma once
// CSessionEndGuard: what a program's top-level window does when the session ends (logoff,
// shutdown, restart, or the Restart Manager closing the program for an update). Windows ends
// the process soon after its windows have answered WM_ENDSESSION, and a program that has
// loaded user32 gets no console event for it: a recording still running then would be lost.
// So every recording stops, its files completed, inside that answer. A program with no
// visible window (a job, the main program in the tray) is ended 5 seconds after the messages
// whatever it does, so the stop runs as a quick finish (CQuickFinish): nothing is flushed to
// the disk and nothing waits for long.
//
// While a recording runs, the query (WM_QUERYENDSESSION) registers a reason that names it,
// which Windows shows the user while it waits for the program; the end itself is never
// refused. The reason goes again once the session has ended or its end was called off.
// Message-only windows hear neither message: the window must be a top-level one.
#include "framework/CString.h"

#include <functional>
#include <windows.h>

class CSessionEndGuard
{
public:
    // The calls that register and remove a window's reason: the system's, or a test's.
    struct ReasonCalls
    {
        BOOL(WINAPI* create)(HWND window, LPCWSTR reason);
        BOOL(WINAPI* destroy)(HWND window);
    };

    // Why the session ends for the program: the user's logoff, a shutdown or a restart, or an
    // installer that has the program closed to update files it uses (ENDSESSION_CLOSEAPP).
    enum class Cause
    {
        SessionEnd,
        InstallerClose,
    };

    // recordingKind: the kind of the recording that runs or is paused ("Movie"), empty when
    // none does. stopRecordings: stops every recording, so that its files are complete.
    CSessionEndGuard(std::function<CString()> recordingKind, std::function<void(Cause cause)> stopRecordings,
                     ReasonCalls calls = {ShutdownBlockReasonCreate, ShutdownBlockReasonDestroy});

    // WM_QUERYENDSESSION (result TRUE) and WM_ENDSESSION (result 0) of the window; false for
    // any other message.
    bool OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The reason shown while a recording of the kind runs.
    static CString ReasonText(const CString& kind);

private:
    void OnQueryEndSession(HWND window);
    void OnEndSession(HWND window, bool ending, Cause cause);

    std::function<CString()> m_recordingKind;
    std::function<void(Cause cause)> m_stopRecordings;
    ReasonCalls m_calls;
    bool m_reasonSet = false;
};
