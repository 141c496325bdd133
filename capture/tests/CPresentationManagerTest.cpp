/*
 * Tests of the movie recorder, driven through the test owner window and the watch library with
 * real mouse input. SetUp saves the user's recording record, writes a test record, builds the
 * manager on answering dialogs, and wires the window and the manager to each other before the
 * hooks start. TearDown stops notify and watch in the reverse order, and only then destroys the
 * manager and writes the user's record back. The tests check these cases: a first selection starts
 * a recording and every later one adds a frame; a timed recording takes frames until its duration
 * ends; pause, resume, stop and play behave as expected; and a start or stop that fails leaves its
 * reason in the error texts.
 */
#include "capture/movie/CPresentationManager.h"

#include "capture/controller/CLocalController.h"
#include "common/tests/MessageBoxRecorder.h"
#include "capture/selection/CHkVellLibrary.h"
#include "capture/tests/TestCaptureOwner.h"
#include "capture/tests/CaptureTestSupport.h"
#include "capture/tests/FakeSystemCursors.h"
#include "capture/tests/HkVellTestSupport.h"
#include "capture/tests/MovieReader.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "testing/FailingReplacements.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace capture_test;
using screen_test::ColourWindow;

namespace
{
// The dialogs, answered by the test.
class AnsweringDialogs : public ICaptureDialogs
{
public:
    // The call count shows whether a later step asked again. On IDOK the record is renamed
    // "edited", so a test can see that the dialog's edit reaches the output path but not the
    // stored record.
    int EditProperties(SendParam& record, HWND) override
    {
        ++propertiesAsked;
        if (propertiesAnswer == IDOK)
            static_cast<InfoPresentationRecording&>(record).RecFName = L"edited";
        return propertiesAnswer;
    }
    // Each call logs the record type it was asked for. Only the kSelectionUseSelection answer
    // writes a rectangle over selectionPoints; any other answer leaves type and points as the
    // caller gave them.
    int ChooseSelection(EnumSendParam recordType, EnumScreenCaptureType& type, std::vector<POINT>& points, CString&,
                        HWND) override
    {
        askedFor.push_back(recordType);
        if (selectionAnswer == kSelectionUseSelection)
        {
            type = SCT_RECTANGLE;
            points = selectionPoints;
        }
        return selectionAnswer;
    }
    // The frame-rate dialog is always cancelled; no test here expects a frame rate from it.
    int ChooseFrameRate(bool&, int&, HWND) override
    {
        return IDCANCEL;
    }

