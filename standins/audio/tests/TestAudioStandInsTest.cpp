// The test audio device and the wave writer, reached as programs reach them: the device
// through the system device enumerator, the writer by the "WAV Dest" class id, recorded
// into Wine's File Writer while a tone plays into the sound server's null sink.
#include "common/DirectShowHelpers.h"
#include "framework/Handles.h"
#include "standins/audio/TestAudioIds.h"
#include "standins/audio/tests/CHandBuiltRecording.h"
#include "standins/audio/tests/CTimestampSink.h"
#include "standins/audio/tests/CTonePlayer.h"
#include "standins/audio/tests/WaveFileReader.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <cmath>
#include <functional>
#include <evcode.h>
#include <gtest/gtest.h>

namespace
{
constexpr int kToneFrequency = 1000;
constexpr int kToneAmplitude = 16384; // half of full scale
constexpr DWORD kRecordMs = 3000;
constexpr REFERENCE_TIME kUnitsPerSecond = 10000000;
// How far the recording's length may be from the run's: within a 50 ms buffer on an idle
// machine, six of them on a busy one.
constexpr double kLengthToleranceSeconds = 6 * 0.050;
// How near the sound delivered must come to the moment of the stop.
constexpr double kCaughtUpSeconds = 2 * 0.050;

WAVEFORMATEX Pcm(DWORD rate, WORD bits, WORD channels)
{
    WORD block = static_cast<WORD>(bits / 8 * channels);
    return WAVEFORMATEX{WAVE_FORMAT_PCM, channels, rate, rate * block, block, bits, 0};
}

// Runs the recording until runMs have passed since start and the sound delivered
// (soundSeconds) has come up to about that moment, then stops it; gives the time from
// start to the stop. A stall of the sound server at the very end of a run, which no burst
// follows, would otherwise be cut off by the stop: the device fills a drop-out with
// silence only after four buffers of quiet, noticed at its next check a buffer later.
DWORD StopOnceCaughtUp(CHandBuiltRecording& recording, DWORD start, DWORD runMs,
                       const std::function<double()>& soundSeconds)
{
    PumpFor(runMs);
    PumpUntil([&] { return soundSeconds() >= (timeGetTime() - start) / 1000.0 - kCaughtUpSeconds; });
    const DWORD elapsed = timeGetTime() - start;
    EXPECT_HRESULT_SUCCEEDED(recording.Stop());
    return elapsed;
}

// Sets one of the named events by which a test removes the device of this process or
// brings it back.
void SetPresenceEvent(const wchar_t* format)
{
    CString name;
    name.Format(format, GetCurrentProcessId());
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, name);
    ASSERT_TRUE(event);
    SetEvent(event);
    CloseHandle(event);
}

class TestAudioStandIns : public testing::Test
{
protected:
    // Records kRecordMs of the sound through the input into a wave file, with the sound
    // also played back when audition is on; elapsed gets the time from the run to the
    // stop.
    WaveFile Record(const WAVEFORMATEX& format, const wchar_t* input, DWORD& elapsed, bool audition = false)
    {
        CString file = m_folder / L"recording.wav";
        CHandBuiltRecording recording;
        if (!recording.AddDevice(format, input) || (audition && !recording.RenderPreview()) ||
            !recording.RenderToFile(file))
            return WaveFile();
        EXPECT_HRESULT_SUCCEEDED(recording.Run());
        const DWORD start = timeGetTime();
        elapsed = StopOnceCaughtUp(recording, start, kRecordMs,
                                   [&] { return WaveFileSoundSeconds(file, format.nAvgBytesPerSec); });
        return ReadWaveFile(file);
    }

    CComApartment m_apartment;
    TestFolder m_folder;
};

