// The capture device's start-up check, the format list and a recording in a process whose
// sound server does not answer (the test program runs with a sound server address that
// leads nowhere). Wine then reports an invalid parameter, not a missing driver, so the text
// is the one of any other failure.
#include "audio/AudioDeviceLists.h"
#include "audio/AudioErrorText.h"
#include "audio/AudioFormats.h"
#include "audio/CAudioGraph.h"
#include "framework/Handles.h"
#include "standins/audio/TestAudioIds.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>
#include <thread>

namespace
{
const wchar_t* const kCaptureObjectFailure = L"Failure creating the DirectSoundCapture object. Error:  ";

TEST(CaptureDeviceWithoutServer, TheCheckAndTheFormatListFailWithTheCaptureObjectsText)
{
    EXPECT_TRUE(CheckAudioCaptureDevice());
    EXPECT_EQ(0, GetAudioErrorText().Find(kCaptureObjectFailure)) << GetAudioErrorText().ToAnsi(CP_UTF8);
    EXPECT_GT(GetAudioErrorText().GetLength(), CString(kCaptureObjectFailure).GetLength());

    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 200, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    EXPECT_TRUE(FAILED(FillAudioFormatCombo(combo, L"0,176400,4,2,44100,16,1")));
    EXPECT_EQ(0, GetAudioErrorText().Find(kCaptureObjectFailure));
    EXPECT_EQ(0, SendMessageW(combo, CB_GETCOUNT, 0, 0));
    DestroyWindow(combo);
}
} // namespace

namespace
{
// A recording whose device cannot start: the graph has started its writer before the device
// failed. The recording fails with a text, and the graph's end ends too, with no file left
// (a writer left paused kept its file open, and the graph's release looped for good over
// the filter it could not remove). The graph lives and goes on a thread of its own, so
// that an end that never comes fails the test rather than outlasting the program.
TEST(RecordingWithoutServer, FailsWithATextAndItsGraphEndsWithoutAFile)
{
    TestFolder folder;
    const CString file = folder / L"Take.wav";
    WAVEFORMATEX format;
    ParseAudioFormat(L"0,88200,2,1,44100,16,1", &format);
    HRESULT started = S_OK;
    CString text;
    CKernelHandle ended(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread recorder([&] {
        {
            CAudioGraph graph;
            started = graph.StartRecording(file, kTestAudioDeviceName, &format, L"Microphone");
            text = GetAudioErrorText();
        }
        SetEvent(ended);
    });
    if (WaitForSingleObject(ended, 60000) != WAIT_OBJECT_0)
    {
        recorder.detach();
        FAIL() << "The graph of a recording whose device could not start never ended.";
    }
    recorder.join();
    EXPECT_TRUE(FAILED(started));
    EXPECT_EQ(0, text.Find(L"A failure occurred recording the audio file")) << text.ToAnsi(CP_UTF8);
    EXPECT_FALSE(Exists(file));
}
} // namespace
