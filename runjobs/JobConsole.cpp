#include "runjobs/JobConsole.h"

bool IsOwnConsole(DWORD consoleProcessCount)
{
    return consoleProcessCount == 1;
}

void ReleaseOwnConsole()
{
    DWORD processes[2];
    if (!IsOwnConsole(GetConsoleProcessList(processes, 2)))
        return;
    if (HWND console = GetConsoleWindow())
        ShowWindow(console, SW_HIDE);
    FreeConsole();
}
