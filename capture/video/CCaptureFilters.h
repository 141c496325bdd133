#pragma once
// CCaptureFilters: the chosen pair of capture devices opened for recording. Open binds
// the video device, and the audio device unless the video stream carries its own sound,
// to capture filters in a new filter graph that a capture graph builder serves; it gives
// the audio device the record's sound format and input, and finds what the recorder uses
// of the filters: the stream configurations, the driver's dialogs and compressor, a
// crossbar in front of the video device and a closed-caption pin. Release lets all of it
// go, so that a device that allows one open instance can be bound again.
//
// COM must be initialised on the calling thread.
#include "Info/InfoVideoRecording.h"
#include "capture/video/CCrossbarRouter.h"
#include "framework/ComPtr.h"
#include "capture/video/ISampleCaptureGraphBuilder.h"
#include "capture/video/VideoCaptureOptions.h"
#include "framework/CString.h"

#include <dshow.h>
#include <memory>
#include <vector>

class CCaptureFilters
{
public:
    // The dialogs that the opened devices may offer: the driver's own three, then the
    // property pages of the filters, their pins, the crossbars, the TV tuner and TV audio.
    enum Dialog
    {
        kVideoFormat,
        kVideoSource,
        kVideoDisplay,
        kVideoCaptureFilter,
        kVideoCrossbar,
        kTvTuner,
        kAudioCaptureFilter,
        kSecondCrossbar,
        kTvAudio,
        kVideoCapturePin,
        kVideoPreviewPin,
        kAudioCapturePin,
        kDialogCount
    };

    // builderClass: the class of the platform's capture graph builder.
    explicit CCaptureFilters(REFCLSID builderClass = CLSID_CaptureGraphBuilder2) : m_builderClass(builderClass) {}
    CCaptureFilters(const CCaptureFilters&) = delete;
    CCaptureFilters& operator=(const CCaptureFilters&) = delete;
    ~CCaptureFilters() { FreeCaptureFilters(); }

    // Releases what was open, then opens the devices (audio may be null). Turns off in
    // options the sound that cannot be captured and closed captions without their pin.
    // False with the failure's text when the capture graph builder cannot be created, the
    // video device cannot be bound or a filter cannot join the graph.
    bool InitCaptureFilters(IMoniker* video, IMoniker* audio, const InfoVideoRecording& recording,
                            VideoCaptureOptions& options, CString& failure);
    void FreeCaptureFilters();

    ISampleCaptureGraphBuilder* Builder() const { return m_builder.get(); }
    IGraphBuilder* Graph() const { return m_graph.Get(); }
    IBaseFilter* VideoCapture() const { return m_videoCapture.Get(); }
    IBaseFilter* AudioCapture() const { return m_audioCapture.Get(); }
    IAMStreamConfig* VideoStreamConfig() const { return m_videoStreamConfig.Get(); }
    // The friendly name of the video device last opened.
    const CString& VideoDeviceName() const { return m_videoDeviceName; }
    // The video format's picture size as Open found it; false when it gave none.
    bool OpenedPictureSize(int& width, int& height) const;
    // Whether sound may come from an audio device (an interleaved stream has its own).
    bool IsAudioRelevant() const { return m_audioRelevant; }
    bool HasClosedCaptions() const { return m_closedCaptionsAvailable; }
    // Why the audio device's configured input could not be selected; a capture with
    // sound is refused while it is set.
    const CString& InputFailure() const { return m_inputFailure; }
    // "description - version" of the video device's compressor; empty when it gives none.
    CString CompressorText() const;

    // Finds an interface on the video capture pin (interleaved, else video).
    HRESULT FindOnCapturePin(REFIID interfaceId, void** object) const;
    // The current picture size of the video capture pin's format.
    bool VideoSize(int& width, int& height) const;
    // Sets the video capture pin's frame time to one of rate frames a second, result
    // being the pin's answer; false when the pin gives no video format to set it in.
    bool SetFrameRate(double rate, HRESULT& result) const;
    // The audio capture pin's format, and its replacement by the first bytes of a format
    // block: false, and nothing set, when the pin gives none.
    bool GetAudioFormat(std::vector<BYTE>& format) const;
    bool SetAudioFormat(const BYTE* format, DWORD bytes) const;

    // Whether the driver has the dialog (kVideoFormat to kVideoDisplay), and shows it.
    bool HasDriverDialog(Dialog dialog) const;
    HRESULT ShowDriverDialog(Dialog dialog, HWND owner) const;
    static const wchar_t* DriverDialogText(Dialog dialog);
    // The object whose property pages the dialog shows, with a reference; null when absent.
    IUnknown* DialogObject(Dialog dialog) const;

    // The crossbar's inputs; null and 0 without a crossbar.
    CCrossbarRouter* Crossbar() const { return m_crossbar.get(); }
    long VideoInputCount() const { return m_videoInputCount; }

private:
    bool CreateGraphBuilder(CString& failure);
    bool CreateVideoCaptureFilter(IMoniker* video, CString& failure);
    bool AddVideoCaptureToGraph(CString& failure);
    void CheckVideoFormat(VideoCaptureOptions& options);
    void FindCrossbar();
    // Binds the audio device unless the video stream has its own sound; false without a
    // filter.
    bool CreateAudioCaptureFilter(IMoniker* audio);
    bool AddAudioCaptureFilter(IMoniker* audio, const InfoVideoRecording& recording, CString& failure);
    void ApplyAudioFormat(const CString& recordFormat);
    void CheckClosedCaptionPin(VideoCaptureOptions& options);

    CLSID m_builderClass;
    std::unique_ptr<ISampleCaptureGraphBuilder> m_builder;
    ComPtr<IGraphBuilder> m_graph;
    ComPtr<IBaseFilter> m_videoCapture;
    ComPtr<IBaseFilter> m_audioCapture;
    ComPtr<IAMStreamConfig> m_videoStreamConfig;
    ComPtr<IAMStreamConfig> m_audioStreamConfig;
    ComPtr<IAMVideoCompression> m_videoCompression;
    ComPtr<IAMVfwCaptureDialogs> m_captureDialogs;
    std::unique_ptr<CCrossbarRouter> m_crossbar;
    long m_videoInputCount = 0;
    CString m_inputFailure;
    CString m_videoDeviceName;
    bool m_openedSized = false;
    int m_openedWidth = 0;
    int m_openedHeight = 0;
    bool m_audioRelevant = false;
    bool m_closedCaptionsAvailable = false;
};