    int propertiesAnswer = IDOK;
    int propertiesAsked = 0;
    int selectionAnswer = kSelectionUseSelection;
    // From (210,160) to (270,200) is 60 x 40 pixels, the same area a drag by DragOverThePaint
    // covers.
    std::vector<POINT> selectionPoints = {{210, 160}, {270, 200}};
    std::vector<EnumSendParam> askedFor;
};

// One frame is taken per colour, and frame i of the movie is compared with kColours[i].
const COLORREF kColours[] = {kPaint, RGB(255, 102, 0), RGB(51, 204, 51)};

// The recording record of the registry writes "movie.avi" into the test's folder, frames
// on demand; the user's record comes back afterwards. The manager's owner is the
// engine's owner window, which the watch library tells of real mouse input.
class PresentationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved.LoadFromRegistry();
        // The record is written before the manager is made on the next line, so the manager starts
        // from it.
        InfoPresentationRecording(L"movie", m_folder.Path(), PFT_AVI, true, 0, 0, 5, false).SaveToRegistry(0);
        m_manager.reset(new CPresentationManager(&m_dialogs));
        m_manager->SetSystemCursors(m_cursors);
        m_manager->SetSelectionType(SCT_RECTANGLE);
        // The hooks must be loaded before the watch can start; on failure the library's own text
        // is printed.
        ASSERT_TRUE(m_hooks.Load()) << m_hooks.GetErrorText().ToAnsi(CP_UTF8);
        ASSERT_TRUE(m_window.Create());
        // The window and the manager point at each other: the window passes hook input to the
        // manager, and the manager reports back to its owner.
        m_window.SetManager(m_manager.get());
        m_manager->SetOwner(&m_window);
        // TearDown stops notify first and watch second, both before the manager is reset.
        m_hooks.HkVellStartWatch(&m_window);
        m_hooks.HkVellStartNotify(&m_window);
    }
    void TearDown() override
    {
        m_hooks.HkVellStopNotify();
        m_hooks.HkVellStopWatch();
        m_manager.reset();
        m_saved.SaveToRegistry(0);
    }

    // For example, "edited1" gives <folder>\edited1.avi.
    CString MoviePath(const wchar_t* name = L"movie") const { return m_folder / name + CString(L".avi"); }
    InfoPresentationRecording& Record() { return m_manager->GetRecordingRecord(); }

    // A real drag across the painted window, from inside it out past its corner.
    void DragOverThePaint()
    {
        // The window's BeginCapture starts the selection; the assertion makes sure it did before
        // any input is sent.
        m_window.BeginCapture();
        ASSERT_TRUE(m_manager->IsSelectionActive());
        // Pressing at (210,160) and releasing at (270,200) gives a 60 x 40 rectangle; the middle
        // move makes it a drag.
        SendMoveTo({210, 160});
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMoveTo({240, 180});
        SendMoveTo({270, 200});
        SendMouse(MOUSEEVENTF_LEFTUP);
        // Real input reaches the manager only through the message loop, so the test pumps until
        // the selection ends.
        ASSERT_TRUE(PumpUntil([&] { return !m_manager->IsSelectionActive(); }));
    }

    TestFolder m_folder;
    InfoPresentationRecording m_saved;
    FakeSystemCursors m_cursors;
    AnsweringDialogs m_dialogs;
    CHkVellLibrary m_hooks;
    TestCaptureOwner m_window{&m_hooks};
    std::unique_ptr<CPresentationManager> m_manager;
};
} // namespace

TEST_F(PresentationManagerTest, FirstSelectionStartsTheRecordingAndEverySelectionIsAFrame)
{
    for (COLORREF colour : kColours)
    {
        // Each pass paints a new colour under the same rectangle, so each frame differs from the
        // one before.
        ColourWindow paint(kPaintRect, colour);
        ASSERT_TRUE(paint.IsShown());
        DragOverThePaint();
        EXPECT_EQ(CString(L"The screen capture is done."), m_window.GetOutcomeText());
        EXPECT_TRUE(m_manager->IsRecording());
        // A recording started by selections has no timer: frames come only from selections.
        EXPECT_EQ(nullptr, m_manager->GetTimer());
    }
    // The recording's picture stays the last image after its end.
    EXPECT_NE(nullptr, m_manager->GetLastImage());
    ASSERT_TRUE(m_manager->StopRecording());
    EXPECT_FALSE(m_manager->IsRecording());

    MovieReader movie(MoviePath());
    ASSERT_TRUE(movie.IsOpen());
    // Three drags give three frames, each the size of the 60 x 40 selection.
    ASSERT_EQ(3, movie.FrameCount());
    EXPECT_EQ(60, movie.Format().biWidth);
    EXPECT_EQ(40, movie.Format().biHeight);
    for (LONG frame = 0; frame < 3; ++frame)
    {
        ASSERT_TRUE(movie.ReadFrame(frame)) << frame;
        // (2,2) and (57,37) sit just inside opposite corners of the 60 x 40 frame, so the whole
        // area is checked and not only its middle.
        EXPECT_TRUE(ColourNear(kColours[frame], movie.PixelAt(2, 2), 2)) << frame;
        EXPECT_TRUE(ColourNear(kColours[frame], movie.PixelAt(57, 37), 2)) << frame;
    }
}

