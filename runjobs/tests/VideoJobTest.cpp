// Video and movie jobs of the job runner: a playing runs the real player without an
// owner and ends the job when its repeats have played or its duration has passed.
#include "capture/video/tests/AviReadBack.h"
#include "capture/video/tests/TestMovie.h"
#include "capture/video/tests/VideoTestSupport.h"
#include "runjobs/tests/JobRunSupport.h"
#include "framework/Handles.h"
#include "standins/audio/TestAudioIds.h"
#include "standins/camera/CTestCameraDevices.h"
#include "testing/FailingReplacements.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"

#include <gtest/gtest.h>

using namespace job_test;

namespace
{
// A movie of one second.
const int kMovieFrames = 25;
const unsigned kMovieRate = 25;

// The kinds of job that play: the start of their job line and of their failures.
struct PlayingKind
{
    const wchar_t* line;
    const wchar_t* failure;
};
const PlayingKind kPlayingKinds[] = {{L"-type VELLUMOR_VIDEO -videoType 0", L"Video  Playing: "},
                                     {L"-type VELLUMOR_PRESENTATION -presType 0", L"Movie  Playing: "}};

// A recording of seconds from the test camera into folder\take.avi, without sound, hidden
// unless a preview is wanted.
CString RecordingJob(const CString& folder, int seconds, bool preview = false)
{
    CString line;
    line.Format(L"-type VELLUMOR_VIDEO -videoType 1 -file take -path \"%s\" -fileType 0 -overwrite 1 -duration %d "
                L"-videoDevice \"Test Camera\" -framesRate 25 -preview %d -left 0 -top 0 -width 320 -height 240 "
                L"-audio 0 -audioDevice \"Test Audio Device\" -audioFormat 0,88200,2,1,44100,16,1 -audioPinName Microphone",
                folder.GetString(), seconds, preview ? 1 : 0);
    return line;
}

// A recording job of each kind into folder\take.<extension> for a second, replacing an
// older file of that name: its line, extension and the start of its failures.
struct RecordingKind
{
    CString line;
    const wchar_t* extension;
    const wchar_t* failure;
};
std::vector<RecordingKind> RecordingKinds(const CString& folder)
{
    const CString audio = L"-type VELLUMOR_AUDIO -audioType 1 -file take -path \"" + folder +
                          L"\" -fileType 0 -overwrite 1 -device \"" + kTestAudioDeviceName +
                          L"\" -format 0,44100,2,1,22050,16,1 -pinName Microphone -duration 1";
    const CString movie = L"-type VELLUMOR_PRESENTATION -presType 1 -file take -path \"" + folder +
                          L"\" -fileType 0 -overwrite 1 -duration 2 -freq 1 -framesRate 5 -escType 2"
                          L" -size \"0,0,60,40\" -captCursor 0";
    return {{audio, L".wav", L"Audio  Recording: "},
            {movie, L".avi", L"Movie  Recording: "},
            {RecordingJob(folder, 1), L".avi", L"Video  Recording: "}};
}

CString PlayingJob(const PlayingKind& kind, const CString& file, int repeat, int duration)
{
    CString line;
    line.Format(L"%s -file \"%s\" -repeat %d -duration %d -left 0 -top 0 -width 0 -height 0 -audio 1", kind.line,
                file.GetString(), repeat, duration);
    return line;
}
} // namespace

class VideoJobTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(video_test::WriteTestMovie(m_movie, 160, 120, kMovieFrames, kMovieRate)); }

    // Runs the job; the milliseconds from the player's first playing to the job's end.
    JobRun RunTimed(const CString& arguments, ULONGLONG& playedMs)
    {
        ULONGLONG started = 0;
        JobRun run = RunJob(arguments, [&] {
            if (!started && FindWindowW(nullptr, L"Vellumor Video Player - clip.avi (Rate: 1.00)"))
                started = GetTickCount64();
        });
        playedMs = started ? GetTickCount64() - started : 0;
        return run;
    }

    TestFolder m_folder;
    const CString m_movie = m_folder / L"clip.avi";
};

TEST_F(VideoJobTest, PlayingEndsAfterItsRepeatsOrItsDuration)
{
    struct Case
    {
        int repeat;
        int duration;
        // The milliseconds from the first playing to the job's end.
        ULONGLONG atLeast;
        ULONGLONG below;
    };
    const Case cases[] = {
        // Two plays of one second each; one play would end after about one.
        {1, 0, 1800, 15000},
        // Stopped after two seconds; ten plays would take ten.
        {9, 2, 1500, 9500},
    };
    for (const PlayingKind& kind : kPlayingKinds)
        for (const Case& c : cases)
        {
            ULONGLONG playedMs = 0;
            JobRun run = RunTimed(PlayingJob(kind, m_movie, c.repeat, c.duration), playedMs);

            EXPECT_EQ(0u, run.exitCode) << kind.line << " " << c.repeat;
            EXPECT_TRUE(run.entries.empty()) << run.entries.front();
            EXPECT_GE(playedMs, c.atLeast) << kind.line << " " << c.repeat;
            EXPECT_LT(playedMs, c.below) << kind.line << " " << c.repeat;
        }
}

