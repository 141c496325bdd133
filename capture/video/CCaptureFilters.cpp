#include "capture/video/CCaptureFilters.h"

#include "audio/AudioFormats.h"
#include "audio/AudioInputMixer.h"
#include "capture/video/CCaptureDeviceList.h"
#include "common/CGraphClockWaker.h"
#include "common/CMediaTypeOwner.h"
#include "common/DirectShowHelpers.h"
#include "common/SystemHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ks.h>
#include <ksmedia.h>

namespace
{
// The driver's dialogs, by dialog kVideoFormat to kVideoDisplay.
const struct
{
    int kind;
    const wchar_t* text;
} kDriverDialogs[] = {{VfwCaptureDialog_Format, L"Video Format..."},
                      {VfwCaptureDialog_Source, L"Video Source..."},
                      {VfwCaptureDialog_Display, L"Video Display..."}};

// The pin category of a pin (through its property set), GUID_NULL when it has none.
GUID PinCategory(IPin* pin)
{
    ComPtr<IKsPropertySet> properties;
    GUID category = GUID_NULL;
    DWORD returned = 0;
    if (SUCCEEDED(
            pin->QueryInterface(IID_IKsPropertySet, reinterpret_cast<void**>(properties.ReleaseAndGetAddressOf()))))
        properties->Get(AMPROPSETID_Pin, AMPROPERTY_PIN_CATEGORY, nullptr, 0, &category, sizeof(category), &returned);
    return category;
}

// The picture size of a video-info format; false for another format.
bool PictureSize(const AM_MEDIA_TYPE& type, int& width, int& height)
{
    if (type.formattype != FORMAT_VideoInfo || type.cbFormat < sizeof(VIDEOINFOHEADER))
        return false;
    const BITMAPINFOHEADER& bitmap = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat)->bmiHeader;
    width = bitmap.biWidth;
    height = std::abs(bitmap.biHeight);
    return true;
}

// Replaces the type's format block with a copy of bytes of format; false when no block
// could be had (the type is then unchanged).
bool ReplaceFormatBlock(AM_MEDIA_TYPE& type, const void* format, DWORD bytes)
{
    BYTE* block = static_cast<BYTE*>(CoTaskMemAlloc(bytes));
    if (!block)
        return false;
    memcpy(block, format, bytes);
    CoTaskMemFree(type.pbFormat);
    type.pbFormat = block;
    type.cbFormat = bytes;
    return true;
}
} // namespace

bool CCaptureFilters::InitCaptureFilters(IMoniker* video, IMoniker* audio, const InfoVideoRecording& recording,
                                         VideoCaptureOptions& options, CString& failure)
{
    m_closedCaptionsAvailable = false;
    m_openedSized = false;
    FreeCaptureFilters();
    if (!CreateGraphBuilder(failure) || !CreateVideoCaptureFilter(video, failure) || !AddVideoCaptureToGraph(failure))
        return false;
    CheckVideoFormat(options);
    FindCrossbar();
    if (CreateAudioCaptureFilter(audio) && !AddAudioCaptureFilter(audio, recording, failure))
        return false;
    if (!m_audioCapture)
        options.captureAudio = false;
    CheckClosedCaptionPin(options);
    return true;
}

// Without the platform's builder no graph can be built: no device is bound then.
bool CCaptureFilters::CreateGraphBuilder(CString& failure)
{
    m_builder = std::make_unique<ISampleCaptureGraphBuilder>(m_builderClass);
    if (m_builder->HasPlatformBuilder())
        return true;
    m_builder.reset();
    failure = L"Cannot create the video capture graph builder";
    return false;
}

bool CCaptureFilters::CreateVideoCaptureFilter(IMoniker* video, CString& failure)
{
    m_videoDeviceName = CCaptureDeviceList::FriendlyName(video);
    const HRESULT hr = video ? video->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                                   reinterpret_cast<void**>(m_videoCapture.ReleaseAndGetAddressOf()))
                             : E_POINTER;
    if (SUCCEEDED(hr) && m_videoCapture)
        return true;
    failure.Format(L"Cannot create the video capture filter. Error: %s", GetHResultText(hr).GetString());
    FreeCaptureFilters();
    return false;
}