TEST_F(TestAudioStandIns, RecordsThePlayedToneInTheAskedFormat)
{
    CTonePlayer tone(kToneFrequency, kToneAmplitude);
    ASSERT_TRUE(tone.IsPlaying()) << "The tone could not be played into the sound server.";
    for (const WAVEFORMATEX& format : {Pcm(8000, 8, 1), Pcm(22050, 16, 1), Pcm(44100, 16, 2)})
    {
        SCOPED_TRACE(testing::Message() << format.nSamplesPerSec << " Hz, " << format.wBitsPerSample << " bits, "
                                        << format.nChannels << " channels");
        DWORD elapsed = 0;
        WaveFile file = Record(format, L"Microphone", elapsed);
        ASSERT_TRUE(file.valid) << "The recording is no PCM wave file.";
        EXPECT_EQ(0, memcmp(&file.format, &format, sizeof(PCMWAVEFORMAT)));
        EXPECT_EQ(file.fileBytes, file.dataBytes + 44) << "The header's sizes do not match the data.";
        EXPECT_EQ(file.riffBytes, file.fileBytes - 8);
        const double seconds = static_cast<double>(file.dataBytes) / format.nAvgBytesPerSec;
        EXPECT_NEAR(elapsed / 1000.0, seconds, kLengthToleranceSeconds) << "The recording's length is not the run's.";
        ToneMeasure tone = MeasureTone(file, 0.1, 0.05);
        ASSERT_TRUE(tone.found) << "The recording holds no tone.";
        EXPECT_GT(tone.seconds, 0.5);
        EXPECT_NEAR(kToneFrequency, tone.frequency, kToneFrequency * 0.01);
        // A sine's RMS is its amplitude over the square root of two: within 1 dB.
        const double expected = kToneAmplitude / 32768.0 / std::sqrt(2.0);
        EXPECT_NEAR(1.0, tone.rms / expected, 0.12);
    }
}

TEST_F(TestAudioStandIns, RecordsThroughTheSmartTeeWhileTheSoundIsPlayedBack)
{
    CTonePlayer tone(kToneFrequency, kToneAmplitude);
    ASSERT_TRUE(tone.IsPlaying());
    DWORD elapsed = 0;
    WaveFile file = Record(Pcm(44100, 16, 1), L"Microphone", elapsed, true);
    ASSERT_TRUE(file.valid);
    EXPECT_NEAR(elapsed / 1000.0, static_cast<double>(file.dataBytes) / 88200, kLengthToleranceSeconds);
    ToneMeasure measured = MeasureTone(file, 0.1, 0.05);
    ASSERT_TRUE(measured.found) << "The recording through the Smart Tee holds no tone.";
    EXPECT_NEAR(kToneFrequency, measured.frequency, kToneFrequency * 0.01);
}

// A renderer waiting for room holds the device's thread, longer here than the wave
// input's buffers can cover: the time lost beyond them becomes silence, so the stream
// still spans the whole run, without a gap in its times.
TEST_F(TestAudioStandIns, AHeldDeliveryCostsTheRecordingNoTime)
{
    const WAVEFORMATEX format = Pcm(22050, 16, 1);
    CTimestampSink* sink = new CTimestampSink();
    ComPtr<IBaseFilter> held = Adopt(sink);
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(format, L"Microphone"));
    ASSERT_TRUE(recording.RenderTo(sink));
    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    const DWORD start = timeGetTime();
    ASSERT_TRUE(PumpUntil([&] { return sink->Samples().size() >= 2; })) << "The device delivered no sound.";
    sink->HoldNextSample(1000);
    const auto deliveredBytes = [&] {
        LONGLONG bytes = 0;
        for (const CTimestampSink::Sample& sample : sink->Samples())
            bytes += sample.bytes;
        return bytes;
    };
    const DWORD elapsed = StopOnceCaughtUp(recording, start, kRecordMs, [&] {
        return static_cast<double>(deliveredBytes()) / format.nAvgBytesPerSec;
    });

    const std::vector<CTimestampSink::Sample> samples = sink->Samples();
    const LONGLONG bytes = deliveredBytes();
    const double seconds = static_cast<double>(bytes) / format.nAvgBytesPerSec;
    EXPECT_NEAR(elapsed / 1000.0, seconds, kLengthToleranceSeconds) << "The held delivery shortened the recording.";
    EXPECT_EQ(samples.front().start + bytes * kUnitsPerSecond / format.nAvgBytesPerSec, samples.back().stop)
        << "The samples' times have a gap.";
}

