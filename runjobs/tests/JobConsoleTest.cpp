// The job runner's console: which console it lets go (only one made for it alone: the Task
// Scheduler's start; never one it shares with a command prompt, nor none), and how a Ctrl+C,
// Ctrl+Break or close of the console reaches the job: the handler, on a thread of its own as
// the system calls it, hands the stop to the job's window and waits until the job's thread has
// handled it; what each event means for each kind of job, and the runner's own stop of a movie
// job at each event. The system's console calls are replaced by ones that log what they were
// asked.
#include "common/CFileReplacement.h"
#include "common/CQuickFinish.h"
#include "common/PathHelpers.h"
#include "framework/Handles.h"
#include "joblines/JobKind.h"
#include "runjobs/CJobRunner.h"
#include "runjobs/CJobSessionWindow.h"
#include "runjobs/JobConsole.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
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
            ConsoleStopDone(controlType);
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

TEST(JobConsoleTest, CtrlBreakEndsATrainingRecordingAndInterruptsEveryOtherJob)
{
    const struct
    {
        JobKind kind;
        bool record;
        bool breakEnds; // Ctrl+Break is the job's normal end
    } kinds[] = {
        {JobKind::Training, true, true},   {JobKind::Training, false, false}, {JobKind::Movie, true, false},
        {JobKind::Audio, true, false},     {JobKind::Video, true, false},     {JobKind::Screen, true, false},
        {JobKind::Movie, false, false},
    };
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(::testing::Message() << JobKindName(k.kind) << (k.record ? " recording" : " playing"));
        EXPECT_EQ(k.breakEnds, IsConsoleEnd(CTRL_BREAK_EVENT, k.kind, k.record));
        EXPECT_FALSE(IsConsoleEnd(CTRL_C_EVENT, k.kind, k.record));
        EXPECT_FALSE(IsConsoleEnd(CTRL_CLOSE_EVENT, k.kind, k.record));
    }
    // Only the close ends the process within seconds, whatever the job.
    EXPECT_FALSE(IsConsoleStopQuick(CTRL_C_EVENT));
    EXPECT_FALSE(IsConsoleStopQuick(CTRL_BREAK_EVENT));
    EXPECT_TRUE(IsConsoleStopQuick(CTRL_CLOSE_EVENT));
}

namespace
{
// Waits on this thread without handling its messages, as a job's thread busy with a stop does.
bool WaitBusy(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done())
    {
        if (GetTickCount() - start >= kTestGiveUpMs)
            return false;
        Sleep(1);
    }
    return true;
}
} // namespace

TEST(JobConsoleTest, AConsoleClosedWhileAStopIsUnderWayMakesThatStopQuick)
{
    ASSERT_TRUE(InstallConsoleStop());
    std::unique_ptr<HandlerCall> close;
    bool quickDuringStop = false;
    std::vector<DWORD> stops;
    CJobSessionWindow window(
        L"Vellumor job: Movie recording", CSessionEndGuard([] { return CString(); }, [](CSessionEndGuard::Cause) {}),
        [&](DWORD controlType) {
            stops.push_back(controlType);
            if (controlType == CTRL_C_EVENT)
            {
                // The Ctrl+C's stop is under way on the job's thread when the console closes.
                close = std::make_unique<HandlerCall>(CTRL_CLOSE_EVENT);
                quickDuringStop = WaitBusy([] { return CQuickFinish::IsActive(); });
            }
            ConsoleStopDone(controlType);
        });
    ASSERT_TRUE(window.GetSafeHwnd());
    ASSERT_FALSE(CQuickFinish::IsActive());
    {
        HandlerCall interrupt(CTRL_C_EVENT);
        EXPECT_TRUE(PumpUntil([&] { return interrupt.Returned() && close && close->Returned(); }));
    }
    close.reset();
    EXPECT_TRUE(quickDuringStop);
    EXPECT_EQ((std::vector<DWORD>{CTRL_C_EVENT, CTRL_CLOSE_EVENT}), stops);
    // The quick finish lasts as long as the close's handler.
    EXPECT_FALSE(CQuickFinish::IsActive());
}

