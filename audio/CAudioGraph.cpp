/*
 * Builds and drives two DirectShow graphs: a recording graph and a playback graph. The recording
 * graph has the capture device, an optional preview path (Smart Tee, preview dropper, renderer)
 * and an optional WAV file path. The playback graph comes from RenderFile. Every start tears down
 * the graph it replaces. Every failure leaves error text through SetAudioFailure and returns an
 * HRESULT, and each state change is sent to the notify target. A hidden notification window
 * receives WM_AUDIO_GRAPH_EVENT, and its lParam picks which graph's events are drained. A lost
 * device stops the recording. A returned device moves the finished part aside and restarts with
 * the saved file, device, format and pin. A finished playback restarts while repeats remain.
 */
#include "audio/CAudioGraph.h"

#include "audio/AudioErrorText.h"
#include "audio/AudioMessages.h"
#include "audio/CPreviewDropper.h"
#include "audio/CWndAudioNotifications.h"
#include "audio/AudioInputMixer.h"
#include "audio/IWavWriterLength.h"
#include "audio/RecordedPartFile.h"
#include "audio/WavDestClass.h"
#include "common/CGraphClockWaker.h"
#include "common/CMediaTypeOwner.h"
#include "common/CQuickFinish.h"
#include "common/DirectShowHelpers.h"
#include "framework/Handles.h"

#include <evcode.h>
#include <uuids.h>
#include <vfwmsgs.h>

namespace
{
const wchar_t* const kDeviceNotSelected = L"Cannot create the specified audio capture device. Possible cause: the "
                                          L"audio capture device was not selected yet.";
const wchar_t* const kPlayRunFailure = L"Failure playing the audio file '%s'. Error:  The graph is preparing to run, "
                                       L"but some filters have not completed the transition to a running state.";
const wchar_t* const kDeviceRemoved = L"The selected input device was removed!";
const wchar_t* const kDeviceReattached = L"The audio input device has been reattached!";
// The capture buffers: six of 50 ms each.
const long kCaptureBuffers = 6;
// Buffer size is a twentieth of a second of data: at 44100 Hz 16-bit stereo, nAvgBytesPerSec is
// 176400, so each of the six buffers holds 8820 bytes (2205 frames of 4 bytes).
const double kCaptureBufferSeconds = 0.05;
// How long the end of a recording of a length waits for the device's last samples: a
// device delivers within a few buffers of their time.
const DWORD kLengthWaitMs = 2000;
// REFERENCE_TIME counts 100 ns units, so a 30-second length becomes 300000000.
const REFERENCE_TIME kUnitsPerSecond = 10000000;
} // namespace

// Both graphs send WM_AUDIO_GRAPH_EVENT to this window, so it exists for the whole life of the
// object.
CAudioGraph::CAudioGraph() : m_window(new CWndAudioNotifications(*this))
{
    m_window->Create();
}

// Both graphs are torn down while the window still exists, which detaches their SetNotifyWindow
// before the window is destroyed; the record teardown also commits or discards the output file.
CAudioGraph::~CAudioGraph()
{
    TearDownRecordGraph();
    TearDownPlayGraph();
    m_window.reset();
}

// SendMessageW returns only after the target has handled the message. With no target nothing is
// sent, and the device-event handlers keep their failure in m_untoldFailure instead.
void CAudioGraph::Notify(UINT message) const
{
    if (m_notifyTarget)
        SendMessageW(m_notifyTarget, message, 0, 0);
}

// --- Graph construction ---------------------------------------------------------

// COM stays initialised on the thread once a graph has used it: uninitialising it while
// the released graphs' worker threads still wind down unloads their code under them.
bool CAudioGraph::InitializeCom()
{
    const HRESULT hr = CComApartment::EnterForThread();
    // RPC_E_CHANGED_MODE: COM already runs on this thread, multithreaded.
    if (FAILED(hr) && hr != RPC_E_CHANGED_MODE)
        return SetAudioFailure(L"Cannot initialize COM. Error:  %s", hr), false;
    return true;
}

