/*
 * Builds and drives one capture graph for the audio tests. AddDevice must run first: it makes the
 * graph, binds the test device, takes its first output pin as both m_capture and m_recorded, and
 * sets that pin's buffers and format. RenderPreview, if used, must come next, because it moves
 * m_recorded to the Smart Tee's capture output. The Render methods then connect m_recorded to
 * filters already in the graph. Run, Pause, Stop and WaitForEvent act on the graph as a whole, and
 * every step reports its failure through gtest expectations as well as its result.
 */
#include "standins/audio/tests/CHandBuiltRecording.h"

#include "audio/CPreviewDropper.h"
#include "audio/WavDestClass.h"
#include "common/DirectShowHelpers.h"
#include "standins/audio/TestAudioIds.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

namespace
{
template <class T> HRESULT Create(REFCLSID classId, REFIID interfaceId, ComPtr<T>& object)
{
    return CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId,
                            reinterpret_cast<void**>(object.ReleaseAndGetAddressOf()));
}

// Asks the capture pin for six buffers of 50 ms and the format.
HRESULT ConfigurePin(IPin* pin, const WAVEFORMATEX& format)
{
    // Both interfaces are obtained before anything is changed, so a pin lacking either one is left
    // untouched.
    ComPtr<IPin> held(pin);
    ComPtr<IAMBufferNegotiation> negotiation;
    ComPtr<IAMStreamConfig> config;
    HRESULT result = held.As(&negotiation);
    if (SUCCEEDED(result))
        result = held.As(&config);
    if (FAILED(result))
        return result;
    // Six buffers of a twentieth of a second each, aligned to the sample block. For example, 22050
    // Hz, 16-bit mono is 44100 bytes a second, which gives 2205 bytes per buffer.
    ALLOCATOR_PROPERTIES buffers{6, static_cast<long>(format.nAvgBytesPerSec / 20), format.nBlockAlign, 0};
    AM_MEDIA_TYPE* type = nullptr;
    // The buffer suggestion is made before the format is set. The pin's current media type is then
    // reused as the template for the new format.
    if (FAILED(result = negotiation->SuggestAllocatorProperties(&buffers)) ||
        FAILED(result = config->GetFormat(&type)))
        return result;
    *reinterpret_cast<WAVEFORMATEX*>(type->pbFormat) = format;
    result = config->SetFormat(type);
    // The pin returned this type in task memory, so both the format block and the type itself are
    // freed here.
    CoTaskMemFree(type->pbFormat);
    CoTaskMemFree(type);
    return result;
}
} // namespace

bool CHandBuiltRecording::AddDevice(const WAVEFORMATEX& format, const wchar_t* input)
{
    EXPECT_HRESULT_SUCCEEDED(Create(CLSID_FilterGraph, IID_IGraphBuilder, m_graph));
    if (!m_graph)
        return false;
    ComPtr<IMoniker> moniker = Adopt(FindDeviceFilter(nullptr, CLSID_AudioInputDeviceCategory, kTestAudioDeviceName));
    EXPECT_TRUE(moniker) << "The device enumerator does not list the test audio device.";
    if (!moniker)
        return false;
    HRESULT result = moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                           reinterpret_cast<void**>(m_device.ReleaseAndGetAddressOf()));
    if (SUCCEEDED(result))
        result = m_graph->AddFilter(m_device.Get(), L"Audio Capture");
    if (SUCCEEDED(result))
        result = GetPin(m_device.Get(), PINDIR_OUTPUT, 0, m_capture.ReleaseAndGetAddressOf());
    if (SUCCEEDED(result))
        result = ConfigurePin(m_capture.Get(), format);
    // This is copied even when an earlier step failed, so m_recorded never points to a different
    // pin than m_capture before RenderPreview.
    m_recorded = m_capture;
    EXPECT_HRESULT_SUCCEEDED(result) << "The test audio device could not be added and set up.";
    FindPinByName(m_device.Get(), input);
    return SUCCEEDED(result);
}

bool CHandBuiltRecording::RenderToFile(const CString& file)
{
    ComPtr<IBaseFilter> fileWriter;
    ComPtr<IFileSinkFilter> sink;
    HRESULT result = Create(CLSID_FileWriter, IID_IBaseFilter, fileWriter);
    if (SUCCEEDED(result))
        result = fileWriter.As(&sink);
    if (SUCCEEDED(result))
        result = sink->SetFileName(file, nullptr);
    EXPECT_HRESULT_SUCCEEDED(result) << "The File Writer could not be made.";
    // The File Writer is given its file name before it joins the graph.
    return SUCCEEDED(result) && RenderWriterInto(fileWriter.Get(), L"File Writer");
}

bool CHandBuiltRecording::RenderWriterTo(IBaseFilter* sink)
{
    return RenderWriterInto(sink, L"Sink");
}

