// The saver as Windows starts it: full screen (/s), as a preview in a window (/p <hwnd>)
// and the command lines that do nothing, with the picture a real screen-saver capture job
// wrote and named as the current picture.
#include "screensaver/tests/SaverJobFixture.h"
#include "testing/CStringPrinter.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace saver_test;


TEST_F(SaverRunTest, TheJobsPictureIsCurrentAndShowsCentredUntilAKeyAfterTheGuardEndsTheSaver)
{
    EXPECT_TRUE(Exists(s_folder + L"\\v1.2.bmp"));
    EXPECT_EQ(CString(L"v1.2"), ReadImageName());

    SaverProcess saver(L"/s");
    ASSERT_TRUE(saver.WaitForWindows(1));
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT picture = CentredIn(screen);
    ASSERT_TRUE(PumpUntil([&] { return (bool)ShowsPicture(picture); }));
    EXPECT_EQ(kBlack, ScreenPixel(picture.left - 5, picture.top + 10));
    EXPECT_EQ(kBlack, ScreenPixel(picture.left + 10, picture.bottom + 5));
    EXPECT_EQ(kBlack, ScreenPixel(3, 3));

    // A move right after the start falls within the guard, and the first move only
    // records the position.
    NudgeMouse();
    saver.WaitOutGuard();
    EXPECT_TRUE(saver.IsRunning());
    PressKey();
    EXPECT_EQ(0u, saver.WaitForExit());
}

TEST_F(SaverRunTest, InputOnOneOfTwoMonitorsClosesBoth)
{
    SetEnvironmentVariableW(L"VELL_SCREENSAVER_MONITORS", L"0,0,512,768;512,0,1024,768");
    SaverProcess saver(L"/S");
    ASSERT_TRUE(saver.WaitForWindows(2));
    EXPECT_TRUE(PumpUntil([&] { return (bool)ShowsPicture(CentredIn({0, 0, 512, 768})); }));
    EXPECT_TRUE(PumpUntil([&] { return (bool)ShowsPicture(CentredIn({512, 0, 1024, 768})); }));
    saver.WaitOutGuard();
    ClickAt(900, 700);
    EXPECT_EQ(0u, saver.WaitForExit());
}

namespace
{
// How long after a check the saver checks no input.
const DWORD kGuardMs = 1000;

// A copy of the saver alone in a new folder of the test root; the folder.
CString LoneSaverCopy(const wchar_t* name)
{
    const CString folder = TestRoot() + L"\\" + name;
    EXPECT_TRUE(CreateDirectoryW(folder, nullptr));
    EXPECT_TRUE(CopyFileW(TestProgramFolder() + L"\\VellScreenSaver.scr", folder + L"\\VellScreenSaver.scr", FALSE));
    return folder;
}

CString SystemFolder()
{
    wchar_t folder[MAX_PATH] = L"";
    GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

// The stand-in password library, at a path or installed as the system's PASSWORD.CPL
// (Wine has none), with the saver asked to check the password; all undone at the end.
class PasswordCheck
{
public:
    explicit PasswordCheck(const CString& library) : m_library(library)
    {
        EXPECT_TRUE(CopyFileW(TestProgramFolder() + L"\\VellTestPassword.cpl", library, FALSE));
        SetEnvironmentVariableW(L"VELL_TEST_PASSWORD_VERDICT_FILE", m_verdict);
        SetEnvironmentVariableW(L"VELL_TEST_PASSWORD_LOG_FILE", m_log);
        Refuse(true);
        const DWORD use = 1;
        RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"ScreenSaveUsePassword", REG_DWORD, &use, sizeof(use));
        m_asked = CreateEventW(nullptr, FALSE, FALSE, L"VellTestPasswordAsked");
    }
    ~PasswordCheck()
    {
        CloseHandle(m_asked);
        DeleteFileW(m_library);
    }
    void Refuse(bool refuse) { WriteBytes(m_verdict, refuse ? "0" : "1"); }
    bool WasAsked(DWORD limitMs = kTestGiveUpMs) { return PumpUntilSignalled(m_asked, limitMs); }
    // The tick counts of the checks so far, in the saver's own clock.
    std::vector<ULONGLONG> CheckTimes() const
    {
        std::vector<ULONGLONG> times;
        std::istringstream lines(ReadBytes(m_log));
        for (ULONGLONG time = 0; lines >> time;)
            times.push_back(time);
        return times;
    }

private:
    CString m_library;
    CString m_verdict = TestRoot() + L"\\verdict.txt";
    CString m_log = TestRoot() + L"\\checks.txt";
    HANDLE m_asked = nullptr;
};
} // namespace