bool CCaptureFilters::AddVideoCaptureToGraph(CString& failure)
{
    HRESULT hr = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                  reinterpret_cast<void**>(m_graph.ReleaseAndGetAddressOf()));
    const wchar_t* format = nullptr;
    if (FAILED(hr))
    {
        m_graph.Reset();
        format = L"Cannot create video capture filter graph object. Error: %s";
    }
    else if (FAILED(hr = m_builder->SetFiltergraph(m_graph.Get())))
        format = L"Cannot set filter graph to the graph builder. Error: %s";
    else if (FAILED(hr = m_graph->AddFilter(m_videoCapture.Get(), nullptr)))
        format = L"Cannot add video capture to the filter graph. Error: %s";
    if (format)
    {
        failure.Format(format, GetHResultText(hr).GetString());
        return false;
    }
    FindOnCapturePin(IID_IAMVideoCompression, reinterpret_cast<void**>(m_videoCompression.ReleaseAndGetAddressOf()));
    FindOnCapturePin(IID_IAMStreamConfig, reinterpret_cast<void**>(m_videoStreamConfig.ReleaseAndGetAddressOf()));
    return true;
}

// An interleaved stream carries its own sound: no separate audio capture then.
void CCaptureFilters::CheckVideoFormat(VideoCaptureOptions& options)
{
    m_audioRelevant = true;
    CMediaTypeOwner type;
    if (!m_videoStreamConfig || FAILED(m_videoStreamConfig->GetFormat(type.Receive())) || !type)
        return;
    m_openedSized = PictureSize(*type.Get(), m_openedWidth, m_openedHeight);
    if (type->majortype != MEDIATYPE_Video)
    {
        m_audioRelevant = false;
        options.captureAudio = false;
    }
}

void CCaptureFilters::FindCrossbar()
{
    m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, m_videoCapture.Get(), IID_IAMVfwCaptureDialogs,
                             reinterpret_cast<void**>(m_captureDialogs.ReleaseAndGetAddressOf()));
    if (!m_captureDialogs)
        m_videoCapture.As(&m_captureDialogs);
    ComPtr<IEnumPins> pins;
    if (FAILED(m_videoCapture->EnumPins(pins.ReleaseAndGetAddressOf())))
        return;
    ComPtr<IPin> pin;
    while (pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK)
    {
        PIN_DIRECTION direction;
        if (FAILED(pin->QueryDirection(&direction)) || direction != PINDIR_INPUT ||
            PinCategory(pin.Get()) != PIN_CATEGORY_ANALOGVIDEOIN)
            continue;
        HRESULT hr = S_OK;
        m_crossbar = std::make_unique<CCrossbarRouter>(pin.Get(), &hr);
        if (FAILED(hr))
            m_crossbar.reset();
        else
            m_crossbar->CountInputs(&m_videoInputCount);
        return;
    }
}

bool CCaptureFilters::CreateAudioCaptureFilter(IMoniker* audio)
{
    if (m_audioRelevant && audio)
        audio->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                            reinterpret_cast<void**>(m_audioCapture.ReleaseAndGetAddressOf()));
    return m_audioCapture != nullptr;
}

bool CCaptureFilters::AddAudioCaptureFilter(IMoniker* audio, const InfoVideoRecording& recording, CString& failure)
{
    HRESULT hr = m_graph->AddFilter(m_audioCapture.Get(), CCaptureDeviceList::FriendlyName(audio));
    if (FAILED(hr))
    {
        failure.Format(L"Cannot add audio capture filter to the filter graph. Error: %s", GetHResultText(hr).GetString());
        FreeCaptureFilters();
        return false;
    }
    m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio, m_audioCapture.Get(), IID_IAMStreamConfig,
                             reinterpret_cast<void**>(m_audioStreamConfig.ReleaseAndGetAddressOf()));
    ApplyAudioFormat(recording.RecAudioInputFormat);
    const wchar_t* inputFailure = nullptr;
    hr = SelectCaptureInput(m_audioCapture.Get(), recording.RecAudioInputPinName, inputFailure);
    if (FAILED(hr))
        m_inputFailure.Format(inputFailure, GetHResultText(hr).GetString());
    return true;
}

