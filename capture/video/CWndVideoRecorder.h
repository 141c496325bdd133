#pragma once
// CWndVideoRecorder: the top-level window through which a video capture from a capture
// device runs. It lists the video and audio capture devices in its Devices menu
// (CRecorderDevicesMenu), has the chosen pair opened and its preview or capture graph
// built and run by its recorder graph (CRecorderGraph), shows the live preview over a
// one-line status line, captures to an AVI file (or an MPEG-2 stream file) and offers
// the capture's options and the devices' dialogs in its Options menu
// (CRecorderOptionsMenu).
//
// It tells its owner (when it has one, through SendMessage, only while the capture file
// is the record's) that a capture started, stopped, paused or resumed, and posts
// WM_CLOSE_VIDEO_WINDOW when it shut itself down (its user closed it or the session
// ended), so that the owner deletes the object. Without an owner (an unattended job)
// it shows no message box: every failure text goes to its error text; without an
// owner and without a wanted preview it is created hidden and captures all the same.
// Without dialogs (the job build) the frame-rate command is not handled. Moved to a monitor
// of another scale, the window keeps its video area's size and makes its frame around it
// at the new DPI.
//
// User-interface thread only; COM is initialised apartment-threaded on it by Create.
// Graph events arrive as WM_RECORDER_GRAPH_EVENT.
#include "Info/InfoVideoRecording.h"
#include "capture/selection/ICaptureDialogs.h"
#include "capture/video/CRecorderDevicesMenu.h"
#include "capture/video/CRecorderGraph.h"
#include "capture/video/CRecorderOptionsMenu.h"
#include "capture/video/CStatusLine.h"
#include "capture/video/IRecorderWindow.h"
#include "capture/video/IVideoRecorder.h"
#include "capture/video/VideoRecorderIds.h"
#include "framework/CTopLevelWnd.h"

#include <dshow.h>
#include <memory>

class CWndVideoRecorder : public CTopLevelWnd, public IVideoRecorder, private IRecorderWindow
{
public:
    // Copies the record. Throws CResourceException without a record or when the window
    // class cannot be registered (the error text says which).
    CWndVideoRecorder(const InfoVideoRecording* recording, HWND owner, ICaptureDialogs* dialogs = nullptr);
    ~CWndVideoRecorder() override;

    bool Create() override;
    bool StartCapture() override;
    bool StopCapture() override;
    bool StopCaptureBeforeClose() override;
    bool PauseCapture() override;
    bool ResumeCapture() override;
    bool IsCapturing() const override { return m_graph.IsCapturing() && !m_graph.IsPaused(); }
    bool IsCapturePaused() const override { return m_graph.IsCapturing() && m_graph.IsPaused(); }
    CString GetErrorText() const override { return m_errorText; }

    // What tests and the settings read of the state.
    const CString& GetCaptureFile() const { return m_captureFile; }
    HWND GetStatusLine() const { return m_statusLine; }
    IBaseFilter* GetVideoCaptureFilter() const { return m_graph.Filters().VideoCapture(); }
    IGraphBuilder* GetGraph() const { return m_graph.Filters().Graph(); }
    double GetFrameRate() const { return m_graph.Options().frameRate; }
    bool IsPreviewing() const { return m_graph.IsPreviewing(); }
    bool IsPreviewFaked() const { return m_graph.IsPreviewFaked(); }
    bool IsCaptureAudioOn() const { return m_graph.Options().captureAudio; }
    int GetVideoDeviceCount() const { return m_devicesMenu.VideoDeviceCount(); }
    // The friendly name of the video device in use.
    CString GetVideoDeviceName() const { return m_graph.Filters().VideoDeviceName(); }
    // The position of the item of a dialog (CCaptureFilters::Dialog) in the Options
    // menu's dialog items, -1 when absent.
    int GetDialogPosition(int dialog) const { return m_optionsMenu.Position(dialog); }

    // Copies the captured file to newName with the progress in the status line; false
    // with the error text on failure.
    bool SaveCaptureFile(const CString& newName);
    // Shows a text in the status line (when there is one).
    void SetStatusText(const CString& text);

    // The statistics after a capture (final) or while it runs, as the status line
    // shows them.
    static CString FinalStatistics(long frames, long dropped, long durationMs, long averageFrameSize);
    static CString RunningStatistics(long frames, long dropped, long elapsedMs);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnDpiChangedMessage(WPARAM wParam, LPARAM lParam);
    // What the recorder's parts ask of their window.
    HWND VideoOwner() const override { return GetSafeHwnd(); }
    RECT VideoArea() const override;
    void ResizeToVideo(int width, int height) override;
    void ReportFailure(const CString& text, bool show) override;
    CString CaptureFileToWrite() override;

    // Window, commands and the capture's flow.
    void OnCommand(UINT id);
    void UpdateTitle();
    void LayoutChildren();
    void UpdateMenus(HMENU menu);
    bool CreateStatusLine();
    void Notify(UINT message);
    // Stops a running capture; builds the wanted preview again when restorePreview is set.
    // False, with the error text, when the capture still runs or its file could not take
    // the capture file's place.
    bool EndCapture(bool restorePreview);
    // A failure: the text becomes the error text and, with an owner, is shown.
    void Report(const CString& text);
    bool ShowsWaitCursor() const { return m_owner || m_graph.Options().preview; }
    HMENU Submenu(int position) const;
    bool OpenDevices();
    void OnGraphNotify();
    // Keeps the failure just reported for the stop that comes, when no owner was shown it.
    void KeepUntoldFailure();
    void TogglePreview();
    void ToggleMpeg2();
    void ToggleCaptureAudio();
    void ToggleClosedCaptioning();
    void ToggleOption(bool VideoCaptureOptions::*option);
    void SetMasterStreamNone();
    void SetMasterStreamAudio();
    void SetMasterStreamVideo();
    void SetMasterStream(int stream);
    // Runs once: stops the graphs and releases the devices; see the class comment.
    void ShutDown();

    // The chosen devices.
    void ChooseConfiguredDevices();
    void ChooseDevices(IMoniker* video, IMoniker* audio);
    void RegisterDeviceNotifications();
    void OnDeviceChange(WPARAM event, LPARAM data);

    // The Options menu's device items and the settings dialogs.
    void MakeOptionsMenu();
    void OnPropertiesCommand(UINT id);
    void ShowDriverDialog(CCaptureFilters::Dialog dialog);
    void ShowPinPages(CCaptureFilters::Dialog dialog);
    void SetCaptureFile();
    void ChooseAudioFormat();
    void ChooseFrameRate();
    void UpdateStatistics(bool final);

    std::unique_ptr<InfoVideoRecording> m_recording;
    HWND m_owner = nullptr;
    CStatusLine m_statusLine;
    bool m_notifyOwner = true;
    CString m_errorText;
    // Why the capture ended on its own (a lost camera, an aborted graph) while no owner
    // could be shown it: the stop that comes for that capture fails with this text.
    CString m_untoldFailure;
    CString m_captureFile;
    ICaptureDialogs* m_dialogs = nullptr;
    CRecorderGraph m_graph{*this};

    CRecorderDevicesMenu m_devicesMenu{*this};
    HDEVNOTIFY m_deviceNotification = nullptr;

    CRecorderOptionsMenu m_optionsMenu;

    DWORD m_captureStart = 0;
    DWORD m_captureStop = 0;
    bool m_shutDown = false;
    bool m_closing = false;
    int m_resizeDepth = 0;
    bool m_firstStartResize = true;
    CString m_className;
};
