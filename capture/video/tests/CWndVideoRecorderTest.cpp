// The video recorder window recording from the test camera (and the test audio device)
// into AVI files that are read back, with its owner's notifications, its menus, its
// settings and the graph's events; the options it toggles (preview, MPEG-2, sound,
// closed captions), the master stream and a pause.
#include "capture/video/CWndVideoRecorder.h"
#include "capture/video/tests/AviReadBack.h"
#include "capture/video/tests/RecorderTestSupport.h"
#include "capture/video/tests/VideoTestSupport.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "standins/audio/TestAudioIds.h"
#include "standins/camera/CTestCameraDevices.h"
#include "testing/CStringPrinter.h"
#include "testing/FailingReplacements.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <evcode.h>
#include <gtest/gtest.h>
#include <mmsystem.h>
#include <vfwmsgs.h>

using namespace recorder_test;
using video_test::AnsweredDialogs;
using video_test::VisibleTopLevelRenderers;

namespace
{
// Records about ms milliseconds; false when the capture did not start. capturedMs, when
// given, receives the time from the start's return to the stop's call: the least the
// capture ran (the calls themselves take time, which a loaded machine stretches).
bool RecordFor(CWndVideoRecorder& recorder, DWORD ms, DWORD* capturedMs = nullptr)
{
    if (!recorder.StartCapture())
        return false;
    const DWORD started = timeGetTime();
    PumpFor(ms);
    if (capturedMs)
        *capturedMs = timeGetTime() - started;
    return recorder.StopCapture();
}

CString StatusText(const CWndVideoRecorder& recorder)
{
    wchar_t text[512] = L"";
    GetDlgItemTextW(recorder.GetStatusLine(), 1, text, 512);
    return text;
}

// Sound from the test audio device's input, 44100 Hz 16-bit mono.
void WithTestSound(InfoVideoRecording& recording, const wchar_t* input)
{
    recording.RecAudio = true;
    recording.RecAudioInputDevice = kTestAudioDeviceName;
    recording.RecAudioInputFormat = L"0,88200,2,1,44100,16,1";
    recording.RecAudioInputPinName = input;
}

bool InAscendingOrder(const std::vector<int>& numbers)
{
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] < 0 || (i > 0 && numbers[i] <= numbers[i - 1]))
            return false;
    return true;
}
} // namespace

class VideoRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(m_apartment.Result()); }

    // Declared first: the apartment outlasts every COM object of the test.
    CComApartment m_apartment;

    std::unique_ptr<CWndVideoRecorder> MakeRecorder(const InfoVideoRecording& recording, HWND owner,
                                                    ICaptureDialogs* dialogs = nullptr)
    {
        auto recorder = std::make_unique<CWndVideoRecorder>(&recording, owner, dialogs);
        EXPECT_TRUE(recorder->Create()) << recorder->GetErrorText().GetString();
        return recorder;
    }

    TestFolder m_folder;
    InfoVideoRecording m_recording = CameraRecording(m_folder.Path());
    AnsweredDialogs m_boxes;
    OwnerLog m_owner;
};

TEST_F(VideoRecorderTest, RecordsTheCameraPatternWithPreviewAndTellsTheOwner)
{
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsPreviewing());
    const DWORD started = timeGetTime();
    DWORD capturedMs = 0;
    ASSERT_TRUE(RecordFor(*recorder, 2000, &capturedMs)) << recorder->GetErrorText().GetString();
    const DWORD ranMs = timeGetTime() - started;

    EXPECT_EQ((std::vector<UINT>{WM_MANAGER_STARTED, WM_MANAGER_STOPPED}), m_owner.messages);
    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(320, back.width);
    EXPECT_EQ(240, back.height);
    EXPECT_NEAR(30.0, back.framesPerSecond, 0.01);
    EXPECT_TRUE(InAscendingOrder(back.frameNumbers));
    // Every frame time of the run is in the file, as written or dropped: no more frame
    // times than the whole call took, no fewer than the capture surely ran.
    ASSERT_FALSE(back.frameNumbers.empty());
    const int lastFrame = back.frameNumbers.back();
    EXPECT_LE(lastFrame + 1, static_cast<int>(ranMs * 30 / 1000) + 1);
    EXPECT_GE(lastFrame + 1, static_cast<int>(capturedMs * 30 / 1000) - 15);
    EXPECT_FALSE(back.hasSound);
    // The camera's own counters make the statistics: the file holds the frames it
    // delivered (but one or two that reached the writer as it stopped), and the frames it
    // dropped are the gaps in the numbers.
    const CString status = StatusText(*recorder);
    int frames = -1, seconds = 0, tenths = 0, dropped = -1;
    ASSERT_EQ(4, swscanf(status, L"Captured %d frames in %d.%d sec (%d dropped)", &frames, &seconds, &tenths, &dropped))
        << status.GetString();
    const int written = static_cast<int>(back.frameNumbers.size());
    EXPECT_GE(frames, written);
    EXPECT_LE(frames, written + 2);
    const int gaps = lastFrame + 1 - written;
    EXPECT_LE(gaps, dropped) << status.GetString();
    EXPECT_LE(dropped, gaps + 2) << status.GetString();
    EXPECT_TRUE(recorder->IsPreviewing());
    EXPECT_TRUE(VisibleTopLevelRenderers().empty()) << "a renderer window showed outside the recorder";
}

