// Recording through the test audio device while a tone plays into the sound server (the
// device's microphone hears what is played): the wave file's format, length and tone,
// the audition path, the selected input and the quick finish at the end of the session.
#include "audio/WavDestClass.h"
#include "audio/tests/AudioRecordingFixture.h"
#include "common/CQuickFinish.h"
#include "common/SystemHelpers.h"
#include "testing/CStringPrinter.h"
#include "testing/FailingReplacements.h"
#include "testing/TestFiles.h"
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vfwmsgs.h>

namespace
{
// How far the file's length may be outside the time the recording ran: the buffers that
// the start and the stop of the sound server's input take or leave.
const double kLengthTolerance = 0.25;

void ExpectLengthOf(const RunTime& ran, double seconds)
{
    EXPECT_GE(seconds, ran.least - kLengthTolerance) << "ran " << ran.least << " to " << ran.most << " s";
    EXPECT_LE(seconds, ran.most + kLengthTolerance) << "ran " << ran.least << " to " << ran.most << " s";
}

TEST_F(AudioRecordingTest, TheMicrophoneRecordsThePlayingToneForTheTimeItRan)
{
    const CString file = m_folder / L"take.wav";
    CAudioGraphPtr graph(new CAudioGraph());
    // The tone reaches the sound server's monitor a while after its playback started.
    const RunTime ran = Record(*graph, file, L"Microphone", 3);
    EXPECT_EQ((std::vector<UINT>{115, 116}), m_log.Received());
    const WaveFile wave = ReadRecording(file);
    ExpectLengthOf(ran, wave.Seconds());
    // The last second holds the tone: its pitch and a clear level.
    const ToneMeasure tone = MeasureTone(wave, 1.0);
    EXPECT_NEAR(kToneHz, tone.frequency, 20);
    EXPECT_GT(tone.peak, 2000);
}

// The "WAV Dest" class that the recording reached is the engine's own wave writer, and
// its header counts every byte of the file.
TEST_F(AudioRecordingTest, TheEnginesWaveWriterWritesAHeaderThatCountsEveryByte)
{
    wchar_t classId[40] = L"";
    StringFromGUID2(CLSID_WavDest, classId, 40);
    wchar_t server[MAX_PATH] = L"";
    DWORD bytes = sizeof(server);
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CLASSES_ROOT, CString(L"CLSID\\") + classId + L"\\InprocServer32",
                                          nullptr, RRF_RT_REG_SZ, nullptr, server, &bytes));
    const CString serverPath = server;
    EXPECT_EQ(0, serverPath.Right(lstrlenW(kWavDestModule)).CompareNoCase(kWavDestModule)) << serverPath;

    const CString file = m_folder / L"counted.wav";
    CAudioGraphPtr graph(new CAudioGraph());
    Record(*graph, file, L"Microphone", 1.5);
    std::string contents;
    ASSERT_TRUE(ReadFileBytes(file, contents));
    ASSERT_GT(contents.size(), 44u + 88200 / 2);
    auto dword = [&](size_t offset) { return *reinterpret_cast<const DWORD*>(contents.data() + offset); };
    EXPECT_EQ(0, contents.compare(0, 4, "RIFF"));
    EXPECT_EQ(contents.size() - 8, dword(4));
    EXPECT_EQ(0, contents.compare(36, 4, "data"));
    EXPECT_EQ(contents.size() - 44, dword(40));
    EXPECT_EQ(0u, dword(40) % Format().nBlockAlign);
}

// A recording over an older file takes the file's place when it stops; while it runs,
// and when the stop cannot put it in the file's place, the older file stays byte for
// byte. No temporary file is left either way.
TEST_F(AudioRecordingTest, RecordingTakesTheOlderFilesPlaceOnlyWhenItStops)
{
    const CString file = m_folder / L"take.wav";
    const FolderNameList kept = {L"take.wav", L"tone.wav"};
    for (const bool failing : {true, false})
    {
        SCOPED_TRACE(failing ? "the disk fills before the move" : "stopped");
        WriteBytes(file, "old take");
        std::unique_ptr<FailingReplacements> failure(failing ? new FailingReplacements : nullptr);
        CAudioGraphPtr graph(new CAudioGraph());
        const WAVEFORMATEX format = Format();
        ASSERT_HRESULT_SUCCEEDED(graph->StartRecording(file, kTestAudioDeviceName, &format, L"Microphone"))
            << GetAudioErrorText().ToAnsi(CP_UTF8);
        PumpFor(500);
        EXPECT_EQ("old take", ReadBytes(file));

        const HRESULT stopped = graph->StopRecording();
        EXPECT_EQ(kept, FolderNames(m_folder.Path()));
        if (failing)
        {
            EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_DISK_FULL), stopped);
            EXPECT_EQ(L"A failure occurred recording the audio file '" + file + L"'. Error:  " +
                          GetHResultText(HRESULT_FROM_WIN32(ERROR_DISK_FULL)),
                      GetAudioErrorText());
            EXPECT_EQ("old take", ReadBytes(file));
        }
        else
        {
            EXPECT_HRESULT_SUCCEEDED(stopped) << GetAudioErrorText().ToAnsi(CP_UTF8);
            EXPECT_GT(ReadRecording(file).Seconds(), 0.0);
        }
    }
}

// A configured input that the device does not have is refused: no input is switched
// off to record silence, nothing runs.
TEST_F(AudioRecordingTest, AnInputNameOfNoPinIsRefusedWithItsText)
{
    const CString file = m_folder / L"refused.wav";
    CAudioGraphPtr graph(new CAudioGraph());
    graph->SetNotifyTarget(m_log.Window());
    const WAVEFORMATEX format = Format();
    EXPECT_EQ(VFW_E_NOT_FOUND, graph->StartRecording(file, kTestAudioDeviceName, &format, L"Headset"));
    CString expected;
    expected.Format(L"Failure selecting the capture input pin. Error:  %s", GetHResultText(VFW_E_NOT_FOUND).GetString());
    EXPECT_EQ(expected, GetAudioErrorText());
    EXPECT_FALSE(graph->IsRecording());
    EXPECT_EQ(0, m_log.Count(115));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file));
}

