#include "capture/video/CRecorderGraph.h"

#include "capture/video/DvPreviewSize.h"
#include "capture/video/VideoRecorderIds.h"
#include "common/CGraphClockWaker.h"

#include <climits>
#include <evcode.h>

namespace
{
// Whether both pointers are the same COM object.
bool SameObject(IUnknown* a, IUnknown* b)
{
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
    HRESULT hr =
        graph ? graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(control.ReleaseAndGetAddressOf()))
              : E_POINTER;
    return SUCCEEDED(hr) ? (control.Get()->*change)() : hr;
}
} // namespace

// Many devices allow one open instance: the graph that holds the device is stopped and
// released before the device is bound again.
bool CRecorderGraph::InitCaptureFilters(IMoniker* video, IMoniker* audio, const InfoVideoRecording& recording)
{
    StopPreview();
    if (IsBuilt())
        TearDownGraph();
    CString failure;
    const bool opened = m_filters.InitCaptureFilters(video, audio, recording, m_options, failure);
    int width = 0, height = 0;
    if (m_filters.OpenedPictureSize(width, height))
        m_window.ResizeToVideo(width, height);
    if (!opened)
        m_window.ReportFailure(failure, false);
    return opened;
}

void CRecorderGraph::FreeCaptureFilters()
{
    TearDownGraph();
    m_filters.FreeCaptureFilters();
}

void CRecorderGraph::ResetState()
{
    m_options = VideoCaptureOptions();
    m_droppedBase = m_notDroppedBase = 0;
    m_captureGraphBuilt = m_previewGraphBuilt = false;
    m_capturing = m_paused = m_previewing = m_previewFaked = false;
}

void CRecorderGraph::RestorePreview()
{
    if (m_options.preview && BuildPreviewGraph())
        StartPreview();
}

bool CRecorderGraph::BuildCaptureGraph()
{
    if (m_captureGraphBuilt)
        return true;
    if (m_capturing || m_previewing)
    {
        m_window.ReportFailure(L"The video vellumor is already running.", false);
        return false;
    }
    if (!m_filters.VideoCapture() || (m_options.captureAudio && !m_filters.AudioCapture()))
    {
        m_window.ReportFailure(L"You do not have the necessary capture filters built.", false);
        return false;
    }
    if (m_options.captureAudio && !m_filters.InputFailure().IsEmpty())
    {
        m_window.ReportFailure(m_filters.InputFailure(), false);
        return false;
    }
    if (!SetOutputFile() || !RenderCaptureStreams())
    {
        TearDownGraph();
        return false;
    }
    ListenToGraph();
    m_captureGraphBuilt = true;
    return true;
}

// The file writer (and, for an AVI file, the multiplexer) joins the graph in place of a
// preview graph.
bool CRecorderGraph::SetOutputFile()
{
    const CString file = m_window.CaptureFileToWrite();
    if (m_previewGraphBuilt)
        TearDownGraph();
    const GUID subtype = m_options.mpeg2 ? MEDIASUBTYPE_Mpeg2Output : MEDIASUBTYPE_Avi;
    HRESULT hr = CreateOutputFile(file);
    if (SUCCEEDED(hr))
        hr = m_filters.Builder()->SetOutputFileName(&subtype, m_output.GetWritePath(),
                                                    m_renderFilter.ReleaseAndGetAddressOf(),
                                                    m_fileSink.ReleaseAndGetAddressOf());
    if (FAILED(hr))
    {
        ReportOutputFailure(L"Cannot set the output video file '%s'. Error: %s", file, hr);
        return false;
    }
    if (!m_options.mpeg2 && m_renderFilter && SUCCEEDED(m_renderFilter.As(&m_aviMuxConfig)))
    {
        m_aviMuxConfig->SetOutputCompatibilityIndex(TRUE);
        // A master stream the multiplexer refuses leaves the capture without one.
        if (m_options.captureAudio && FAILED(hr = m_aviMuxConfig->SetMasterStream(m_options.masterStream)))
            m_window.ReportHr(L"Cannot set the master stream. Error: %s", hr);
    }
    return true;
}

