// The manager's steps without real input: toggles, the dialog, refused settings, the
// numbered file, a missing file, the launch of an application, the job build's loop and
// the faults of a lost save, an empty recording, a lost quit and a played file other than
// the chosen one.
#include "capture/selection/ICaptureDialogs.h"
#include "training/tests/TrainingTestSupport.h"
#include "common/PathHelpers.h"
#include "cuehook/CuehookApi.h"
#include "testing/TestChild.h"
#include "testing/TestFiles.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

namespace
{
// Answers the properties dialog with a fixed button, after letting edit change the record.
class FakeDialogs : public ICaptureDialogs
{
public:
    int button = IDCANCEL;
    int shown = 0;
    std::function<void(SendParam&)> edit;

    int EditProperties(SendParam& record, HWND) override
    {
        ++shown;
        if (edit)
            edit(record);
        return button;
    }
    int ChooseSelection(EnumSendParam, EnumScreenCaptureType&, std::vector<POINT>&, CString&, HWND) override
    {
        return IDCANCEL;
    }
    int ChooseFrameRate(bool&, int&, HWND) override
    {
        return IDCANCEL;
    }
};

// The launched program: its window in front, titled with its command line.
const wchar_t kLaunchedSwitch[] = L"--training-launched";
const wchar_t kLaunchedClass[] = L"VellTrainingLaunched";

DWORD RunLaunched(int, wchar_t**)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY)
            PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kLaunchedClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, kLaunchedClass, GetCommandLineW(), WS_OVERLAPPEDWINDOW, 10, 10, 200, 150,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The show state a program's entry gets: the start-up structure's, when it gives one.
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    ShowWindow(window, (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL);
    SetForegroundWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
[[maybe_unused]] const bool s_launched = RegisterTestChild(kLaunchedSwitch, RunLaunched);

// One recorded event, as the hook library hands it to the manager.
void FeedEvent(CCBTManager& manager, POINT point)
{
    EVENTMSG event = MoveEvent(point, GetTickCount());
    CCBTManager::OnHookEvent(HC_ACTION, 0, reinterpret_cast<LPARAM>(&event), reinterpret_cast<DWORD_PTR>(&manager));
}

void FeedCtrlBreak(CCBTManager& manager)
{
    CCBTManager::OnHookEvent(kHookCodeCtrlBreak, 0, 0, reinterpret_cast<DWORD_PTR>(&manager));
}

CString ProgramPath()
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return program;
}

class CCBTManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (HWND window = FindWindowW(kLaunchedClass, nullptr); window; window = FindWindowW(kLaunchedClass, nullptr))
        {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            PostMessageW(window, WM_CLOSE, 0, 0);
            PumpUntil([&] { return !IsWindow(window); });
        }
        EXPECT_TRUE(HookLibraryIdle()) << "a test left the hook library running";
        PumpFor(20); // the spare end message of the last stop
    }

    CString PlayableFile(const wchar_t* name)
    {
        const CString path = folder / name;
        EXPECT_TRUE(WriteTrainingFile(path, {MoveEvent({300, 300}, 0), MoveEvent({310, 305}, 40)}));
        return path;
    }

    TestFolder folder;
    FakeDialogs dialogs;
};
} // namespace

TEST_F(CCBTManagerTest, RecordAndPlayToggleWhatRuns)
{
    CCBTManager manager(&dialogs);
    manager.GetRecording() = PlainRecording(folder.Path(), L"toggle");
    manager.GetPlaying() = PlainPlaying(PlayableFile(L"long.vtf"));
    manager.GetPlaying().PlayRepeat = -1; // plays until stopped
    CTrainingMainWindow main(manager);

    // The second command of each pair reaches the window inside the first one's loop.
    main.PostCommand(kHotKeyRecordCommand);
    main.Post([&] { FeedEvent(manager, {3, 3}); });
    main.PostCommand(kHotKeyRecordCommand);
    ASSERT_TRUE(PumpUntil([&] { return main.Runs().size() == 2; }));
    main.PostCommand(kHotKeyPlayCommand);
    main.PostCommand(kHotKeyPlayCommand);
    ASSERT_TRUE(PumpUntil([&] { return main.Runs().size() == 4; }));

    // The inner call of each pair is the stop; it is logged first.
    for (const auto& run : main.Runs())
        EXPECT_EQ(2, run.result) << run.command << ": " << run.error.ToAnsi();
    EXPECT_EQ(0, dialogs.shown);
}

