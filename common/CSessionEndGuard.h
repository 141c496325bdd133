#pragma once
// CSessionEndGuard: what a program's top-level window does when the session ends (logoff,
// shutdown, restart, or the Restart Manager closing the program for an update). Windows ends
// the process soon after its windows have answered WM_ENDSESSION, and a program that has
// loaded user32 gets no console event for it: a recording still running then would be lost.
// So every recording stops, its files completed, inside that answer.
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

    // recordingKind: the kind of the recording that runs or is paused ("Movie"), empty when
    // none does. stopRecordings: stops every recording, so that its files are complete.
    CSessionEndGuard(std::function<CString()> recordingKind, std::function<void()> stopRecordings,
                     ReasonCalls calls = {ShutdownBlockReasonCreate, ShutdownBlockReasonDestroy});

    // WM_QUERYENDSESSION (result TRUE) and WM_ENDSESSION (result 0) of the window; false for
    // any other message.
    bool OnMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result);

    // The reason shown while a recording of the kind runs.
    static CString ReasonText(const CString& kind);

private:
    void OnQueryEndSession(HWND window);
    void OnEndSession(HWND window, bool ending);

    std::function<CString()> m_recordingKind;
    std::function<void()> m_stopRecordings;
    ReasonCalls m_calls;
    bool m_reasonSet = false;
};