bool CRecorderGraph::RenderCaptureStreams()
{
    ISampleCaptureGraphBuilder* builder = m_filters.Builder();
    IBaseFilter* video = m_filters.VideoCapture();
    HRESULT hr;
    if (m_options.mpeg2)
    {
        ComPtr<IBaseFilter> writer;
        if (m_fileSink)
            m_fileSink.As(&writer);
        hr = builder->RenderStream(nullptr, &MEDIATYPE_Stream, video, nullptr, writer.Get());
        if (FAILED(hr))
            m_window.ReportHr(L"Cannot render the video capture stream. Error: %s", hr);
        return SUCCEEDED(hr);
    }
    hr = builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Interleaved, video, nullptr, m_renderFilter.Get());
    if (FAILED(hr))
        hr = builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, video, nullptr, m_renderFilter.Get());
    if (FAILED(hr))
    {
        m_window.ReportHr(L"Cannot render the video capture stream. Error: %s", hr);
        return false;
    }
    if (m_options.preview && FAILED(hr = RenderPreviewStream()))
    {
        m_window.ReportHr(L"Cannot render the video preview stream. Error: %s", hr);
        return false;
    }
    if (m_options.captureAudio && FAILED(hr = builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio,
                                                                    m_filters.AudioCapture(), nullptr,
                                                                    m_renderFilter.Get())))
    {
        m_window.ReportHr(L"Cannot render the audio capture stream. Error: %s", hr);
        return false;
    }
    if (m_options.closedCaptions)
    {
        if (FAILED(builder->RenderStream(&PIN_CATEGORY_CC, nullptr, video, nullptr, m_renderFilter.Get())))
            builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, video, nullptr, m_renderFilter.Get());
        if (m_options.preview)
            builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, video, nullptr, nullptr);
    }
    if (m_options.preview)
        AttachVideoWindow(true);
    if (m_options.useFrameRate)
        ApplyFrameRate(nullptr);
    return true;
}

// A device without a preview pin has its capture stream split by the builder.
HRESULT CRecorderGraph::RenderPreviewStream()
{
    ISampleCaptureGraphBuilder* builder = m_filters.Builder();
    HRESULT hr =
        builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Interleaved, m_filters.VideoCapture(), nullptr, nullptr);
    if (FAILED(hr))
        hr = builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, m_filters.VideoCapture(), nullptr, nullptr);
    if (hr == VFW_S_NOPREVIEWPIN)
        m_previewFaked = true;
    return hr;
}

bool CRecorderGraph::BuildPreviewGraph()
{
    if (m_previewGraphBuilt)
        return true;
    IBaseFilter* video = m_filters.VideoCapture();
    if (m_capturing || m_previewing || !video || (m_options.captureAudio && !m_filters.AudioCapture()))
        return false;
    if (m_captureGraphBuilt)
        TearDownGraph();
    ISampleCaptureGraphBuilder* builder = m_filters.Builder();
    if (!m_options.mpeg2)
    {
        if (FAILED(RenderPreviewStream()))
        {
            m_window.ReportFailure(L"This graph cannot preview.", false);
            m_previewGraphBuilt = false;
            return false;
        }
        if (m_options.closedCaptions &&
            FAILED(builder->RenderStream(&PIN_CATEGORY_CC, nullptr, video, nullptr, nullptr)) &&
            FAILED(builder->RenderStream(&PIN_CATEGORY_VBI, nullptr, video, nullptr, nullptr)))
            m_window.ReportFailure(L"Cannot render closed captioning", false);
    }
    else if (FAILED(builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Stream, video, nullptr, nullptr)))
        m_window.ReportFailure(L"Cannot build MPEG2 preview graph.", false);
    AttachVideoWindow(false);
    if (m_options.useFrameRate)
        ApplyFrameRate(L"Cannot set the frame rate for preview. Error: %s");
    ListenToGraph();
    m_previewGraphBuilt = true;
    return true;
}

