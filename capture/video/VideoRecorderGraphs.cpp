// The video recorder's graphs: the preview graph, the capture graph that writes the
// file, running, pausing, resuming and stopping them, and the graph's events.
#include "capture/video/CWndVideoRecorder.h"
#include "capture/video/ComPtr.h"
#include "capture/video/DvPreviewSize.h"
#include "capture/video/ISampleCaptureGraphBuilder.h"
#include "capture/video/StatusLine.h"
#include "common/DirectShowHelpers.h"
#include "common/SystemHelpers.h"

#include <climits>
#include <evcode.h>
#include <mmsystem.h>

namespace
{
// Timer id that RunCaptureGraph starts and StopCaptureGraph kills; while it runs, the statistics
// line is refreshed every 33 ms, about thirty times a second.
constexpr UINT_PTR kStatisticsTimer = 1;
constexpr UINT kStatisticsMs = 33;

// Whether both pointers are the same COM object.
bool SameObject(IUnknown* a, IUnknown* b)
{
    // COM identity rule: asking any interface of one object for IUnknown gives the same pointer,
    // so comparing those two pointers tells whether a and b belong to one object. A null argument
    // gives false before any query is made.
    ComPtr<IUnknown> first, second;
    return a && b &&
           SUCCEEDED(a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(first.ReleaseAndGetAddressOf()))) &&
           SUCCEEDED(b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(second.ReleaseAndGetAddressOf()))) &&
           first.Get() == second.Get();
}
// Calls one state change of the graph's media control.
HRESULT ControlGraph(IGraphBuilder* graph, HRESULT (STDMETHODCALLTYPE IMediaControl::*change)())
{
    ComPtr<IMediaControl> control;
    // A null graph yields E_POINTER, which the callers report like any other failed state change.
    HRESULT hr =
        graph ? graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(control.ReleaseAndGetAddressOf()))
              : E_POINTER;
    return SUCCEEDED(hr) ? (control.Get()->*change)() : hr;
}
} // namespace

bool CWndVideoRecorder::BuildCaptureGraph()
{
    // Building is idempotent: a second call keeps the existing capture graph and its filters.
    if (m_captureGraphBuilt)
        return true;
    // The graph is rebuilt from its capture filters, so it cannot change under a running preview
    // or capture; callers stop the preview first.
    if (m_capturing || m_previewing)
    {
        m_errorText = L"The video vellumor is already running.";
        return false;
    }
    if (!m_videoCapture || (m_captureAudio && !m_audioCapture))
    {
        m_errorText = L"You do not have the necessary capture filters built.";
        return false;
    }
    if (m_captureAudio && !m_inputFailure.IsEmpty())
    {
        m_errorText = m_inputFailure;
        return false;
    }
    // Asks the user for a file when none is set; the output is named before any stream is
    // rendered.
    if (m_captureFile.IsEmpty())
        SetCaptureFile();
    // A preview graph shares the capture filters, so its downstream filters are removed before the
    // capture path is rendered.
    if (m_previewGraphBuilt)
        TearDownGraph();
    const GUID subtype = m_mpeg2 ? MEDIASUBTYPE_Mpeg2Output : MEDIASUBTYPE_Avi;
    // The builder creates the multiplexer into m_renderFilter and the file writer into m_fileSink;
    // both are released again by TearDownGraph on any later failure.
    HRESULT hr = m_builder->SetOutputFileName(&subtype, m_captureFile, &m_renderFilter, &m_fileSink);
    if (FAILED(hr))
    {
        m_errorText.Format(L"Cannot set the output video file '%s'. Error: %s", m_captureFile.GetString(),
                           GetHResultText(hr).GetString());
        TearDownGraph();
        return false;
    }
    // The AVI multiplexer's settings are kept in m_aviMuxConfig so that SetMasterStream can change
    // them on a built graph.
    if (!m_mpeg2 && m_renderFilter &&
        SUCCEEDED(m_renderFilter->QueryInterface(IID_IConfigAviMux, reinterpret_cast<void**>(&m_aviMuxConfig))))
    {
        m_aviMuxConfig->SetOutputCompatibilityIndex(TRUE);
        // A master stream the multiplexer refuses leaves the capture without one.
        if (m_captureAudio && FAILED(hr = m_aviMuxConfig->SetMasterStream(m_masterStream)))
            ReportHr(L"Cannot set the master stream. Error: %s", hr);
    }
    if (!RenderCaptureStreams())
    {
        TearDownGraph();
        return false;
    }
    // Only a fully rendered graph is marked built and hooked to the window's event messages.
    ListenToGraph();
    m_captureGraphBuilt = true;
    return true;
}

