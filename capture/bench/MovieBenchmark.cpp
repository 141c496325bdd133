// Prints figures of the movie manager's frame path (a grab of the whole display, the
// movie destination and the AVI writer) on the display it runs on: the cost of one
// frame, the frames per second the path sustains when frames are asked back to back (the
// movies are read back to find every frame), each frame's deviation from its schedule over a
// recording at frequency 1 driven by the step timer, and the time the movie manager's own
// stop of a recording of the whole display takes at the end of the session (the window's
// answer, a quick finish) after each of the recording's lengths (10, 60 and 120 seconds
// unless given), and as Stop (the file flushed to the disk) after the first.
// Usage: MovieBenchmark.exe OUTPUT_FOLDER [FRAMES [BACK_TO_BACK_SECONDS [TIMED_SECONDS [STOP_SECONDS...]]]]
// FRAMES 0 leaves out the figures of the frame path. The movies stay in the folder.
#include "capture/bench/BenchSupport.h"
#include "capture/destinations/CAviWriter.h"
#include "capture/destinations/CImagePresentation.h"
#include "capture/movie/CPresentationManager.h"
#include "capture/tests/MovieReader.h"
#include "capture/timing/CWndTimer.h"
#include "common/CDibToolkit.h"
#include "common/CSessionEndGuard.h"
#include "framework/CWinApp.h"

#include <cstdio>
#include <memory>
#include <vector>

using namespace bench;

namespace
{
class CBenchmarkApp : public CWinApp
{
};
CBenchmarkApp theApp;

// Back-to-back movies start a new file after this many frames, so that none comes near
// the AVI size limit (1920 x 1080 x 32 bits: 8.3 MB a frame).
const int kFramesPerMovie = 120;

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

// The movie destination, noting when each frame of the step timer was asked for.
class CTimedPresentation : public CImagePresentation
{
public:
    DestinationResult ProcessWindow(HWND window) override
    {
        asked.push_back(Now());
        return CImagePresentation::ProcessWindow(window);
    }
    std::vector<LARGE_INTEGER> asked;
};

bool Fail(const CImagePresentation& destination)
{
    std::fwprintf(stderr, L"A frame failed: %ls\n", destination.GetErrorText().GetString());
    return false;
}

// One frame after another into one movie: the time of each, and of its grab.
bool MeasureFrameCost(const CString& folder, int frames, std::vector<double>& costs, std::vector<double>& grabs)
{
    CImagePresentation destination;
    CAviWriter writer(folder + L"\\cost.avi", 25);
    destination.SetAviWriter(&writer);
    bool ok = true;
    for (int i = 0; i < frames && ok; ++i)
    {
        const LARGE_INTEGER start = Now();
        ok = destination.GrabWindow(GetDesktopWindow()) == DR_DONE;
        const LARGE_INTEGER grabbed = Now();
        ok = ok && destination.Execute() == DR_DONE;
        costs.push_back(Milliseconds(start, Now()));
        grabs.push_back(Milliseconds(start, grabbed));
    }
    destination.SetAviWriter(nullptr);
    return ok || Fail(destination);
}

// Frames back to back for the seconds; the frames written into each movie.
bool MeasureBackToBack(const CString& folder, int seconds, std::vector<CString>& movies, std::vector<LONG>& counts,
                       double& elapsedMs)
{
    CImagePresentation destination;
    std::unique_ptr<CAviWriter> writer;
    const LARGE_INTEGER start = Now();
    bool ok = true;
    while (ok && Milliseconds(start, Now()) < seconds * 1000.0)
    {
        if (!writer || counts.back() == kFramesPerMovie)
        {
            destination.SetAviWriter(nullptr);
            CString path;
            path.Format(L"%s\\back%d.avi", folder.GetString(), static_cast<int>(movies.size()));
            writer.reset(new CAviWriter(path, 30));
            destination.SetAviWriter(writer.get());
            movies.push_back(path);
            counts.push_back(0);
        }
        ok = destination.ProcessWindow(GetDesktopWindow()) == DR_DONE;
        counts.back() += ok ? 1 : 0;
    }
    destination.SetAviWriter(nullptr);
    writer.reset();
    elapsedMs = Milliseconds(start, Now());
    return ok || Fail(destination);
}

// The frames of the movies read back that hold the frame count written.
LONG ReadBack(const std::vector<CString>& movies, const std::vector<LONG>& counts)
{
    LONG whole = 0;
    for (size_t i = 0; i < movies.size(); ++i)
    {
        MovieReader reader(movies[i]);
        const LONG length = reader.IsOpen() ? reader.FrameCount() : 0;
        for (LONG frame = 0; frame < length && frame < counts[i]; ++frame)
            whole += reader.ReadFrame(frame) ? 1 : 0;
    }
    return whole;
}

// What a grab cost when each made its display context, bitmap and picture: the
// screen-capture destinations' grab of the whole display.
std::vector<double> MeasureFreshGrabs(int frames)
{
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
    {
        const LARGE_INTEGER start = Now();
        CImage picture;
        picture.Attach(CDibToolkit::CopyScreenRect(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN),
                                                        GetSystemMetrics(SM_CYSCREEN)}));
        times.push_back(Milliseconds(start, Now()));
    }
    return times;
}

