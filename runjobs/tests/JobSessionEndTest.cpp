// The end of the session while a job records: `wineboot --end-session`, as a logoff, tells the
// job runner's windows and then ends the process. The job stops its recording inside that
// answer, so that its file is complete and holds what was recorded, reports that the session
// ended it and exits with 2. An installer's close (ENDSESSION_CLOSEAPP, which Wine never sends:
// the test sends it to the job's window, found by the title that names the job) is reported as
// such. This program makes no window of its own: the end of the session would end it too.
#include "training/tests/TrainingTestSupport.h"
#include "runjobs/tests/InterruptedJobSupport.h"
#include "testing/TestInput.h"
#include "testing/TestSessionEnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace job_test;

namespace
{
// Runs the job and ends the session once readyToEnd, asked again and again while the job runs,
// says the recording holds something to keep.
JobRun RunJobEndedBySession(const CString& arguments, const std::function<bool()>& readyToEnd)
{
    std::unique_ptr<TestSessionEnd> sessionEnd;
    const JobRun run = RunJob(arguments, [&] {
        if (!sessionEnd && readyToEnd())
            sessionEnd = std::make_unique<TestSessionEnd>();
    });
    if (!sessionEnd)
        ADD_FAILURE() << "The recording never held anything to keep.";
    else if (!sessionEnd->Started() || !sessionEnd->Wait())
        ADD_FAILURE() << sessionEnd->Error().ToAnsi();
    return run;
}

const wchar_t kSessionEnded[] = L"The Windows session ended (logoff, shutdown or restart)";
} // namespace

TEST(JobSessionEndTest, AMovieJobEndedByTheSessionKeepsTheFramesRecorded)
{
    TestFolder folder;
    // Two frames are written once the recording's files have grown twice.
    FolderGrowth growth(folder.Path());
    const JobRun run = RunJobEndedBySession(MovieJob(folder), [&] { return growth.GrewTwice(); });
    ExpectInterrupted(run, L"Movie", kSessionEnded);
    ExpectWholeMovie(folder);
}

TEST(JobSessionEndTest, AnInstallersCloseOfAMovieJobIsReportedAsSuchAndKeepsTheFrames)
{
    TestFolder folder;
    FolderGrowth growth(folder.Path());
    bool closed = false;
    const JobRun run = RunJob(MovieJob(folder), [&] {
        if (closed || !growth.GrewTwice())
            return;
        const HWND job = FindWindowW(nullptr, L"Vellumor job: Movie recording");
        if (!job)
            return;
        closed = true;
        // The job ends its process as it answers the end.
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(job, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_NORMAL, kJobTimeoutMs, &answer);
        EXPECT_EQ(TRUE, answer) << "The end is never refused.";
        SendMessageTimeoutW(job, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, SMTO_NORMAL, kJobTimeoutMs, &answer);
    });
    ASSERT_TRUE(closed) << "The job's window, titled with the job, was never found.";
    ExpectInterrupted(run, L"Movie", L"Windows closed the job for an installer (to update files it uses)");
    ExpectWholeMovie(folder);
}

TEST(JobSessionEndTest, ATrainingJobEndedByTheSessionSavesTheEventsTaken)
{
    TestFolder folder;
    // The events wait in the job's memory until the file is saved.
    int moves = 0;
    const JobRun run = RunJobEndedBySession(L"-type VELLUMOR_CBT -cbtType 1 -file lesson -path \"" + folder.Path() +
                                                L"\" -overwrite 1 -sound 0 -device \"\" -format \"\" -pinName \"\""
                                                L" -skipMouse 0 -skipKb 0 -duration 60",
                                            [&] {
                                                if (!RecorderHookRuns())
                                                    return false;
                                                ++moves;
                                                EXPECT_TRUE(SendMoveToSettled({300 + 10 * moves, 300}));
                                                return moves == 5;
                                            });
    ExpectInterrupted(run, L"Training", kSessionEnded);
    int recordedMoves = 0;
    for (const EVENTMSG& event : LoadTrainingEvents(folder / L"lesson.vtf"))
        recordedMoves += event.message == WM_MOUSEMOVE;
    EXPECT_GT(recordedMoves, 0);
}