bool CHandBuiltRecording::RenderWriterInto(IBaseFilter* sink, const wchar_t* name)
{
    ComPtr<IBaseFilter> writer;
    HRESULT result = Create(CLSID_WavDest, IID_IBaseFilter, writer);
    if (SUCCEEDED(result))
        result = m_graph->AddFilter(writer.Get(), L"WAV Dest");
    if (SUCCEEDED(result))
        result = m_graph->AddFilter(sink, name);
    // The wave writer and the sink are added before Render, so intelligent connect can route the
    // pin through them to the sink.
    if (SUCCEEDED(result))
        result = m_graph->Render(m_recorded.Get());
    EXPECT_HRESULT_SUCCEEDED(result) << "The capture pin could not be rendered through the wave writer.";
    return SUCCEEDED(result);
}

bool CHandBuiltRecording::RenderPreview(IBaseFilter* renderer)
{
    ComPtr<ICaptureGraphBuilder2> builder;
    ComPtr<IBaseFilter> tee;
    HRESULT result = Create(CLSID_CaptureGraphBuilder2, IID_ICaptureGraphBuilder2, builder);
    if (SUCCEEDED(result))
        result = builder->SetFiltergraph(m_graph.Get());
    // A null renderer is not added. In that case RenderStream is left to choose the preview
    // renderer itself.
    if (SUCCEEDED(result) && renderer)
        result = m_graph->AddFilter(renderer, L"Preview");
    if (SUCCEEDED(result))
        result = builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Audio, m_device.Get(), nullptr, renderer);
    EXPECT_EQ(VFW_S_NOPREVIEWPIN, result) << "The preview was not rendered through a Smart Tee.";
    // Wine's builder adds the Smart Tee without its name: it is the filter after the
    // capture pin, and its capture output is its first output.
    ComPtr<IPin> teeInput;
    // Zeroed so that info.pFilter stays null if a step fails. The tee is then null and the later
    // steps are skipped.
    PIN_INFO info{};
    if (SUCCEEDED(result))
        result = m_capture->ConnectedTo(teeInput.ReleaseAndGetAddressOf());
    if (SUCCEEDED(result))
        result = teeInput->QueryPinInfo(&info);
    // QueryPinInfo adds a reference to the filter it returns. Adopt releases it when tee goes out
    // of scope.
    tee = Adopt(info.pFilter);
    if (SUCCEEDED(result))
        result = GetPin(tee.Get(), PINDIR_OUTPUT, 0, m_recorded.ReleaseAndGetAddressOf());
    EXPECT_HRESULT_SUCCEEDED(result) << "The Smart Tee's capture output was not found.";
    ComPtr<IPin> preview;
    if (SUCCEEDED(result) && SUCCEEDED(result = GetPin(tee.Get(), PINDIR_OUTPUT, 1, preview.GetAddressOf())))
        result = CPreviewDropper::InsertAfter(m_graph.Get(), preview.Get());
    EXPECT_HRESULT_SUCCEEDED(result) << "The preview dropper could not be put before the renderer.";
    return SUCCEEDED(result);
}

bool CHandBuiltRecording::RenderTo(IBaseFilter* sink)
{
    HRESULT result = m_graph->AddFilter(sink, L"Sink");
    if (SUCCEEDED(result))
        result = m_graph->Render(m_recorded.Get());
    EXPECT_HRESULT_SUCCEEDED(result) << "The capture pin could not be rendered into the sink.";
    return SUCCEEDED(result);
}

HRESULT CHandBuiltRecording::Run()
{
    return Control(&IMediaControl::Run);
}

HRESULT CHandBuiltRecording::Pause()
{
    return Control(&IMediaControl::Pause);
}

HRESULT CHandBuiltRecording::Stop()
{
    return Control(&IMediaControl::Stop);
}

HRESULT CHandBuiltRecording::Control(HRESULT (STDMETHODCALLTYPE IMediaControl::*change)())
{
    ComPtr<IMediaControl> control;
    // E_POINTER when AddDevice never created a graph.
    HRESULT result = m_graph ? m_graph.As(&control) : E_POINTER;
    return SUCCEEDED(result) ? (control.Get()->*change)() : result;
}

bool CHandBuiltRecording::WaitForEvent(long code, LONG_PTR& param1, LONG_PTR& param2)
{
    ComPtr<IMediaEvent> events;
    if (!m_graph || FAILED(m_graph->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(events.GetAddressOf()))))
        return false;
    bool found = false;
    PumpUntil([&] {
        long got = 0;
        // A timeout of 0 empties the queue without blocking. Events of other codes are freed and
        // discarded, and draining stops at the first event that matches.
        while (!found && events->GetEvent(&got, &param1, &param2, 0) == S_OK)
        {
            found = got == code;
            events->FreeEventParams(got, param1, param2);
        }
        return found;
    });
    return found;
}
