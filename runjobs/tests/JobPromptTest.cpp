// A job started from a command prompt: it shares the prompt's console, keeps it and writes its
// failure there, and Ctrl+Break (or Ctrl+C, or the close of the console) at the prompt stops
// it as Stop does: its movie stays whole, it reports the interruption and exits with 2. The
// test is the prompt: it makes a console of its own, which the job inherits.
#include "framework/Handles.h"
#include "runjobs/tests/InterruptedJobSupport.h"
#include "testing/TestSessionEnd.h"

#include <gtest/gtest.h>

#include <string>

using namespace job_test;

namespace
{
// A console of this program's own for the test's time: the jobs it starts share it. The
// standard handles this program had go back when it ends.
class TestConsole
{
public:
    TestConsole()
    {
        for (size_t i = 0; i < ARRAYSIZE(kStandard); ++i)
            m_standard[i] = GetStdHandle(kStandard[i]);
        FreeConsole();
        m_made = AllocConsole() != FALSE;
    }
    ~TestConsole()
    {
        FreeConsole();
        for (size_t i = 0; i < ARRAYSIZE(kStandard); ++i)
            SetStdHandle(kStandard[i], m_standard[i]);
    }
    TestConsole(const TestConsole&) = delete;
    TestConsole& operator=(const TestConsole&) = delete;

    bool IsMade() const { return m_made; }

    // The lines written on the console so far, each without its trailing blanks.
    std::wstring Text() const
    {
        CKernelHandle output(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr));
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (!output.IsValid() || !GetConsoleScreenBufferInfo(output.Get(), &info))
            return L"(the console cannot be read)";
        std::wstring text;
        std::wstring row(info.dwSize.X, L' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y)
        {
            DWORD read = 0;
            ReadConsoleOutputCharacterW(output.Get(), &row[0], info.dwSize.X, COORD{0, y}, &read);
            const std::wstring line = row.substr(0, read);
            text += line.substr(0, line.find_last_not_of(L' ') + 1) + L"\n";
        }
        return text;
    }

private:
    static constexpr DWORD kStandard[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE m_standard[ARRAYSIZE(kStandard)] = {};
    bool m_made = false;
};

// This program, on the console too, lets the events it sends to the console's processes pass.
BOOL WINAPI LetPass(DWORD)
{
    return TRUE;
}
} // namespace

TEST(JobPromptTest, AJobStartedFromAConsoleKeepsItAndWritesItsFailureThere)
{
    TestConsole console;
    ASSERT_TRUE(console.IsMade());
    const JobRun run = RunJob(L"-type");
    EXPECT_EQ(2u, run.exitCode);
    const std::wstring text = console.Text();
    EXPECT_NE(std::wstring::npos, text.find(L"  Task  *Unknown*  Command line arguments are missing.\n"))
        << "The console shows:\n"
        << CString(text.c_str()).ToAnsi();
}

TEST(JobPromptTest, CtrlBreakStopsAMovieJobAndItsFramesAreKept)
{
    TestConsole console;
    ASSERT_TRUE(console.IsMade());
    TestFolder folder;
    FolderGrowth growth(folder.Path());
    bool started = false;
    const wchar_t* sent = nullptr;
    const JobRun run = RunJob(MovieJob(folder), [&] {
        // The job has started and taken the console without this program's handler.
        if (!started)
            started = SetConsoleCtrlHandler(LetPass, TRUE) != FALSE;
        if (sent || !growth.GrewTwice())
            return;
        // Wine 8 sends no Ctrl+Break to a console's processes (the call fails); its Ctrl+C
        // takes the same road through the job's handler.
        if (GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0))
            sent = L"Ctrl+Break";
        else if (GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0))
            sent = L"Ctrl+C";
        else
            ADD_FAILURE() << "No console event could be sent (error " << GetLastError() << ").";
    });
    SetConsoleCtrlHandler(LetPass, FALSE);
    ASSERT_TRUE(sent) << "The movie never held two frames.";
    ExpectInterrupted(run, L"Movie", L"The job was interrupted at its console (" + std::wstring(sent) + L")");
    ExpectWholeMovie(folder);
}