bool CWndVideoRecorder::RenderCaptureStreams()
{
    HRESULT hr;
    // MPEG-2 capture renders only the stream from the capture filter into the writer; no preview
    // or audio branch is added on this path.
    if (m_mpeg2)
    {
        ComPtr<IBaseFilter> writer;
        if (m_fileSink)
            m_fileSink->QueryInterface(IID_IBaseFilter, reinterpret_cast<void**>(writer.ReleaseAndGetAddressOf()));
        hr = m_builder->RenderStream(nullptr, &MEDIATYPE_Stream, m_videoCapture, nullptr, writer.Get());
        if (FAILED(hr))
            ReportHr(L"Cannot render the video capture stream. Error: %s", hr);
        return SUCCEEDED(hr);
    }
    // The interleaved type is tried first, and the video type only when the filter has no
    // interleaved capture output.
    hr = m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Interleaved, m_videoCapture, nullptr, m_renderFilter);
    if (FAILED(hr))
        hr = m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, m_videoCapture, nullptr, m_renderFilter);
    if (FAILED(hr))
    {
        ReportHr(L"Cannot render the video capture stream. Error: %s", hr);
        return false;
    }
    if (m_previewWanted)
    {
        hr = m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Interleaved, m_videoCapture, nullptr, nullptr);
        if (FAILED(hr))
            hr = m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, m_videoCapture, nullptr, nullptr);
        // VFW_S_NOPREVIEWPIN is a success code: the builder made the preview from the capture pin,
        // and m_previewFaked records this until TearDownGraph clears it.
        if (hr == VFW_S_NOPREVIEWPIN)
            m_previewFaked = true;
        else if (FAILED(hr))
        {
            ReportHr(L"Cannot render the video preview stream. Error: %s", hr);
            return false;
        }
    }
    if (m_captureAudio &&
        FAILED(hr = m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio, m_audioCapture, nullptr,
                                            m_renderFilter)))
    {
        ReportHr(L"Cannot render the audio capture stream. Error: %s", hr);
        return false;
    }
    // Closed captions are best effort: the CC pin is tried, then VBI, and a failure of either
    // leaves the capture graph valid.
    if (m_captureClosedCaptions)
    {
        if (FAILED(m_builder->RenderStream(&PIN_CATEGORY_CC, nullptr, m_videoCapture, nullptr, m_renderFilter)))
            m_builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, m_videoCapture, nullptr, m_renderFilter);
        if (m_previewWanted)
            m_builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, m_videoCapture, nullptr, nullptr);
    }
    if (m_previewWanted)
        AttachVideoWindow(true);
    // A null message keeps a refused frame rate silent while the capture graph is built.
    if (m_useFrameRate)
        ApplyFrameRate(nullptr);
    return true;
}

bool CWndVideoRecorder::BuildPreviewGraph()
{
    if (m_previewGraphBuilt)
        return true;
    // Unlike BuildCaptureGraph, these refusals leave m_errorText untouched.
    if (m_capturing || m_previewing || !m_videoCapture || (m_captureAudio && !m_audioCapture))
        return false;
    if (m_captureGraphBuilt)
        TearDownGraph();
    HRESULT hr;
    if (!m_mpeg2)
    {
        hr = m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Interleaved, m_videoCapture, nullptr, nullptr);
        if (FAILED(hr))
            hr = m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, m_videoCapture, nullptr, nullptr);
        if (hr == VFW_S_NOPREVIEWPIN)
            m_previewFaked = true;
        else if (FAILED(hr))
        {
            m_errorText = L"This graph cannot preview.";
            m_previewGraphBuilt = false;
            return false;
        }
        // A caption failure is only noted in m_errorText; the preview graph is still built and
        // true returned, as after an MPEG-2 preview failure.
        if (m_captureClosedCaptions &&
            FAILED(m_builder->RenderStream(&PIN_CATEGORY_CC, nullptr, m_videoCapture, nullptr, nullptr)) &&
            FAILED(m_builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, m_videoCapture, nullptr, nullptr)))
            m_errorText = L"Cannot render closed captioning";
    }
    else if (FAILED(m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Stream, m_videoCapture, nullptr, nullptr)))
        m_errorText = L"Cannot build MPEG2 preview graph.";
    AttachVideoWindow(false);
    if (m_useFrameRate)
        ApplyFrameRate(L"Cannot set the frame rate for preview. Error: %s");
    ListenToGraph();
    m_previewGraphBuilt = true;
    return true;
}