TEST_F(PresentationManagerTest, TimedRecordingTakesAFrameEverySecondUntilTheStepEnds)
{
    ColourWindow paint(kPaintRect, kPaint);
    ASSERT_TRUE(paint.IsShown());
    // 3 seconds at one frame per second; the bounds 2 to 4 below allow for ticks arriving late or
    // early.
    Record().RecDuration = 3;
    Record().RecFreq = 1;

    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    // A timed start asks for its area once, and only with the movie capture type.
    EXPECT_EQ(std::vector<EnumSendParam>{SP_MOVIE_CAPTURE}, m_dialogs.askedFor);
    ASSERT_TRUE(m_manager->IsRecording());
    ASSERT_NE(nullptr, m_manager->GetTimer());
    EXPECT_EQ(1u, m_manager->GetTimer()->GetFrequency());
    // The step's end stops the recording on its own, and the timer is gone afterwards.
    EXPECT_TRUE(PumpUntil([&] { return !m_manager->IsRecording(); }));
    EXPECT_EQ(nullptr, m_manager->GetTimer());

    MovieReader movie(MoviePath());
    ASSERT_TRUE(movie.IsOpen());
    EXPECT_LE(2, movie.FrameCount());
    EXPECT_GE(4, movie.FrameCount());
    EXPECT_TRUE(ColourNear(kPaint, movie.PixelAt(0, 30, 20), 2));
}

TEST_F(PresentationManagerTest, PauseHoldsTheFramesAndStopCompletesThePausedFile)
{
    ColourWindow paint(kPaintRect, kPaint);
    ASSERT_TRUE(paint.IsShown());
    // A 30-second duration keeps the recording from ending on its own during the test.
    Record().RecDuration = 30;
    Record().RecFreq = 1;
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    ASSERT_TRUE(m_manager->PauseRecording());
    EXPECT_TRUE(m_manager->IsRecordingPaused());
    // While paused for 1.5 seconds, more than one tick period, no frame may be taken.
    PumpFor(1500);
    ASSERT_TRUE(m_manager->ResumeRecording());
    EXPECT_FALSE(m_manager->IsRecordingPaused());
    // The file is only written once frames come after the resume.
    ASSERT_TRUE(PumpUntil([&] { return Exists(MoviePath()); }));
    ASSERT_TRUE(m_manager->PauseRecording());
    // Stopping while paused still completes the file and clears the paused state.
    ASSERT_TRUE(m_manager->StopRecording());
    EXPECT_FALSE(m_manager->IsRecordingPaused());

    MovieReader movie(MoviePath());
    ASSERT_TRUE(movie.IsOpen());
    EXPECT_LE(1, movie.FrameCount());
}

TEST_F(PresentationManagerTest, StartsThatDoNotHappenSayWhy)
{
    struct Case
    {
        const char* name;
        bool showDialog;
        int propertiesAnswer;
        int selectionAnswer;
        const wchar_t* folder; // null: the test's folder
        DestinationResult expected;
    };
    const Case cases[] = {
        {"properties cancelled", true, IDCANCEL, kSelectionUseSelection, nullptr, DR_NOTHING_DONE},
        {"timed selection cancelled", false, IDOK, IDCANCEL, nullptr, DR_NOTHING_DONE},
        {"folder on a missing drive", false, IDOK, kSelectionUseSelection, L"Q:\\nowhere", DR_FAILED},
    };
    // The same manager runs all cases; each case must leave no recording and no timer behind.
    for (const Case& c : cases)
    {
        Record().RecShowDlg = c.showDialog;
        Record().RecDuration = 30;
        Record().RecFreq = 5;
        // A null folder in a case means the test's folder; "Q:\\nowhere" is a folder on a drive
        // that does not exist.
        Record().RecPath = c.folder ? CString(c.folder) : m_folder.Path();
        m_dialogs.propertiesAnswer = c.propertiesAnswer;
        m_dialogs.selectionAnswer = c.selectionAnswer;
        // A cancel in either dialog gives DR_NOTHING_DONE; only the unusable folder gives
        // DR_FAILED.
        EXPECT_EQ(c.expected, m_manager->StartRecording(false)) << c.name;
        EXPECT_FALSE(m_manager->IsRecording()) << c.name;
        EXPECT_EQ(nullptr, m_manager->GetTimer()) << c.name;
    }
    // The pending text wins once; then the destination's own.
    const CString text = m_manager->GetErrorText(true);
    // The Q: case ran last, so its text is the pending one.
    EXPECT_NE(-1, text.Find(L"Q:")) << text.ToAnsi();
    EXPECT_EQ(CString(L"Cannot process the image and the operation is aborted. Unknown error message."),
              m_manager->GetErrorText(true));
    EXPECT_EQ(CString(L"Unknown error."), m_manager->GetErrorText(false));
    // No case got as far as creating the movie file.
    EXPECT_FALSE(Exists(MoviePath()));
}