// The record's format replaces the pin's: its 18 bytes, claiming no extra bytes that
// the parsed format does not have.
void CCaptureFilters::ApplyAudioFormat(const CString& recordFormat)
{
    CMediaTypeOwner type;
    if (!m_audioStreamConfig || FAILED(m_audioStreamConfig->GetFormat(type.Receive())) || !type)
        return;
    WAVEFORMATEX format{};
    ParseAudioFormat(recordFormat, &format);
    format.cbSize = 0;
    if (ReplaceFormatBlock(*type.Get(), &format, sizeof(format)))
    {
        type->formattype = FORMAT_WaveFormatEx;
        type->lSampleSize = format.nBlockAlign;
        m_audioStreamConfig->SetFormat(type.Get());
    }
}

void CCaptureFilters::CheckClosedCaptionPin(VideoCaptureOptions& options)
{
    ComPtr<IPin> pin;
    HRESULT hr = m_builder->FindPin(m_videoCapture.Get(), PINDIR_OUTPUT, &PIN_CATEGORY_VBI, nullptr, FALSE, 0,
                                    pin.ReleaseAndGetAddressOf());
    if (FAILED(hr))
        hr = m_builder->FindPin(m_videoCapture.Get(), PINDIR_OUTPUT, &PIN_CATEGORY_CC, nullptr, FALSE, 0,
                                pin.ReleaseAndGetAddressOf());
    if (FAILED(hr) || !pin)
        options.closedCaptions = false;
    else
        m_closedCaptionsAvailable = true;
}

// The graph goes first, so that it holds none of the filters released after it.
void CCaptureFilters::FreeCaptureFilters()
{
    const CGraphClockWaker clockWaker(m_graph.Get());
    m_graph.Reset();
    m_builder.reset();
    m_videoCapture.Reset();
    m_audioCapture.Reset();
    m_videoStreamConfig.Reset();
    m_audioStreamConfig.Reset();
    m_videoCompression.Reset();
    m_captureDialogs.Reset();
    m_crossbar.reset();
    m_videoInputCount = 0;
    m_inputFailure.Empty();
}

bool CCaptureFilters::OpenedPictureSize(int& width, int& height) const
{
    if (!m_openedSized)
        return false;
    width = m_openedWidth;
    height = m_openedHeight;
    return true;
}

CString CCaptureFilters::CompressorText() const
{
    wchar_t description[80] = L"", version[40] = L"";
    int descriptionSize = 80, versionSize = 40;
    CString text;
    if (m_videoCompression &&
        SUCCEEDED(m_videoCompression->GetInfo(version, &versionSize, description, &descriptionSize, nullptr, nullptr,
                                              nullptr, nullptr)) &&
        description[0] && version[0])
        text.Format(L"%s - %s", description, version);
    return text;
}

HRESULT CCaptureFilters::FindOnCapturePin(REFIID interfaceId, void** object) const
{
    HRESULT hr = m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Interleaved, m_videoCapture.Get(),
                                          interfaceId, object);
    if (FAILED(hr))
        hr = m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, m_videoCapture.Get(), interfaceId,
                                      object);
    return hr;
}

bool CCaptureFilters::VideoSize(int& width, int& height) const
{
    CMediaTypeOwner type;
    if (!m_videoStreamConfig || FAILED(m_videoStreamConfig->GetFormat(type.Receive())) || !type)
        return false;
    return PictureSize(*type.Get(), width, height);
}

bool CCaptureFilters::SetFrameRate(double rate, HRESULT& result) const
{
    CMediaTypeOwner type;
    if (!m_videoStreamConfig || FAILED(m_videoStreamConfig->GetFormat(type.Receive())) || !type)
        return false;
    const bool videoInfo = type->formattype == FORMAT_VideoInfo && type->cbFormat >= sizeof(VIDEOINFOHEADER);
    if (videoInfo)
    {
        reinterpret_cast<VIDEOINFOHEADER*>(type->pbFormat)->AvgTimePerFrame =
            static_cast<REFERENCE_TIME>(10000000 / rate);
        result = m_videoStreamConfig->SetFormat(type.Get());
    }
    return videoInfo;
}

