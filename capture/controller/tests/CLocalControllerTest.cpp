/*
 * Drives CLocalController through ControllerFixture's fake media managers, screen manager, owner
 * and host. The cases check how the common registry values are read, corrected and written, and
 * how Record, Play, PauseResume, Stop, StopAll, StopRecordings, ReplaceSettings and OnPlayerClosed
 * act on the current type's manager or on all of them. Each case sets the fakes' recorder and
 * player SideState fields directly, so the controller sees a state without starting anything; the
 * fakes' starts counters then show that a stop never begins anything. MessageBoxRecorder collects
 * each box's text, owner and type, so failures are checked without a user.
 */
#include "capture/controller/CLocalController.h"

#include "Info/CaptureKindTable.h"
#include "capture/controller/tests/ControllerFixture.h"
#include "capture/controller/tests/HostWindow.h"
#include "vocabulary/tests/IcqClientTestSupport.h"
#include "common/tests/MessageBoxRecorder.h"
#include "testing/TestPump.h"

using namespace controller_test;

namespace
{
// Writes one REG_DWORD under CGlobalOptions::kKey in HKEY_CURRENT_USER. Because ASSERT_EQ in a
// void helper only returns from the helper, a failed write lets the case go on with that value
// missing.
void WriteCommon(const wchar_t* name, DWORD value)
{
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetKeyValueW(HKEY_CURRENT_USER, CGlobalOptions::kKey, name, REG_DWORD, &value, sizeof value));
}

// Adds nothing to ControllerFixture; it only names the group of cases.
class LocalControllerTest : public ControllerFixture
{
};
} // namespace

TEST_F(LocalControllerTest, CommonValuesAreReadAndCorrected)
{
    // One stored state of the key: the values written, then the capture type, the audio choice and
    // the hot-key count expected after reading.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const wchar_t*, DWORD>> stored;
        int type;
        bool audioRecords;
        int hotKeys;
    };
    // Each row writes only its listed values. CaptType 9 and 0 both come back as CT_SCREEN, 6 is
    // kept as CT_NONE and 5 gives CT_MOVIE. AudioType 7 makes audio record. CBTHotKeys 5 and
    // 0xFFFFFFFF both come back as 1, while 2 is kept.
    const Case cases[] = {
        {"no key", {}, CT_SCREEN, false, 0},
        {"type 9", {{L"CaptType", 9}}, CT_SCREEN, false, 0},
        {"type 0", {{L"CaptType", 0}}, CT_SCREEN, false, 0},
        {"type 6 kept", {{L"CaptType", 6}}, CT_NONE, false, 0},
        {"movie, audio records", {{L"CaptType", 5}, {L"AudioType", 7}}, CT_MOVIE, true, 0},
        {"hot keys 5", {{L"CBTHotKeys", 5}}, CT_SCREEN, false, 1},
        {"hot keys -1", {{L"CBTHotKeys", 0xFFFFFFFF}}, CT_SCREEN, false, 1},
        {"hot keys 2", {{L"CBTHotKeys", 2}}, CT_SCREEN, false, 2},
    };
    for (const Case& c : cases)
    {
        // The whole key is removed before each row, so a value written for an earlier row cannot
        // be read in the next. Only then do the rows without a value see the defaults.
        RegDeleteTreeW(HKEY_CURRENT_USER, CGlobalOptions::kKey);
        for (const auto& value : c.stored)
            WriteCommon(value.first, value.second);
        // A new controller per row, built after the writes, so it reads this row's values.
        CLocalController& controller = MakeController();
        EXPECT_EQ(c.type, controller.GetCaptureType()) << c.name;
        EXPECT_EQ(c.audioRecords, controller.IsRecActive(CT_AUDIO)) << c.name;
        // No row stores a choice for training, video or movie, so none of them records. Screen
        // capture records in every row.
        EXPECT_FALSE(controller.IsRecActive(CT_TRAINING) || controller.IsRecActive(CT_VIDEO) ||
                     controller.IsRecActive(CT_MOVIE))
            << c.name;
        EXPECT_TRUE(controller.IsRecActive(CT_SCREEN)) << c.name;
        EXPECT_EQ(c.hotKeys, controller.GetCBTHotKeys()) << c.name;
    }
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, CGlobalOptions::kKey, 0, KEY_READ, &key))
        << "The first read creates the key.";
    RegCloseKey(key);
}