// The renderer's window becomes a child over the window.s video area. A capture graph
// without one is shown as a failure, a preview graph's is only noted. A DV preview first
// fits the window to the renderer's picture, which the DV format block does not give.
void CRecorderGraph::AttachVideoWindow(bool capture)
{
    IGraphBuilder* graph = m_filters.Graph();
    if (FAILED(graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(m_videoWindow.ReleaseAndGetAddressOf()))))
    {
        m_videoWindow.Reset();
        if (capture)
            m_window.ReportFailure(L"This graph cannot preview.", true);
        else
            m_window.ReportFailure(L"This graph cannot preview properly.", false);
        return;
    }
    ComPtr<IBasicVideo> video;
    int width = 0, height = 0;
    if (!capture &&
        SUCCEEDED(graph->QueryInterface(IID_IBasicVideo, reinterpret_cast<void**>(video.ReleaseAndGetAddressOf()))) &&
        DvPreviewSize(m_filters.VideoStreamConfig(), video.Get(), width, height))
        m_window.ResizeToVideo(width, height);
    m_videoWindow->put_Owner(reinterpret_cast<OAHWND>(m_window.VideoOwner()));
    m_videoWindow->put_WindowStyle(WS_CHILD);
    SetVideoPosition(m_window.VideoArea());
    m_videoWindow->put_Visible(OATRUE);
}

