// Training jobs end to end: VellRunJobs.exe records what is typed into this program's
// window for its duration (5 s), with and without a sound track, and plays the file back into a
// fresh window, ending when the playing ends; a missing file fails the job; Ctrl+Break at the
// console ends a recording, Ctrl+C interrupts it.
#include "audio/AudioFormats.h"
#include "audio/tests/AudioTestSupport.h"
#include "training/tests/TrainingTestSupport.h"
#include "runjobs/JobConsole.h"
#include "runjobs/tests/JobRunSupport.h"
#include "standins/audio/TestAudioIds.h"
#include "testing/TestFiles.h"

#include <gtest/gtest.h>

using namespace job_test;

namespace
{
// A top-level edit control in front, which the typed and the played keys reach.
class FrontEdit
{
public:
    FrontEdit()
    {
        m_edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_BORDER | WS_VISIBLE, 200, 200, 300, 30, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        EXPECT_TRUE(PumpUntilInFront(m_edit));
        SetFocus(m_edit);
    }
    ~FrontEdit() { DestroyWindow(m_edit); }
    CString Text() const
    {
        wchar_t text[256] = L"";
        GetWindowTextW(m_edit, text, ARRAYSIZE(text));
        return text;
    }

private:
    HWND m_edit;
};

CString SoundFlags(bool sound)
{
    if (!sound)
        return L"-sound 0 -device \"\" -format \"\" -pinName \"\"";
    WAVEFORMATEX format;
    AudioFormatFromIndex(5, &format);
    return L"-sound 1 -device \"" + CString(kTestAudioDeviceName) + L"\" -format " + AudioFormatString(format) +
           L" -pinName Microphone";
}
} // namespace

TEST(TrainingJobTest, ARecordingJobTakesWhatIsTypedAndAPlayingJobTypesItAgain)
{
    for (bool sound : {false, true})
    {
        TestFolder folder;
        {
            FrontEdit edit;
            CInputScript script;
            script.Tap('J').Tap('O').Tap('B');
            bool started = false;
            JobRun run = RunJob(L"-type VELLUMOR_CBT -cbtType 1 -file lesson -path \"" + folder.Path() +
                                    L"\" -overwrite 1 " + SoundFlags(sound) +
                                    L" -skipMouse 0 -skipKb 0 -duration 5",
                                [&] {
                                    // Typed once the job has its hooks and has started.
                                    if (!started && RecorderHookRuns())
                                    {
                                        script.Start();
                                        started = true;
                                    }
                                });
            EXPECT_EQ(0u, run.exitCode);
            EXPECT_TRUE(run.entries.empty());
            EXPECT_EQ(CString(L"job"), edit.Text());
        }
        std::vector<UINT> keys;
        for (const EVENTMSG& event : LoadTrainingEvents(folder / L"lesson.vtf"))
            if (event.message == WM_KEYDOWN)
                keys.push_back(LOBYTE(event.paramL));
        EXPECT_EQ((std::vector<UINT>{'J', 'O', 'B'}), keys) << "sound " << sound;
        WaveFile wave;
        EXPECT_EQ(sound, ReadWaveFile(folder / L"lesson.wav", wave));

        FrontEdit fresh;
        JobRun run = RunJob(L"-type VELLUMOR_CBT -cbtType 0 -file \"" + (folder / L"lesson.vtf") + L"\" -sound " +
                            (sound ? L"1" : L"0") + L" -repeat 0 -skipMouse 0 -skipKb 0 -duration 0");
        EXPECT_EQ(0u, run.exitCode);
        EXPECT_TRUE(run.entries.empty());
        EXPECT_EQ(CString(L"job"), fresh.Text()) << "sound " << sound;
    }
}

// A recording without a duration at its console: Ctrl+Break there ends it as in any other
// window, saved, and Ctrl+C interrupts it, its events kept. The event reaches the job's window
// as the console's handler hands it on (Wine sends no Ctrl+Break to a console's processes).
TEST(TrainingJobTest, CtrlBreakAtTheConsoleEndsARecordingAndCtrlCInterruptsIt)
{
    const struct
    {
        DWORD controlType;
        DWORD exitCode;
        std::vector<std::wstring> entries;
    } cases[] = {
        {CTRL_BREAK_EVENT, 0, {}},
        {CTRL_C_EVENT,
         2,
         {L"Training  Recording: The job was interrupted at its console (Ctrl+C) before the job's end, so the "
          L"recording was stopped. Its file keeps what was recorded until then."}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "control event " << c.controlType);
        TestFolder folder;
        {
            FrontEdit edit;
            CInputScript script;
            script.Tap('J').Tap('O').Tap('B');
            bool started = false;
            bool sent = false;
            const JobRun run =
                RunJob(L"-type VELLUMOR_CBT -cbtType 1 -file lesson -path \"" + folder.Path() + L"\" -overwrite 1 " +
                           SoundFlags(false) + L" -skipMouse 0 -skipKb 0 -duration 0",
                       [&] {
                           if (!started && RecorderHookRuns())
                           {
                               script.Start();
                               started = true;
                           }
                           if (sent || edit.Text() != L"job")
                               return;
                           const HWND job = FindWindowW(nullptr, L"Vellumor job: Training recording");
                           sent = job && PostMessageW(job, WM_JOB_CONSOLE_STOP, c.controlType, 0);
                       });
            ASSERT_TRUE(sent) << "The keys were never typed, or the job had no window.";
            EXPECT_EQ(c.exitCode, run.exitCode);
            EXPECT_EQ(c.entries, run.entries);
        }
        std::vector<UINT> keys;
        for (const EVENTMSG& event : LoadTrainingEvents(folder / L"lesson.vtf"))
            if (event.message == WM_KEYDOWN)
                keys.push_back(LOBYTE(event.paramL));
        EXPECT_EQ((std::vector<UINT>{'J', 'O', 'B'}), keys);
    }
}

// A missing file is refused by the line's check ("Task  " first); a file that is no
// training fails when the manager loads it.
TEST(TrainingJobTest, AMissingOrBrokenFileFailsThePlayingJob)
{
    TestFolder folder;
    WriteBytes(folder / L"broken.vtf", "not a training");
    const struct
    {
        const wchar_t* file;
        const wchar_t* entryStart;
    } cases[] = {
        {L"gone.vtf", L"Task  Training  Playing: "},
        {L"broken.vtf", L"Training  Playing: "},
    };
    for (const auto& c : cases)
    {
        JobRun run = RunJob(L"-type VELLUMOR_CBT -cbtType 0 -file \"" + (folder / c.file) +
                            L"\" -sound 0 -repeat 0 -skipMouse 0 -skipKb 0 -duration 0");
        EXPECT_EQ(2u, run.exitCode) << c.file;
        ASSERT_EQ(1u, run.entries.size()) << c.file;
        const std::wstring entry = run.entries[0];
        EXPECT_EQ(0u, entry.find(c.entryStart)) << CString(entry.c_str()).ToAnsi();
        EXPECT_GT(entry.size(), wcslen(c.entryStart)) << "the reason follows";
    }
}
