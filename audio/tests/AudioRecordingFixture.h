#pragma once
// The fixture of the recording tests, of the engine's and of the audio manager's: a tone
// plays into the sound server for the whole test (the test audio device's microphone
// hears what is played), recordings go into a folder of the test's own in one format,
// and the notifications they send are logged.
#include "audio/AudioErrorText.h"
#include "audio/AudioFormats.h"
#include "audio/CAudioGraph.h"
#include "audio/tests/AudioTestSupport.h"
#include "standins/audio/TestAudioIds.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>

const wchar_t* const kFormat = L"0,88200,2,1,44100,16,1"; // 44100 Hz, 16-bit mono
const double kToneHz = 1000;
const int kTonePeak = 12000;
// How near the sound written must come to the moment of a recording's stop: two of the
// test device's 50 ms buffers.
const double kCaughtUp = 0.1;

// How long a recording ran: at least from the start's return to the stop's call, at most
// from the start's call to the stop's return (which a loaded machine stretches).
struct RunTime
{
    double least = 0;
    double most = 0;
};

class AudioRecordingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteToneWave(m_toneFile, 30, kToneHz, kTonePeak));
        m_tone->SetNotifyTarget(m_toneLog.Window());
        ASSERT_HRESULT_SUCCEEDED(m_tone->StartPlaying(m_toneFile, 0)) << GetAudioErrorText().ToAnsi(CP_UTF8);
    }
    void TearDown() override { TakeQuitMessage(); }

    static WAVEFORMATEX Format()
    {
        WAVEFORMATEX format;
        ParseAudioFormat(kFormat, &format);
        return format;
    }
    // Records for about seconds into a new file through the pin; how long it ran. The stop
    // waits until the sound written has come up to about its moment: a stall of the sound
    // server at the very end of a run on a busy machine, which no burst follows, would
    // otherwise be cut off by the stop and make the file shorter than the run.
    RunTime Record(CAudioGraph& graph, const CString& file, const wchar_t* pin, double seconds)
    {
        EXPECT_FALSE(Exists(file)) << "a recording of the fixture writes a new file";
        const WAVEFORMATEX format = Format();
        graph.SetNotifyTarget(m_log.Window());
        const DWORD called = timeGetTime();
        EXPECT_HRESULT_SUCCEEDED(graph.StartRecording(file, kTestAudioDeviceName, &format, pin))
            << GetAudioErrorText().ToAnsi(CP_UTF8);
        const DWORD started = timeGetTime();
        PumpFor(static_cast<DWORD>(seconds * 1000));
        PumpUntil([&] {
            return WaveFileSoundSeconds(file, format.nAvgBytesPerSec) >= (timeGetTime() - started) / 1000.0 - kCaughtUp;
        });
        const DWORD stopping = timeGetTime();
        EXPECT_HRESULT_SUCCEEDED(graph.StopRecording()) << GetAudioErrorText().ToAnsi(CP_UTF8);
        RunTime ran;
        ran.least = (stopping - started) / 1000.0;
        ran.most = (timeGetTime() - called) / 1000.0;
        return ran;
    }
    // Reads the file and checks that it has the record's format.
    WaveFile ReadRecording(const CString& file)
    {
        WaveFile wave;
        EXPECT_TRUE(ReadWaveFile(file, wave)) << file.ToAnsi(CP_UTF8);
        const WAVEFORMATEX expected = Format();
        EXPECT_EQ(expected.nSamplesPerSec, wave.format.nSamplesPerSec);
        EXPECT_EQ(expected.nChannels, wave.format.nChannels);
        EXPECT_EQ(expected.wBitsPerSample, wave.format.wBitsPerSample);
        EXPECT_EQ(expected.nBlockAlign, wave.format.nBlockAlign);
        return wave;
    }

    TestFolder m_folder;
    CString m_toneFile = m_folder / L"tone.wav";
    CNotificationLog m_toneLog;
    CAudioGraphPtr m_tone{new CAudioGraph()};
    CNotificationLog m_log;
};
