/*
 * Builds a DirectShow filter graph for one media file and keeps every interface the player window
 * uses from it. Build releases any earlier graph, makes a new one, adds a window renderer, renders
 * the file, drops the renderer when the file has no video, takes the interfaces, and attaches
 * events and the video window to the given window. Every other method forwards to one of these
 * interfaces. Release undoes Build in a fixed order: stop the graph, detach the video window, stop
 * events, then drop the interfaces, with the graph last.
 */
#include "capture/video/CVideoPlayerGraph.h"

#include "capture/video/VideoPlayerIds.h"
#include "common/CGraphClockWaker.h"

#include <dshow.h>

namespace
{
// The code of the first failure among the steps, each run only while all before it
// succeeded.
HRESULT FirstFailure(std::initializer_list<std::function<HRESULT()>> steps)
{
    // Steps run in the order listed and the loop stops at the first failure. Later steps can
    // therefore use pointers that earlier steps filled: if RenderFile fails, QueryInterfaces never
    // runs and m_events is never dereferenced. An empty list gives S_OK.
    for (const auto& step : steps)
    {
        const HRESULT hr = step();
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}
} // namespace

CVideoPlayerGraph::CVideoPlayerGraph() = default;

CVideoPlayerGraph::~CVideoPlayerGraph()
{
    Release();
}

HRESULT CVideoPlayerGraph::Build(const CString& path, HWND window, const std::function<void(HRESULT)>& warn)
{
    // A second Build on the same object first stops and detaches the previous graph, so no old
    // stream keeps painting into the window.
    Release();
    HRESULT hr = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                  reinterpret_cast<void**>(m_graph.GetAddressOf()));
    // A failure to create the graph never reaches warn; only failures after this point do.
    if (FAILED(hr))
        return hr;
    // renderer stays null when it could not be created or added, and the lambda below then skips
    // DropUnusedRenderer.
    ComPtr<IBaseFilter> renderer;
    AddWindowRenderer(renderer);
    // The order matters: connections exist only after RenderFile, so the unused renderer can be
    // found only afterwards. SetNotifyWindow and put_Owner dereference m_events and m_videoWindow,
    // which QueryInterfaces fills.
    hr = FirstFailure({
        [&] { return m_graph->RenderFile(path, nullptr); },
        [&] { return renderer ? DropUnusedRenderer(renderer.Get()) : S_OK; },
        [&] { return QueryInterfaces(); },
        [&] { return m_events->SetNotifyWindow(reinterpret_cast<OAHWND>(window), WM_PLAYER_GRAPH_EVENT, 0); },
        [&] { return m_videoWindow->put_Owner(reinterpret_cast<OAHWND>(window)); },
        [&] { return m_videoWindow->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN); },
    });
    // The partly built graph, and any interfaces already taken, are kept until the next Release.
    if (FAILED(hr))
    {
        warn(hr);
        return hr;
    }
    // Frame steps only where the graph can take them.
    if (SUCCEEDED(m_graph->QueryInterface(IID_IVideoFrameStep, reinterpret_cast<void**>(m_frameStep.GetAddressOf()))) &&
        m_frameStep->CanStep(0, nullptr) != S_OK)
        m_frameStep.Reset();
    return S_OK;
}

// The graph builder picks the renderer of a file's video by merit, and under Wine the one it
// picks paints nothing as a child window. The older Video Renderer draws in a child window
// everywhere, so it joins the graph first and the rendering connects the video to it. Where
// it cannot be made or added, the rendering picks a renderer of its own.
void CVideoPlayerGraph::AddWindowRenderer(ComPtr<IBaseFilter>& renderer)
{
    // Resetting after a failed AddFilter drops the only reference, so Build treats the renderer as
    // absent.
    if (FAILED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                reinterpret_cast<void**>(renderer.ReleaseAndGetAddressOf()))) ||
        FAILED(m_graph->AddFilter(renderer.Get(), L"Video Renderer")))
        renderer.Reset();
}

