// The audio manager recording through the test audio device while a tone plays: the
// device going away and coming back, and a second start while one records.
#include "audio/tests/AudioRecordingFixture.h"
#include "capture/audio/CAudioManager.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"

namespace
{
TEST_F(AudioRecordingTest, TheDeviceGoingAndComingBackKeepsBothParts)
{
    CAudioManager manager;
    manager.SetNotifyWindow(m_log.Window());
    manager.GetRecording() = InfoAudioRecording(L"take", m_folder.Path(), AFT_WAV, true, kTestAudioDeviceName, kFormat,
                                                L"Microphone", 0, false, false);
    ASSERT_EQ(DR_DONE, manager.StartRecording()) << manager.GetErrorText().ToAnsi(CP_UTF8);
    PumpFor(1000);

    CString name;
    name.Format(kTestAudioRemoveEventFormat, GetCurrentProcessId());
    HANDLE remove = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    name.Format(kTestAudioReturnEventFormat, GetCurrentProcessId());
    HANDLE comeBack = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    ASSERT_TRUE(remove && comeBack);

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
    CloseHandle(remove);
    CloseHandle(comeBack);

    // What was recorded before the device went is kept beside the file; the recording
    // went on in the record's format.
    const WaveFile first = ReadRecording(m_folder / L"take1.wav");
    const WaveFile second = ReadRecording(m_folder / L"take.wav");
    EXPECT_GT(first.Seconds(), 0.8);
    EXPECT_GT(second.Seconds(), 0.8);
    EXPECT_EQ((std::vector<UINT>{115, 116, 116, 115, 115, 116}), m_log.Received());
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
} // namespace