TEST_F(SaverRunTest, ARefusedPasswordKeepsTheSaverRunningAndRestartsTheGuard)
{
    PasswordCheck check(SystemFolder() + L"\\PASSWORD.CPL");
    SaverProcess saver(L"s");
    ASSERT_TRUE(saver.WaitForWindows(1));
    saver.WaitOutGuard();
    PressKey();
    ASSERT_TRUE(check.WasAsked());
    PumpFor(500);
    EXPECT_TRUE(saver.IsRunning());

    // The refusal restarted the guard: a key at once is not even checked, and the next
    // check comes only once the guard is over. Read in the saver's clock, as a key of the
    // test may reach the saver late on a busy machine.
    check.Refuse(false);
    PressKey();
    if (!check.WasAsked(kGuardMs + 1300))
    {
        PressKey();
        ASSERT_TRUE(check.WasAsked());
    }
    const std::vector<ULONGLONG> checks = check.CheckTimes();
    ASSERT_EQ(2u, checks.size());
    EXPECT_GE(checks[1] - checks[0], kGuardMs) << "A key within the guard after the refusal was checked.";
    EXPECT_EQ(0u, saver.WaitForExit());
}

TEST_F(SaverRunTest, APasswordLibraryPlantedBesideTheSaverIsNotLoaded)
{
    // The system has none; the planted one would refuse.
    const CString folder = LoneSaverCopy(L"planted");
    PasswordCheck planted(folder + L"\\PASSWORD.CPL");
    SaverProcess saver(L"/s", folder);
    ASSERT_TRUE(saver.WaitForWindows(1));
    saver.WaitOutGuard();
    PressKey();
    EXPECT_EQ(0u, saver.WaitForExit());
    EXPECT_FALSE(planted.WasAsked(0));
}

TEST_F(SaverRunTest, TheSaverRunsFromAFolderHoldingOnlyItself)
{
    // As Windows keeps it: alone in a folder, with none of the project's DLLs on the path.
    const CString folder = LoneSaverCopy(L"alone");
    wchar_t path[32767] = L"";
    GetEnvironmentVariableW(L"PATH", path, 32767);
    SetEnvironmentVariableW(L"PATH", SystemFolder());
    SaverProcess saver(L"/s", folder);
    SetEnvironmentVariableW(L"PATH", path);
    ASSERT_TRUE(saver.WaitForWindows(1));
    saver.WaitOutGuard();
    PressKey();
    EXPECT_EQ(0u, saver.WaitForExit());
}

TEST_F(SaverRunTest, APreviewFillsItsWindowIgnoresInputAndEndsWithTheWindow)
{
    // The preview host of the system's dialog: a window that leaves its child's area alone.
    WNDCLASSW host = {0, DefWindowProcW, 0, 0, GetModuleHandleW(nullptr), nullptr, nullptr, nullptr, nullptr,
                      L"VellSaverPreviewHost"};
    RegisterClassW(&host);
    m_parent = CreateWindowExW(WS_EX_TOPMOST, L"VellSaverPreviewHost", L"", WS_POPUP | WS_CLIPCHILDREN, 100, 100, 320,
                               240, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(m_parent, SW_SHOWNOACTIVATE);
    CString arguments;
    arguments.Format(L"/p %lld", static_cast<long long>(reinterpret_cast<INT_PTR>(m_parent)));
    SaverProcess saver(arguments);
    ASSERT_TRUE(PumpUntil([&] { return GetWindow(m_parent, GW_CHILD) != nullptr; }));
    // The child covers the window's client area. (Wine keeps what a window of another
    // process draws in a child off the screen; the same window drawing the picture as a
    // child is shown in this process by the window tests.)
    RECT child;
    GetWindowRect(GetWindow(m_parent, GW_CHILD), &child);
    const RECT client = {100, 100, 420, 340};
    EXPECT_TRUE(EqualRect(&client, &child));

    saver.WaitOutGuard();
    ClickAt(260, 220);
    PressKey();
    PumpFor(500);
    EXPECT_TRUE(saver.IsRunning());

    DestroyWindow(m_parent);
    m_parent = nullptr;
    EXPECT_EQ(0u, saver.WaitForExit());
}

TEST_F(SaverRunTest, CommandLinesThatAskNothingEndAtOnce)
{
    for (const wchar_t* line : {L"/x", L"/a", L"/p 0"})
    {
        SaverProcess saver(line);
        ASSERT_TRUE(saver.Started());
        EXPECT_EQ(0u, saver.WaitForExit()) << CString(line).ToAnsi();
        EXPECT_TRUE(saver.Windows().empty());
    }
}
