// Prints figures of audio recordings through the test audio device while a continuous
// tone plays into the sound server (the device hears what is played): for recordings of
// 10 and 60 seconds, the seconds asked, the seconds in the file, their difference, the
// start latency (the start call and the silence before the tone reaches the file), the
// gaps in the tone and the buffers dropped; then, for ten recordings of a duration of 5
// seconds in mono and ten in stereo, stopped as the audio manager's step timer stops
// them, how far the sound in each file is from 5 seconds (least, median, most) and how
// many files are short or long by more than a sample frame; last, the time the stop of a
// recording of a minute's length takes 5 seconds into it, at the end of the session (the
// window's answer, a quick finish) and as the job's end of a duration finishes it (which waits
// for the device's last samples). Figures only: it checks nothing.
// Usage: AudioRecordingBenchmark.exe OUTPUT_FOLDER
#include "audio/AudioErrorText.h"
#include "audio/AudioFormats.h"
#include "audio/CAudioGraph.h"
#include "audio/tests/AudioTestSupport.h"
#include "common/CSessionEndGuard.h"
#include "framework/AppMessageLoop.h"
#include "framework/CWinApp.h"
#include "standins/audio/TestAudioIds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
class CBenchmarkApp : public CWinApp
{
};
CBenchmarkApp theApp;

const wchar_t* const kFormat = L"0,88200,2,1,44100,16,1";
const wchar_t* const kStereoFormat = L"0,176400,4,2,44100,16,1";
const double kBufferSeconds = 0.05;
// The recordings of a duration.
const UINT kDurationSeconds = 5;
const int kDurationRuns = 10;
// Blocks of 10 ms whose largest sample stays below this are silent.
const double kBlockSeconds = 0.01;
const int kSilentPeak = 500;

struct Recording
{
    double asked = 0;
    double ran = 0;
    double startCall = 0;
    WaveFile wave;
};

struct Silence
{
    double leading = 0;
    int gaps = 0;
};

// Leading silence, then the silent stretches between sounding blocks.
Silence FindSilence(const WaveFile& wave)
{
    Silence silence;
    const size_t block = static_cast<size_t>(kBlockSeconds * wave.format.nSamplesPerSec);
    const size_t count = wave.data.size() / 2;
    const short* samples = reinterpret_cast<const short*>(wave.data.data());
    bool sounding = false, inGap = false;
    for (size_t first = 0; block && first + block <= count; first += block)
    {
        int peak = 0;
        for (size_t n = first; n < first + block; ++n)
            peak = (std::max)(peak, std::abs(static_cast<int>(samples[n])));
        const bool silent = peak < kSilentPeak;
        if (!sounding)
        {
            sounding = !silent;
            if (silent)
                silence.leading += kBlockSeconds;
            continue;
        }
        if (silent && !inGap)
            ++silence.gaps;
        inGap = silent;
    }
    return silence;
}

bool Record(const CString& file, double seconds, Recording& recording)
{
    WAVEFORMATEX format;
    ParseAudioFormat(kFormat, &format);
    CAudioGraphPtr graph(new CAudioGraph());
    recording.asked = seconds;
    const DWORD start = timeGetTime();
    if (FAILED(graph->StartRecording(file, kTestAudioDeviceName, &format, L"Microphone")))
        return false;
    const DWORD started = timeGetTime();
    recording.startCall = (started - start) / 1000.0;
    AppPumpUntil([] { return false; }, static_cast<DWORD>(seconds * 1000));
    graph->StopRecording();
    recording.ran = (timeGetTime() - started) / 1000.0;
    graph.reset();
    return ReadWaveFile(file, recording.wave);
}

// Records for the duration as the audio manager does: a recording of that length, which
// its step timer finishes when the duration has passed. The seconds of sound in the
// file; a negative value when the recording failed.
double RecordDuration(const CString& file, const wchar_t* formatText)
{
    WAVEFORMATEX format;
    ParseAudioFormat(formatText, &format);
    CAudioGraphPtr graph(new CAudioGraph());
    graph->SetRecordingLength(kDurationSeconds);
    if (FAILED(graph->StartRecording(file, kTestAudioDeviceName, &format, L"Microphone")))
        return -1;
    AppPumpUntil([] { return false; }, kDurationSeconds * 1000);
    graph->FinishRecording();
    graph.reset();
    WaveFile wave;
    return ReadWaveFile(file, wave) ? wave.Seconds() : -1;
}