TEST_F(LocalControllerTest, ChoicesAreWrittenAtOnceAndTheManagersLoadTheirRecords)
{
    // Building the controller loads each manager's records once. It also makes the controller the
    // step target of audio, video and movie.
    CLocalController& controller = MakeController();
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1}),
              std::vector<int>({training->loads, audio->loads, video->loads, movie->loads}));
    for (FakeMedia* media : {audio, video, movie})
        EXPECT_EQ(static_cast<ICaptureStepTarget*>(&controller), media->stepTarget);
    // The movie fake keeps its selection settings as four ints: the rectangle selection type, the
    // screen's hold time, and the two flags as 1 or 0.
    EXPECT_EQ(std::vector<int>({SCT_RECTANGLE, Screen().GetHoldTime(), Screen().GetShowSize() ? 1 : 0,
                                Screen().GetCaptureCursor() ? 1 : 0}),
              movie->selection);

    controller.SetCaptureType(CT_MOVIE);
    controller.SetRecActive(CT_AUDIO, true);
    controller.SetRecActive(CT_TRAINING, true);
    controller.SetRecActive(CT_SCREEN, false); // screen capture always records
    EXPECT_TRUE(controller.IsRecActive(CT_SCREEN));
    controller.SetCBTHotKeys(2);
    // The values are read straight from the registry, so each setter must have stored its value at
    // once: CT_MOVIE as 5, and the audio and training choices as 1.
    EXPECT_EQ(5u, ReadCommon(L"CaptType"));
    EXPECT_EQ(1u, ReadCommon(L"AudioType"));
    EXPECT_EQ(1u, ReadCommon(L"CBTType"));
    EXPECT_EQ(2u, ReadCommon(L"CBTHotKeys"));
    // The single true entry comes from the one SetRecActive call made on training.
    EXPECT_EQ(std::vector<bool>({true}), training->recordFlags) << "The hook library hears the training choice.";

    // A second controller reads the stored choices back. This shows they reached the registry
    // rather than staying in the first controller.
    CLocalController& reloaded = MakeController();
    EXPECT_EQ(CT_MOVIE, reloaded.GetCaptureType());
    EXPECT_TRUE(reloaded.IsRecActive(CT_AUDIO));
    EXPECT_TRUE(reloaded.IsRecActive(CT_TRAINING));
    EXPECT_FALSE(reloaded.IsRecActive(CT_VIDEO));
    EXPECT_EQ(2, reloaded.GetCBTHotKeys());
}