// The renderer's window becomes a child above the status line. A capture graph without
// one is shown as a failure, a preview graph's is only noted. A DV preview first fits
// the window to the renderer's picture, which the DV format block does not give.
void CWndVideoRecorder::AttachVideoWindow(bool capture)
{
    // On failure the pointer is nulled so that TearDownGraph skips the window calls for it.
    if (FAILED(m_graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&m_videoWindow))))
    {
        m_videoWindow = nullptr;
        if (capture)
            Report(L"This graph cannot preview.");
        else
            m_errorText = L"This graph cannot preview properly.";
        return;
    }
    ComPtr<IBasicVideo> video;
    int width = 0, height = 0;
    if (!capture &&
        SUCCEEDED(m_graph->QueryInterface(IID_IBasicVideo, reinterpret_cast<void**>(video.ReleaseAndGetAddressOf()))) &&
        DvPreviewSize(m_videoStreamConfig, video.Get(), width, height))
        ResizeToVideo(width, height);
    RECT client;
    GetClientRect(*this, &client);
    m_videoWindow->put_Owner(reinterpret_cast<OAHWND>(GetSafeHwnd()));
    m_videoWindow->put_WindowStyle(WS_CHILD);
    // The picture fills the client area down to the status line, less one border: with a client
    // height of 480, a status height of 20 and a 1-pixel border, it is 459 pixels high.
    m_videoWindow->SetWindowPosition(0, 0, client.right,
                                     client.bottom - StatusGetHeight() - GetSystemMetrics(SM_CYBORDER));
    m_videoWindow->put_Visible(OATRUE);
}

// A rate of 0 or less sets no frame time (a frame time of one second divided by it
// would make no sense).
void CWndVideoRecorder::ApplyFrameRate(const wchar_t* failure)
{
    AM_MEDIA_TYPE* type = nullptr;
    // Each early return leaves the stream's format as it was; only a VIDEOINFOHEADER format gets a
    // frame time.
    if (m_frameRate <= 0 || !m_videoStreamConfig || FAILED(m_videoStreamConfig->GetFormat(&type)) || !type)
        return;
    if (type->formattype == FORMAT_VideoInfo && type->cbFormat >= sizeof(VIDEOINFOHEADER))
    {
        // Frame time is in 100-ns units: at 25 frames a second it is 10000000 / 25 = 400000, i.e.
        // 40 ms.
        reinterpret_cast<VIDEOINFOHEADER*>(type->pbFormat)->AvgTimePerFrame =
            static_cast<REFERENCE_TIME>(10000000 / m_frameRate);
        HRESULT hr = m_videoStreamConfig->SetFormat(type);
        if (FAILED(hr) && failure)
            ReportHr(failure, hr);
    }
    DeleteMediaType(type);
}

void CWndVideoRecorder::ListenToGraph()
{
    // Asks for the event interface only once per built graph; TearDownGraph releases it, so the
    // next build hooks the window again. The messages make the window drain the queue in
    // OnGraphNotify.
    if (!m_mediaEvents &&
        SUCCEEDED(m_graph->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&m_mediaEvents))))
        m_mediaEvents->SetNotifyWindow(reinterpret_cast<OAHWND>(GetSafeHwnd()), WM_RECORDER_GRAPH_EVENT, 0);
}

bool CWndVideoRecorder::StartPreview()
{
    if (m_previewing || !m_previewGraphBuilt || !m_graph)
        return false;
    // A graph that fails to run is stopped again so that it is not left partly running.
    HRESULT hr = ControlGraph(m_graph, &IMediaControl::Run);
    if (FAILED(hr))
    {
        ControlGraph(m_graph, &IMediaControl::Stop);
        ReportHr(L"Cannot run the preview graph. Error: %s", hr);
        return false;
    }
    m_previewing = true;
    return true;
}

bool CWndVideoRecorder::StopPreview()
{
    if (!m_previewing)
        return false;
    HRESULT hr = ControlGraph(m_graph, &IMediaControl::Stop);
    if (FAILED(hr))
    {
        ReportHr(L"Cannot stop the preview graph. Error: %s", hr);
        return false;
    }
    m_previewing = false;
    // Repaints the client area the stopped video window covered.
    InvalidateRect(*this, nullptr, TRUE);
    return true;
}

