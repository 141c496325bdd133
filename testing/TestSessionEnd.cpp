#include "testing/TestSessionEnd.h"

#include "testing/TestProcess.h"
#include "testing/TestPump.h"

namespace
{
struct OwnWindows
{
    DWORD processId;
    CString classes;
};

BOOL CALLBACK CollectOwn(HWND window, LPARAM data)
{
    auto* own = reinterpret_cast<OwnWindows*>(data);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == own->processId)
    {
        wchar_t name[64] = L"";
        GetClassNameW(window, name, 64);
        own->classes += CString(own->classes.IsEmpty() ? L"" : L", ") + name;
    }
    return TRUE;
}
} // namespace

TestSessionEnd::TestSessionEnd()
{
    OwnWindows own{GetCurrentProcessId(), CString()};
    EnumWindows(CollectOwn, reinterpret_cast<LPARAM>(&own));
    if (!own.classes.IsEmpty())
    {
        m_error = L"The test program has top-level windows (" + own.classes +
                  L"): the end of the session would end it with the programs under test.";
        return;
    }
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    const CString line = L"\"" + CString(system) + L"\\wineboot.exe\" --end-session";
    if (!StartTestProcess(line.GetString(), m_process))
        m_error.Format(L"wineboot could not be started (error %lu).", GetLastError());
}

TestSessionEnd::~TestSessionEnd()
{
    if (!Started())
        return;
    Wait();
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool TestSessionEnd::Wait()
{
    if (!Started())
        return false;
    if (WaitForSingleObject(m_process.hProcess, kTestGiveUpMs) == WAIT_OBJECT_0)
        return true;
    m_error = L"wineboot did not end the session in time.";
    return false;
}

bool FolderGrowth::GrewTwice()
{
    ULONGLONG bytes = 0;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(m_folder + L"\\*", &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
            bytes += (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    if (bytes)
        m_sizes.insert(bytes);
    return m_sizes.size() > 2;
}