// A recording of the desktop every second for the seconds through the step timer; each
// frame's distance from its time, in milliseconds.
bool MeasureSchedule(const CString& folder, int seconds, std::vector<double>& deviations)
{
    CTimedPresentation destination;
    CAviWriter writer(folder + L"\\timed.avi", 1);
    destination.SetAviWriter(&writer);
    CWndTimer timer;
    timer.SetMovieCapture(&destination, 1, CArray<POINT>(), SCT_DESKTOP, CString(), nullptr, false);
    // The frame timer is armed as the set-up ends.
    const LARGE_INTEGER start = Now();
    timer.Start(static_cast<UINT>(seconds + 1));
    MSG message;
    while (Milliseconds(start, Now()) < seconds * 1000.0 + 500.0)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    timer.Stop();
    destination.SetAviWriter(nullptr);
    for (size_t i = 0; i < destination.asked.size(); ++i)
        deviations.push_back(Milliseconds(start, destination.asked[i]) - 1000.0 * static_cast<double>(i + 1));
    return destination.IsGrabbed() || Fail(destination);
}

// How long the movie manager's own stop of a recording of the whole display, a frame a
// second for the seconds, takes: as the end of the session stops it (WM_ENDSESSION to a
// window's guard, a quick finish), or as Stop does (the file flushed to the disk). The
// file's bytes; false when the recording or its stop failed.
bool MeasureStop(const CString& folder, const wchar_t* name, int seconds, bool sessionEnd, double& stopMs,
                 ULONGLONG& bytes)
{
    CPresentationManager manager(nullptr);
    InfoPresentationRecording& record = manager.GetRecordingRecord();
    record.RecPath = folder;
    record.RecFName = name;
    record.RecFileType = EnumPresentationFileType(0);
    record.RecOverwrite = true;
    record.RecShowDlg = false;
    // The step's own end, later than the stop, plays no part.
    record.RecDuration = seconds + 60;
    record.RecFreq = 1;
    record.RecFramesRate = 1;
    manager.SetTimedSelection({POINT{0, 0}, POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}},
                              SCT_RECTANGLE, CString());
    if (manager.StartRecording(false) != DR_DONE)
    {
        std::fwprintf(stderr, L"The recording did not start: %ls\n", manager.GetErrorText(true).GetString());
        return false;
    }
    const LARGE_INTEGER start = Now();
    MSG message;
    while (Milliseconds(start, Now()) < seconds * 1000.0)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    bool stopped = false;
    const LARGE_INTEGER stopping = Now();
    if (sessionEnd)
    {
        CSessionEndGuard guard([] { return CString(L"Movie"); },
                               [&](CSessionEndGuard::Cause) { stopped = manager.StopRecording(); });
        LRESULT result = 0;
        guard.OnMessage(nullptr, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, result);
    }
    else
        stopped = manager.StopRecording();
    stopMs = Milliseconds(stopping, Now());
    if (!stopped)
    {
        std::fwprintf(stderr, L"The stop failed: %ls\n", manager.GetErrorText(true).GetString());
        return false;
    }
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExW(manager.GetOutputPath(), GetFileExInfoStandard, &data);
    bytes = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