TEST_F(CCBTManagerTest, FailedStartsInstallNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(CCBTManager&)> set;
        bool record;
        int result;
        const wchar_t* error; // null: any text but an empty one
        const wchar_t* ending = nullptr; // how the text ends, when only that is fixed
    };
    const Case cases[] = {
        {"dialog cancelled", [](CCBTManager& m) { m.GetRecording().RecShowDlg = true; }, true, 1, L""},
        {"dialog cancelled (playing)", [](CCBTManager& m) { m.GetPlaying().PlayShowDlg = true; }, false, 1, L""},
        {"sound without device",
         [](CCBTManager& m) {
             m.GetRecording().RecSound = true;
             m.GetRecording().RecSoundFormat = L"0,88200,2,1,44100,16,1";
         },
         true, 0, L"Audio device name and/or format is empty."},
        {"sound without format",
         [](CCBTManager& m) {
             m.GetRecording().RecSound = true;
             m.GetRecording().RecSoundDevice = L"Microphone";
         },
         true, 0, L"Audio device name and/or format is empty."},
        // The console's names: the recording would lose every event it takes.
        {"console input as the name", [](CCBTManager& m) { m.GetRecording().RecFName = L"CONIN$"; }, true, 0,
         L"File/directory name is a reserved device name (aux, con, lpt1, prn)."},
        // A folder of the file's name: refused before the recording runs (a second, were it
        // to run), with a text that names the file.
        {"a folder has the training's name",
         [this](CCBTManager& m) {
             CreateDirectoryW(folder / L"taken.vtf", nullptr);
             m.GetRecording().RecFName = L"taken";
             m.GetRecording().RecDuration = 1;
         },
         true, 0, nullptr, L"taken.vtf' cannot be written: a folder has that name."},
        {"a folder has the sound track's name",
         [this](CCBTManager& m) {
             CreateDirectoryW(folder / L"voiced.wav", nullptr);
             m.GetRecording().RecFName = L"voiced";
             m.GetRecording().RecDuration = 1;
             m.GetRecording().RecSound = true;
             m.GetRecording().RecSoundDevice = L"Microphone";
             m.GetRecording().RecSoundFormat = L"0,88200,2,1,44100,16,1";
         },
         true, 0, nullptr, L"voiced.wav' cannot be written: a folder has that name."},
        {"missing training file", [](CCBTManager& m) { m.GetPlaying().PlayFName += L".none"; }, false, 0, nullptr},
        {"missing application",
         [](CCBTManager& m) { m.GetPlaying().PlayAppFileName = L"C:\\no\\such.exe"; }, false, 0,
         L"The application to be launched 'C:\\no\\such.exe' does not exist."},
    };
    for (const Case& test : cases)
    {
        CCBTManager manager(&dialogs);
        manager.GetRecording() = PlainRecording(folder.Path(), L"failed");
        manager.GetPlaying() = PlainPlaying(PlayableFile(L"failed.vtf"));
        test.set(manager);
        CString error;
        EXPECT_EQ(test.result, test.record ? manager.Record(error) : manager.Play(error)) << test.name;
        if (test.error)
            EXPECT_EQ(CString(test.error), error) << test.name;
        else
            EXPECT_FALSE(error.IsEmpty()) << test.name;
        if (test.ending)
        {
            EXPECT_EQ(CString(test.ending), error.Right(lstrlenW(test.ending))) << test.name;
        }
        EXPECT_TRUE(HookLibraryIdle()) << test.name;
    }
}

