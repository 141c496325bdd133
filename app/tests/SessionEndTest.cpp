// The end of the session while the main program records a movie: `wineboot --end-session`,
// as a logoff, tells the program's windows and then ends the process. The main window stops
// the recording inside its answer, so that the movie is complete and holds the frames taken.
// This program makes no window of its own: the end of the session would end it too.
#include "app/tests/ProfileFixture.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoScSettings.h"
#include "capture/controller/ActionIds.h"
#include "dialogs/DialogResources.h"
#include "capture/tests/MovieReader.h"
#include "testing/TestFolder.h"
#include "testing/TestSessionEnd.h"

namespace app_test
{
namespace
{
const DWORD kMovieKind = 5;
const DWORD kRecordMode = 1;

class SessionEndTest : public ProfileFixture
{
protected:
    // The movie kind in record mode, recording the desktop into the folder every second for a
    // minute; then the program starts.
    void StartForMovie()
    {
        InfoScSettings screen;
        screen.LoadFromRegistry();
        screen.SetCaptureType(SCT_DESKTOP);
        ASSERT_TRUE(screen.SaveToRegistry(0));
        InfoPresentationRecording movie(L"Movie", folder.Path(), PFT_AVI, true, 60, 1, 5, false);
        ASSERT_TRUE(movie.SaveToRegistry(0));
        const CString common = CString(kProductKey) + L"\\Common";
        for (const auto& value : {std::make_pair(L"CaptType", kMovieKind), std::make_pair(L"PresType", kRecordMode)})
            ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, common, value.first, REG_DWORD,
                                                     &value.second, sizeof value.second));
        ASSERT_NO_FATAL_FAILURE(StartProgram());
    }

    ProductKeyBackup backup;
    TestFolder folder;
};
} // namespace

TEST_F(SessionEndTest, AMovieRecordingEndedByTheSessionKeepsTheFramesRecorded)
{
    ASSERT_NO_FATAL_FAILURE(StartForMovie());
    program.Post(ID_CAPTURE_RECORD);
    // The timed recording asks what to capture; the desktop needs no more.
    ASSERT_TRUE(MainProgram::Answer(program.WaitForBox(L"Use Selection"), IDC_SEL_USE_SELECTION))
        << program.Describe().GetString();
    // Two frames are written once the recording's files have grown twice.
    FolderGrowth growth(folder.Path());
    ASSERT_TRUE(WaitFor([&] { return growth.GrewTwice(); })) << "The recording wrote no frames.";

    TestSessionEnd sessionEnd;
    ASSERT_TRUE(sessionEnd.Started()) << sessionEnd.Error().ToAnsi();
    EXPECT_TRUE(sessionEnd.Wait()) << sessionEnd.Error().ToAnsi();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(program.Process(), 0)) << "The session's end ends the program.";
    program.Exit();

    MovieReader movie(folder / L"Movie.avi");
    ASSERT_TRUE(movie.IsOpen());
    EXPECT_GE(movie.FrameCount(), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), movie.Format().biWidth);
    for (LONG frame = 0; frame < movie.FrameCount(); ++frame)
        EXPECT_TRUE(movie.ReadFrame(frame)) << "frame " << frame;
}
} // namespace app_test
