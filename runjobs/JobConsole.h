#pragma once
// The console the job runner was started with.
//
// Started by the Task Scheduler, the runner is the only process on a console made for it: it
// hides that console's window and then lets the console go, since with Windows Terminal as
// the default terminal (Windows 11) hiding the console window leaves the terminal's window
// open for as long as a process holds the console. (From Windows 11 24H2 its manifest asks
// for no console at all when it is started without one.) Started from a command prompt, it
// shares that prompt's console and keeps it, so its failures are written there.
//
// On a console, Ctrl+C, Ctrl+Break and the close of the console window stop the job as Stop
// does, but for a training recording, which ends on Ctrl+Break in any window (its hooks see
// the key in its console window too): there Ctrl+Break is its normal end. A console program
// that has loaded user32 hears them only through its console control handler, and without one
// they end it at once, mid-write. The system calls the handler on a thread of its own, so the
// handler posts the stop to the job's window on the job's thread and waits, within a bound,
// for the job to have stopped (each event for its own stop): once stopped, the job reports the
// interruption and ends the process itself, with its files complete. The system ends the
// process as the handler of a close returns, and 5 seconds after the close in any case, so
// from the close on the process finishes quickly (CQuickFinish), a stop already under way too.
#include "Info/CaptureKindTable.h"

#include <windows.h>

// The console calls ReleaseOwnConsole makes: the system's, or a test's.
struct ConsoleCalls
{
    DWORD(WINAPI* processList)(LPDWORD processes, DWORD count);
    HWND(WINAPI* window)();
    BOOL(WINAPI* show)(HWND window, int command);
    BOOL(WINAPI* release)();
};

// Hides the runner's own console window and lets the console go; a shared console, or none,
// stays as it is.
void ReleaseOwnConsole(const ConsoleCalls& calls = {GetConsoleProcessList, GetConsoleWindow, ShowWindow, FreeConsole});

// The message the handler posts to the job's window: wParam the control event.
const UINT WM_JOB_CONSOLE_STOP = WM_APP + 1;
// How long the handler waits for the job to stop.
const DWORD kConsoleStopWaitMs = 10000;

// Installs the process's console control handler; false when the system refused it.
bool InstallConsoleStop();
// The handler itself: for Ctrl+C, Ctrl+Break and the console's close, posts the stop to the
// target and waits for it (true), for a close as a quick finish; FALSE for any other event,
// or when no job window takes the stop, so that the event takes its default course (nothing
// runs that a stop would finish).
BOOL WINAPI HandleConsoleControl(DWORD controlType);
// The window the stops go to while a job runs; null when none does.
void SetConsoleStopTarget(HWND window);
// Called by the target when it had nothing to stop for the event: that event's waiting
// handler returns.
void ConsoleStopDone(DWORD controlType);

// What the event was, for the job's failure: "Ctrl+C", "Ctrl+Break", "the console window
// closed".
const wchar_t* ConsoleEventWords(DWORD controlType);
// Whether the process finishes quickly from the event on: the close ends it within 5 seconds.
bool IsConsoleStopQuick(DWORD controlType);
// Whether the event is the normal end of a job of the kind that records (record) or plays,
// rather than its interruption: Ctrl+Break for a training recording.
bool IsConsoleEnd(DWORD controlType, JobKind kind, bool record);