// Stop ends what the current type runs, the recorder before the player, and starts
// nothing, whatever runs in other kinds.
TEST_F(LocalControllerTest, StopEndsOnlyWhatTheCurrentTypeRuns)
{
    // The current type's recorder and player states before Stop, and the states expected after it.
    struct Case
    {
        SideState recorder;
        SideState player;
        SideState recorderAfter;
        SideState playerAfter;
    };
    // A running or paused side is ended when it is the only one active. In the last row both sides
    // run: Stop ends only the recorder and leaves the player running.
    const Case cases[] = {
        {kIdle, kIdle, kIdle, kIdle},           {kRunning, kIdle, kIdle, kIdle},
        {kPaused, kIdle, kIdle, kIdle},         {kIdle, kRunning, kIdle, kIdle},
        {kIdle, kPaused, kIdle, kIdle},         {kRunning, kRunning, kIdle, kRunning},
    };
    // Walks CT_AUDIO through CT_MOVIE by increment, so it relies on those values being
    // consecutive; Media(type) gives each type's fake.
    for (int type = CT_AUDIO; type <= CT_MOVIE; ++type)
    {
        for (const Case& c : cases)
        {
            CLocalController& controller = MakeController();
            controller.SetCaptureType(type);
            FakeMedia& media = *Media(type);
            media.recorder = c.recorder;
            media.player = c.player;
            // Another kind records meanwhile: it is not the current type's.
            FakeMedia& other = *Media(type == CT_MOVIE ? CT_AUDIO : CT_MOVIE);
            other.recorder = kRunning;
            training->recorder = kRunning;
            controller.Stop();
            // The case name carries the type and the two starting states as numbers, so a failing
            // row can be found.
            const std::string name = "type " + std::to_string(type) + ", states " + std::to_string(c.recorder) + "/" +
                                     std::to_string(c.player);
            EXPECT_EQ(c.recorderAfter, media.recorder) << name;
            EXPECT_EQ(c.playerAfter, media.player) << name;
            EXPECT_EQ(kRunning, other.recorder) << name;
            EXPECT_EQ(kRunning, training->recorder) << name;
            // The sum covers all three fakes, so a start made by any of them during Stop fails the
            // row.
            EXPECT_EQ(0, media.starts + other.starts + training->starts) << name;
        }
    }

    // Training is checked on its own. Idle, recording, paused recording and playing must all end
    // idle, while audio's running recorder is left alone.
    const SideState trainingStates[][2] = {{kIdle, kIdle}, {kRunning, kIdle}, {kPaused, kIdle}, {kIdle, kRunning}};
    for (const auto& states : trainingStates)
    {
        CLocalController& controller = MakeController();
        controller.SetCaptureType(CT_TRAINING);
        training->recorder = states[0];
        training->player = states[1];
        audio->recorder = kRunning;
        controller.Stop();
        EXPECT_EQ(kIdle, training->recorder);
        EXPECT_EQ(kIdle, training->player);
        EXPECT_EQ(0, training->starts + audio->starts);
        EXPECT_EQ(kRunning, audio->recorder);
    }
}

TEST_F(LocalControllerTest, StopEndsATimedScreenCaptureAndNeverBeginsOne)
{
    // A file timing of 60 makes Record start a timed screen capture.
    SetFileTiming(60);
    CLocalController& controller = MakeController();
    // The current type is the default screen type. Stop with nothing capturing must neither begin
    // a capture nor reach movie's running recorder.
    movie->recorder = kRunning;
    controller.Stop();
    EXPECT_FALSE(Screen().IsCapturing());
    EXPECT_EQ(0, owner.beginCaptures);
    EXPECT_EQ(kRunning, movie->recorder);

    // The first pass stops a running capture, the second a paused one. Both must end the capture
    // and stop the time display without an owner capture.
    for (bool pause : {false, true})
    {
        controller.Record();
        ASSERT_TRUE(Screen().IsCapturing());
        EXPECT_TRUE(controller.GetTimeDisplay().IsRunning());
        if (pause)
        {
            controller.PauseResume();
            ASSERT_TRUE(Screen().IsCapturePaused());
            EXPECT_TRUE(controller.IsPaused());
        }
        controller.Stop();
        EXPECT_FALSE(Screen().IsCapturing()) << "paused " << pause;
        EXPECT_FALSE(controller.GetTimeDisplay().IsRunning()) << "paused " << pause;
        EXPECT_EQ(0, owner.beginCaptures);
    }
}

TEST_F(LocalControllerTest, EndOfATimedStepStopsThroughTheController)
{
    SetFileTiming(1); // the step ends after 2 s
    CLocalController& controller = MakeController();
    controller.Record();
    ASSERT_TRUE(Screen().IsCapturing());
    // The pages are cleared after the capture starts, so only the entries made by the timed end
    // are compared. PumpUntil keeps messages flowing until the step ends the capture.
    host.pages.clear();
    EXPECT_TRUE(PumpUntil([&] { return !Screen().IsCapturing(); }));
    EXPECT_FALSE(controller.GetTimeDisplay().IsRunning());
    // Exactly one entry, 0, must be recorded.
    EXPECT_EQ(std::vector<int>({0}), host.pages) << "The Time/Action page is reset by the controller's stop.";
}