// A Ctrl+Break that ends a training while the console's close is still to be handled: the
// end of the Ctrl+Break lets its own handler return, never the close's, whose return would
// end the process before the training's save.
TEST(JobConsoleTest, EachEventsHandlerWaitsForItsOwnStop)
{
    ASSERT_TRUE(InstallConsoleStop());
    std::vector<DWORD> stops;
    CJobSessionWindow window(L"Vellumor job: Training recording",
                             CSessionEndGuard([] { return CString(); }, [](CSessionEndGuard::Cause) {}),
                             [&](DWORD controlType) {
                                 stops.push_back(controlType);
                                 // The close's stop (the training's quick save) is still under way.
                                 if (controlType != CTRL_CLOSE_EVENT)
                                     ConsoleStopDone(controlType);
                             });
    ASSERT_TRUE(window.GetSafeHwnd());
    HandlerCall close(CTRL_CLOSE_EVENT);
    ASSERT_TRUE(PumpUntil([&] { return !stops.empty(); }));
    {
        HandlerCall ctrlBreak(CTRL_BREAK_EVENT);
        EXPECT_TRUE(PumpUntil([&] { return ctrlBreak.Returned(); }));
        EXPECT_FALSE(close.Returned());
    }
    ConsoleStopDone(CTRL_CLOSE_EVENT);
    EXPECT_TRUE(PumpUntil([&] { return close.Returned(); }));
    EXPECT_EQ((std::vector<DWORD>{CTRL_CLOSE_EVENT, CTRL_BREAK_EVENT}), stops);
}

namespace
{
// Notes, for each commit of a file, whether it ran as a quick finish.
class CommitWatch
{
public:
    CommitWatch()
        : m_previous(CFileReplacement::SetCommitHook([this](const CString&, const CString&) {
              quick.push_back(CQuickFinish::IsActive());
              return static_cast<DWORD>(ERROR_SUCCESS);
          }))
    {
    }
    ~CommitWatch() { CFileReplacement::SetCommitHook(std::move(m_previous)); }

    std::vector<bool> quick;

private:
    CFileReplacement::CommitHook m_previous;
};

// The command line of a movie recording of the duration's seconds into the folder's
// "Movie.avi".
std::vector<const wchar_t*> MovieJobArguments(const CString& folder, const wchar_t* duration)
{
    return {L"VellRunJobs.exe",
            L"-type",
            L"VELLUMOR_PRESENTATION",
            L"-presType",
            L"1",
            L"-file",
            L"Movie",
            L"-path",
            folder.GetString(),
            L"-fileType",
            L"0",
            L"-overwrite",
            L"1",
            L"-duration",
            duration,
            L"-freq",
            L"1",
            L"-framesRate",
            L"5",
            L"-escType",
            L"2",
            L"-size",
            L"0,0,64,48",
            L"-captCursor",
            L"0"};
}
} // namespace

// The runner itself, in this process: a movie job whose console's event comes, through the
// handler as the system calls it, once the movie holds its first frame.
TEST(JobConsoleTest, TheRunnerInterruptsAMovieJobAtEachEventAndOnlyTheCloseQuickly)
{
    ASSERT_TRUE(InstallConsoleStop());
    const struct
    {
        DWORD controlType;
        const wchar_t* words;
        bool quick;
    } cases[] = {
        {CTRL_C_EVENT, L"Ctrl+C", false},
        {CTRL_BREAK_EVENT, L"Ctrl+Break", false},
        {CTRL_CLOSE_EVENT, L"the console window closed", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "control event " << c.controlType);
        TestFolder folder;
        const CString movie = folder / L"Movie.avi";
        const auto argv = MovieJobArguments(folder.Path(), L"60");
        CCmdLine line(static_cast<int>(argv.size()), argv.data());
        CommitWatch commits;
        std::vector<CString> failures;
        CJobRunner runner(line, [&](const CString& failure) {
            failures.push_back(failure);
            // The process would end here: the handler's wait and the job's end instead.
            ConsoleStopDone(c.controlType);
            PostQuitMessage(0);
        });
        bool sent = false;
        std::thread console([&] {
            if ((sent = WaitBusy([&] { return IsNameTaken(movie); })))
                HandleConsoleControl(c.controlType);
        });
        runner.Run();
        console.join();
        ASSERT_TRUE(sent) << "The movie got no frame.";
        ASSERT_EQ(1u, failures.size());
        EXPECT_EQ(L"Movie  Recording: The job was interrupted at its console (" + CString(c.words) +
                      L") before the job's end, so the recording was stopped. Its file keeps what was recorded "
                      L"until then.",
                  failures[0]);
        EXPECT_EQ(std::vector<bool>{c.quick}, commits.quick);
        EXPECT_FALSE(CQuickFinish::IsActive());
    }
}