// Moved to a monitor of another scale, the recorder takes the place Windows suggests and
// sizes itself around its video again: the video and the status line keep their room.
TEST_F(VideoRecorderTest, ANewScaleKeepsTheVideosRoom)
{
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsPreviewing());
    RECT before = {}, suggested = {};
    GetClientRect(*recorder, &before);
    GetWindowRect(*recorder, &suggested);
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    SendMessageW(*recorder, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    RECT after = {}, window = {};
    GetClientRect(*recorder, &after);
    GetWindowRect(*recorder, &window);
    EXPECT_EQ(suggested.left, window.left);
    EXPECT_EQ(suggested.top, window.top);
    EXPECT_EQ(before.right, after.right) << "The video's width changed with the scale.";
    EXPECT_EQ(before.bottom, after.bottom) << "The video's height changed with the scale.";
}

// A recorder about to be deleted builds no preview again after its capture, and its
// renderer windows never show outside it.
TEST_F(VideoRecorderTest, AStopBeforeCloseBuildsNoPreviewAgain)
{
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsPreviewing());
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    PumpFor(500);
    EXPECT_TRUE(recorder->StopCaptureBeforeClose());

    EXPECT_FALSE(recorder->IsPreviewing());
    EXPECT_FALSE(recorder->IsCapturing());
    EXPECT_EQ((std::vector<UINT>{WM_MANAGER_STARTED, WM_MANAGER_STOPPED}), m_owner.messages);
    EXPECT_TRUE(VisibleTopLevelRenderers().empty());
    recorder.reset();
    EXPECT_TRUE(VisibleTopLevelRenderers().empty());
    EXPECT_FALSE(ReadAviBack(m_folder / L"take.avi").frameNumbers.empty());
}

// Recording over an older file: each capture of the recorder takes the file's place
// when it stops (without a preview the capture graph stays built between captures);
// while one runs, and when its stop cannot put it in the file's place, the older file
// stays byte for byte. No temporary file is left.
TEST_F(VideoRecorderTest, EachCaptureTakesTheFilesPlaceOnlyWhenItStops)
{
    m_recording.RecPreview = false;
    const CString file = m_folder / L"take.avi";
    WriteBytes(file, "old take");
    auto recorder = MakeRecorder(m_recording, m_owner);
    {
        FailingReplacements failing;
        ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
        PumpFor(500);
        EXPECT_EQ("old take", ReadBytes(file));
        EXPECT_FALSE(recorder->StopCapture());
        EXPECT_FALSE(recorder->IsCapturing());
        EXPECT_EQ(L"Failure saving the video file '" + file + L"'. Error: " +
                      GetHResultText(HRESULT_FROM_WIN32(ERROR_DISK_FULL)),
                  recorder->GetErrorText());
    }
    EXPECT_EQ("old take", ReadBytes(file));
    EXPECT_EQ(FolderNameList{L"take.avi"}, FolderNames(m_folder.Path()));

    ASSERT_TRUE(RecordFor(*recorder, 500)) << recorder->GetErrorText().GetString();
    EXPECT_EQ(FolderNameList{L"take.avi"}, FolderNames(m_folder.Path()));
    EXPECT_FALSE(ReadAviBack(file).frameNumbers.empty());
}