// The Smart Tee delivers what is heard on the device's thread: a renderer holding the
// sound heard must not hold what is recorded, which goes on arriving meanwhile.
TEST_F(TestAudioStandIns, AHeldPreviewHoldsNoRecording)
{
    CTimestampSink* heard = new CTimestampSink();
    CTimestampSink* recorded = new CTimestampSink();
    ComPtr<IBaseFilter> heldHeard = Adopt(heard), heldRecorded = Adopt(recorded);
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(Pcm(22050, 16, 1), L"Microphone"));
    ASSERT_TRUE(recording.RenderPreview(heard));
    ASSERT_TRUE(recording.RenderTo(recorded));
    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    ASSERT_TRUE(PumpUntil([&] { return heard->Samples().size() >= 2; })) << "Nothing was heard.";
    const size_t heardBefore = heard->Samples().size();
    heard->HoldNextSample(3000);
    const size_t recordedBefore = recorded->Samples().size();
    // Six blocks of 50 ms, far less than the hold.
    EXPECT_TRUE(PumpUntil([&] { return recorded->Samples().size() >= recordedBefore + 6; }))
        << "The recording stopped while the preview was held.";
    EXPECT_LE(heard->Samples().size(), heardBefore + 1) << "The recording went on only once the hold had ended.";
    EXPECT_HRESULT_SUCCEEDED(recording.Stop());
}

// A graph pauses every filter before it stops any, and the file writer, stopped first,
// closes its file: a block of sound that the wave writer took after the pause could land
// in the file without the header that counts it. So once paused from running it writes
// nothing, and it writes again when the graph runs.
TEST_F(TestAudioStandIns, TheWaveWriterWritesNothingOncePausedFromRunning)
{
    CTimestampSink* sink = new CTimestampSink(true);
    ComPtr<IBaseFilter> held = Adopt(sink);
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(Pcm(22050, 16, 1), L"Microphone"));
    ASSERT_TRUE(recording.RenderWriterTo(sink));
    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    // The header, a block of sound and the header that counts it.
    ASSERT_TRUE(PumpUntil([&] { return sink->Samples().size() >= 3; })) << "The wave writer wrote no sound.";
    ASSERT_HRESULT_SUCCEEDED(recording.Pause());
    const size_t written = sink->Samples().size();

    // A block still under way as the graph paused.
    ComPtr<IPin> writerInput;
    ComPtr<IMemInputPin> input;
    ComPtr<IMemAllocator> allocator;
    IMediaSample* block = nullptr;
    ASSERT_HRESULT_SUCCEEDED(recording.CapturePin()->ConnectedTo(writerInput.ReleaseAndGetAddressOf()));
    ASSERT_HRESULT_SUCCEEDED(writerInput.As(&input));
    ALLOCATOR_PROPERTIES asked{1, 2205 * 2, 2, 0}, agreed{};
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator,
                                              reinterpret_cast<void**>(allocator.ReleaseAndGetAddressOf())));
    ASSERT_HRESULT_SUCCEEDED(allocator->SetProperties(&asked, &agreed));
    ASSERT_HRESULT_SUCCEEDED(allocator->Commit());
    ASSERT_HRESULT_SUCCEEDED(allocator->GetBuffer(&block, nullptr, nullptr, 0));
    block->SetActualDataLength(asked.cbBuffer);
    EXPECT_EQ(S_OK, input->Receive(block));
    block->Release();
    allocator->Decommit();
    EXPECT_EQ(written, sink->Samples().size()) << "The paused wave writer wrote a block.";

    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    EXPECT_TRUE(PumpUntil([&] { return sink->Samples().size() > written; })) << "The wave writer did not write again.";
    EXPECT_HRESULT_SUCCEEDED(recording.Stop());
}