void CRecorderGraph::SetVideoPosition(const RECT& area)
{
    if (m_videoWindow)
        m_videoWindow->SetWindowPosition(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

// A rate of 0 or less sets no frame time (a frame time of one second divided by it
// would make no sense).
void CRecorderGraph::ApplyFrameRate(const wchar_t* failure)
{
    if (m_options.frameRate <= 0)
        return;
    HRESULT hr = S_OK;
    if (m_filters.SetFrameRate(m_options.frameRate, hr) && FAILED(hr) && failure)
        m_window.ReportHr(failure, hr);
}

void CRecorderGraph::ListenToGraph()
{
    if (!m_mediaEvents && SUCCEEDED(m_filters.Graph()->QueryInterface(
                              IID_IMediaEventEx, reinterpret_cast<void**>(m_mediaEvents.ReleaseAndGetAddressOf()))))
        m_mediaEvents->SetNotifyWindow(reinterpret_cast<OAHWND>(m_window.VideoOwner()), WM_RECORDER_GRAPH_EVENT, 0);
}

bool CRecorderGraph::StartPreview()
{
    if (m_previewing || !m_previewGraphBuilt || !m_filters.Graph())
        return false;
    HRESULT hr = ControlGraph(m_filters.Graph(), &IMediaControl::Run);
    if (FAILED(hr))
    {
        ControlGraph(m_filters.Graph(), &IMediaControl::Stop);
        m_window.ReportHr(L"Cannot run the preview graph. Error: %s", hr);
        return false;
    }
    m_previewing = true;
    return true;
}

bool CRecorderGraph::StopPreview()
{
    if (!m_previewing || !ChangeState(&IMediaControl::Stop, L"Cannot stop the preview graph. Error: %s"))
        return false;
    m_previewing = false;
    return true;
}

// The window is repainted, so that no picture of the graph's video stays behind.
bool CRecorderGraph::ChangeState(HRESULT (STDMETHODCALLTYPE IMediaControl::*change)(), const wchar_t* failure)
{
    const HRESULT hr = ControlGraph(m_filters.Graph(), change);
    if (FAILED(hr))
    {
        m_window.ReportHr(failure, hr);
        return false;
    }
    InvalidateRect(m_window.VideoOwner(), nullptr, TRUE);
    return true;
}

bool CRecorderGraph::RunCaptureGraph()
{
    if (m_capturing)
    {
        m_paused = false;
        return true;
    }
    StopPreview();
    if (!BuildCaptureGraph() || !RenewOutputFile())
        return false;
    ComPtr<IMediaControl> control;
    HRESULT hr = m_filters.Graph()->QueryInterface(IID_IMediaControl,
                                                   reinterpret_cast<void**>(control.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
    {
        m_window.ReportHr(L"Cannot get the media control. Error: %s", hr);
        return false;
    }
    if (FAILED(hr = RunWithStreamControl(control.Get())))
    {
        control->Stop();
        m_window.ReportHr(L"Cannot run the video capture. Error: %s", hr);
        return false;
    }
    m_capturing = true;
    m_paused = false;
    return true;
}

// With stream control the graph runs while the capture stream is held, and the stream
// then starts with the frame counters read as its base; without it the graph is paused
// first and then run.
HRESULT CRecorderGraph::RunWithStreamControl(IMediaControl* control)
{
    ISampleCaptureGraphBuilder* builder = m_filters.Builder();
    m_droppedBase = m_notDroppedBase = 0;
    REFERENCE_TIME held = LLONG_MAX;
    const bool streamControl =
        SUCCEEDED(builder->ControlStream(&PIN_CATEGORY_CAPTURE, nullptr, nullptr, &held, nullptr, 0, 0));
    HRESULT hr = streamControl ? control->Run() : control->Pause();
    if (FAILED(hr))
        return hr;
    if (!streamControl)
        return control->Run();
    REFERENCE_TIME now = 0, never = LLONG_MAX;
    const bool counts = CanCountFrames();
    builder->ControlStream(&PIN_CATEGORY_CAPTURE, nullptr, nullptr, &now, &never, 0, 0);
    if (counts)
    {
        m_droppedFrames->GetNumDropped(&m_droppedBase);
        m_droppedFrames->GetNumNotDropped(&m_notDroppedBase);
    }
    return hr;
}

bool CRecorderGraph::StopCaptureGraph()
{
    if (!m_capturing)
        return true;
    if (!ChangeState(&IMediaControl::Stop, L"Cannot stop the graph. Error: %s"))
        return false;
    m_capturing = false;
    m_paused = false;
    // The stopped writer has let the file go: the capture takes the file's place.
    if (m_output.Commit())
        return true;
    ReportOutputFailure(L"Failure saving the video file '%s'. Error: %s", m_output.GetTarget(),
                        HRESULT_FROM_WIN32(m_output.GetError()));
    return false;
}

bool CRecorderGraph::RenewOutputFile()
{
    if (m_output.IsPending())
        return true;
    const CString file = m_window.CaptureFileToWrite();
    HRESULT hr = CreateOutputFile(file);
    if (SUCCEEDED(hr) && m_fileSink)
        hr = m_fileSink->SetFileName(m_output.GetWritePath(), nullptr);
    if (SUCCEEDED(hr))
        return true;
    m_output.Discard();
    ReportOutputFailure(L"Cannot set the output video file '%s'. Error: %s", file, hr);
    return false;
}

HRESULT CRecorderGraph::CreateOutputFile(const CString& file)
{
    return m_output.Create(file, CFileReplacement::NEW_FILE_IN_PLACE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME) ? S_OK : HRESULT_FROM_WIN32(m_output.GetError());
}

void CRecorderGraph::ReportOutputFailure(const wchar_t* format, const CString& file, HRESULT hr)
{
    CString text;
    text.Format(format, file.GetString(), GetHResultText(hr).GetString());
    // A whole capture that could not take the file's place is kept: the text says where.
    m_window.ReportFailure(m_output.AddKeptText(text), false);
}

bool CRecorderGraph::PauseGraph()
{
    if (!m_capturing || !ChangeState(&IMediaControl::Pause, L"Cannot pause the graph. Error: %s"))
        return false;
    m_paused = true;
    return true;
}

bool CRecorderGraph::ResumeGraph()
{
    if (!m_paused || !ChangeState(&IMediaControl::Run, L"Cannot resume the graph. Error: %s"))
        return false;
    m_paused = false;
    return true;
}

void CRecorderGraph::TearDownGraph()
{
    const CGraphClockWaker clockWaker(m_filters.Graph());
    m_fileSink.Reset();
    m_aviMuxConfig.Reset();
    m_renderFilter.Reset();
    if (m_mediaEvents)
        m_mediaEvents->SetNotifyWindow(0, 0, 0);
    m_mediaEvents.Reset();
    m_droppedFrames.Reset();
    // Hidden before it loses its owner: a visible renderer window without owner would
    // show as a top-level window at the place it had in the recorder.
    if (m_videoWindow)
    {
        m_videoWindow->put_Visible(OAFALSE);
        m_videoWindow->put_Owner(0);
    }
    m_videoWindow.Reset();
    if (m_filters.VideoCapture())
        RemoveDownstream(m_filters.VideoCapture());
    if (m_filters.AudioCapture())
        RemoveDownstream(m_filters.AudioCapture());
    if (m_filters.VideoCapture() && m_filters.Builder())
        m_filters.Builder()->ReleaseRouteFilters();
    m_captureGraphBuilt = m_previewGraphBuilt = false;
    m_previewFaked = false;
    // The writer is gone: what a capture that ends with its graph wrote is kept, and the
    // file of a capture that never ran goes.
    if (m_capturing)
        m_output.Commit();
    m_output.Discard();
}

void CRecorderGraph::RemoveDownstream(IBaseFilter* filter)
{
    IGraphBuilder* graph = m_filters.Graph();
    ComPtr<IEnumPins> pins;
    if (!graph || FAILED(filter->EnumPins(pins.ReleaseAndGetAddressOf())))
        return;
    ComPtr<IPin> pin;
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
        RemoveDownstream(downstream.Get());
        graph->Disconnect(peer.Get());
        graph->Disconnect(pin.Get());
        graph->RemoveFilter(downstream.Get());
    }
}

bool CRecorderGraph::NextEvent(Event& event)
{
    LONG_PTR second = 0;
    if (!m_mediaEvents || m_mediaEvents->GetEvent(&event.code, &event.first, &second, 0) != S_OK)
        return false;
    event.videoDeviceLost = event.code == EC_DEVICE_LOST && second == 0 &&
                            SameObject(reinterpret_cast<IUnknown*>(event.first), m_filters.VideoCapture());
    m_mediaEvents->FreeEventParams(event.code, event.first, second);
    return true;
}

bool CRecorderGraph::CanCountFrames()
{
    if (!m_droppedFrames && m_filters.Builder() && m_filters.VideoCapture())
        m_filters.FindOnCapturePin(IID_IAMDroppedFrames,
                                   reinterpret_cast<void**>(m_droppedFrames.ReleaseAndGetAddressOf()));
    return m_droppedFrames != nullptr;
}

bool CRecorderGraph::CountFrames(long& captured, long& dropped) const
{
    if (!m_droppedFrames || FAILED(m_droppedFrames->GetNumDropped(&dropped)) ||
        FAILED(m_droppedFrames->GetNumNotDropped(&captured)))
        return false;
    dropped -= m_droppedBase;
    captured -= m_notDroppedBase;
    return true;
}

bool CRecorderGraph::AverageFrameSize(long& bytes) const
{
    return m_droppedFrames && SUCCEEDED(m_droppedFrames->GetAverageFrameSize(&bytes));
}

HRESULT CRecorderGraph::SetMasterStream(int stream)
{
    m_options.masterStream = stream;
    return m_aviMuxConfig ? m_aviMuxConfig->SetMasterStream(stream) : S_OK;
}

void CRecorderGraph::SetFileName(const CString& path)
{
    if (m_fileSink && !m_capturing && SUCCEEDED(CreateOutputFile(path)))
        m_fileSink->SetFileName(m_output.GetWritePath(), nullptr);
}