TEST_F(VideoJobTest, FailingVideoJobsExitWithTwoAndTheirReasonWithoutABox)
{
    const CString notAMovie = m_folder / L"notes.avi";
    WriteBytes(notAMovie, "words, no frames");
    const std::wstring kNoMovie = L"Failure creating the video interfaces. Error: ";
    struct Case
    {
        CString arguments;
        std::wstring entryStart;
    };
    const Case cases[] = {
        // A box nobody answers would hold the job until the test gives up on it.
        {PlayingJob(kPlayingKinds[0], notAMovie, 1, 0), kPlayingKinds[0].failure + kNoMovie},
        {PlayingJob(kPlayingKinds[1], notAMovie, 1, 0), kPlayingKinds[1].failure + kNoMovie},
    };
    for (const Case& c : cases)
    {
        JobRun run = RunJob(c.arguments);
        EXPECT_EQ(2u, run.exitCode) << c.arguments;
        ASSERT_EQ(1u, run.entries.size()) << c.arguments;
        EXPECT_EQ(0u, run.entries[0].find(c.entryStart)) << run.entries[0];
    }
}

TEST_F(VideoJobTest, RecordingJobRecordsTheCameraUnseen)
{
    bool windowSeen = false;
    JobRun run = RunJob(RecordingJob(m_folder.Path(), 3), [&] {
        HWND recorder = FindWindowW(nullptr, L"Vellumor Video Recorder - take.avi");
        windowSeen = windowSeen || (recorder && IsWindowVisible(recorder));
    });
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.entries.empty()) << run.entries.front();
    EXPECT_FALSE(windowSeen);
    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    // Three seconds at 25 frames a second, from the start to the stop of the job's timer.
    ASSERT_GE(back.frameNumbers.size(), 60u);
    EXPECT_LE(back.frameNumbers.size(), 85u);
    EXPECT_NEAR(25.0, back.framesPerSecond, 0.01);
    for (size_t i = 1; i < back.frameNumbers.size(); ++i)
        ASSERT_GT(back.frameNumbers[i], back.frameNumbers[i - 1]) << i;
}

// The preview shows inside the recorder only, its renderer never as a window of its own.
TEST_F(VideoJobTest, RecordingJobWithPreviewShowsItsVideoOnlyInTheRecorder)
{
    bool recorderSeen = false;
    size_t renderersOutside = 0;
    JobRun run = RunJob(RecordingJob(m_folder.Path(), 3, true), [&] {
        HWND recorder = FindWindowW(nullptr, L"Vellumor Video Recorder - take.avi");
        recorderSeen = recorderSeen || (recorder && IsWindowVisible(recorder));
        renderersOutside += video_test::VisibleTopLevelRenderers().size();
    });
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_TRUE(run.entries.empty()) << run.entries.front();
    EXPECT_TRUE(recorderSeen);
    EXPECT_EQ(0u, renderersOutside);
    EXPECT_FALSE(ReadAviBack(m_folder / L"take.avi").frameNumbers.empty());
}

TEST_F(VideoJobTest, RecordingJobWithoutACameraFailsWithoutABox)
{
    const CComApartment apartment;
    {
        CTestCameraDevices devices;
        ASSERT_HRESULT_SUCCEEDED(devices.ListCameras({}));
        JobRun run = RunJob(RecordingJob(m_folder.Path(), 3));
        EXPECT_EQ(2u, run.exitCode);
        ASSERT_EQ(1u, run.entries.size());
        EXPECT_EQ(0u, run.entries[0].find(L"Video  Recording: Cannot create the video capture filter. Error: "))
            << run.entries[0];
    }
}

// An older file of the recording's name that another program holds without sharing: the
// recording cannot take its place and is kept under the free name; every kind's job then
// fails, its text naming the file kept, and the older file stays as it was.
TEST_F(VideoJobTest, RecordingThatCannotTakeTheOlderFilesPlaceFailsTheJobNamingTheKeptFile)
{
    for (const RecordingKind& kind : RecordingKinds(m_folder.Path()))
    {
        SCOPED_TRACE(kind.failure);
        const CString older = m_folder / (CString(L"take") + kind.extension);
        const CString kept = m_folder / (CString(L"take1") + kind.extension);
        WriteBytes(older, "older recording");
        JobRun run;
        {
            CKernelHandle holder(
                CreateFileW(older, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(holder.IsValid());
            run = RunJob(kind.line);
        }
        EXPECT_EQ(2u, run.exitCode);
        ASSERT_EQ(1u, run.entries.size());
        EXPECT_NE(std::wstring::npos, run.entries[0].find(kind.failure)) << run.entries[0];
        EXPECT_NE(std::wstring::npos, run.entries[0].find(L"The new file is kept as '" + std::wstring(kept) + L"'"))
            << run.entries[0];
        EXPECT_EQ("older recording", ReadBytes(older));
        EXPECT_GT(ReadBytes(kept).size(), 0u);
        EXPECT_TRUE(DeleteFileW(older));
        EXPECT_TRUE(DeleteFileW(kept));
    }
}

// A folder has the recording's name: every kind's job fails at its start with a text that
// names the file, and records nothing.
TEST_F(VideoJobTest, RecordingWhoseNameAFolderHasFailsAtItsStartNamingTheFile)
{
    for (const RecordingKind& kind : RecordingKinds(m_folder.Path()))
    {
        SCOPED_TRACE(kind.failure);
        const CString taken = m_folder / (CString(L"take") + kind.extension);
        ASSERT_TRUE(CreateDirectoryW(taken, nullptr));
        JobRun run = RunJob(kind.line);
        EXPECT_EQ(2u, run.exitCode);
        ASSERT_EQ(1u, run.entries.size());
        EXPECT_EQ(std::wstring(kind.failure) + L"The file '" + std::wstring(taken) +
                      L"' cannot be written: a folder has that name.",
                  run.entries[0].substr(run.entries[0].find(kind.failure)));
        EXPECT_TRUE(RemoveDirectoryW(taken)) << "something was written into the folder";
        EXPECT_EQ(FolderNameList{L"clip.avi"}, FolderNames(m_folder.Path()));
    }
}