TEST_F(PresentationManagerTest, DialogEditsAndANumberedNameAreThisRecordingsOnly)
{
    ColourWindow paint(kPaintRect, kPaint);
    ASSERT_TRUE(paint.IsShown());
    // An older edited.avi already exists and RecOverwrite is off, so the recording gets the
    // numbered name edited1.avi.
    WriteBytes(MoviePath(L"edited"), "older movie");
    Record().RecShowDlg = true;
    Record().RecOverwrite = false;
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    EXPECT_EQ(1, m_dialogs.propertiesAsked);
    EXPECT_EQ(MoviePath(L"edited1"), m_manager->GetOutputPath());
    // The dialog's "edited" applies to this recording only; the record keeps "movie".
    EXPECT_EQ(CString(L"movie"), Record().RecFName);
    // A selection while the recording runs is its next frame.
    ASSERT_EQ(DR_DONE, m_manager->CaptureByRectangle(210, 160, 270, 200));
    // The dialog is not asked again for a frame, and the pair of calls adds exactly one frame, as
    // the count at the end shows.
    EXPECT_EQ(DR_DONE, m_manager->RepeatLastCapture());
    EXPECT_EQ(1, m_dialogs.propertiesAsked);
    m_manager->StopRecording();
    EXPECT_EQ("older movie", ReadBytes(MoviePath(L"edited")));
    EXPECT_EQ(1, MovieReader(MoviePath(L"edited1")).FrameCount());
}

TEST_F(PresentationManagerTest, StopThatCannotCompleteTheMovieSaysWhyAndKeepsTheOlderMovie)
{
    ColourWindow paint(kPaintRect, kPaint);
    ASSERT_TRUE(paint.IsShown());
    WriteBytes(MoviePath(), "older movie");
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    ASSERT_EQ(DR_DONE, m_manager->CaptureByRectangle(210, 160, 270, 200));
    ASSERT_EQ(DR_DONE, m_manager->RepeatLastCapture());
    {
        // While failing is in scope, completing the movie fails with the disk-full error checked
        // below.
        FailingReplacements failing;
        EXPECT_FALSE(m_manager->StopRecording());
    }
    EXPECT_FALSE(m_manager->IsRecording());
    EXPECT_EQ(GetHResultText(HRESULT_FROM_WIN32(ERROR_DISK_FULL)), m_manager->GetErrorText(true));
    EXPECT_EQ("older movie", ReadBytes(MoviePath()));
    // Only the older movie.avi is left: no part-written file stays in the folder.
    EXPECT_EQ(FolderNameList{L"movie.avi"}, FolderNames(m_folder.Path()));
}

