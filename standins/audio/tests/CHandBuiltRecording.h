#pragma once
// CHandBuiltRecording: a recording graph built by hand as a program builds one: the
// test audio device found through the system device enumerator by its friendly name,
// its input chosen, its capture pin set to a format and to buffers of 50 ms, and that pin
// rendered into the filters already in the graph: a sink given by the test, or the
// wave writer (by the "WAV Dest" class id) and the File Writer.
#include "framework/ComPtr.h"
#include "framework/CString.h"
#include <dshow.h>

class CHandBuiltRecording
{
public:
    // Adds the device and sets its input and format; false (with the failure recorded
    // as a test failure) when a step fails.
    bool AddDevice(const WAVEFORMATEX& format, const wchar_t* input);
    // Renders the preview with the capture graph builder into renderer (added to the
    // graph), or else into the audio renderer; the
    // device has no preview pin, so the builder puts a Smart Tee after the capture pin,
    // whose capture output is then the pin that RenderToFile renders, and whose preview
    // reaches the renderer through a preview dropper, as the audio engine's does.
    bool RenderPreview(IBaseFilter* renderer = nullptr);
    // Adds the wave writer and the File Writer (writing to file) and renders the pin.
    bool RenderToFile(const CString& file);
    // Adds the wave writer and sink, which takes only a byte stream, and renders the pin.
    bool RenderWriterTo(IBaseFilter* sink);
    // Adds sink and renders the pin (the Smart Tee's capture output after RenderPreview)
    // into it.
    bool RenderTo(IBaseFilter* sink);

    HRESULT Run();
    HRESULT Pause();
    HRESULT Stop();
    // Waits (pumping messages) for the graph's next event of that code; false when none
    // came in time. param2 receives its second parameter; param1 its first.
    bool WaitForEvent(long code, LONG_PTR& param1, LONG_PTR& param2);

    IBaseFilter* Device() const { return m_device.Get(); }
    IPin* CapturePin() const { return m_capture.Get(); }

private:
    // Adds the wave writer and sink (by name) and renders the pin into them.
    bool RenderWriterInto(IBaseFilter* sink, const wchar_t* name);
    HRESULT Control(HRESULT (STDMETHODCALLTYPE IMediaControl::*change)());

    ComPtr<IGraphBuilder> m_graph;
    ComPtr<IBaseFilter> m_device;
    ComPtr<IPin> m_capture;
    ComPtr<IPin> m_recorded; // the capture pin, or the Smart Tee's capture output
};