// A file without video leaves the renderer unconnected: it goes, so that the graph has
// no video window.
HRESULT CVideoPlayerGraph::DropUnusedRenderer(IBaseFilter* renderer)
{
    // Only the first pin the filter lists is checked. If no pin is returned or it has no peer, the
    // renderer is removed.
    ComPtr<IEnumPins> pins;
    ComPtr<IPin> pin, peer;
    HRESULT hr = renderer->EnumPins(pins.GetAddressOf());
    if (FAILED(hr))
        return hr;
    if (pins->Next(1, pin.GetAddressOf(), nullptr) == S_OK && SUCCEEDED(pin->ConnectedTo(peer.GetAddressOf())))
        return S_OK;
    return m_graph->RemoveFilter(renderer);
}

// All seven interfaces are required, so a graph lacking any one of them fails Build. Frame
// stepping is optional and is queried separately in Build.
HRESULT CVideoPlayerGraph::QueryInterfaces()
{
    return FirstFailure({
        [&] { return m_graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(m_control.GetAddressOf())); },
        [&] { return m_graph->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(m_events.GetAddressOf())); },
        [&] { return m_graph->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(m_seeking.GetAddressOf())); },
        [&] {
            return m_graph->QueryInterface(IID_IMediaPosition, reinterpret_cast<void**>(m_position.GetAddressOf()));
        },
        [&] {
            return m_graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(m_videoWindow.GetAddressOf()));
        },
        [&] { return m_graph->QueryInterface(IID_IBasicVideo, reinterpret_cast<void**>(m_basicVideo.GetAddressOf())); },
        [&] { return m_graph->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(m_basicAudio.GetAddressOf())); },
    });
}

void CVideoPlayerGraph::Release()
{
    const CGraphClockWaker clockWaker(m_graph.Get());
    // A graph that still streams would paint into, and wait on, a window that goes away:
    // it stops first, then its video window leaves this window before the graph goes.
    if (m_control)
        m_control->Stop();
    if (m_videoWindow)
    {
        m_videoWindow->put_Visible(OAFALSE);
        m_videoWindow->put_Owner(0);
    }
    // Clearing the target means no more WM_PLAYER_GRAPH_EVENT is posted to the window once the
    // graph is going.
    if (m_events)
        m_events->SetNotifyWindow(0, 0, 0);
    // The graph builder is reset last, after every interface obtained from it. With nothing built,
    // every pointer is null and Release does nothing.
    m_events.Reset();
    m_seeking.Reset();
    m_position.Reset();
    m_control.Reset();
    m_basicAudio.Reset();
    m_basicVideo.Reset();
    m_videoWindow.Reset();
    m_frameStep.Reset();
    m_graph.Reset();
}

HRESULT CVideoPlayerGraph::Run()
{
    return m_control ? m_control->Run() : E_POINTER;
}

HRESULT CVideoPlayerGraph::Pause()
{
    return m_control ? m_control->Pause() : E_POINTER;
}

HRESULT CVideoPlayerGraph::Stop()
{
    return m_control ? m_control->Stop() : E_POINTER;
}

// A timeout of 0 makes GetEvent return at once when the queue is empty, so a caller can loop until
// false. The parameters must be freed for every event taken.
bool CVideoPlayerGraph::NextEvent(long& code)
{
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    if (!m_events || FAILED(m_events->GetEvent(&code, &first, &second, 0)))
        return false;
    m_events->FreeEventParams(code, first, second);
    return true;
}

HRESULT CVideoPlayerGraph::Rewind()
{
    // Position 0 is the start in whatever time format is set. This includes the frame format left
    // by StepBack. The stop position is left alone.
    LONGLONG start = 0;
    return m_seeking
               ? m_seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)
               : E_POINTER;
}

HRESULT CVideoPlayerGraph::GetVideoSize(long& width, long& height)
{
    return m_basicVideo ? m_basicVideo->GetVideoSize(&width, &height) : E_POINTER;
}