TEST_F(TestAudioStandIns, HearsOnlyTheEnabledInput)
{
    CTonePlayer tone(kToneFrequency, kToneAmplitude);
    ASSERT_TRUE(tone.IsPlaying());
    DWORD elapsed = 0;
    WaveFile file = Record(Pcm(22050, 16, 1), L"Line In", elapsed);
    ASSERT_TRUE(file.valid);
    EXPECT_GT(file.dataBytes, 22050u) << "A silent input still records its length of silence.";
    EXPECT_LT(RmsLevel(file), 0.001) << "The tone on the microphone was heard through the line input.";
}

TEST_F(TestAudioStandIns, ShowsNamedInputsWithMixersAndOneCapturePin)
{
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(Pcm(44100, 16, 2), L"line in"));
    IBaseFilter* device = recording.Device();
    ASSERT_EQ(kTestAudioInputCount, CountPins(device, PINDIR_INPUT));
    EXPECT_EQ(1, CountPins(device, PINDIR_OUTPUT)) << "The device has a preview pin besides its capture pin.";
    for (int i = 0; i < kTestAudioInputCount; ++i)
    {
        ComPtr<IPin> pin;
        ASSERT_HRESULT_SUCCEEDED(GetPin(device, PINDIR_INPUT, i, pin.ReleaseAndGetAddressOf()));
        PIN_INFO info{};
        pin->QueryPinInfo(&info);
        info.pFilter->Release();
        EXPECT_STREQ(kTestAudioInputs[i], info.achName);
        ComPtr<IAMAudioInputMixer> mixer;
        ASSERT_HRESULT_SUCCEEDED(
            pin->QueryInterface(IID_IAMAudioInputMixer, reinterpret_cast<void**>(mixer.GetAddressOf())));
        BOOL enabled = FALSE;
        mixer->get_Enable(&enabled);
        EXPECT_EQ(i == 1, enabled != FALSE) << "Only the chosen input (its name in any case) is switched on.";
    }
    ComPtr<IPin> capture(recording.CapturePin());
    ComPtr<IKsPropertySet> properties;
    ASSERT_HRESULT_SUCCEEDED(capture.As(&properties));
    GUID category = GUID_NULL;
    DWORD returned = 0;
    EXPECT_HRESULT_SUCCEEDED(
        properties->Get(AMPROPSETID_Pin, AMPROPERTY_PIN_CATEGORY, nullptr, 0, &category, sizeof(category), &returned));
    EXPECT_TRUE(category == PIN_CATEGORY_CAPTURE);
}

TEST_F(TestAudioStandIns, StreamConfigOffersTheFormatTableAndKeepsTheChosenFormat)
{
    CHandBuiltRecording recording;
    const WAVEFORMATEX asked = Pcm(11025, 8, 2);
    ASSERT_TRUE(recording.AddDevice(asked, L"Microphone"));
    ComPtr<IPin> capture(recording.CapturePin());
    ComPtr<IAMStreamConfig> config;
    ASSERT_HRESULT_SUCCEEDED(capture.As(&config));
    int count = 0, size = 0;
    ASSERT_HRESULT_SUCCEEDED(config->GetNumberOfCapabilities(&count, &size));
    EXPECT_EQ(20, count);
    EXPECT_EQ(static_cast<int>(sizeof(AUDIO_STREAM_CONFIG_CAPS)), size);
    AM_MEDIA_TYPE* type = nullptr;
    ASSERT_HRESULT_SUCCEEDED(config->GetFormat(&type));
    EXPECT_EQ(0, memcmp(type->pbFormat, &asked, sizeof(PCMWAVEFORMAT))) << "SetFormat was not kept.";
    // A format outside the device's range is refused and changes nothing.
    reinterpret_cast<WAVEFORMATEX*>(type->pbFormat)->nSamplesPerSec = 96000;
    reinterpret_cast<WAVEFORMATEX*>(type->pbFormat)->nAvgBytesPerSec = 96000 * 2;
    EXPECT_HRESULT_FAILED(config->SetFormat(type));
    CoTaskMemFree(type->pbFormat);
    CoTaskMemFree(type);
    ASSERT_HRESULT_SUCCEEDED(config->GetFormat(&type));
    EXPECT_EQ(asked.nSamplesPerSec, reinterpret_cast<WAVEFORMATEX*>(type->pbFormat)->nSamplesPerSec);
    CoTaskMemFree(type->pbFormat);
    CoTaskMemFree(type);
}