namespace
{
// Every commit of a file hangs, as a stop that does not end, until the event is set (or the
// test gives up).
class HungCommits
{
public:
    explicit HungCommits(HANDLE letGo)
        : m_previous(CFileReplacement::SetCommitHook([letGo](const CString&, const CString&) {
              WaitForSingleObject(letGo, kTestGiveUpMs);
              return static_cast<DWORD>(ERROR_SUCCESS);
          }))
    {
    }
    ~HungCommits() { CFileReplacement::SetCommitHook(std::move(m_previous)); }

private:
    CFileReplacement::CommitHook m_previous;
};
} // namespace

// The stop of a job that the console interrupts runs within the bound, as the job's own stop
// does: one that does not end hands the failure naming the step on while it still hangs. The
// job is let go before the run returns.
TEST(JobConsoleTest, AnInterruptingStopThatDoesNotEndIsEndedByTheBound)
{
    // The bound covers the job's start and release too: room for them on a busy machine, and
    // well below the hung commit's give-up.
    const DWORD kBoundMs = 10000;
    ASSERT_TRUE(InstallConsoleStop());
    TestFolder folder;
    const CString movie = folder / L"Movie.avi";
    const auto argv = MovieJobArguments(folder.Path(), L"60");
    CCmdLine line(static_cast<int>(argv.size()), argv.data());
    CKernelHandle letGo(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    HungCommits hung(letGo);
    std::vector<CString> failures;
    const DWORD jobThread = GetCurrentThreadId();
    CJobRunner runner(
        line,
        [&](const CString& failure) {
            // The process would end at the first: the hung stop goes on and the job ends instead.
            failures.push_back(failure);
            if (failures.size() > 1)
                return;
            SetEvent(letGo);
            ConsoleStopDone(CTRL_C_EVENT);
            PostThreadMessageW(jobThread, WM_QUIT, 0, 0);
        },
        kBoundMs);
    bool sent = false;
    std::thread console([&] {
        if ((sent = WaitBusy([&] { return IsNameTaken(movie); })))
            HandleConsoleControl(CTRL_C_EVENT);
    });
    runner.Run();
    console.join();
    ASSERT_TRUE(sent) << "The movie got no frame.";
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(L"Movie  Recording: The job was interrupted at its console (Ctrl+C) before the job's end. The "
              L"recording's stop did not end within 10 seconds, so the job was ended.",
              failures[0]);
    EXPECT_EQ(nullptr, line.GetJob());
}

// A job whose stop failed is let go, its graph with it, before the failure is thrown: the
// release runs within the stop's bound, and the failure is told after it.
TEST(JobConsoleTest, AJobWhoseStopFailedIsLetGoBeforeItsFailureIsThrown)
{
    TestFolder folder;
    const auto argv = MovieJobArguments(folder.Path(), L"1");
    CCmdLine line(static_cast<int>(argv.size()), argv.data());
    const CFileReplacement::CommitHook previous = CFileReplacement::SetCommitHook(
        [](const CString&, const CString&) { return static_cast<DWORD>(ERROR_DISK_FULL); });
    CJobRunner runner(line, [](const CString&) { ADD_FAILURE() << "Nothing interrupted the job."; });
    CString failure;
    try
    {
        runner.Run();
    }
    catch (const CString& thrown)
    {
        failure = thrown;
    }
    CFileReplacement::SetCommitHook(previous);
    EXPECT_EQ(0, failure.Find(L"Movie  Recording: ")) << failure.ToAnsi();
    EXPECT_EQ(nullptr, line.GetJob());
}