HRESULT CVideoPlayerGraph::SetVideoPosition(const RECT& client)
{
    // Converts the rectangle into origin plus size: a client of {0, 0, 640, 480} places the video
    // at 0,0 as 640 by 480.
    return m_videoWindow ? m_videoWindow->SetWindowPosition(client.left, client.top, client.right - client.left,
                                                            client.bottom - client.top)
                         : E_POINTER;
}

void CVideoPlayerGraph::NotifyOwnerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_videoWindow)
        m_videoWindow->NotifyOwnerMessage(reinterpret_cast<OAHWND>(window), static_cast<long>(message), wParam, lParam);
}

HRESULT CVideoPlayerGraph::GetVolume(long& volume)
{
    return m_basicAudio ? m_basicAudio->get_Volume(&volume) : E_POINTER;
}

HRESULT CVideoPlayerGraph::PutVolume(long volume)
{
    return m_basicAudio ? m_basicAudio->put_Volume(volume) : E_POINTER;
}

HRESULT CVideoPlayerGraph::GetRate(double& rate)
{
    return m_position ? m_position->get_Rate(&rate) : E_POINTER;
}

HRESULT CVideoPlayerGraph::PutRate(double rate)
{
    return m_position ? m_position->put_Rate(rate) : E_POINTER;
}

HRESULT CVideoPlayerGraph::CanStep(DWORD frames)
{
    return m_frameStep ? m_frameStep->CanStep(frames, nullptr) : E_POINTER;
}

HRESULT CVideoPlayerGraph::Step(DWORD frames)
{
    return m_frameStep ? m_frameStep->Step(frames, nullptr) : E_POINTER;
}

HRESULT CVideoPlayerGraph::StepBack()
{
    if (!m_seeking)
        return E_POINTER;
    // Positions are read in frames. For example, current 120 becomes 119, and 0 stays 0. The stop
    // value read here is passed back with NoPositioning, so it is not changed.
    LONGLONG current = 0;
    LONGLONG stop = 0;
    HRESULT hr = m_seeking->SetTimeFormat(&TIME_FORMAT_FRAME);
    if (SUCCEEDED(hr))
        hr = m_seeking->GetPositions(&current, &stop);
    if (FAILED(hr))
        return hr;
    current = current > 0 ? current - 1 : 0;
    return m_seeking->SetPositions(&current, AM_SEEKING_AbsolutePositioning, &stop, AM_SEEKING_NoPositioning);
}

HRESULT CVideoPlayerGraph::GetFullScreen(bool& on)
{
    // Starting from OAFALSE makes on report false when there is no video window or the query
    // fails.
    long mode = OAFALSE;
    const HRESULT hr = m_videoWindow ? m_videoWindow->get_FullScreenMode(&mode) : E_POINTER;
    on = mode != OAFALSE;
    return hr;
}

HRESULT CVideoPlayerGraph::EnterFullScreen(HWND drain, HWND& previousDrain)
{
    if (!m_videoWindow)
        return E_POINTER;
    // The current drain is read before it is replaced, so LeaveFullScreen can give it back.
    OAHWND previous = 0;
    return FirstFailure({
        [&] {
            const HRESULT hr = m_videoWindow->get_MessageDrain(&previous);
            previousDrain = reinterpret_cast<HWND>(previous);
            return hr;
        },
        [&] { return m_videoWindow->put_MessageDrain(reinterpret_cast<OAHWND>(drain)); },
        [&] { return m_videoWindow->put_FullScreenMode(OATRUE); },
    });
}

HRESULT CVideoPlayerGraph::LeaveFullScreen(HWND previousDrain)
{
    if (!m_videoWindow)
        return E_POINTER;
    // -1 is OATRUE for SetWindowForeground, so the video window comes to the front and takes
    // focus.
    return FirstFailure({
        [&] { return m_videoWindow->put_FullScreenMode(OAFALSE); },
        [&] { return m_videoWindow->put_MessageDrain(reinterpret_cast<OAHWND>(previousDrain)); },
        [&] { return m_videoWindow->SetWindowForeground(-1); },
    });
}