TEST_F(CCBTManagerTest, AnExistingFileIsKeptAndTheRecordingTakesTheNextNumber)
{
    ASSERT_TRUE(WriteTrainingFile(folder / L"name.vtf", {MoveEvent({1, 1}, 0)}));
    CCBTManager manager(&dialogs);
    manager.GetRecording() = PlainRecording(folder.Path(), L"name");
    manager.GetRecording().RecOverwrite = false;
    CTrainingMainWindow main(manager);
    main.Post([&] {
        FeedEvent(manager, {1, 1});
        CString error;
        EXPECT_TRUE(manager.StopRecording(error)) << error.ToAnsi();
    });
    CString error;
    EXPECT_EQ(2, manager.Record(error)) << error.ToAnsi();
    EXPECT_EQ(folder / L"name1.vtf", manager.GetTrainingFile());
    EXPECT_EQ(1u, LoadTrainingEvents(folder / L"name.vtf").size()) << "the old file is untouched";
}

// With a sound track, the number is free for both files: an older sound track whose
// training is gone is passed over and kept.
TEST_F(CCBTManagerTest, WithSoundTheNextNumberIsFreeForTheTrainingAndItsSoundTrack)
{
    ASSERT_TRUE(WriteTrainingFile(folder / L"name.vtf", {MoveEvent({1, 1}, 0)}));
    WriteBytes(folder / L"name1.wav", "orphan");
    CCBTManager manager(&dialogs);
    manager.GetRecording() = PlainRecording(folder.Path(), L"name");
    manager.GetRecording().RecOverwrite = false;
    manager.GetRecording().RecSound = true;
    manager.GetRecording().RecSoundDevice = L"No Such Device";
    manager.GetRecording().RecSoundFormat = L"0,88200,2,1,44100,16,1";
    CString error;
    manager.Record(error); // the device is missing: the recording does not start
    EXPECT_EQ(folder / L"name2.vtf", manager.GetTrainingFile());
    EXPECT_EQ("orphan", ReadBytes(folder / L"name1.wav"));
    EXPECT_TRUE(HookLibraryIdle());
}

TEST_F(CCBTManagerTest, AMissingFolderIsCreated)
{
    CCBTManager manager(&dialogs);
    manager.GetRecording() = PlainRecording(folder / L"a\\b", L"deep");
    CTrainingMainWindow main(manager);
    main.Post([&] {
        CString error;
        manager.StopRecording(error);
    });
    CString error;
    EXPECT_EQ(2, manager.Record(error)) << error.ToAnsi();
    EXPECT_TRUE(EnsurePathExists(folder / L"a\\b", false));
}