TEST_F(VideoRecorderTest, RecordsSoundInTheRecordsFormat)
{
    WithTestSound(m_recording, L"Microphone");
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsCaptureAudioOn());
    ASSERT_TRUE(RecordFor(*recorder, 1500)) << recorder->GetErrorText().GetString();

    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    ASSERT_TRUE(back.hasSound);
    EXPECT_EQ(WAVE_FORMAT_PCM, back.soundFormat.wFormatTag);
    EXPECT_EQ(1, back.soundFormat.nChannels);
    EXPECT_EQ(44100u, back.soundFormat.nSamplesPerSec);
    EXPECT_EQ(16, back.soundFormat.wBitsPerSample);
    EXPECT_GT(back.soundBytes, 88200 / 2);
    EXPECT_TRUE(InAscendingOrder(back.frameNumbers));
}

// A device that allows one open instance: the preview's graph lets the camera go before
// the capture binds it again.
TEST_F(VideoRecorderTest, AStartWithPreviewReleasesTheDeviceBeforeBindingItAgain)
{
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraOneInstance, true);
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsPreviewing());
    IBaseFilter* second = nullptr;
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_TestCamera, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                        reinterpret_cast<void**>(&second))))
        << "the camera let a second instance be made";
    ASSERT_TRUE(RecordFor(*recorder, 1000)) << recorder->GetErrorText().GetString();
    EXPECT_FALSE(ReadAviBack(m_folder / L"take.avi").frameNumbers.empty());
    EXPECT_TRUE(recorder->IsPreviewing()) << recorder->GetErrorText().GetString();
}

// A configured sound input that the audio device has not is refused: no input is
// switched off to record silence as if all were well.
TEST_F(VideoRecorderTest, ASoundInputTheDeviceHasNotIsRefusedWithItsText)
{
    WithTestSound(m_recording, L"Headset");
    auto recorder = MakeRecorder(m_recording, m_owner);
    EXPECT_FALSE(recorder->StartCapture());
    CString expected;
    expected.Format(L"Failure selecting the capture input pin. Error:  %s", GetHResultText(VFW_E_NOT_FOUND).GetString());
    EXPECT_EQ(expected, recorder->GetErrorText());
    EXPECT_EQ(0, m_owner.Count(WM_MANAGER_STARTED));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(m_folder / L"take.avi"));
}

TEST_F(VideoRecorderTest, AnUnattendedRecorderIsNeverShownYetCaptures)
{
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_recording, nullptr);
    EXPECT_FALSE(IsWindowVisible(*recorder));
    EXPECT_EQ(nullptr, recorder->GetStatusLine());
    ASSERT_TRUE(RecordFor(*recorder, 1000)) << recorder->GetErrorText().GetString();
    EXPECT_FALSE(IsWindowVisible(*recorder));
    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    EXPECT_FALSE(back.frameNumbers.empty());
    EXPECT_TRUE(InAscendingOrder(back.frameNumbers));
}