TEST_F(LocalControllerTest, CommandsFollowTheRecordPlayPairAndTheDisplay)
{
    CLocalController& controller = MakeController();
    controller.SetCaptureType(CT_AUDIO);
    // The total set before Play is what the time display shows once playing starts.
    controller.SetTotalToPlay(90);
    controller.Play();
    EXPECT_EQ(kRunning, audio->player);
    EXPECT_EQ(90, controller.GetTimeDisplay().GetTotal());
    controller.PauseResume();
    EXPECT_EQ(kPaused, audio->player);
    controller.PauseResume();
    EXPECT_EQ(kRunning, audio->player);
    // A second Play while the player runs stops it.
    controller.Play();
    EXPECT_EQ(kIdle, audio->player);
    EXPECT_FALSE(controller.GetTimeDisplay().IsRunning());
    // One page entry for each of the four commands, in the order they ran.
    EXPECT_EQ(std::vector<int>({-CT_AUDIO, 0, -CT_AUDIO, 0}), host.pages);

    // failStarts makes the fake's start fail. The fake's error text must appear in one box, and
    // the time display must not start.
    audio->failStarts = true;
    MessageBoxRecorder boxes(IDOK);
    controller.Record();
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ(CString(L"The fake manager failed."), boxes.boxes[0].text);
    EXPECT_FALSE(controller.GetTimeDisplay().IsRunning());

    // A screen capture without a duration is an interactive selection: no time counts.
    controller.SetCaptureType(CT_SCREEN);
    // No file timing is set in this case, so Record begins an owner capture instead of a timed
    // one.
    controller.Record();
    EXPECT_EQ(1, owner.beginCaptures);
    EXPECT_FALSE(controller.GetTimeDisplay().IsRunning());
    controller.PauseResume(); // nothing captures: nothing to pause
    EXPECT_FALSE(Screen().IsCapturePaused());
}

// A stop that fails (a recording whose file could not take its place) is shown in a box
// and stays in the main window's output, for each kind of media.
TEST_F(LocalControllerTest, AFailedStopIsShownAndWrittenToTheOutput)
{
    // The controller writes failure texts into this window's outputLines.
    HostWindow mainWindow;
    CLocalController& controller = MakeController();
    for (int type : {CT_AUDIO, CT_VIDEO, CT_MOVIE})
    {
        SCOPED_TRACE(type);
        controller.SetCaptureType(type);
        FakeMedia& media = *Media(type);
        // A running recorder makes Record act as a stop. failStops makes that stop fail, so the
        // text must appear once in a box and once in the output.
        media.recorder = kRunning;
        media.failStops = true;
        mainWindow.outputLines.clear();
        MessageBoxRecorder boxes(IDOK);
        controller.Record();
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ(CString(L"The fake manager failed."), boxes.boxes[0].text);
        EXPECT_EQ(std::vector<CString>({L"The fake manager failed."}), mainWindow.outputLines);
        // Cleared after each kind, so the next kind starts with an idle recorder and a stop that
        // succeeds.
        media.failStops = false;
        media.recorder = kIdle;
    }
}

// A failure is told in a box of the main window while it shows; while it is hidden in the
// tray the box has no owner, so that it gets a taskbar button, and comes to the front.
TEST_F(LocalControllerTest, ABoxWhileTheMainWindowIsHiddenComesToTheFront)
{
    HostWindow mainWindow;
    CLocalController& controller = MakeController();
    controller.SetCaptureType(CT_AUDIO);
    audio->failStarts = true;
    MessageBoxRecorder boxes(IDOK);
    // The first failure happens with the window shown, the second after SW_HIDE. The two boxes are
    // compared below.
    controller.Record();
    ShowWindow(mainWindow.GetSafeHwnd(), SW_HIDE);
    controller.Record();
    ASSERT_EQ(2u, boxes.boxes.size());
    EXPECT_EQ(mainWindow.GetSafeHwnd(), boxes.boxes[0].shown.owner);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.boxes[0].shown.type);
    EXPECT_EQ(nullptr, boxes.boxes[1].shown.owner);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST), boxes.boxes[1].shown.type);
}