TEST_F(AudioRecordingTest, OnlyTheNamedInputIsHeardAndAuditionStillRecords)
{
    // The line input is silent: the microphone is switched off while it records.
    const CString line = m_folder / L"line.wav";
    CAudioGraphPtr graph(new CAudioGraph());
    Record(*graph, line, L"Line In", 1);
    EXPECT_LT(MeasureTone(ReadRecording(line), 0.5).peak, 50);

    // Heard while recorded: the device has no preview pin, so a Smart Tee splits it. The
    // microphone hears what is played, the audition too, which comes back into the
    // recording a moment later on top of the tone: the level of the tone's pitch rises
    // and falls with the echoes' phase, down to near silence for a while.
    const CString heard = m_folder / L"heard.wav";
    CAudioGraphPtr audition(new CAudioGraph());
    audition->SetAudition(true);
    const RunTime ran = Record(*audition, heard, L"mICROPHONE", 1.5);
    const WaveFile wave = ReadRecording(heard);
    ExpectLengthOf(ran, wave.Seconds());
    EXPECT_NEAR(kToneHz, MeasureTone(wave, 1.0).frequency, 20);
    const std::vector<int> levels = PeakLevels(wave, 0.05);
    EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                            [](int level) { return std::abs(level - kTonePeak) > kTonePeak / 5; }))
        << "levels of each 50 ms: " << ::testing::PrintToString(levels);
}

TEST_F(AudioRecordingTest, ThePinPropertiesAreThoseOfTheSelectedInput)
{
    CAudioGraphPtr graph(new CAudioGraph());
    BOOL enabled = FALSE;
    const AudioInputPinValues values = {reinterpret_cast<UINT_PTR>(&enabled)};
    EXPECT_EQ(1, graph->GetInputPinProperties(values));
    const WAVEFORMATEX format = Format();
    ASSERT_HRESULT_SUCCEEDED(graph->StartRecording(m_folder / L"pin.wav", kTestAudioDeviceName, &format, L"Line In"));
    EXPECT_EQ(S_OK, graph->GetInputPinProperties(values));
    EXPECT_TRUE(enabled);
    ASSERT_HRESULT_SUCCEEDED(graph->PauseRecording());
    EXPECT_EQ(1, graph->GetInputPinProperties(values));
    EXPECT_HRESULT_SUCCEEDED(graph->StopRecording());
}

// An older file of the name that another program holds without sharing cannot be
// replaced: the recording runs all the same, and at its stop it is kept under the free
// name, which the failure text names; the older file stays as it was.
TEST_F(AudioRecordingTest, AnOlderFileHeldByAnotherProgramKeepsTheRecordingUnderTheFreeName)
{
    const CString locked = m_folder / L"locked.wav";
    WriteBytes(locked, "held");
    HANDLE holder = CreateFileW(locked, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    CAudioGraphPtr graph(new CAudioGraph());
    graph->SetNotifyTarget(m_log.Window());
    const WAVEFORMATEX format = Format();
    ASSERT_EQ(S_OK, graph->StartRecording(locked, kTestAudioDeviceName, &format, L"Microphone"));
    EXPECT_TRUE(FAILED(graph->StopRecording()));
    const CString kept = L"The new file is kept as '" + (m_folder / L"locked1.wav") + L"'.";
    EXPECT_EQ(kept, GetAudioErrorText().Right(kept.GetLength())) << GetAudioErrorText().GetString();
    CloseHandle(holder);
    EXPECT_EQ("held", ReadBytes(locked));
    EXPECT_EQ((FolderNameList{L"locked.wav", L"locked1.wav", L"tone.wav"}), FolderNames(m_folder.Path()));
}
// At the end of the session a recording of a length is finished at once: the stop does not
// wait for the device to deliver the rest of the length (up to 2 seconds), so the file holds
// what had been recorded when the finish was asked for, complete, and nothing recorded after.
TEST_F(AudioRecordingTest, AQuickFinishKeepsWhatWasRecordedWithoutWaitingForTheLength)
{
    const CString file = m_folder / L"finished.wav";
    const WAVEFORMATEX format = Format();
    CAudioGraphPtr graph(new CAudioGraph());
    graph->SetNotifyTarget(m_log.Window());
    graph->SetRecordingLength(60);
    ASSERT_HRESULT_SUCCEEDED(graph->StartRecording(file, kTestAudioDeviceName, &format, L"Microphone"))
        << GetAudioErrorText().ToAnsi(CP_UTF8);
    ASSERT_TRUE(PumpUntil([&] { return WaveFileSoundSeconds(file, format.nAvgBytesPerSec) >= 0.5; }));
    const double recorded = WaveFileSoundSeconds(file, format.nAvgBytesPerSec);
    {
        CQuickFinish quick;
        EXPECT_HRESULT_SUCCEEDED(graph->FinishRecording()) << GetAudioErrorText().ToAnsi(CP_UTF8);
    }
    EXPECT_EQ((std::vector<UINT>{115, 116}), m_log.Received());
    const WaveFile wave = ReadRecording(file);
    EXPECT_GE(wave.Seconds(), recorded);
    // The device's buffers in flight as the finish was asked for, 50 ms each, and no more.
    EXPECT_LT(wave.Seconds(), recorded + 0.5) << "The finish waited for more sound.";
}
} // namespace