bool CWndVideoRecorder::RunCaptureGraph()
{
    // A second call while capturing only clears the paused flag; the graph's state is not changed.
    if (m_capturing)
    {
        m_paused = false;
        return true;
    }
    // BuildCaptureGraph refuses while previewing, so the preview is stopped before it.
    StopPreview();
    if (!BuildCaptureGraph())
        return false;
    // Zero bases until the running counts are read, so the statistics count only this capture's
    // frames.
    m_droppedBase = m_notDroppedBase = 0;
    // A start time of LLONG_MAX holds the capture stream; whether this call succeeds tells whether
    // the graph supports stream control at all.
    REFERENCE_TIME held = LLONG_MAX;
    const bool streamControl =
        SUCCEEDED(m_builder->ControlStream(&PIN_CATEGORY_CAPTURE, nullptr, nullptr, &held, nullptr, 0, 0));
    ComPtr<IMediaControl> control;
    HRESULT hr = m_graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(control.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
    {
        ReportHr(L"Cannot get the media control. Error: %s", hr);
        return false;
    }
    // With stream control the graph runs while the capture stream is held; without it
    // the graph is paused first and then run.
    hr = streamControl ? control->Run() : control->Pause();
    if (SUCCEEDED(hr) && streamControl)
    {
        if (!m_droppedFrames)
            FindOnCapturePin(IID_IAMDroppedFrames, reinterpret_cast<void**>(&m_droppedFrames));
        REFERENCE_TIME now = 0, never = LLONG_MAX;
        // Releases the held capture stream (start 0, stop LLONG_MAX) now that the graph runs, then
        // takes the frame counters at this point as the bases UpdateStatistics subtracts.
        m_builder->ControlStream(&PIN_CATEGORY_CAPTURE, nullptr, nullptr, &now, &never, 0, 0);
        if (m_droppedFrames)
        {
            m_droppedFrames->GetNumDropped(&m_droppedBase);
            m_droppedFrames->GetNumNotDropped(&m_notDroppedBase);
        }
    }
    else if (SUCCEEDED(hr))
        hr = control->Run();
    if (FAILED(hr))
    {
        control->Stop();
        ReportHr(L"Cannot run the video capture. Error: %s", hr);
        return false;
    }
    // The start time is used by both the running and the final statistics.
    m_captureStart = timeGetTime();
    SetTimer(*this, kStatisticsTimer, kStatisticsMs, nullptr);
    m_capturing = true;
    m_paused = false;
    return true;
}

bool CWndVideoRecorder::StopCaptureGraph()
{
    // Nothing to stop counts as success.
    if (!m_capturing)
        return true;
    HRESULT hr = ControlGraph(m_graph, &IMediaControl::Stop);
    if (FAILED(hr))
    {
        ReportHr(L"Cannot stop the graph. Error: %s", hr);
        return false;
    }
    // The stop time is taken before the final statistics, which measure the duration as
    // m_captureStop minus m_captureStart.
    m_captureStop = timeGetTime();
    KillTimer(*this, kStatisticsTimer);
    UpdateStatistics(true);
    m_capturing = false;
    m_paused = false;
    InvalidateRect(*this, nullptr, TRUE);
    return true;
}

bool CWndVideoRecorder::PauseGraph(bool pause)
{
    // Resuming is a plain Run; m_paused changes only when the state change succeeds.
    HRESULT hr = ControlGraph(m_graph, pause ? &IMediaControl::Pause : &IMediaControl::Run);
    if (FAILED(hr))
    {
        ReportHr(pause ? L"Cannot pause the graph. Error: %s" : L"Cannot resume the graph. Error: %s", hr);
        return false;
    }
    InvalidateRect(*this, nullptr, TRUE);
    m_paused = pause;
    return true;
}

void CWndVideoRecorder::TearDownGraph()
{
    ReleaseInterface(m_fileSink);
    ReleaseInterface(m_aviMuxConfig);
    ReleaseInterface(m_renderFilter);
    // The window is unhooked before the event interface is released, so no graph messages reach it
    // after the teardown.
    if (m_mediaEvents)
        m_mediaEvents->SetNotifyWindow(0, 0, 0);
    ReleaseInterface(m_mediaEvents);
    ReleaseInterface(m_droppedFrames);
    if (m_videoWindow)
    {
        // The renderer's window is detached and hidden before the release so that it does not stay
        // a child of the recorder.
        m_videoWindow->put_Owner(0);
        m_videoWindow->put_Visible(OAFALSE);
    }
    ReleaseInterface(m_videoWindow);
    // Only filters downstream of the capture filters are removed; the capture filters stay in the
    // graph for the next build.
    if (m_videoCapture)
        RemoveDownstream(m_videoCapture);
    if (m_audioCapture)
        RemoveDownstream(m_audioCapture);
    if (m_videoCapture && m_builder)
        m_builder->ReleaseRouteFilters();
    // Both flags are cleared because either graph kind is torn down by this method.
    m_captureGraphBuilt = m_previewGraphBuilt = false;
    m_previewFaked = false;
}

void CWndVideoRecorder::RemoveDownstream(IBaseFilter* filter)
{
    ComPtr<IEnumPins> pins;
    if (!m_graph || FAILED(filter->EnumPins(pins.ReleaseAndGetAddressOf())))
        return;
    ComPtr<IPin> pin;
    // Follows only output pins connected to an input pin of another filter; other pins are
    // skipped.
    while (pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        ComPtr<IPin> peer;
        PIN_DIRECTION direction;
        if (FAILED(pin->ConnectedTo(peer.ReleaseAndGetAddressOf())) || FAILED(peer->QueryDirection(&direction)) ||
            direction != PINDIR_INPUT)
            continue;
        PIN_INFO info{};
        if (FAILED(peer->QueryPinInfo(&info)) || !info.pFilter)
            continue;
        ComPtr<IBaseFilter> downstream;
        *downstream.ReleaseAndGetAddressOf() = info.pFilter;
        // Depth first: for capture to smart tee to renderer, the renderer is removed before the
        // tee, so each filter leaves a graph where nothing below it remains.
        RemoveDownstream(downstream.Get());
        m_graph->Disconnect(peer.Get());
        m_graph->Disconnect(pin.Get());
        m_graph->RemoveFilter(downstream.Get());
    }
}

void CWndVideoRecorder::OnGraphNotify()
{
    long code = 0;
    LONG_PTR first = 0, second = 0;
    HRESULT abortResult = S_OK;
    bool aborted = false;
    // Drains every queued event without waiting (timeout 0), so one message handles all events
    // posted so far.
    while (m_mediaEvents && m_mediaEvents->GetEvent(&code, &first, &second, 0) == S_OK)
    {
        // Decided before FreeEventParams releases the parameters; a second parameter of 0 means
        // the device was removed, and only the loss of the video capture filter counts.
        const bool lost =
            code == EC_DEVICE_LOST && second == 0 && SameObject(reinterpret_cast<IUnknown*>(first), m_videoCapture);
        // Only the first abort's HRESULT is kept for the report, though every abort stops the
        // capture.
        if (code == EC_ERRORABORT && !aborted)
        {
            aborted = true;
            abortResult = static_cast<HRESULT>(first);
        }
        m_mediaEvents->FreeEventParams(code, first, second);
        if (code == EC_ERRORABORT)
            StopCapture();
        if (lost)
        {
            StopCapture();
            Report(L"Video device lost.");
            // A lost device ends the handling at once: no preview is rebuilt and later events stay
            // queued.
            return;
        }
    }
    if (!aborted)
        return;
    // After an abort the preview is brought back if wanted, before the error is shown.
    if (m_previewWanted && BuildPreviewGraph())
        StartPreview();
    ReportHr(L"Failure during the video capture. Error: %s", abortResult, true);
}

void CWndVideoRecorder::TogglePreview()
{
    m_previewWanted = !m_previewWanted;
    if (!m_previewWanted)
        StopPreview();
    else if (BuildPreviewGraph())
        StartPreview();
}

void CWndVideoRecorder::ToggleOption(bool& option)
{
    StopPreview();
    // The option is flipped between stopping the preview and the teardown, so the rebuilt graph
    // already uses its new value.
    option = !option;
    if (m_captureGraphBuilt || m_previewGraphBuilt)
        TearDownGraph();
    if (m_previewWanted && BuildPreviewGraph())
        StartPreview();
}

void CWndVideoRecorder::SetMasterStream(int stream)
{
    // Stored even without a multiplexer, so the next BuildCaptureGraph applies it.
    m_masterStream = stream;
    HRESULT hr;
    if (m_aviMuxConfig && FAILED(hr = m_aviMuxConfig->SetMasterStream(stream)))
        ReportHr(L"Cannot set the master stream. Error: %s", hr, true);
}
