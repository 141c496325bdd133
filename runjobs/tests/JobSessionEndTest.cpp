// The end of the session while a job records: `wineboot --end-session`, as a logoff, tells the
// job runner's windows and then ends the process. The job stops its recording inside that
// answer, so that its file is complete and holds what was recorded, reports that the session
// ended it and exits with 2. This program makes no window of its own: the end of the session
// would end it too.
#include "capture/tests/MovieReader.h"
#include "capture/training/tests/TrainingTestSupport.h"
#include "runjobs/tests/JobRunSupport.h"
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

// The job ended with 2 and the one event text of a recording that the session stopped.
void ExpectEndedBySession(const JobRun& run, const wchar_t* kind)
{
    EXPECT_EQ(2u, run.exitCode);
    ASSERT_EQ(1u, run.entries.size());
    EXPECT_EQ(std::wstring(kind) + L"  Recording: The Windows session ended (logoff, shutdown or restart) before "
                                   L"the job's end, so the recording was stopped. Its file keeps what was "
                                   L"recorded until then.",
              run.entries[0]);
}
} // namespace

TEST(JobSessionEndTest, AMovieJobEndedByTheSessionKeepsTheFramesRecorded)
{
    TestFolder folder;
    // Two frames are written once the recording's files have grown twice.
    FolderGrowth growth(folder.Path());
    const JobRun run = RunJobEndedBySession(L"-type VELLUMOR_PRESENTATION -presType 1 -file Movie -path \"" +
                                                folder.Path() +
                                                L"\" -fileType 0 -overwrite 1 -duration 60 -freq 1 -framesRate 5"
                                                L" -escType 2 -size \"0,0,64,48\" -captCursor 0",
                                            [&] { return growth.GrewTwice(); });
    ExpectEndedBySession(run, L"Movie");
    MovieReader movie(folder / L"Movie.avi");
    ASSERT_TRUE(movie.IsOpen());
    EXPECT_GE(movie.FrameCount(), 2);
    EXPECT_EQ(64, movie.Format().biWidth);
    for (LONG frame = 0; frame < movie.FrameCount(); ++frame)
        EXPECT_TRUE(movie.ReadFrame(frame)) << "frame " << frame;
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
                                                if (!RecorderHookTaken())
                                                    return false;
                                                ++moves;
                                                EXPECT_TRUE(SendMoveToSettled({300 + 10 * moves, 300}));
                                                return moves == 5;
                                            });
    ExpectEndedBySession(run, L"Training");
    int recordedMoves = 0;
    for (const EVENTMSG& event : LoadTrainingEvents(folder / L"lesson.vtf"))
        recordedMoves += event.message == WM_MOUSEMOVE;
    EXPECT_GT(recordedMoves, 0);
}
