// The end of the session as a window sees it: the query names the running recording as the
// reason Windows shows, the end stops the recordings while that reason still stands and then
// removes it, and an end called off leaves the recording running. The stop runs as a quick
// finish and knows whether an installer asked for it. The system's calls are replaced by ones
// that log what they were asked (Wine stores no reason).
#include "common/CFileReplacement.h"
#include "common/CQuickFinish.h"
#include "common/CSessionEndGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::wstring> s_calls;
BOOL s_createAnswer = TRUE;
const HWND kWindow = reinterpret_cast<HWND>(0x1234);

BOOL WINAPI LogCreate(HWND window, LPCWSTR reason)
{
    s_calls.push_back(window == kWindow ? L"create: " + std::wstring(reason) : L"create for another window");
    return s_createAnswer;
}

BOOL WINAPI LogDestroy(HWND window)
{
    s_calls.push_back(window == kWindow ? L"destroy" : L"destroy for another window");
    return TRUE;
}

// What the stop was told and how it ran.
std::wstring StopEntry(CSessionEndGuard::Cause cause)
{
    std::wstring entry = cause == CSessionEndGuard::Cause::InstallerClose ? L"stop for an installer" : L"stop";
    if (!CQuickFinish::IsActive() || !CFileReplacement::AreCommitsQuick())
        entry += L", not quick";
    return entry;
}
} // namespace

TEST(CSessionEndGuardTest, TheQueryNamesTheRecordingAndTheEndStopsItQuicklyBeforeTheReasonGoes)
{
    const struct
    {
        const wchar_t* kind;  // what records; empty for nothing
        BOOL createAnswer;    // FALSE: the system keeps no reason (Wine, or a refusal)
        bool ending;          // WM_ENDSESSION's wParam
        LPARAM why;           // WM_ENDSESSION's lParam
        std::vector<std::wstring> calls;
    } cases[] = {
        {L"Movie", TRUE, true, ENDSESSION_LOGOFF,
         {L"create: A movie recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop", L"destroy"}},
        {L"Audio", TRUE, true, 0, // shutdown or restart
         {L"create: An audio recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop", L"destroy"}},
        {L"Training", TRUE, false, ENDSESSION_LOGOFF,
         {L"create: A training recording is running. Ending the session stops it and keeps what it has recorded.",
          L"destroy"}},
        {L"Video", FALSE, true, ENDSESSION_CLOSEAPP,
         {L"create: A video recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop for an installer"}},
        {L"", TRUE, true, ENDSESSION_CLOSEAPP | ENDSESSION_CRITICAL, {L"stop for an installer"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.kind).ToAnsi() + (c.ending ? " ending" : " called off"));
        s_calls.clear();
        s_createAnswer = c.createAnswer;
        CSessionEndGuard guard([&] { return CString(c.kind); },
                               [](CSessionEndGuard::Cause cause) { s_calls.push_back(StopEntry(cause)); },
                               {LogCreate, LogDestroy});
        LRESULT result = 0;
        ASSERT_TRUE(guard.OnMessage(kWindow, WM_QUERYENDSESSION, 0, c.why, result));
        EXPECT_EQ(TRUE, result) << "The end of the session is never refused.";
        ASSERT_TRUE(guard.OnMessage(kWindow, WM_ENDSESSION, c.ending, c.why, result));
        EXPECT_EQ(0, result);
        EXPECT_EQ(c.calls, s_calls);
        EXPECT_FALSE(CQuickFinish::IsActive()) << "The quick finish ends with the stop.";
    }
}