// Only the bytes that the format has are given: its header and its extra bytes, as far
// as the block holds them.
bool CCaptureFilters::GetAudioFormat(std::vector<BYTE>& format) const
{
    CMediaTypeOwner type;
    if (!m_audioStreamConfig || FAILED(m_audioStreamConfig->GetFormat(type.Receive())) || !type)
        return false;
    format.clear();
    if (type->cbFormat >= sizeof(WAVEFORMATEX))
    {
        const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(type->pbFormat);
        const DWORD bytes = std::min<DWORD>(type->cbFormat, sizeof(WAVEFORMATEX) + wave->cbSize);
        format.assign(type->pbFormat, type->pbFormat + bytes);
    }
    return true;
}

bool CCaptureFilters::SetAudioFormat(const BYTE* format, DWORD bytes) const
{
    CMediaTypeOwner type;
    if (!m_audioStreamConfig || FAILED(m_audioStreamConfig->GetFormat(type.Receive())) || !type)
        return false;
    if (ReplaceFormatBlock(*type.Get(), format, bytes))
        m_audioStreamConfig->SetFormat(type.Get());
    return true;
}

// S_FALSE from HasDialog is the driver's "no such dialog".
bool CCaptureFilters::HasDriverDialog(Dialog dialog) const
{
    return m_captureDialogs && m_captureDialogs->HasDialog(kDriverDialogs[dialog].kind) == S_OK;
}

HRESULT CCaptureFilters::ShowDriverDialog(Dialog dialog, HWND owner) const
{
    return m_captureDialogs ? m_captureDialogs->ShowDialog(kDriverDialogs[dialog].kind, owner) : E_POINTER;
}

const wchar_t* CCaptureFilters::DriverDialogText(Dialog dialog)
{
    return kDriverDialogs[dialog].text;
}

IUnknown* CCaptureFilters::DialogObject(Dialog dialog) const
{
    void* object = nullptr;
    switch (dialog)
    {
    case kVideoCaptureFilter:
    case kAudioCaptureFilter:
    {
        IBaseFilter* filter = dialog == kVideoCaptureFilter ? m_videoCapture.Get() : m_audioCapture.Get();
        if (filter)
            filter->AddRef();
        return filter;
    }
    case kVideoCapturePin:
        FindOnCapturePin(IID_IAMStreamConfig, &object);
        break;
    case kVideoPreviewPin:
        if (FAILED(m_builder->FindInterface(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Interleaved, m_videoCapture.Get(),
                                            IID_IAMStreamConfig, &object)))
            m_builder->FindInterface(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, m_videoCapture.Get(), IID_IAMStreamConfig,
                                     &object);
        break;
    case kVideoCrossbar:
        FindOnCapturePin(IID_IAMCrossbar, &object);
        break;
    case kSecondCrossbar:
    {
        ComPtr<IAMCrossbar> first;
        ComPtr<IBaseFilter> filter;
        if (SUCCEEDED(FindOnCapturePin(IID_IAMCrossbar, reinterpret_cast<void**>(first.ReleaseAndGetAddressOf()))) &&
            SUCCEEDED(first.As(&filter)))
            m_builder->FindInterface(&LOOK_UPSTREAM_ONLY, nullptr, filter.Get(), IID_IAMCrossbar, &object);
        break;
    }
    case kTvTuner:
        FindOnCapturePin(IID_IAMTVTuner, &object);
        break;
    case kAudioCapturePin:
    case kTvAudio:
        if (m_audioCapture)
            m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio, m_audioCapture.Get(),
                                     dialog == kTvAudio ? IID_IAMTVAudio : IID_IAMStreamConfig, &object);
        break;
    default:
        break;
    }
    return static_cast<IUnknown*>(object);
}
