#include "framework/AppGuardedHandler.h"
#include "framework/CInputHookThread.h"
#include "testing/CStringPrinter.h"
#include "testing/TestInput.h"
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace
{
std::mutex s_reportsLock;
std::vector<CString> s_reports;

void Record(const CString& text)
{
    std::lock_guard<std::mutex> lock(s_reportsLock);
    s_reports.push_back(text);
}

// Collects what the entries report while it lives; the hooks report on their own thread.
class GuardedEntryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> lock(s_reportsLock);
            s_reports.clear();
        }
        m_previous = AppSetFailureReporter(&Record);
    }
    void TearDown() override { AppSetFailureReporter(m_previous); }

    static std::vector<CString> Reports()
    {
        std::lock_guard<std::mutex> lock(s_reportsLock);
        return s_reports;
    }

private:
    AppFailureReporter m_previous = nullptr;
};

const WORD kProbeKey = VK_F23;
std::atomic<int> s_throwingCalls{0};
std::atomic<int> s_probeKeysSeenBelow{0};

LRESULT CALLBACK ThrowingKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    return AppGuardedHook(L"test keyboard", code, wParam, lParam, [&]() -> LRESULT {
        const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && key->vkCode == kProbeKey)
        {
            ++s_throwingCalls;
            throw std::runtime_error("hook state lost");
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
}

// Installed first, so it is called after the throwing hook: it sees what was passed on.
LRESULT CALLBACK CountingKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && key->vkCode == kProbeKey)
        ++s_probeKeysSeenBelow;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool s_timerStopped = false;
UINT_PTR s_timer = 0;

void CALLBACK ThrowingTimer(HWND, UINT, UINT_PTR, DWORD)
{
    AppGuardedTimer(
        L"test", [] { throw 7; },
        [] {
            KillTimer(nullptr, s_timer);
            s_timerStopped = true;
        });
}

DWORD WINAPI ThrowingThread(void*)
{
    return AppGuardedThread(L"test", []() -> DWORD { throw std::runtime_error("disk gone"); });
}

DWORD WINAPI FinishingThread(void*)
{
    return AppGuardedThread(L"test", [] { return DWORD{3}; });
}

DWORD ExitCodeOf(LPTHREAD_START_ROUTINE body)
{
    HANDLE thread = CreateThread(nullptr, 0, body, nullptr, 0, nullptr);
    EXPECT_NE(nullptr, thread);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, kTestGiveUpMs));
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    return code;
}
// A type a library above the framework throws, described by the library itself.
struct LibraryFailure
{
    int step;
};

CString DescribeLibraryFailure(const LibraryFailure& failure)
{
    CString text;
    if (failure.step > 0)
        text.Format(L"the library's step %d", failure.step);
    return text;
}

[[maybe_unused]] const bool kLibraryFailureDescribed =
    AppAddExceptionDescriber(&AppDescribeThrown<LibraryFailure, &DescribeLibraryFailure>);

// The reason a barrier gives for what thrower throws.
CString ReasonFor(const std::function<void()>& thrower)
{
    CString reason;
    AppGuardedCall([&] { thrower(); }, [] {},
                   [&](const CString& text) {
                       reason = text;
                       return text;
                   });
    return reason;
}
} // namespace

// A hook whose body throws passes the key on to the next hook, and says why.
TEST_F(GuardedEntryTest, AThrowingHookPassesTheInputOnAndReportsTheFailure)
{
    s_throwingCalls = 0;
    s_probeKeysSeenBelow = 0;
    CInputHookThread below, above;
    ASSERT_TRUE(below.Start(GetModuleHandleW(nullptr), {{WH_KEYBOARD_LL, CountingKeyboardHook}}));
    ASSERT_TRUE(above.Start(GetModuleHandleW(nullptr), {{WH_KEYBOARD_LL, ThrowingKeyboardHook}}));
    const INPUT strokes[] = {KeyStroke(kProbeKey, false), KeyStroke(kProbeKey, true)};
    ASSERT_TRUE(SendInputSettled(strokes, ARRAYSIZE(strokes)));
    above.Stop();
    below.Stop();
    EXPECT_EQ(2, s_throwingCalls.load());
    EXPECT_EQ(2, s_probeKeysSeenBelow.load()) << "The throwing hook swallowed the keys.";
    const std::vector<CString> reports = Reports();
    ASSERT_EQ(2u, reports.size());
    EXPECT_NE(-1, reports[0].Find(L"test keyboard hook failed with hook state lost"));
}

// Thrown from a timer procedure that DispatchMessage calls: reported, and the timer stopped.
TEST_F(GuardedEntryTest, AThrowingTimerIsStoppedAndReported)
{
    s_timerStopped = false;
    s_timer = SetTimer(nullptr, 0, 0, ThrowingTimer);
    ASSERT_NE(0u, s_timer);
    ASSERT_TRUE(PumpUntil([] { return s_timerStopped; }));
    const std::vector<CString> reports = Reports();
    ASSERT_EQ(1u, reports.size());
    EXPECT_NE(-1, reports[0].Find(L"test timer failed with an unknown exception"));
}

// A thread body ends with its own code, or with the failure code when it throws.
TEST_F(GuardedEntryTest, AThreadEndsWithItsCodeOrTheFailureCode)
{
    EXPECT_EQ(3u, ExitCodeOf(FinishingThread));
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(kAppThreadFailed, ExitCodeOf(ThrowingThread));
    const std::vector<CString> reports = Reports();
    ASSERT_EQ(1u, reports.size());
    EXPECT_NE(-1, reports[0].Find(L"test thread failed with disk gone"));
}

// Every type the product throws is reported with its own text; only a type nobody describes
// reads as an unknown exception.
TEST_F(GuardedEntryTest, ABarrierReportsTheTextOfEachThrownType)
{
    static wchar_t s_writable[] = L"Socket not initialized.";
    const struct
    {
        const char* type;
        std::function<void()> thrower;
        const wchar_t* reason;
    } cases[] = {
        {"CString", [] { throw CString(L"The folder is gone."); }, L"The folder is gone."},
        {"const wchar_t*", [] { throw L"Connect failed."; }, L"Connect failed."},
        {"wchar_t*", [] { throw static_cast<wchar_t*>(s_writable); }, L"Socket not initialized."},
        {"std::exception", [] { throw std::runtime_error("disk gone"); }, L"disk gone"},
        {"described type", [] { throw LibraryFailure{4}; }, L"the library's step 4"},
        {"value its describer leaves", [] { throw LibraryFailure{0}; }, L"an unknown exception"},
        {"int", [] { throw 7; }, L"an unknown exception"},
        {"double", [] { throw 2.5; }, L"an unknown exception"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CString(row.reason), ReasonFor(row.thrower)) << row.type;
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), Reports().size());
}
