// The audio manager recording through the test audio device while a tone plays: the
// device going away and coming back, a second start while one records, and recordings
// of a duration.
#include "audio/tests/AudioRecordingFixture.h"
#include "capture/audio/CAudioManager.h"
#include "framework/Handles.h"
#include "capture/tests/OutputLinesWindow.h"
#include "testing/HeldFile.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"

namespace
{
// The test device's event of the format (its removal or its return), opened to be set.
HANDLE DeviceEvent(const wchar_t* format)
{
    CString name;
    name.Format(format, GetCurrentProcessId());
    return OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
}

// Starts the manager recording "take" from the test device, and lets it record for a second.
void RecordTake(CAudioManager& manager, const CString& folder)
{
    manager.GetRecording() = InfoAudioRecording(L"take", folder, AFT_WAV, true, kTestAudioDeviceName, kFormat,
                                                L"Microphone", 0, false, false);
    ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
    PumpFor(1000);
}

TEST_F(AudioRecordingTest, TheDeviceGoingAndComingBackKeepsBothParts)
{
    CAudioManager manager;
    manager.SetNotifyWindow(m_log.Window());
    ASSERT_NO_FATAL_FAILURE(RecordTake(manager, m_folder.Path()));
    CKernelHandle remove(DeviceEvent(kTestAudioRemoveEventFormat));
    CKernelHandle comeBack(DeviceEvent(kTestAudioReturnEventFormat));
    ASSERT_TRUE(remove.IsValid() && comeBack.IsValid());

    SetEvent(remove);
    ASSERT_TRUE(PumpUntil([&] { return m_log.Count(116) == 2; }));
    EXPECT_EQ(L"The selected input device was removed!", manager.GetErrorText());
    EXPECT_FALSE(manager.IsRecording());

    SetEvent(comeBack);
    ASSERT_TRUE(PumpUntil([&] { return m_log.Count(115) == 3; }));
    EXPECT_EQ(L"The audio input device has been reattached!", manager.GetErrorText());
    EXPECT_TRUE(manager.IsRecording());
    PumpFor(1000);
    EXPECT_TRUE(manager.StopRecording());

    // What was recorded before the device went is kept beside the file; the recording
    // went on in the record's format.
    const WaveFile first = ReadRecording(m_folder / L"take1.wav");
    const WaveFile second = ReadRecording(m_folder / L"take.wav");
    EXPECT_GT(first.Seconds(), 0.8);
    EXPECT_GT(second.Seconds(), 0.8);
    EXPECT_EQ((std::vector<UINT>{115, 116, 116, 115, 115, 116}), m_log.Received());
}

// A job's recording has no window to tell that its device went: the stop that comes for the
// recording fails with the text, and the file keeps what was recorded until then. The device's
// return starts the recording again, as with a window, and its stop then succeeds.
TEST_F(AudioRecordingTest, TheDeviceGoingAwayFailsTheStopOfARecordingNobodyWasToldOf)
{
    CAudioManager manager;
    ASSERT_NO_FATAL_FAILURE(RecordTake(manager, m_folder.Path()));
    CKernelHandle remove(DeviceEvent(kTestAudioRemoveEventFormat));
    CKernelHandle comeBack(DeviceEvent(kTestAudioReturnEventFormat));
    ASSERT_TRUE(remove.IsValid() && comeBack.IsValid());
    SetEvent(remove);
    ASSERT_TRUE(PumpUntil([&] { return !manager.IsRecording(); }));

    EXPECT_FALSE(manager.StopRecording());
    EXPECT_EQ(L"The selected input device was removed!", manager.GetErrorText());
    EXPECT_GT(ReadRecording(m_folder / L"take.wav").Seconds(), 0.8);

    SetEvent(comeBack);
    ASSERT_TRUE(PumpUntil([&] { return manager.IsRecording(); }));
    EXPECT_TRUE(manager.StopRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
    EXPECT_GT(ReadRecording(m_folder / L"take1.wav").Seconds(), 0.8);
}

TEST_F(AudioRecordingTest, ASecondStartStopsTheFirstAndRecordsIntoANewFile)
{
    CAudioManager manager;
    manager.SetNotifyWindow(m_log.Window());
    manager.GetRecording() = InfoAudioRecording(L"take", m_folder.Path(), AFT_WAV, false, kTestAudioDeviceName, kFormat,
                                                L"Microphone", 0, false, false);
    ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
    PumpFor(500);
    ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
    EXPECT_EQ(m_folder / L"take1.wav", manager.GetOutputPath());
    PumpFor(500);
    EXPECT_TRUE(manager.StopRecording());
    EXPECT_EQ((std::vector<UINT>{115, 116, 115, 116}), m_log.Received());
    EXPECT_GT(ReadRecording(m_folder / L"take.wav").Seconds(), 0.3);
    EXPECT_GT(ReadRecording(m_folder / L"take1.wav").Seconds(), 0.3);
}

// A recording of a duration, ended by the manager's step timer, holds that duration's
// sound to the sample frame: in mono and in stereo, at rates whose capture buffers hold
// no whole fraction of a second (a stop between two buffers cannot hit the length by
// chance), and for a duration of 1 second, whose step lasts 2.
TEST_F(AudioRecordingTest, ARecordingOfADurationHoldsExactlyThatDurationsSamples)
{
    const struct
    {
        const wchar_t* format;
        UINT seconds;
    } cases[] = {
        {L"0,44100,2,1,22050,16,1", 2}, // 22050 Hz, 16-bit mono
        {L"0,44100,4,2,11025,16,1", 2}, // 11025 Hz, 16-bit stereo
        {kFormat, 1},                   // 44100 Hz, 16-bit mono
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.format).ToAnsi());
        CAudioManager manager;
        manager.GetRecording() = InfoAudioRecording(L"timed", m_folder.Path(), AFT_WAV, true, kTestAudioDeviceName,
                                                    c.format, L"Microphone", c.seconds, false, false);
        ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
        ASSERT_TRUE(PumpUntil([&] { return !manager.IsRecording(); }, (c.seconds + 5) * 1000));

        WAVEFORMATEX format;
        ParseAudioFormat(c.format, &format);
        WaveFile wave;
        ASSERT_TRUE(ReadWaveFile(m_folder / L"timed.wav", wave));
        EXPECT_EQ(format.nSamplesPerSec, wave.format.nSamplesPerSec);
        EXPECT_EQ(format.nChannels, wave.format.nChannels);
        EXPECT_EQ(c.seconds * format.nAvgBytesPerSec, wave.data.size());
    }
}