namespace
{
// Whether the camera's preview pin feeds a graph.
bool PreviewPinConnected(IBaseFilter* camera)
{
    ComPtr<IPin> pin, peer;
    return camera && SUCCEEDED(camera->FindPin(kTestCameraPreviewPin, pin.GetAddressOf())) &&
           SUCCEEDED(pin->ConnectedTo(peer.GetAddressOf()));
}

// The master stream of the multiplexer in the recorder's graph; -2 without one.
LONG MultiplexerMasterStream(const CWndVideoRecorder& recorder)
{
    ComPtr<IBaseFilter> mux;
    ComPtr<IConfigAviMux> config;
    LONG stream = -2;
    if (recorder.GetGraph() && SUCCEEDED(recorder.GetGraph()->FindFilterByName(kTestAviMuxName, &mux)) &&
        SUCCEEDED(mux.As(&config)))
        config->GetMasterStream(&stream);
    return stream;
}

bool MenuChecked(const CWndVideoRecorder& recorder, UINT id)
{
    HMENU menu = GetMenu(recorder.GetSafeHwnd());
    SendMessageW(recorder.GetSafeHwnd(), WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void Command(CWndVideoRecorder& recorder, UINT id)
{
    SendMessageW(recorder, WM_COMMAND, id, 0);
}
} // namespace

// Preview off: the capture graph takes no preview stream and no preview comes back after
// it; preview on again: the preview graph is built and run.
TEST_F(VideoRecorderTest, ThePreviewToggledOffAndOnLeavesAndTakesThePreviewPin)
{
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsPreviewing());
    EXPECT_TRUE(PreviewPinConnected(recorder->GetVideoCaptureFilter()));

    Command(*recorder, ID_RECORDER_PREVIEW);
    EXPECT_FALSE(recorder->IsPreviewing());
    EXPECT_FALSE(MenuChecked(*recorder, ID_RECORDER_PREVIEW));
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    EXPECT_FALSE(PreviewPinConnected(recorder->GetVideoCaptureFilter()));
    PumpFor(500);
    ASSERT_TRUE(recorder->StopCapture());
    EXPECT_FALSE(recorder->IsPreviewing());
    EXPECT_FALSE(ReadAviBack(m_folder / L"take.avi").frameNumbers.empty());

    Command(*recorder, ID_RECORDER_PREVIEW);
    EXPECT_TRUE(recorder->IsPreviewing()) << recorder->GetErrorText().GetString();
    EXPECT_TRUE(MenuChecked(*recorder, ID_RECORDER_PREVIEW));
    EXPECT_TRUE(PreviewPinConnected(recorder->GetVideoCaptureFilter()));
}

// Options the camera cannot take: MPEG-2 (it has no MPEG-2 output, nor the platform an
// MPEG-2 writer) and closed captions (it has no closed-caption pin). Toggled on, the
// preview is built again and says what it could not take; toggled off again, the AVI
// preview and capture come back whole. A capture opens the camera again, which turns
// closed captions off for want of their pin.
TEST_F(VideoRecorderTest, AnOptionTheCameraCannotTakeIsToldAndOffAgainGivesThePreviewBack)
{
    const CString mpeg2CaptureText = L"Cannot set the output video file '" + m_folder / L"take.avi" + L"'.";
    const struct
    {
        UINT command;
        const wchar_t* previewText;
        bool previewPinUsed; // by the preview built with the option on
        CString captureText; // the start of a capture's failure with the option on; empty: it captures
        bool onAfterCapture;
    } options[] = {
        {ID_RECORDER_MPEG2, L"Cannot build MPEG2 preview graph.", false, mpeg2CaptureText, true},
        {ID_RECORDER_CLOSED_CAPTIONING, L"Cannot render closed captioning", true, L"", false},
    };
    for (const auto& option : options)
    {
        SCOPED_TRACE(option.command);
        auto recorder = MakeRecorder(m_recording, m_owner);
        ASSERT_TRUE(recorder->IsPreviewing());
        Command(*recorder, option.command);
        EXPECT_TRUE(MenuChecked(*recorder, option.command));
        EXPECT_EQ(option.previewText, recorder->GetErrorText());
        EXPECT_EQ(option.previewPinUsed, PreviewPinConnected(recorder->GetVideoCaptureFilter()));

        Command(*recorder, option.command);
        EXPECT_FALSE(MenuChecked(*recorder, option.command));
        EXPECT_TRUE(recorder->IsPreviewing()) << recorder->GetErrorText().GetString();
        EXPECT_TRUE(PreviewPinConnected(recorder->GetVideoCaptureFilter()));
        ASSERT_TRUE(RecordFor(*recorder, 500)) << recorder->GetErrorText().GetString();
        EXPECT_FALSE(ReadAviBack(m_folder / L"take.avi").frameNumbers.empty());

        Command(*recorder, option.command);
        EXPECT_EQ(option.captureText.IsEmpty(), RecordFor(*recorder, 500));
        EXPECT_EQ(0, recorder->GetErrorText().Find(option.captureText)) << recorder->GetErrorText().GetString();
        EXPECT_EQ(option.onAfterCapture, MenuChecked(*recorder, option.command));
    }
}

TEST_F(VideoRecorderTest, SoundToggledOffAndOnLeavesTheFileWithoutAndWithSound)
{
    WithTestSound(m_recording, L"Microphone");
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_recording, m_owner);
    ASSERT_TRUE(recorder->IsCaptureAudioOn());

    for (bool sound : {false, true})
    {
        Command(*recorder, ID_RECORDER_CAPTURE_AUDIO);
        EXPECT_EQ(sound, recorder->IsCaptureAudioOn());
        EXPECT_EQ(sound, MenuChecked(*recorder, ID_RECORDER_CAPTURE_AUDIO));
        ASSERT_TRUE(RecordFor(*recorder, 800)) << recorder->GetErrorText().GetString();
        const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
        EXPECT_FALSE(back.frameNumbers.empty()) << sound;
        EXPECT_EQ(sound, back.hasSound);
    }
}

