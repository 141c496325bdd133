#include "runjobs/JobConsole.h"

#include "common/CQuickFinish.h"

#include <atomic>
#include <optional>

namespace
{
std::atomic<HWND> g_stopTarget{nullptr};

// Signalled by the target when it had nothing to stop, one for each event that stops the job
// (Ctrl+C, Ctrl+Break, the close), so that the end of one never lets another's handler return
// while its stop is still to come; null for any other event (the job's window may be posted
// any value by another program). Made before the first handler runs.
HANDLE StopDone(DWORD controlType)
{
    // Indexed by the event: CTRL_C_EVENT 0, CTRL_BREAK_EVENT 1, CTRL_CLOSE_EVENT 2.
    static const HANDLE done[] = {CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                  CreateEventW(nullptr, TRUE, FALSE, nullptr),
                                  CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    return controlType < ARRAYSIZE(done) ? done[controlType] : nullptr;
}

bool StopsJob(DWORD controlType)
{
    // Logoff and shutdown never reach a program that has loaded user32: its windows hear the
    // end of the session instead.
    return controlType == CTRL_C_EVENT || controlType == CTRL_BREAK_EVENT || controlType == CTRL_CLOSE_EVENT;
}
} // namespace

void ReleaseOwnConsole(const ConsoleCalls& calls)
{
    // One process on the console: this one, alone on a console made for it. None: no console
    // (a detached start); more: the console of a command prompt.
    DWORD processes[2];
    if (calls.processList(processes, 2) != 1)
        return;
    if (HWND console = calls.window())
        calls.show(console, SW_HIDE);
    calls.release();
}

bool InstallConsoleStop()
{
    StopDone(CTRL_C_EVENT);
    return SetConsoleCtrlHandler(HandleConsoleControl, TRUE) != FALSE;
}

BOOL WINAPI HandleConsoleControl(DWORD controlType)
{
    if (!StopsJob(controlType))
        return FALSE;
    ResetEvent(StopDone(controlType));
    // From the close on, the process finishes quickly whichever stop runs: also one that a
    // Ctrl+C began and that is still under way on the job's thread.
    std::optional<CQuickFinish> quick;
    if (IsConsoleStopQuick(controlType))
        quick.emplace();
    const HWND target = g_stopTarget.load();
    if (!target || !PostMessageW(target, WM_JOB_CONSOLE_STOP, controlType, 0))
        return FALSE;
    WaitForSingleObject(StopDone(controlType), kConsoleStopWaitMs);
    return TRUE;
}

void SetConsoleStopTarget(HWND window)
{
    g_stopTarget.store(window);
}

void ConsoleStopDone(DWORD controlType)
{
    if (const HANDLE done = StopDone(controlType))
        SetEvent(done);
}

const wchar_t* ConsoleEventWords(DWORD controlType)
{
    switch (controlType)
    {
    case CTRL_C_EVENT:
        return L"Ctrl+C";
    case CTRL_BREAK_EVENT:
        return L"Ctrl+Break";
    default:
        return L"the console window closed";
    }
}

bool IsConsoleStopQuick(DWORD controlType)
{
    return controlType == CTRL_CLOSE_EVENT;
}

bool IsConsoleEnd(DWORD controlType, JobKind kind, bool record)
{
    return controlType == CTRL_BREAK_EVENT && kind == JobKind::Training && record;
}
