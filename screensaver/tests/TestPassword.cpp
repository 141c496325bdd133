// A stand-in for the system's password-check library of screen savers, for the saver's
// tests: each check appends the tick count of its time, a line of decimal digits, to the
// file that VELL_TEST_PASSWORD_LOG_FILE names, signals the named event
// "VellTestPasswordAsked" and gives the verdict written in the file that
// VELL_TEST_PASSWORD_VERDICT_FILE names ("1" accepts; anything else, or no file, refuses).
// It shows no dialog.
#include <windows.h>

#include <cstdio>

namespace
{
void LogTheCheck()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"VELL_TEST_PASSWORD_LOG_FILE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char line[32];
    const int count = snprintf(line, sizeof(line), "%llu\n", GetTickCount64());
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(count), &written, nullptr);
    CloseHandle(file);
}
} // namespace

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND)
{
    wchar_t path[MAX_PATH];
    char verdict = '0';
    DWORD length = GetEnvironmentVariableW(L"VELL_TEST_PASSWORD_VERDICT_FILE", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
    {
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        DWORD read = 0;
        if (file != INVALID_HANDLE_VALUE)
        {
            ReadFile(file, &verdict, 1, &read, nullptr);
            CloseHandle(file);
        }
    }
    LogTheCheck();
    if (HANDLE asked = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"VellTestPasswordAsked"))
    {
        SetEvent(asked);
        CloseHandle(asked);
    }
    return verdict == '1';
}