// The deviations from the duration over the runs: least, median, most, and the runs
// short or long by more than a sample frame.
void PrintDurationRuns(const CString& file, const wchar_t* formatText, const char* channels)
{
    std::vector<double> deviations;
    for (int run = 0; run < kDurationRuns; ++run)
    {
        const double seconds = RecordDuration(file, formatText);
        if (seconds < 0)
        {
            std::printf("%u s, %-6s  the recording failed: %ls\n", kDurationSeconds, channels,
                        GetAudioErrorText().GetString());
            return;
        }
        deviations.push_back(1000 * (seconds - kDurationSeconds));
    }
    std::sort(deviations.begin(), deviations.end());
    WAVEFORMATEX format;
    ParseAudioFormat(formatText, &format);
    const double frameMs = 1000.0 / format.nSamplesPerSec;
    const auto shortRuns =
        std::count_if(deviations.begin(), deviations.end(), [frameMs](double ms) { return ms < -frameMs; });
    const auto longRuns =
        std::count_if(deviations.begin(), deviations.end(), [frameMs](double ms) { return ms > frameMs; });
    std::printf("%u s, %-6s  %d runs  deviation in file  least %+6.1f ms  median %+6.1f ms  most %+6.1f ms  "
                "off by more than a sample frame: %d short, %d long\n",
                kDurationSeconds, channels, kDurationRuns, deviations.front(), deviations[deviations.size() / 2],
                deviations.back(), static_cast<int>(shortRuns), static_cast<int>(longRuns));
}

// The time in milliseconds that the finish of a recording of a minute's length takes 5 seconds
// into it, as the end of the session finishes it (WM_ENDSESSION to the guard of a window) or
// as the end of the duration does; a negative value when the recording failed.
double TimeFinish(const CString& file, bool sessionEnd)
{
    WAVEFORMATEX format;
    ParseAudioFormat(kFormat, &format);
    CAudioGraphPtr graph(new CAudioGraph());
    graph->SetRecordingLength(60);
    if (FAILED(graph->StartRecording(file, kTestAudioDeviceName, &format, L"Microphone")))
        return -1;
    AppPumpUntil([] { return false; }, kDurationSeconds * 1000);
    const DWORD stopping = timeGetTime();
    if (sessionEnd)
    {
        CSessionEndGuard guard([] { return CString(L"Audio"); },
                               [&](CSessionEndGuard::Cause) { graph->FinishRecording(); });
        LRESULT result = 0;
        guard.OnMessage(nullptr, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, result);
    }
    else
        graph->FinishRecording();
    return static_cast<double>(timeGetTime() - stopping);
}

void PrintFinishes(const CString& file)
{
    for (const bool sessionEnd : {false, true})
    {
        const double ms = TimeFinish(file, sessionEnd);
        if (ms < 0)
        {
            std::printf("the recording failed: %ls\n", GetAudioErrorText().GetString());
            return;
        }
        std::printf("%-34s %7.1f ms  (a recording of a 60 s length, %u s into it)\n",
                    sessionEnd ? "session-end stop" : "stop as at the duration's end", ms, kDurationSeconds);
    }
}

void Print(const Recording& recording)
{
    const double inFile = recording.wave.Seconds();
    const Silence silence = FindSilence(recording.wave);
    const double missing = recording.ran - inFile;
    const long dropped = missing > kBufferSeconds ? std::lround(missing / kBufferSeconds) : 0;
    std::printf("%4.0f s asked   ran %7.3f s  in file %7.3f s  difference %+7.1f ms  start call %6.1f ms  "
                "leading silence %6.1f ms  gaps %d  dropped buffers %ld\n",
                recording.asked, recording.ran, inFile, 1000 * (inFile - recording.ran), 1000 * recording.startCall,
                1000 * silence.leading, silence.gaps, dropped);
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2 || !AppWinInit(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), SW_HIDE))
        return 1;
    const CString folder = argv[1];
    const CString toneFile = folder + L"\\tone.wav";
    if (!WriteToneWave(toneFile, 90, 1000, 12000))
        return 1;
    CAudioGraphPtr tone(new CAudioGraph());
    tone->SetQuitOnPlaybackEnd(false);
    if (FAILED(tone->StartPlaying(toneFile, 0)))
    {
        std::printf("The tone does not play: %ls\n", GetAudioErrorText().GetString());
        return 1;
    }
    std::printf("44100 Hz, 16-bit mono through \"%ls\", a 1000 Hz tone playing, buffers of %.0f ms\n",
                kTestAudioDeviceName, 1000 * kBufferSeconds);
    for (double seconds : {10.0, 60.0})
    {
        Recording recording;
        if (!Record(folder + L"\\take.wav", seconds, recording))
        {
            std::printf("%4.0f s asked   the recording failed: %ls\n", seconds, GetAudioErrorText().GetString());
            continue;
        }
        Print(recording);
    }
    PrintDurationRuns(folder + L"\\take.wav", kFormat, "mono");
    PrintDurationRuns(folder + L"\\take.wav", kStereoFormat, "stereo");
    PrintFinishes(folder + L"\\finished.wav");
    tone->StopPlaying();
    return 0;
}