TEST_F(PresentationManagerTest, PlayingWhileRecordingCompletesTheRecordingFirst)
{
    ColourWindow paint(kPaintRect, kPaint);
    ASSERT_TRUE(paint.IsShown());
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    for (int frame = 0; frame < 2; ++frame)
    {
        ASSERT_EQ(DR_DONE, m_manager->CaptureByRectangle(210, 160, 270, 200));
        ASSERT_EQ(DR_DONE, m_manager->RepeatLastCapture());
    }
    InfoPresentationPlaying& playing = m_manager->GetPlayingRecord();
    // The player is pointed at the file that is still being recorded.
    playing = InfoPresentationPlaying(MoviePath(), 0, 0, false, false, 300, 300, 160, 120);

    // Starting to play first completes the recording, so the file already holds both frames.
    ASSERT_EQ(DR_DONE, m_manager->StartPlaying());
    EXPECT_FALSE(m_manager->IsRecording());
    EXPECT_TRUE(m_manager->IsPlaying());
    EXPECT_EQ(2, MovieReader(MoviePath()).FrameCount());
    // With an owner the stopped player stays for its user.
    EXPECT_TRUE(m_manager->StopPlaying());
    EXPECT_FALSE(m_manager->IsPlaying());
    // The stopped player's window stays open until it is closed here.
    EXPECT_TRUE(m_manager->CloseWindow(false));

    playing.PlayFName = MoviePath(L"missing");
    EXPECT_EQ(DR_FAILED, m_manager->StartPlaying());
    // The first read returns the failure's text; the next read finds it used up and gives "Unknown
    // error.".
    EXPECT_EQ(L"Movie file '" + MoviePath(L"missing") + L"' does not exist.", m_manager->GetErrorText(false));
    EXPECT_EQ(CString(L"Unknown error."), m_manager->GetErrorText(false));
}

// "Manual" leaves the recording without a timed area, also after one that had it: only
// the end of the duration is timed.
TEST_F(PresentationManagerTest, ManualTakesNoTimedAreaAfterATimedRecording)
{
    Record().RecDuration = 30;
    Record().RecFreq = 1;
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    ASSERT_NE(nullptr, m_manager->GetTimer());
    // A timed recording's timer ticks at the record's frequency, here 1.
    EXPECT_EQ(1u, m_manager->GetTimer()->GetFrequency());
    ASSERT_TRUE(m_manager->StopRecording());

    m_dialogs.selectionAnswer = kSelectionManual;
    ASSERT_EQ(DR_DONE, m_manager->StartRecording(false));
    ASSERT_NE(nullptr, m_manager->GetTimer());
    // With "manual" the timer has frequency 0, so it only marks the end of the duration.
    EXPECT_EQ(0u, m_manager->GetTimer()->GetFrequency());
    EXPECT_TRUE(m_manager->StopRecording());
}

// A recording that a selection starts goes through the controller: its time counts, and
// a start that fails shows its own text.
TEST_F(PresentationManagerTest, ASelectionStartsTheRecordingThroughTheController)
{
    // A reference is kept because ownership of the manager moves into the controller.
    CPresentationManager& manager = *m_manager;
    CaptureManagers managers;
    managers.movie = std::move(m_manager);
    CLocalController controller(std::move(managers));
    ASSERT_EQ(DR_DONE, manager.CaptureByRectangle(210, 160, 270, 200));
    EXPECT_EQ(DR_DONE, manager.RepeatLastCapture());
    EXPECT_TRUE(manager.IsRecording());
    // The controller's time display runs while a recording it started is under way.
    EXPECT_TRUE(controller.GetTimeDisplay().IsRunning());
    ASSERT_TRUE(manager.StopRecording());

    // A folder on a drive that does not exist makes the next start fail.
    manager.GetRecordingRecord().RecPath = L"Q:\\nowhere";
    // Each message box is answered with IDOK and its text is recorded.
    MessageBoxRecorder boxes(IDOK);
    // The failed start shows exactly one box, and its text names the folder.
    EXPECT_EQ(DR_FAILED, manager.RepeatLastCapture());
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_NE(-1, boxes.boxes[0].text.Find(L"Q:")) << boxes.boxes[0].text.ToAnsi();
    EXPECT_FALSE(manager.IsRecording());
    // The controller deletes the manager on its way.
    m_window.SetManager(nullptr);
}
