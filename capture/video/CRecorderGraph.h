#pragma once
// CRecorderGraph: the video recorder's DirectShow graphs on the opened capture devices.
// It builds either the preview graph (the capture filters' preview streams to a video
// renderer) or the capture graph (their capture streams to an AVI or MPEG-2 file, with
// the preview beside it when wanted), runs, pauses and stops them, tears them down, and
// reads the graph's events and the capture's frame counters. Its options say how it
// captures; its window shows the video, gets the graph's events as
// WM_RECORDER_GRAPH_EVENT, takes its failures' texts and names the file to write.
//
// An older file of that name stays as it was until a capture stops (the file writer
// would truncate it at once): each capture writes a temporary file beside it, which then
// takes its place (CFileReplacement). A capture graph torn down before it ran leaves
// nothing.
//
// User-interface thread only; COM must be initialised on it.
#include "Info/InfoVideoRecording.h"
#include "capture/video/CCaptureFilters.h"
#include "common/CFileReplacement.h"
#include "framework/ComPtr.h"
#include "capture/video/IRecorderWindow.h"
#include "capture/video/VideoCaptureOptions.h"

#include <dshow.h>

class CRecorderGraph
{
public:
    // An event of the graph, its parameters freed.
    struct Event
    {
        long code = 0;
        LONG_PTR first = 0;
        // EC_DEVICE_LOST for the video capture filter: the camera went away.
        bool videoDeviceLost = false;
    };

    explicit CRecorderGraph(IRecorderWindow& window) : m_window(window) { ResetState(); }
    CRecorderGraph(const CRecorderGraph&) = delete;
    CRecorderGraph& operator=(const CRecorderGraph&) = delete;
    ~CRecorderGraph() { FreeCaptureFilters(); }

    VideoCaptureOptions& Options() { return m_options; }
    const VideoCaptureOptions& Options() const { return m_options; }
    const CCaptureFilters& Filters() const { return m_filters; }

    // Stops and releases any graph, then opens the devices (audio may be null) and fits
    // the window to the video format's picture; false, with the failure reported, when
    // the devices cannot be opened.
    bool InitCaptureFilters(IMoniker* video, IMoniker* audio, const InfoVideoRecording& recording);
    // Tears the graph down and releases the devices.
    void FreeCaptureFilters();
    // The options and flags as a new recorder has them: no graph, nothing running, the
    // default options.
    void ResetState();

    // Builds the preview graph (in place of a capture graph); false when the filters
    // cannot preview now.
    bool BuildPreviewGraph();
    // Builds the preview graph when a preview is wanted, and runs it.
    void RestorePreview();
    bool StartPreview();
    bool StopPreview();
    // Builds the capture graph and runs it; false, with the failure reported, when it
    // cannot be built or run.
    bool RunCaptureGraph();
    // False, with the failure reported, when the graph does not stop, or when it stopped
    // but the capture cannot take the file's place (an older file is then kept).
    bool StopCaptureGraph();
    bool PauseGraph();
    bool ResumeGraph();

    // Whether a preview or capture graph is built, and its removal down to the capture
    // filters.
    bool IsBuilt() const { return m_captureGraphBuilt || m_previewGraphBuilt; }
    void TearDownGraph();

    bool IsPreviewing() const { return m_previewing; }
    bool IsCapturing() const { return m_capturing; }
    bool IsPaused() const { return m_paused; }
    // The device has no preview pin, so the builder split the capture stream for it.
    bool IsPreviewFaked() const { return m_previewFaked; }

    // The next waiting event; false when none is left.
    bool NextEvent(Event& event);

    // Whether the capture filter counts its frames, and the frames captured and
    // dropped since the capture began; the average frame size.
    bool CanCountFrames();
    bool CountFrames(long& captured, long& dropped) const;
    bool AverageFrameSize(long& bytes) const;

    // Sets the master stream option and, on a built AVI capture graph, the multiplexer's.
    HRESULT SetMasterStream(int stream);
    // Names the file of a built capture graph that does not capture.
    void SetFileName(const CString& path);
    // Places the video over the area of the window (IRecorderWindow::VideoArea).
    void SetVideoPosition(const RECT& area);

private:
    bool BuildCaptureGraph();
    bool SetOutputFile();
    // Gives the built graph's writer a new temporary file when the last capture's has
    // taken its place; false, with the failure reported, when none can be made.
    bool RenewOutputFile();
    // The file the writer writes for file: the file itself when it is new, else a
    // temporary file beside it. S_OK, or the failure.
    HRESULT CreateOutputFile(const CString& file);
    void ReportOutputFailure(const wchar_t* format, const CString& file, HRESULT hr);
    bool RenderCaptureStreams();
    // Renders the video preview stream of an AVI capture or preview (interleaved, else
    // video).
    HRESULT RenderPreviewStream();
    void AttachVideoWindow(bool capture);
    void ApplyFrameRate(const wchar_t* failure);
    void ListenToGraph();
    HRESULT RunWithStreamControl(IMediaControl* control);
    // Calls one state change of the graph's media control; false, with the failure
    // reported, when it fails.
    bool ChangeState(HRESULT (STDMETHODCALLTYPE IMediaControl::*change)(), const wchar_t* failure);
    void RemoveDownstream(IBaseFilter* filter);

    IRecorderWindow& m_window;
    VideoCaptureOptions m_options;
    CCaptureFilters m_filters;

    ComPtr<IVideoWindow> m_videoWindow;
    ComPtr<IMediaEventEx> m_mediaEvents;
    ComPtr<IAMDroppedFrames> m_droppedFrames;
    ComPtr<IBaseFilter> m_renderFilter;
    ComPtr<IFileSinkFilter> m_fileSink;
    ComPtr<IConfigAviMux> m_aviMuxConfig;
    CFileReplacement m_output;
    // Set by ResetState.
    long m_droppedBase;
    long m_notDroppedBase;
    bool m_captureGraphBuilt;
    bool m_previewGraphBuilt;
    bool m_capturing;
    bool m_paused;
    bool m_previewing;
    bool m_previewFaked;
};