// One stop of the manager's movie that recorded for the seconds.
bool PrintStop(const CString& folder, int seconds, bool sessionEnd)
{
    CString name;
    name.Format(L"%ls%d", sessionEnd ? L"session" : L"stopped", seconds);
    double stopMs = 0;
    ULONGLONG bytes = 0;
    if (!MeasureStop(folder, name, seconds, sessionEnd, stopMs, bytes))
        return false;
    std::wprintf(L"%-34ls %8.1f ms  after %d s: %.0f MB\n",
                 sessionEnd ? L"session-end stop of the movie" : L"stop of the movie (flushed)", stopMs, seconds,
                 bytes / 1048576.0);
    std::fflush(stdout);
    return true;
}

// The manager's stops: at the end of the session after each length, as Stop after the first.
bool PrintStops(const CString& folder, const std::vector<int>& lengths)
{
    for (int seconds : lengths)
        if (!PrintStop(folder, seconds, true))
            return false;
    return PrintStop(folder, lengths.front(), false);
}

std::vector<double> Absolute(std::vector<double> values)
{
    for (double& value : values)
        value = value < 0 ? -value : value;
    return values;
}

// The figures of the frame path: one frame's cost, frames back to back, the timed frames.
bool PrintFrameFigures(const CString& folder, int frames, int backToBackSeconds, int timedSeconds)
{
    std::vector<double> costs, grabs;
    if (!MeasureFrameCost(folder, frames, costs, grabs))
        return false;
    Print(L"one frame (grab and write)", Summarise(costs), L"ms");
    Print(L"  of which the grab", Summarise(grabs), L"ms");
    Print(L"  a grab into a new bitmap", Summarise(MeasureFreshGrabs(frames)), L"ms");

    std::vector<CString> movies;
    std::vector<LONG> counts;
    double elapsedMs = 0;
    if (!MeasureBackToBack(folder, backToBackSeconds, movies, counts, elapsedMs))
        return false;
    LONG written = 0;
    for (LONG count : counts)
        written += count;
    std::wprintf(L"%-34ls %8.1f frames/s over %.1f s: %ld frames written, %ld read back\n", L"back to back",
                 1000.0 * written / elapsedMs, elapsedMs / 1000.0, written, ReadBack(movies, counts));

    std::vector<double> deviations;
    if (!MeasureSchedule(folder, timedSeconds, deviations))
        return false;
    Print(L"timed frame off its schedule", Summarise(Absolute(deviations)), L"ms");
    std::wprintf(L"  %d frames in %d s, each (ms):", static_cast<int>(deviations.size()), timedSeconds);
    for (double deviation : deviations)
        std::wprintf(L" %+.0f", deviation);
    std::wprintf(L"\n");
    std::fflush(stdout);
    return true;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
    {
        std::fwprintf(stderr, L"Usage: MovieBenchmark.exe OUTPUT_FOLDER [FRAMES [BACK_TO_BACK_SECONDS "
                              L"[TIMED_SECONDS [STOP_SECONDS...]]]]\n");
        return 2;
    }
    if (!AppWinInit(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), SW_HIDE))
        return 1;
    const CString folder = argv[1];
    const int frames = argc > 2 ? _wtoi(argv[2]) : 30;
    const int backToBackSeconds = argc > 3 ? _wtoi(argv[3]) : 10;
    const int timedSeconds = argc > 4 ? _wtoi(argv[4]) : 60;
    std::vector<int> stopSeconds;
    for (int i = 5; i < argc; ++i)
        stopSeconds.push_back(_wtoi(argv[i]));
    if (stopSeconds.empty())
        stopSeconds = {10, 60, 120};
    std::wprintf(L"Display %dx%d, whole-display frames\n", GetSystemMetrics(SM_CXSCREEN),
                 GetSystemMetrics(SM_CYSCREEN));

    PatternWindow pattern;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);

    if (frames > 0 && !PrintFrameFigures(folder, frames, backToBackSeconds, timedSeconds))
        return 1;
    if (!PrintStops(folder, stopSeconds))
        return 1;
    AppWinTerm();
    return 0;
}
