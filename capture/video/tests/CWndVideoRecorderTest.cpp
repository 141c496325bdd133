// The video recorder window recording from the test camera (and the test audio device)
// into AVI files that are read back, with its owner's notifications, its menus, its
// settings and the graph's events.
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
