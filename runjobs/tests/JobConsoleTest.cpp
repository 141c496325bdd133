// The job runner's console: which console it lets go (only one made for it alone: the Task
// Scheduler's start; never one it shares with a command prompt, nor none), and how a Ctrl+C,
// Ctrl+Break or close of the console reaches the job: the handler, on a thread of its own as
// the system calls it, hands the stop to the job's window and waits until the job's thread has
// handled it. The system's console calls are replaced by ones that log what they were asked.
#include "runjobs/CJobSessionWindow.h"
#include "runjobs/JobConsole.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<std::wstring> s_calls;
DWORD s_processes = 0;
HWND s_window = nullptr;
const HWND kConsoleWindow = reinterpret_cast<HWND>(0x4321);

DWORD WINAPI LogProcessList(LPDWORD, DWORD)
{
    return s_processes;
}

HWND WINAPI LogWindow()
{
    return s_window;
}

BOOL WINAPI LogShow(HWND window, int command)
{
    s_calls.push_back(window == kConsoleWindow && command == SW_HIDE ? L"hide" : L"show another way");
    return TRUE;
}

BOOL WINAPI LogRelease()
{
    s_calls.push_back(L"release");
    return TRUE;
}
} // namespace

TEST(JobConsoleTest, OnlyAConsoleOfTheRunnerAloneIsHiddenAndLetGo)
{
    const struct
    {
        DWORD processes; // GetConsoleProcessList's count
        HWND window;     // GetConsoleWindow's
        std::vector<std::wstring> calls;
    } cases[] = {
        {0, nullptr, {}},                           // no console (a detached start), or the count failed
        {1, kConsoleWindow, {L"hide", L"release"}}, // started by the scheduler: the runner's alone
        {1, nullptr, {L"release"}},                 // a console without a window of its own
        {2, kConsoleWindow, {}},                    // started from a command prompt
        {3, kConsoleWindow, {}},                    // the prompt and a batch file's interpreter too
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.processes << " processes on the console");
        s_calls.clear();
        s_processes = c.processes;
        s_window = c.window;
        ReleaseOwnConsole({LogProcessList, LogWindow, LogShow, LogRelease});
        EXPECT_EQ(c.calls, s_calls);
    }
}

namespace
{
// Calls the handler as the system does, on a thread of its own; its answer once it returned.
class HandlerCall
{
public:
    explicit HandlerCall(DWORD controlType)
        : m_thread([this, controlType] { m_answer = HandleConsoleControl(controlType); })
    {
    }
    ~HandlerCall() { m_thread.join(); }
    bool Returned() const { return m_answer != kWaiting; }
    int Answer() const { return m_answer; }

private:
    static const int kWaiting = -1;
    std::atomic<int> m_answer{kWaiting};
    std::thread m_thread;
};
} // namespace

TEST(JobConsoleTest, TheConsolesStopsReachTheJobsThreadAndTheHandlerWaitsForThem)
{
    ASSERT_TRUE(InstallConsoleStop());
    const DWORD jobThread = GetCurrentThreadId();
    std::vector<std::wstring> stops;
    const HandlerCall* current = nullptr;
    auto window = std::make_unique<CJobSessionWindow>(
        L"Vellumor job: Movie recording", CSessionEndGuard([] { return CString(); }, [](CSessionEndGuard::Cause) {}),
        [&](DWORD controlType) {
            std::wstring stop = std::to_wstring(controlType);
            if (GetCurrentThreadId() != jobThread)
                stop += L" on another thread";
            if (current && current->Returned())
                stop += L" after the handler returned";
            stops.push_back(stop);
            ConsoleStopDone();
        });
    ASSERT_TRUE(window->GetSafeHwnd());
    const struct
    {
        DWORD controlType;
        int answer;
        std::vector<std::wstring> stops;
    } cases[] = {
        {CTRL_C_EVENT, TRUE, {L"0"}},
        {CTRL_BREAK_EVENT, TRUE, {L"1"}},
        {CTRL_CLOSE_EVENT, TRUE, {L"2"}},
        // The end of the session is the window's to hear; the default handling goes on.
        {CTRL_LOGOFF_EVENT, FALSE, {}},
        {CTRL_SHUTDOWN_EVENT, FALSE, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "control event " << c.controlType);
        stops.clear();
        HandlerCall call(c.controlType);
        current = &call;
        EXPECT_TRUE(PumpUntil([&] { return call.Returned(); }));
        current = nullptr;
        EXPECT_EQ(c.answer, call.Answer());
        EXPECT_EQ(c.stops, stops);
    }

    // Without a job's window nothing takes the stop: the event's default handling ends the
    // process, in which nothing runs then that a stop would finish.
    window.reset();
    HandlerCall call(CTRL_C_EVENT);
    EXPECT_TRUE(PumpUntil([&] { return call.Returned(); }));
    EXPECT_EQ(FALSE, call.Answer());
}