TEST_F(LocalControllerTest, MissingKindsSayTheyAreNotAvailable)
{
    // Training and video are the listed kinds, and the case treats them as missing.
    CLocalController& controller = MakeController({CT_TRAINING, CT_VIDEO});
    MessageBoxRecorder boxes(IDOK);
    controller.SetCaptureType(CT_VIDEO);
    controller.Stop();
    controller.PauseResume();
    controller.StopAll();
    EXPECT_TRUE(boxes.boxes.empty()) << "Nothing runs in a missing kind: nothing to stop.";
    EXPECT_FALSE(controller.IsRecording() || controller.IsPlaying() || controller.IsPaused());
    // Record on video and Play on training each raise exactly one box, naming the kind.
    controller.Record();
    controller.SetCaptureType(CT_TRAINING);
    controller.Play();
    ASSERT_EQ(2u, boxes.boxes.size());
    EXPECT_EQ(CString(L"Video capture is not available in this version yet."), boxes.boxes[0].text);
    EXPECT_EQ(CString(L"Training capture is not available in this version yet."), boxes.boxes[1].text);

    controller.SetCaptureType(CT_NONE); // a stored 6: no command acts, nothing is said
    controller.Record();
    controller.Play();
    // The count stays at two: under CT_NONE neither command raised a box.
    EXPECT_EQ(2u, boxes.boxes.size());
}

TEST_F(LocalControllerTest, StopAllEndsEveryKind)
{
    // A timed screen capture runs alongside fakes whose sides were set running or paused by hand.
    // StopAll must end each of them and start none.
    SetFileTiming(60);
    CLocalController& controller = MakeController();
    controller.Record();
    ASSERT_TRUE(Screen().IsCapturing());
    training->player = kRunning;
    audio->recorder = kPaused;
    video->player = kRunning;
    movie->recorder = kRunning;
    controller.StopAll();
    EXPECT_FALSE(Screen().IsCapturing());
    EXPECT_FALSE(controller.GetTimeDisplay().IsRunning());
    for (SideState state : {training->player, audio->recorder, video->player, movie->recorder})
        EXPECT_EQ(kIdle, state);
    EXPECT_EQ(0, training->starts + audio->starts + video->starts + movie->starts);
}

// The end of the session stops the recordings of every kind, whatever the capture type, and
// leaves the playings, which lose nothing; a stop that fails is told back, not shown.
TEST_F(LocalControllerTest, TheEndOfTheSessionStopsEveryRecordingWithoutABox)
{
    CLocalController& controller = MakeController();
    MessageBoxRecorder boxes(IDOK);
    // With nothing recording, RecordingKind is empty and StopRecordings returns no failures.
    EXPECT_EQ(CString(), controller.RecordingKind());
    EXPECT_TRUE(controller.StopRecordings().empty());

    video->recorder = kPaused;
    movie->recorder = kRunning;
    movie->player = kRunning;
    audio->player = kRunning;
    // With video paused and movie running, Video is named; once training also records, Training is
    // named. The playing sides do not count.
    EXPECT_EQ(CString(L"Video"), controller.RecordingKind());
    training->recorder = kRunning;
    EXPECT_EQ(CString(L"Training"), controller.RecordingKind());
    EXPECT_TRUE(controller.StopRecordings().empty());
    for (SideState state : {training->recorder, video->recorder, movie->recorder})
        EXPECT_EQ(kIdle, state);
    EXPECT_EQ(kRunning, movie->player);
    EXPECT_EQ(kRunning, audio->player);
    EXPECT_EQ(CString(), controller.RecordingKind());

    // Audio's stop fails while movie's succeeds. The one failure comes back as kind and error
    // text, and no box is shown.
    audio->recorder = kRunning;
    audio->failStops = true;
    movie->recorder = kRunning;
    const std::vector<RecordingStopFailure> failures = controller.StopRecordings();
    ASSERT_EQ(1u, failures.size());
    EXPECT_STREQ(L"Audio", failures[0].kind);
    EXPECT_EQ(CString(L"The fake manager failed."), failures[0].error);
    EXPECT_EQ(kIdle, movie->recorder) << "A failed stop does not keep the others running.";
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(0, training->starts + audio->starts + video->starts + movie->starts);
}

