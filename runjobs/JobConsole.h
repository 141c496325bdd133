#pragma once
// The console the job runner was started with. Started by the Task Scheduler, the runner is
// the only process on a console made for it: it hides that console's window and then lets
// the console go, since with Windows Terminal as the default terminal (Windows 11) hiding
// the console window leaves the terminal's window open for as long as a process holds the
// console. Started from a command prompt, it shares that prompt's console and keeps it, so
// its failures are written there.
#include <windows.h>

// Whether a console with this many processes on it (GetConsoleProcessList; 0 when there is
// no console) was made for the runner alone.
bool IsOwnConsole(DWORD consoleProcessCount);

// Hides the runner's own console window and lets the console go; a shared console, or none,
// stays as it is.
void ReleaseOwnConsole();
