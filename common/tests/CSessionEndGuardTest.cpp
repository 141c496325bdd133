// The end of the session as a window sees it: the query names the running recording as the
// reason Windows shows, the end stops the recordings while that reason still stands and then
// removes it, and an end called off leaves the recording running. The system's calls are
// replaced by ones that log what they were asked (Wine stores no reason).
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
} // namespace

TEST(CSessionEndGuardTest, TheQueryNamesTheRecordingAndTheEndStopsItBeforeTheReasonGoes)
{
    const struct
    {
        const wchar_t* kind;  // what records; empty for nothing
        BOOL createAnswer;    // FALSE: the system keeps no reason (Wine, or a refusal)
        bool ending;          // WM_ENDSESSION's wParam
        std::vector<std::wstring> calls;
    } cases[] = {
        {L"Movie", TRUE, true,
         {L"create: A movie recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop", L"destroy"}},
        {L"Audio", TRUE, true,
         {L"create: An audio recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop", L"destroy"}},
        {L"Training", TRUE, false,
         {L"create: A training recording is running. Ending the session stops it and keeps what it has recorded.",
          L"destroy"}},
        {L"Video", FALSE, true,
         {L"create: A video recording is running. Ending the session stops it and keeps what it has recorded.",
          L"stop"}},
        {L"", TRUE, true, {L"stop"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.kind).ToAnsi() + (c.ending ? " ending" : " called off"));
        s_calls.clear();
        s_createAnswer = c.createAnswer;
        CSessionEndGuard guard([&] { return CString(c.kind); }, [] { s_calls.push_back(L"stop"); },
                               {LogCreate, LogDestroy});
        LRESULT result = 0;
        ASSERT_TRUE(guard.OnMessage(kWindow, WM_QUERYENDSESSION, 0, result));
        EXPECT_EQ(TRUE, result) << "The end of the session is never refused.";
        ASSERT_TRUE(guard.OnMessage(kWindow, WM_ENDSESSION, c.ending, result));
        EXPECT_EQ(0, result);
        EXPECT_EQ(c.calls, s_calls);
    }
}