// A save that fails in the stop after a Ctrl+Break (as the hook library reports it) makes
// the recording fail with that save's text.
TEST_F(CCBTManagerTest, ASaveThatFailsInsideTheLoopFailsTheRecording)
{
    for (CCBTManager::Mode mode : {CCBTManager::Mode::Interactive, CCBTManager::Mode::Job})
    {
        CCBTManager manager(nullptr, mode);
        manager.GetRecording() = PlainRecording(folder / L"gone", L"lost");
        CTrainingMainWindow main(manager);
        main.Post([&] {
            FeedEvent(manager, {5, 5});
            // The folder becomes a file: the save cannot write there.
            RemoveDirectoryW(folder / L"gone");
            CloseHandle(CreateFileW(folder / L"gone", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
            FeedCtrlBreak(manager);
        });
        CString error;
        EXPECT_EQ(0, manager.Record(error));
        EXPECT_FALSE(error.IsEmpty());
        DeleteFileW(folder / L"gone");
    }
}

// A recording that ends holding no event fails with a text that says so, however it ends,
// and writes no file.
TEST_F(CCBTManagerTest, ARecordingWithoutEventsFailsWithItsText)
{
    const CString text = L"The recording holds no keyboard or mouse event, so no training file was saved.";
    for (CCBTManager::Mode mode : {CCBTManager::Mode::Interactive, CCBTManager::Mode::Job})
    {
        CCBTManager manager(nullptr, mode);
        manager.GetRecording() = PlainRecording(folder.Path(), L"empty");
        CTrainingMainWindow main(manager);
        main.Post([&] { FeedCtrlBreak(manager); });
        CString error;
        EXPECT_EQ(0, manager.Record(error));
        EXPECT_EQ(text, error);
        EXPECT_FALSE(FileExists(folder / L"empty.vtf"));
    }
    CCBTManager timed(nullptr, CCBTManager::Mode::Job);
    timed.GetRecording() = PlainRecording(folder.Path(), L"timed");
    timed.GetRecording().RecDuration = 1;
    CString error;
    EXPECT_EQ(0, timed.Record(error));
    EXPECT_EQ(text, error);
}

// A WM_QUIT during a recording ends it, saved, and reaches the enclosing loop afterwards.
TEST_F(CCBTManagerTest, AQuitDuringARecordingEndsItAndIsPostedAgain)
{
    CCBTManager manager(&dialogs);
    manager.GetRecording() = PlainRecording(folder.Path(), L"quit");
    CTrainingMainWindow main(manager);
    bool recordingWhenQuitSeen = false;
    main.Post([&] {
        FeedEvent(manager, {7, 7});
        recordingWhenQuitSeen = manager.IsRecording();
        PostQuitMessage(5);
    });
    CString error;
    EXPECT_EQ(2, manager.Record(error)) << error.ToAnsi();
    EXPECT_TRUE(recordingWhenQuitSeen);
    EXPECT_FALSE(manager.IsRecording());
    EXPECT_EQ(1u, LoadTrainingEvents(folder / L"quit.vtf").size());
    MSG quit;
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, quit.wParam);
}

// The file chosen in the dialog is the one played, not the live record's.
TEST_F(CCBTManagerTest, PlayPlaysTheFileChosenInTheDialog)
{
    const CString chosen = PlayableFile(L"chosen.vtf");
    CCBTManager manager(&dialogs);
    manager.GetPlaying() = PlainPlaying(folder / L"missing.vtf");
    manager.GetPlaying().PlayShowDlg = true;
    dialogs.button = IDOK;
    dialogs.edit = [&](SendParam& record) { static_cast<InfoCBTPlaying&>(record).PlayFName = chosen; };
    CString error;
    EXPECT_EQ(2, manager.Play(error)) << error.ToAnsi();
    EXPECT_EQ(1, dialogs.shown);
    EXPECT_EQ(folder / L"missing.vtf", manager.GetPlaying().PlayFName) << "the live record is unchanged";
}

// The job build: no dialog, no second start, and its loop ends on Ctrl+Break without
// leaving a quit behind.
TEST_F(CCBTManagerTest, TheJobBuildRefusesDialogsAndEndsWithoutAQuit)
{
    CCBTManager job(nullptr, CCBTManager::Mode::Job);
    job.GetRecording() = PlainRecording(folder.Path(), L"job");
    job.GetRecording().RecShowDlg = true;
    CString error;
    EXPECT_EQ(0, job.Record(error));
    EXPECT_FALSE(error.IsEmpty());

    job.GetRecording().RecShowDlg = false;
    CTrainingMainWindow main(job);
    int second = -1;
    CString secondError;
    main.Post([&] {
        second = job.Record(secondError);
        FeedEvent(job, {9, 9});
        FeedCtrlBreak(job);
    });
    EXPECT_EQ(2, job.Record(error)) << error.ToAnsi();
    EXPECT_EQ(0, second);
    EXPECT_EQ(CString(L"A training recording is running already."), secondError);
    EXPECT_EQ(1u, LoadTrainingEvents(folder / L"job.vtf").size());
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(CCBTManagerTest, TheJobBuildEndsAtItsDuration)
{
    CCBTManager job(nullptr, CCBTManager::Mode::Job);
    job.GetRecording() = PlainRecording(folder.Path(), L"timed");
    job.GetRecording().RecDuration = 1;
    CTrainingMainWindow main(job);
    main.Post([&] { FeedEvent(job, {4, 4}); });
    CString error;
    EXPECT_EQ(2, job.Record(error)) << error.ToAnsi();
    EXPECT_FALSE(job.IsRecording());
}

TEST_F(CCBTManagerTest, LaunchStartsPlacesOrMaximisesTheApplication)
{
    CString error;
    InfoCBTPlaying none = PlainPlaying(L"");
    EXPECT_TRUE(CCBTManager::LaunchTrainingApplication(none, error));

    InfoCBTPlaying placed = PlainPlaying(L"");
    placed.PlayAppFileName = ProgramPath();
    placed.PlayCmdLine = kLaunchedSwitch;
    placed.PlayDelayTime = 2;
    placed.PlayWndLeft = 50;
    placed.PlayWndTop = 60;
    placed.PlayWndWidth = 300;
    placed.PlayWndHeight = 200;
    // The thread's windows go on working during the delay.
    static bool s_timerDuringDelay;
    s_timerDuringDelay = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) { s_timerDuringDelay = true; });
    ASSERT_TRUE(CCBTManager::LaunchTrainingApplication(placed, error)) << error.ToAnsi();
    KillTimer(nullptr, timer);
    EXPECT_TRUE(s_timerDuringDelay);
    HWND window = FindWindowW(kLaunchedClass, nullptr);
    ASSERT_TRUE(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    const RECT wanted = {50, 60, 350, 260};
    EXPECT_TRUE(EqualRect(&wanted, &rect));
    wchar_t title[MAX_PATH * 2] = L"";
    GetWindowTextW(window, title, ARRAYSIZE(title));
    EXPECT_EQ(L"\"" + ProgramPath() + L"\" \"" + kLaunchedSwitch + L"\"", CString(title));
    PostMessageW(window, WM_CLOSE, 0, 0);
    PumpUntil([&] { return !IsWindow(window); });

    InfoCBTPlaying maximised = placed;
    maximised.PlayWndWidth = 0;
    CTargetProcess front; // the window in front, which must stay where it is
    ASSERT_TRUE(front.IsReady());
    ASSERT_TRUE(CCBTManager::LaunchTrainingApplication(maximised, error)) << error.ToAnsi();
    // Nothing is placed, so the launch does not wait for the window: the test does.
    ASSERT_TRUE(PumpUntil(
        [&] {
            window = FindWindowW(kLaunchedClass, nullptr);
            return window && IsWindowVisible(window);
        },
        kProcessStartGiveUpMs));
    EXPECT_TRUE(IsZoomed(window));
    GetWindowRect(front.Window(), &rect);
    const RECT unmoved = {kTargetOrigin.x, kTargetOrigin.y, kTargetOrigin.x + kTargetSize.cx,
                          kTargetOrigin.y + kTargetSize.cy};
    EXPECT_TRUE(EqualRect(&unmoved, &rect));
}

// Records saved with the program's path but without its extension start the ".exe".
TEST_F(CCBTManagerTest, ARecordsProgramWithoutItsExtensionIsStarted)
{
    const CString program = ProgramPath();
    InfoCBTPlaying record = PlainPlaying(L"");
    record.PlayAppFileName = program.Left(program.GetLength() - 4);
    record.PlayCmdLine = kLaunchedSwitch;
    CString error;
    ASSERT_TRUE(CCBTManager::LaunchTrainingApplication(record, error)) << error.ToAnsi();
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = FindWindowW(kLaunchedClass, nullptr)) != nullptr; },
                          kProcessStartGiveUpMs));
    wchar_t title[MAX_PATH * 2] = L"";
    GetWindowTextW(window, title, ARRAYSIZE(title));
    EXPECT_EQ(L"\"" + program + L"\" \"" + kLaunchedSwitch + L"\"", CString(title));
}