// A timed recording whose older file another program holds cannot take its place: the
// step's stop keeps the new file under the free name and tells the notify window so,
// while the older file stays as it was.
TEST_F(AudioRecordingTest, ATimedRecordingThatCannotReplaceItsOlderFileTellsTheOutput)
{
    WriteBytes(m_folder / L"timed.wav", "older");
    OutputLinesWindow output;
    CAudioManager manager;
    manager.SetNotifyWindow(output.GetSafeHwnd());
    manager.GetRecording() = InfoAudioRecording(L"timed", m_folder.Path(), AFT_WAV, true, kTestAudioDeviceName,
                                                kFormat, L"Microphone", 1, false, false);
    {
        HeldFile holder(m_folder / L"timed.wav", 0, HeldFile::HOLDS);
        ASSERT_TRUE(holder.WasOpened());
        ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
        ASSERT_TRUE(PumpUntil([&] { return !manager.IsRecording(); }, 10000));
    }

    ASSERT_EQ(1u, output.lines.size());
    EXPECT_NE(-1, output.lines[0].Find(m_folder / L"timed1.wav")) << output.lines[0].ToAnsi(CP_UTF8);
    EXPECT_EQ("older", ReadBytes(m_folder / L"timed.wav"));
    EXPECT_GT(ReadRecording(m_folder / L"timed1.wav").Seconds(), 0.9);
}
} // namespace
