#pragma once
// Test support for the jobs that something outside them stops while they record (the end of
// the session, their console): the job's report of it, and a movie job whose movie must stay
// whole.
#include "capture/tests/MovieReader.h"
#include "runjobs/tests/JobRunSupport.h"
#include "testing/TestFolder.h"

#include <gtest/gtest.h>

namespace job_test
{
// The job ended with 2 and the one event text of a recording of the kind ("Movie") that the
// cause stopped.
inline void ExpectInterrupted(const JobRun& run, const wchar_t* kind, const std::wstring& cause)
{
    EXPECT_EQ(2u, run.exitCode);
    ASSERT_EQ(1u, run.entries.size());
    EXPECT_EQ(std::wstring(kind) + L"  Recording: " + cause +
                  L" before the job's end, so the recording was stopped. Its file keeps what was recorded until then.",
              run.entries[0]);
}

// A 64 x 48 movie of the display's corner, a frame a second for 60 seconds, into folder's
// "Movie.avi".
inline CString MovieJob(const TestFolder& folder)
{
    CString arguments;
    arguments.Format(L"-type VELLUMOR_PRESENTATION -presType 1 -file Movie -path \"%s\" -fileType 0 -overwrite 1"
                     L" -duration 60 -freq 1 -framesRate 5 -escType 2 -size \"0,0,64,48\" -captCursor 0",
                     folder.Path().GetString());
    return arguments;
}

// The movie of MovieJob holds the frames written, at least two, each readable.
inline void ExpectWholeMovie(const TestFolder& folder)
{
    MovieReader movie(folder / L"Movie.avi");
    ASSERT_TRUE(movie.IsOpen());
    EXPECT_GE(movie.FrameCount(), 2);
    EXPECT_EQ(64, movie.Format().biWidth);
    for (LONG frame = 0; frame < movie.FrameCount(); ++frame)
        EXPECT_TRUE(movie.ReadFrame(frame)) << "frame " << frame;
}
} // namespace job_test