// The multiplexer takes sound as its master stream only once its sound input is
// connected, which the capture graph does after it: the capture is built and runs all
// the same, with the failure's text.
TEST_F(VideoRecorderTest, AMasterStreamTheMultiplexerRefusesLeavesTheCaptureRunning)
{
    WithTestSound(m_recording, L"Microphone");
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_recording, m_owner);
    Command(*recorder, ID_RECORDER_MASTER_AUDIO);
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    EXPECT_EQ(L"Cannot set the master stream. Error: " + GetHResultText(E_INVALIDARG), recorder->GetErrorText());
    PumpFor(800);
    ASSERT_TRUE(recorder->StopCapture());
    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    EXPECT_FALSE(back.frameNumbers.empty());
    EXPECT_TRUE(back.hasSound);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Each setter checks its menu item and, once a capture graph is built, sets the
// multiplexer's master stream; a refusal is shown in a box.
TEST_F(VideoRecorderTest, TheMasterStreamSettersReachTheMultiplexer)
{
    WithTestSound(m_recording, L"Microphone");
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_recording, m_owner);
    EXPECT_TRUE(MenuChecked(*recorder, ID_RECORDER_MASTER_VIDEO));
    // Without a preview the capture graph stays built after the capture.
    ASSERT_TRUE(RecordFor(*recorder, 500)) << recorder->GetErrorText().GetString();
    ASSERT_EQ(0, MultiplexerMasterStream(*recorder));

    const struct
    {
        UINT command;
        LONG stream;
    } setters[] = {{ID_RECORDER_MASTER_NONE, -1}, {ID_RECORDER_MASTER_AUDIO, 1}, {ID_RECORDER_MASTER_VIDEO, 0}};
    for (const auto& setter : setters)
    {
        Command(*recorder, setter.command);
        EXPECT_EQ(setter.stream, MultiplexerMasterStream(*recorder)) << setter.command;
        for (const auto& other : setters)
            EXPECT_EQ(other.command == setter.command, MenuChecked(*recorder, other.command)) << setter.command;
    }
    EXPECT_TRUE(m_boxes.boxes.empty());

    // A file without sound has no sound stream to be master.
    Command(*recorder, ID_RECORDER_CAPTURE_AUDIO);
    ASSERT_TRUE(RecordFor(*recorder, 500)) << recorder->GetErrorText().GetString();
    Command(*recorder, ID_RECORDER_MASTER_AUDIO);
    const CString refused = L"Cannot set the master stream. Error: " + GetHResultText(E_INVALIDARG);
    EXPECT_EQ(std::vector<CString>{refused}, m_boxes.boxes);
    EXPECT_EQ(refused, recorder->GetErrorText());
}

// While paused the camera delivers nothing: the file's frames cover the time the capture
// ran, not the pause.
TEST_F(VideoRecorderTest, APausedCaptureTakesNoFramesUntilItIsResumed)
{
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_recording, m_owner);
    const DWORD called = timeGetTime();
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    PumpFor(500);
    ASSERT_TRUE(recorder->PauseCapture()) << recorder->GetErrorText().GetString();
    const DWORD paused = timeGetTime();
    EXPECT_TRUE(recorder->IsCapturePaused());
    EXPECT_FALSE(recorder->IsCapturing());
    EXPECT_FALSE(recorder->StartCapture()) << "a paused capture was started again";
    PumpFor(1500);
    const DWORD resuming = timeGetTime();
    ASSERT_TRUE(recorder->ResumeCapture()) << recorder->GetErrorText().GetString();
    EXPECT_TRUE(recorder->IsCapturing());
    PumpFor(500);
    ASSERT_TRUE(recorder->StopCapture());
    const DWORD ranMs = timeGetTime() - called - (resuming - paused);

    EXPECT_EQ((std::vector<UINT>{WM_MANAGER_STARTED, WM_MANAGER_PAUSED, WM_MANAGER_RESUMED, WM_MANAGER_STOPPED}),
              m_owner.messages);
    const AviReadBack back = ReadAviBack(m_folder / L"take.avi");
    ASSERT_FALSE(back.frameNumbers.empty());
    EXPECT_TRUE(InAscendingOrder(back.frameNumbers));
    EXPECT_LE(back.frameNumbers.back() + 1, static_cast<int>(ranMs * 30 / 1000) + 1);
}