TEST_F(TestAudioStandIns, DeliversContiguousSamplesOfTheNegotiatedBuffers)
{
    const WAVEFORMATEX format = Pcm(22050, 16, 1);
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(format, L"Microphone"));
    CTimestampSink* sink = new CTimestampSink();
    ComPtr<IBaseFilter> held = Adopt(sink);
    ASSERT_TRUE(recording.RenderTo(sink));
    ComPtr<IPin> capture(recording.CapturePin());
    ComPtr<IAMBufferNegotiation> negotiation;
    ASSERT_HRESULT_SUCCEEDED(capture.As(&negotiation));
    ALLOCATOR_PROPERTIES agreed{};
    ASSERT_HRESULT_SUCCEEDED(negotiation->GetAllocatorProperties(&agreed));
    EXPECT_EQ(6, agreed.cBuffers);
    // 50 ms in whole sample blocks.
    EXPECT_EQ(static_cast<long>(format.nAvgBytesPerSec / 20 / format.nBlockAlign * format.nBlockAlign), agreed.cbBuffer);

    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    PumpUntil([&] { return sink->Samples().size() >= 10; });
    ASSERT_HRESULT_SUCCEEDED(recording.Stop());
    std::vector<CTimestampSink::Sample> samples = sink->Samples();
    ASSERT_GE(samples.size(), 10u);
    // The first sample starts at the stream time it was delivered, within the run.
    const REFERENCE_TIME origin = samples[0].start;
    EXPECT_GE(origin, 0);
    EXPECT_LT(origin, 5 * kUnitsPerSecond);
    REFERENCE_TIME bytes = 0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_LE(samples[i].bytes, agreed.cbBuffer);
        EXPECT_EQ(origin + bytes * kUnitsPerSecond / format.nAvgBytesPerSec, samples[i].start) << "A gap or an overlap.";
        bytes += samples[i].bytes;
        EXPECT_EQ(origin + bytes * kUnitsPerSecond / format.nAvgBytesPerSec, samples[i].stop);
    }
}

TEST_F(TestAudioStandIns, ReportsRemovalAndReturnToTheGraph)
{
    CHandBuiltRecording recording;
    ASSERT_TRUE(recording.AddDevice(Pcm(22050, 16, 1), L"Microphone"));
    ASSERT_TRUE(recording.RenderToFile(m_folder / L"lost.wav"));
    ASSERT_HRESULT_SUCCEEDED(recording.Run());
    ComPtr<IUnknown> device;
    recording.Device()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(device.ReleaseAndGetAddressOf()));

    SetPresenceEvent(kTestAudioRemoveEventFormat);
    LONG_PTR param1 = 0, param2 = -1;
    ASSERT_TRUE(recording.WaitForEvent(EC_DEVICE_LOST, param1, param2)) << "No device-lost event after the removal.";
    EXPECT_EQ(0, param2);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(device.Get()), param1);
    // A removed device delivers nothing, also to a graph built meanwhile.
    CTimestampSink* sink = new CTimestampSink();
    ComPtr<IBaseFilter> held = Adopt(sink);
    {
        CHandBuiltRecording second;
        ASSERT_TRUE(second.AddDevice(Pcm(22050, 16, 1), L"Microphone"));
        ASSERT_TRUE(second.RenderTo(sink));
        ASSERT_HRESULT_SUCCEEDED(second.Run());
        PumpFor(300);
        EXPECT_HRESULT_SUCCEEDED(second.Stop());
    }
    EXPECT_TRUE(sink->Samples().empty());

    SetPresenceEvent(kTestAudioReturnEventFormat);
    ASSERT_TRUE(recording.WaitForEvent(EC_DEVICE_LOST, param1, param2)) << "No device-lost event after the return.";
    EXPECT_EQ(1, param2);
    EXPECT_HRESULT_SUCCEEDED(recording.Stop());
}
} // namespace