// instance comes back as the lParam of WM_AUDIO_GRAPH_EVENT and tells the window which graph has
// events. A failed CoCreateInstance is reported as E_NOINTERFACE, while later failures return
// SetAudioFailure's result.
HRESULT CAudioGraph::CreateGraph(Graph& graph, LONG_PTR instance)
{
    HRESULT hr = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                  reinterpret_cast<void**>(graph.builder.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Cannot create the filter graph interface. Error:  %s", hr), E_NOINTERFACE;
    if (FAILED(hr = graph.builder.As(&graph.control)))
        return SetAudioFailure(L"Audio media control interface (IID_IMediaControl) not found. Error:  %s", hr);
    if (FAILED(hr = graph.builder->QueryInterface(IID_IMediaEventEx,
                                                  reinterpret_cast<void**>(graph.events.ReleaseAndGetAddressOf()))))
        return SetAudioFailure(L"Audio media event interface (IID_IMediaEventEx) not found. Error:  %s", hr);
    hr = graph.events->SetNotifyWindow(reinterpret_cast<OAHWND>(m_window->GetSafeHwnd()), WM_AUDIO_GRAPH_EVENT,
                                       instance);
    if (FAILED(hr))
        return SetAudioFailure(
            L"Failure setting up the notification window for audio media event interface. Error:  %s", hr);
    return S_OK;
}

HRESULT CAudioGraph::CreateRecordGraph()
{
    if (!InitializeCom())
        return E_FAIL;
    HRESULT hr = CreateGraph(m_record, kRecordGraphEvents);
    if (FAILED(hr))
        return hr;
    hr = CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                          reinterpret_cast<void**>(m_captureBuilder.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Cannot create the capture graph builder interface. Error:  %s", hr), E_NOINTERFACE;
    // From here on the capture builder adds its filters to m_record's graph.
    if (FAILED(hr = m_captureBuilder->SetFiltergraph(m_record.builder.Get())))
        return SetAudioFailure(L"Cannot associate the filter graph with the capture graph builder. Error:  %s", hr);
    return S_OK;
}

HRESULT CAudioGraph::CreatePlayGraph()
{
    return InitializeCom() ? CreateGraph(m_play, kPlayGraphEvents) : E_FAIL;
}

// Without a record graph, the filter is only released.
void CAudioGraph::RemoveFilter(ComPtr<IBaseFilter>& filter)
{
    if (filter && m_record.builder)
        m_record.builder->RemoveFilter(filter.Get());
    filter.Reset();
}

void CAudioGraph::TearDownRecordGraph()
{
    const CGraphClockWaker clockWaker(m_record.builder.Get());
    StopGraphAndFilters(m_record.builder.Get(), m_record.control.Get());
    if (m_record.events)
        m_record.events->SetNotifyWindow(0, 0, 0);
    RemoveFilter(m_smartTee);
    RemoveFilter(m_previewDropper);
    RemoveFilter(m_audioRenderer);
    RemoveFilter(m_wavDest);
    RemoveFilter(m_fileWriter);
    RemoveFilter(m_captureFilter);
    m_captureBuilder.Reset();
    // Assigning an empty Graph releases the builder, control and event interfaces after every
    // filter has been taken out.
    m_record = Graph();
    // What a recording that ends with its graph wrote is kept; a recording that never
    // ran leaves nothing.
    if (m_recording)
        m_output.Commit();
    m_output.Discard();
}

void CAudioGraph::TearDownPlayGraph()
{
    const CGraphClockWaker clockWaker(m_play.builder.Get());
    if (m_play.control)
        m_play.control->Stop();
    if (m_play.events)
        m_play.events->SetNotifyWindow(0, 0, 0);
    m_play = Graph();
}

ComPtr<IBaseFilter> CAudioGraph::FindFilter(const wchar_t* name) const
{
    ComPtr<IBaseFilter> filter;
    m_record.builder->FindFilterByName(name, &filter);
    return filter;
}

// Follows output pin outputPin to the pin connected to it and returns that pin's filter. The
// result is null when the pin is missing or unconnected.
ComPtr<IBaseFilter> CAudioGraph::FilterBehind(IBaseFilter* filter, int outputPin)
{
    ComPtr<IPin> pin, peer;
    PIN_INFO info = {};
    if (FAILED(GetPin(filter, PINDIR_OUTPUT, outputPin, &pin)) || FAILED(pin->ConnectedTo(&peer)) ||
        FAILED(peer->QueryPinInfo(&info)))
        return nullptr;
    return Adopt(info.pFilter);
}

// --- Recording ------------------------------------------------------------------

HRESULT CAudioGraph::AddCaptureDevice()
{
    // FindDeviceFilter looks the capture device up by the name in m_device. No match is reported
    // as E_NOTIMPL with kDeviceNotSelected as the text.
    ComPtr<IMoniker> device = Adopt(FindDeviceFilter(nullptr, CLSID_AudioInputDeviceCategory, m_device));
    if (!device)
    {
        SetAudioErrorText(kDeviceNotSelected);
        return E_NOTIMPL;
    }
    HRESULT hr = device->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                      reinterpret_cast<void**>(m_captureFilter.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Cannot create the specified audio capture device. Error:  %s", hr);
    if (FAILED(hr = m_record.builder->AddFilter(m_captureFilter.Get(), L"Audio Capture")))
        return SetAudioFailure(L"Cannot add the capture filter to the filter graph. Error:  %s", hr);
    return S_OK;
}

HRESULT CAudioGraph::ConfigureOutputPins()
{
    // The block align is the bytes per frame: stereo 16-bit gives 2 * 16 / 8 = 4, and mono 8-bit
    // gives 1.
    const WORD blockAlign = static_cast<WORD>(m_format.nChannels * m_format.wBitsPerSample / 8);
    // The first two output pins get the same buffers and format. A filter with fewer pins, or a
    // pin without either interface, ends the loop with E_FAIL, possibly after pin 0 was already
    // set.
    for (int index = 0; index < 2; ++index)
    {
        ComPtr<IPin> pin;
        ComPtr<IAMBufferNegotiation> negotiation;
        ComPtr<IAMStreamConfig> config;
        if (FAILED(GetPin(m_captureFilter.Get(), PINDIR_OUTPUT, index, &pin)) || FAILED(pin.As(&negotiation)) ||
            FAILED(pin.As(&config)))
            return E_FAIL;
        // The fields are buffer count, buffer size in bytes, alignment (one frame) and prefix.
        ALLOCATOR_PROPERTIES properties = {kCaptureBuffers,
                                           static_cast<long>(kCaptureBufferSeconds * m_format.nAvgBytesPerSec),
                                           blockAlign, 0};
        negotiation->SuggestAllocatorProperties(&properties);
        CMediaTypeOwner type;
        HRESULT hr = config->GetFormat(type.Receive());
        if (FAILED(hr))
            return hr;
        // Only a format block large enough for WAVEFORMATEX is rewritten. Otherwise hr still holds
        // GetFormat's success and the pin keeps its own format.
        if (type->pbFormat && type->cbFormat >= sizeof(WAVEFORMATEX))
        {
            WAVEFORMATEX* wave = reinterpret_cast<WAVEFORMATEX*>(type->pbFormat);
            wave->nChannels = m_format.nChannels;
            wave->nSamplesPerSec = m_format.nSamplesPerSec;
            wave->wBitsPerSample = m_format.wBitsPerSample;
            wave->nBlockAlign = blockAlign;
            // The bytes per second are recomputed from rate and block align rather than copied
            // from m_format: 22050 Hz mono 16-bit gives 22050 * 2 = 44100.
            wave->nAvgBytesPerSec = m_format.nSamplesPerSec * blockAlign;
            type->lSampleSize = blockAlign;
            hr = config->SetFormat(type.Get());
        }
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT CAudioGraph::RenderPreview()
{
    // Each recording graph gets one preview renderer, since teardown clears m_audioRenderer.
    if (m_audioRenderer)
        return S_OK;
    const HRESULT hr = m_captureBuilder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Audio,
                                                      m_captureFilter.Get(), nullptr, nullptr);
    if (FAILED(hr))
        return hr;
    // Without a preview pin the builder split the capture pin with a Smart Tee. Wine's
    // builder names the filters it adds by number: then the tee is the filter behind
    // the capture pin, and the renderer the one behind the tee's preview pin.
    if (hr == VFW_S_NOPREVIEWPIN)
    {
        m_smartTee = FindFilter(L"Smart Tee");
        if (!m_smartTee)
            m_smartTee = FilterBehind(m_captureFilter.Get(), 0);
    }
    m_audioRenderer = FindFilter(L"Audio Renderer");
    if (!m_audioRenderer && m_smartTee)
        m_audioRenderer = FilterBehind(m_smartTee.Get(), 1);
    // The tee delivers what is heard on the recording's thread: a dropper between it and
    // the renderer keeps a busy renderer from holding the recording back.
    ComPtr<IPin> preview;
    if (m_smartTee && SUCCEEDED(GetPin(m_smartTee.Get(), PINDIR_OUTPUT, 1, &preview)))
    {
        const HRESULT inserted = CPreviewDropper::InsertAfter(m_record.builder.Get(), preview.Get());
        if (FAILED(inserted))
            return inserted;
        // After the insertion, the filter behind the tee's preview pin is the dropper, not the
        // renderer.
        m_previewDropper = FilterBehind(m_smartTee.Get(), 1);
    }
    // This returns RenderStream's result, which may be the success code VFW_S_NOPREVIEWPIN.
    return hr;
}

HRESULT CAudioGraph::CreateFileWriter()
{
    ComPtr<IUnknown> writer;
    HRESULT hr = CoCreateInstance(CLSID_FileWriter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                  reinterpret_cast<void**>(writer.GetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Error creating the audio file writer filter. Error:  %s", hr);
    if (FAILED(hr = writer.As(&m_fileWriter)))
        return SetAudioFailure(L"Error obtaining the file sink interface from the audio file writer. Error:  %s", hr);
    return S_OK;
}

HRESULT CAudioGraph::BuildFileBranch()
{
    HRESULT hr = CoCreateInstance(CLSID_WavDest, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                  reinterpret_cast<void**>(m_wavDest.ReleaseAndGetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Error loading WAVDest helper filter. Error:  %s", hr);
    // The length is set before the writer exists: 30 seconds becomes 300000000 units. A WAV Dest
    // without IWavWriterLength gets no length.
    if (ComPtr<IWavWriterLength> length = WriterLength())
        length->SetLength(m_lengthSeconds * kUnitsPerSecond);
    if (FAILED(hr = CreateFileWriter()))
        return hr;
    if (FAILED(hr = m_record.builder->AddFilter(m_wavDest.Get(), L"WAV Dest")))
        return SetAudioFailure(L"Error adding the WAVDest filter to the graph. Error:  %s", hr);
    if (FAILED(hr = m_record.builder->AddFilter(m_fileWriter.Get(), L"File Writer")))
        return SetAudioFailure(L"Error adding the audio file writer filter to the graph. Error:  %s", hr);

    // The writer would truncate an older file at once: beside one it records into a
    // temporary file, which takes the file's place when the recording stops, unless the
    // caller made the file and commits it. Its IFileSinkFilter2 sets the overwrite mode
    // where it has one.
    if (!m_commitByCaller &&
        !m_output.Create(m_file, CFileReplacement::NEW_FILE_IN_PLACE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME))
        return SetAudioFailure(L"Error selecting the output audio file name. Error:  %s",
                               HRESULT_FROM_WIN32(m_output.GetError()));
    // When the caller commits, the writer writes m_file directly and m_output is not used.
    const CString writePath = m_commitByCaller ? m_file : m_output.GetWritePath();
    ComPtr<IFileSinkFilter2> sink2;
    ComPtr<IFileSinkFilter> sink;
    // The result of SetMode is not checked. A writer without IFileSinkFilter2 keeps its own write
    // mode.
    if (SUCCEEDED(m_fileWriter.As(&sink2)))
        sink2->SetMode(AM_FILE_OVERWRITE);
    if (FAILED(hr = m_fileWriter.As(&sink)) || FAILED(hr = sink->SetFileName(writePath, nullptr)))
        return SetAudioFailure(L"Error selecting the output audio file name. Error:  %s", hr);

    ComPtr<IPin> source;
    // With a tee, the file is fed from the tee's pin 0. Without one, it is fed from the capture
    // filter's pin 0 directly.
    IBaseFilter* sourceFilter = m_smartTee ? m_smartTee.Get() : m_captureFilter.Get();
    if (FAILED(hr = GetPin(sourceFilter, PINDIR_OUTPUT, 0, &source)))
        return hr;
    // Render connects the pin to the filters already in the graph: WAV Dest, File Writer.
    return m_record.builder->Render(source.Get());
}

// The result is null when there is no WAV Dest or it does not offer IWavWriterLength.
ComPtr<IWavWriterLength> CAudioGraph::WriterLength() const
{
    ComPtr<IWavWriterLength> length;
    if (m_wavDest)
        m_wavDest->QueryInterface(IID_IWavWriterLength, reinterpret_cast<void**>(length.GetAddressOf()));
    return length;
}

HRESULT CAudioGraph::StartRecording(const CString& file, const CString& device, const WAVEFORMATEX* format,
                                    const CString& pinName)
{
    ClearAudioErrorText();
    // A new start forgets any stored failure that no stop has reported yet.
    m_untoldFailure.Empty();
    // The old graph is torn down before the members change, so a running recording is committed
    // under its own file.
    TearDownRecordGraph();
    m_file = file;
    m_device = device;
    // A copy: the caller's format may not outlive this call.
    m_format = format ? *format : WAVEFORMATEX{};
    // cbSize is forced to 0 because these PCM formats carry no extra bytes.
    m_format.cbSize = 0;
    m_pinName = pinName;
    // All four flags start cleared. Until Run succeeds, GetInputPinProperties sees neither a
    // recording nor a playback.
    m_recording = m_recordingPaused = m_playing = m_playingPaused = false;

    HRESULT hr = CreateRecordGraph();
    if (FAILED(hr))
    {
        // Only this failure tears both graphs down. The later failures return with the partly
        // built record graph, which the next start, the stop or the destructor removes.
        TearDownRecordGraph();
        TearDownPlayGraph();
        return hr;
    }
    if (FAILED(hr = AddCaptureDevice()))
        return hr;
    const wchar_t* inputFailure = nullptr;
    // SelectCaptureInput sets inputFailure on both of its failure paths, so the format is never
    // null here.
    if (FAILED(hr = SelectCaptureInput(m_captureFilter.Get(), m_pinName, inputFailure)))
        return SetAudioFailure(inputFailure, hr);
    // Missing stream interfaces leave the device's own format.
    ConfigureOutputPins();
    if (m_audition && FAILED(hr = RenderPreview()))
        return SetAudioFailure(L"Failure rendering for preview the audio stream. Error:  %s", hr);
    if (m_writeFile && FAILED(hr = BuildFileBranch()))
        return AbandonFile(hr);
    if (FAILED(hr = m_record.control->Run()))
        return AbandonFile(
            SetAudioFileFailure(L"A failure occurred recording the audio file '%s'. Error:  %s", m_file, hr));
    // m_recording becomes true only after a successful Run. That flag is what makes a teardown
    // commit the output.
    m_recording = true;
    Notify(WM_AUDIO_RECORDING_STARTED);
    return hr;
}

HRESULT CAudioGraph::StopRecording()
{
    ClearAudioErrorText();
    // Even with no graph, a stored failure turns the S_FALSE into E_FAIL.
    if (!m_record.control)
        return TellUntoldFailure(S_FALSE);
    // A quick finish stops the graph at once: the writer has written its header when the stop
    // returns, and nothing goes on cueing on a thread of the graph's own.
    HRESULT hr = CQuickFinish::IsActive() ? m_record.control->Stop() : m_record.control->StopWhenReady();
    if (FAILED(hr))
        SetAudioFailure(L"Failure stopping the audio media control recording. Error:  %s", hr);
    // The capture filter and m_record stay in place, so the stopped graph can still report the
    // device's return through its events.
    RemoveFilter(m_smartTee);
    RemoveFilter(m_previewDropper);
    RemoveFilter(m_audioRenderer);
    RemoveFilter(m_wavDest);
    RemoveFilter(m_fileWriter);
    m_recording = m_recordingPaused = m_playing = m_playingPaused = false;
    // The writer has let the file go: the recording takes the file's place.
    if (m_output.IsPending() && !m_output.Commit() && SUCCEEDED(hr))
    {
        hr = SetAudioFileFailure(L"A failure occurred recording the audio file '%s'. Error:  %s", m_file,
                                 HRESULT_FROM_WIN32(m_output.GetError()));
        SetAudioErrorText(m_output.AddKeptText(GetAudioErrorText()));
    }
    hr = TellUntoldFailure(hr);
    if (SUCCEEDED(hr))
        Notify(WM_AUDIO_RECORDING_STOPPED);
    return hr;
}

// Turns a success into E_FAIL and shows the stored text, for example S_FALSE becomes E_FAIL.
// Either way the stored failure is cleared, so it is reported only once.
HRESULT CAudioGraph::TellUntoldFailure(HRESULT hr)
{
    if (SUCCEEDED(hr) && !m_untoldFailure.IsEmpty())
    {
        hr = E_FAIL;
        SetAudioErrorText(m_untoldFailure);
    }
    m_untoldFailure.Empty();
    return hr;
}

// The device delivers its samples a buffer or two after their time: the stop waits for
// the last of the length, but not at a quick finish, which keeps what has come.
HRESULT CAudioGraph::FinishRecording()
{
    ComPtr<IWavWriterLength> length = WriterLength();
    // The wait happens only while the recording is running and not paused, and only outside a
    // quick finish.
    if (length && m_recording && !m_recordingPaused && !CQuickFinish::IsActive())
        length->WaitForLength(kLengthWaitMs);
    return StopRecording();
}

// A run that failed part-way leaves the writer started: stopped, it lets the file go.
HRESULT CAudioGraph::AbandonFile(HRESULT hr)
{
    // Only the file path is removed. The capture and preview filters stay in the graph.
    StopGraphAndFilters(m_record.builder.Get(), m_record.control.Get());
    RemoveFilter(m_wavDest);
    RemoveFilter(m_fileWriter);
    m_output.Discard();
    return hr;
}

HRESULT CAudioGraph::PauseRecording()
{
    return Pause(m_record, m_recordingPaused, L"Failure pausing the audio media control recording. Error:  %s",
                 WM_AUDIO_RECORDING_PAUSED);
}

HRESULT CAudioGraph::ResumeRecording()
{
    return Resume(m_record, m_recordingPaused, L"Failure resuming the audio media control recording. Error:  %s",
                  WM_AUDIO_RECORDING_RESUMED);
}

// --- Playback -------------------------------------------------------------------

HRESULT CAudioGraph::StartPlaying(const CString& file, int repeats)
{
    ClearAudioErrorText();
    m_file = file;
    // m_repeatsLeft counts the passes still to come: repeats 2 plays the file three times and
    // sends WM_AUDIO_PLAYING_STARTED three times.
    m_repeatsLeft = repeats;
    m_recording = m_recordingPaused = m_playing = m_playingPaused = false;

    TearDownPlayGraph();
    HRESULT hr = CreatePlayGraph();
    if (FAILED(hr))
    {
        TearDownPlayGraph();
        return hr;
    }
    if (FAILED(hr = m_play.builder->RenderFile(m_file, nullptr)))
        return SetAudioFileFailure(L"Failure rendering the audio file '%s'. Error:  %s", m_file, hr);
    // kPlayRunFailure's single %s takes the file name, and the same text is used whatever Run
    // returned.
    if (FAILED(hr = m_play.control->Run()))
    {
        CString text;
        text.Format(kPlayRunFailure, m_file.GetString());
        SetAudioErrorText(text);
        return hr;
    }
    m_playing = true;
    Notify(WM_AUDIO_PLAYING_STARTED);
    return hr;
}

HRESULT CAudioGraph::StopPlaying()
{
    ClearAudioErrorText();
    if (!m_play.control)
        return S_FALSE;
    // Unlike StopRecording, this stop does not report a stored failure.
    const HRESULT hr = m_play.control->Stop();
    if (FAILED(hr))
        SetAudioFailure(L"Failure stopping the audio media control playback. Error:  %s", hr);
    TearDownPlayGraph();
    m_recording = m_recordingPaused = m_playing = m_playingPaused = false;
    if (SUCCEEDED(hr))
        Notify(WM_AUDIO_PLAYING_STOPPED);
    return hr;
}

HRESULT CAudioGraph::PausePlaying()
{
    return Pause(m_play, m_playingPaused, L"Failure pausing the audio media control playback. Error:  %s",
                 WM_AUDIO_PLAYING_PAUSED);
}

HRESULT CAudioGraph::ResumePlaying()
{
    return Resume(m_play, m_playingPaused, L"Failure resuming the audio media control playing. Error:  %s",
                  WM_AUDIO_PLAYING_RESUMED);
}

// --- Pause and resume -----------------------------------------------------------

HRESULT CAudioGraph::Pause(Graph& graph, bool& paused, const wchar_t* failure, UINT message)
{
    ClearAudioErrorText();
    if (!graph.control)
        return S_FALSE;
    const HRESULT hr = graph.control->Pause();
    if (FAILED(hr))
        return SetAudioFailure(failure, hr);
    // Only a pause that took place counts: a failed one leaves the graph running.
    paused = true;
    Notify(message);
    return hr;
}

HRESULT CAudioGraph::Resume(Graph& graph, bool& paused, const wchar_t* failure, UINT message)
{
    ClearAudioErrorText();
    // A resume acts only on a pause this object recorded. paused is cleared even when Run fails,
    // so a second resume returns S_FALSE.
    if (!paused)
        return S_FALSE;
    const HRESULT hr = graph.control->Run();
    paused = false;
    if (FAILED(hr))
        return SetAudioFailure(failure, hr);
    Notify(message);
    return hr;
}

// --- Input pin ------------------------------------------------------------------

HRESULT CAudioGraph::GetInputPinProperties(const AudioInputPinValues& values)
{
    ClearAudioErrorText();
    const bool recording = m_recording && !m_recordingPaused;
    // The result is 1, the value of S_FALSE, when nothing is running or everything is paused.
    if (!recording && !(m_playing && !m_playingPaused))
        return 1;
    ComPtr<IAMAudioInputMixer> mixer;
    // During playback no mixer is looked for, so an active playback always ends in the read
    // failure with VFW_E_NOT_FOUND.
    const HRESULT hr = recording ? FindInputMixer(m_captureFilter.Get(), m_pinName, mixer) : VFW_E_NOT_FOUND;
    if (FAILED(hr))
        return SetAudioFailure(L"Failure reading the properties of the audio input pin. Error:  %s", hr);
    ReadInputMixer(mixer.Get(), values);
    return S_OK;
}

// --- Events ---------------------------------------------------------------------

std::vector<CAudioGraph::GraphEvent> CAudioGraph::TakeEvents(IMediaEventEx* events, const wchar_t* freeFailure)
{
    std::vector<GraphEvent> taken;
    GraphEvent event;
    // A zero timeout keeps GetEvent from blocking, and the loop stops at the first result other
    // than S_OK. An event whose parameters could not be freed is still kept.
    while (events && events->GetEvent(&event.code, &event.param1, &event.param2, 0) == S_OK)
    {
        const HRESULT hr = events->FreeEventParams(event.code, event.param1, event.param2);
        if (FAILED(hr))
            SetAudioFailure(freeFailure, hr);
        taken.push_back(event);
    }
    return taken;
}

void CAudioGraph::OnRecordGraphEvent()
{
    HandlerScope scope(*this);
    // The events are taken (and freed) before any is acted on: a device that comes back
    // rebuilds the graph they came from.
    for (const GraphEvent& event :
         TakeEvents(m_record.events.Get(), L"Failure freeing the audio recording event parameters. Error:  %s"))
    {
        // EC_DEVICE_LOST gives param2 0 when the device is removed and nonzero when it is
        // available again. All other record-graph events are ignored.
        if (event.code != EC_DEVICE_LOST)
            continue;
        MessageBeep(0);
        if (event.param2 == 0)
            OnDeviceRemoved();
        else
            OnDeviceReturned();
    }
}

void CAudioGraph::OnDeviceRemoved()
{
    // The stop completes the file. The device stays in the stopped record graph: its
    // return is reported through that graph.
    const HRESULT hr = StopRecording();
    TearDownPlayGraph();
    m_recording = m_recordingPaused = m_playing = m_playingPaused = false;
    // With no target the failure is kept until the next stop reports it. With a target it is shown
    // only when the stop itself succeeded.
    if (!m_notifyTarget)
        m_untoldFailure = SUCCEEDED(hr) ? CString(kDeviceRemoved) : GetAudioErrorText();
    else if (SUCCEEDED(hr))
    {
        Notify(WM_AUDIO_RECORDING_STOPPED);
        SetAudioErrorText(kDeviceRemoved);
    }
}

void CAudioGraph::OnDeviceReturned()
{
    // The file completed at removal is moved aside under a numbered name before the new recording
    // writes m_file.
    KeepRecordedPart();
    // The format is copied so that StartRecording fills m_format from a separate object.
    const WAVEFORMATEX format = m_format;
    const HRESULT hr = StartRecording(m_file, m_device, &format, m_pinName);
    if (!m_notifyTarget)
    {
        if (FAILED(hr))
            m_untoldFailure = GetAudioErrorText();
    }
    else if (SUCCEEDED(hr))
    {
        Notify(WM_AUDIO_RECORDING_STARTED);
        SetAudioErrorText(kDeviceReattached);
    }
}

void CAudioGraph::KeepRecordedPart()
{
    const CString kept = NextFreeNumberedName(m_file);
    // An empty name means no free name was found, and the file stays where it is.
    if (!kept.IsEmpty())
        MoveFileW(m_file, kept);
}

void CAudioGraph::OnPlayGraphEvent()
{
    HandlerScope scope(*this);
    for (const GraphEvent& event :
         TakeEvents(m_play.events.Get(), L"Failure freeing the audio playback event parameters. Error:  %s"))
    {
        if (event.code == EC_COMPLETE)
        {
            OnPlaybackComplete();
            // The loop stops here because the remaining taken events belong to the graph that
            // StartPlaying has just replaced.
            break;
        }
    }
}

void CAudioGraph::OnPlaybackComplete()
{
    // At zero repeats the playback ends. A quit is posted only when there is no notify target and
    // m_quitOnPlaybackEnd is set.
    if (m_repeatsLeft == 0)
    {
        StopPlaying();
        if (!m_notifyTarget && m_quitOnPlaybackEnd)
            PostQuitMessage(0);
        return;
    }
    --m_repeatsLeft;
    // StartPlaying assigns its argument to m_file, so a local copy is passed.
    const CString file = m_file;
    StartPlaying(file, m_repeatsLeft);
}