// Keeps the screen settings saved in m_saved, so that TearDown can write them back.
class ControllerIcqTest : public IcqClientTest
{
protected:
    // Writes back the settings the case loaded into m_saved, so the ICQ value the case stores does
    // not stay in the registry after the test. This happens before the base class tears down.
    void TearDown() override
    {
        m_saved.SaveToRegistry(0);
        IcqClientTest::TearDown();
    }
    InfoScSettings m_saved;
};

TEST_F(ControllerIcqTest, IcqDestinationIsSwitchedOffWhenTheClientDoesNotRun)
{
    // Loaded before any row changes the stored ICQ value.
    m_saved.LoadFromRegistry();
    for (bool running : {true, false})
    {
        // Each pass sets whether the client runs and stores ICQ switched on. It then builds a
        // controller with only a screen manager and reads the result back both from the registry
        // and from the manager.
        SetRunning(running);
        InfoScSettings settings;
        settings.Clear();
        settings.ICQ = true;
        settings.SaveToRegistry(0);
        AcceptingDialogs dialogs;
        CaptureManagers managers;
        managers.screen.reset(
            new CScreenCaptureManager(std::unique_ptr<CImageDestinations>(new CImageDestinations), dialogs));
        CLocalController controller(std::move(managers));
        InfoScSettings stored;
        stored.LoadFromRegistry();
        EXPECT_EQ(running, stored.ICQ) << "running " << running;
        EXPECT_EQ(running, controller.GetScreenManager()->GetSettings()->ICQ) << "running " << running;
    }
}

// Opening a configuration: a recording of the old kind ends (and its time with it) before
// the settings change, and the hooks are armed for the new kind with the watch told the
// screen settings, also when the new settings could not be applied.
TEST_F(LocalControllerTest, ReplacingTheSettingsStopsFirstThenRearmsTheHooks)
{
    CLocalController& controller = MakeController();
    for (bool applies : {true, false})
    {
        // Each pass starts an audio recording, so that ReplaceSettings has a recording of the old
        // kind to end.
        controller.SetCaptureType(CT_AUDIO);
        controller.SetRecActive(CT_AUDIO, true);
        controller.Record();
        ASSERT_EQ(kRunning, audio->recorder);
        host.hookSwitches = 0;
        host.watchSettings.clear();
        // Set from inside the apply callback, so it records the recorder's state at the moment the
        // settings change.
        SideState whileApplying = kRunning;
        // ReplaceSettings returns the callback's result. In both passes the hooks switch once, and
        // the watch gets the new repeat key with the screen selection type.
        EXPECT_EQ(applies, controller.ReplaceSettings([&] {
            whileApplying = audio->recorder;
            controller.SetCaptureType(CT_TRAINING);
            Screen().GetSettings()->RLC = RLC_CTRL_SHIFT_F11;
            return applies;
        }));
        EXPECT_EQ(kIdle, whileApplying) << applies;
        EXPECT_FALSE(controller.GetTimeDisplay().IsRunning()) << applies;
        EXPECT_EQ(1, host.hookSwitches) << applies;
        EXPECT_EQ(std::vector<std::vector<int>>({{RLC_CTRL_SHIFT_F11, Screen().GetSettings()->Type}}),
                  host.watchSettings)
            << applies;
    }
}

// A player window that its user closed reaches the manager whose player it was: the
// other kind's player plays on.
TEST_F(LocalControllerTest, AClosedPlayerReachesTheManagerThatOwnsIt)
{
    CLocalController& controller = MakeController();
    const HWND closed = GetDesktopWindow(); // any handle: the fakes compare it only
    for (FakeMedia* owner : {movie, video})
    {
        FakeMedia* other = owner == movie ? video : movie;
        owner->player = kRunning;
        other->player = kRunning;
        owner->closedPlayer = closed;
        other->closedPlayer = nullptr;
        // A null handle matches no manager's player, so nothing stops.
        controller.OnPlayerClosed(nullptr);
        EXPECT_EQ(kRunning, owner->player) << "No window names no player.";
        // Only the fake whose closedPlayer equals the handle stops; the other player keeps
        // running.
        controller.OnPlayerClosed(closed);
        EXPECT_EQ(kIdle, owner->player);
        EXPECT_EQ(kRunning, other->player);
    }
}
