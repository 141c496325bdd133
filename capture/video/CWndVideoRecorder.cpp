#include "capture/video/CWndVideoRecorder.h"

#include "capture/CaptureStrings.h"
#include "capture/video/CVideoRecorderProgress.h"
#include "capture/video/StatusLine.h"
#include "capture/video/VideoPlayerIds.h"
#include "common/CQuickFinish.h"
#include "common/DirectShowUtilities.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/AppDpi.h"
#include "framework/AppFileDialog.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/CResourceException.h"
#include "framework/CWaitCursor.h"
#include "framework/Handles.h"

#include <algorithm>
#include <dbt.h>
#include <evcode.h>
#include <ks.h>
#include <ksmedia.h>
#include <mmreg.h>
#include <mmsystem.h>
#include <msacm.h>
#include <optional>
#include <string>
#include <vector>

namespace
{
const wchar_t kBaseClassName[] = L"$ZVellumorVideoRecorderZ$";
const wchar_t kTitle[] = L"Vellumor Video Recorder";

// The menu's popups by position.
constexpr int kDevicesMenu = 1;
constexpr int kOptionsMenu = 2;

constexpr UINT_PTR kStatisticsTimer = 1;
constexpr UINT kStatisticsMs = 33;

// A wait cursor for the scope, only when asked for.
class CWaitCursorIf
{
public:
    explicit CWaitCursorIf(bool show)
    {
        if (show)
            m_wait.emplace();
    }

private:
    std::optional<CWaitCursor> m_wait;
};

void EnableItem(HMENU menu, UINT id, bool enabled)
{
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void CheckItem(HMENU menu, UINT id, bool checked)
{
    CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// "%d.%d" of a value with one decimal, truncated.
void SplitTenths(double value, long& whole, long& tenths)
{
    whole = static_cast<long>(value);
    tenths = static_cast<long>(value * 10) - whole * 10;
}
} // namespace

CWndVideoRecorder::CWndVideoRecorder(const InfoVideoRecording* recording, HWND owner, ICaptureDialogs* dialogs)
    : m_owner(owner), m_dialogs(dialogs)
{
    if (!recording)
        throw CResourceException(L"Vellumor's video recording object is null.");
    m_recording = std::make_unique<InfoVideoRecording>(*recording);
    m_captureFile = m_recording->GetFullPathFileName();
    VideoCaptureOptions& options = m_graph.Options();
    options.captureAudio = m_recording->RecAudio;
    options.frameRate = m_recording->RecFramesRate;
    options.preview = m_recording->RecPreview;
    m_className = GetUniqueWindowClassName(kBaseClassName);
    HICON icon = LoadIconW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDI_VELLUMOR));
    if (!AppRegisterNamedWndClass(m_className, CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW),
                                  static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), icon))
        throw CResourceException(L"Video recorder window cannot be registered.");
}

// The owner deletes the object: the window's end is not the user's, and nobody is
// told of it.
CWndVideoRecorder::~CWndVideoRecorder()
{
    m_closing = true;
    {
        CWaitCursorIf wait(ShowsWaitCursor());
        ShutDown();
        m_devicesMenu.ReleaseDeviceMonikers();
        m_graph.FreeCaptureFilters();
    }
    DestroyWindow();
    AppUnregisterWndClass(m_className);
}

bool CWndVideoRecorder::Create()
{
    const RECT rect = {m_recording->RecWndLeft, m_recording->RecWndTop,
                       m_recording->RecWndLeft + m_recording->RecWndWidth,
                       m_recording->RecWndTop + m_recording->RecWndHeight};
    if (!CreateEx(0, m_className, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, m_owner, 0))
    {
        m_errorText = L"Failure creating the video recorder window.";
        return false;
    }
    SetMenu(*this, LoadMenuW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDR_VIDEO_RECORDER_MENU)));
    if (FAILED(CComApartment::EnterForThread()))
    {
        m_errorText = L"Failure initializing COM.";
        return false;
    }
    if (ShowsWaitCursor())
    {
        CWaitCursor wait;
        CreateStatusLine();
        ShowWindow(*this, SW_SHOWNORMAL);
        UpdateWindow(*this);
        SetForegroundWindow(*this);
    }
    m_devicesMenu.RefreshDeviceMenu(Submenu(kDevicesMenu), m_graph.IsCapturing(), m_recording.get());
    ChooseConfiguredDevices();
    RegisterDeviceNotifications();
    UpdateTitle();
    return true;
}

bool CWndVideoRecorder::CreateStatusLine()
{
    if (!StatusInit(AppGetCodeModule(), false))
        return false;
    const bool created = m_statusLine.CreateEx(0, CStatusLine::kClassName, L"",
                                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER, RECT{}, *this, 0);
    LayoutChildren();
    return created;
}

bool CWndVideoRecorder::OpenDevices()
{
    return m_graph.InitCaptureFilters(m_devicesMenu.CurrentVideo(), m_devicesMenu.CurrentAudio(), *m_recording);
}

bool CWndVideoRecorder::StartCapture()
{
    m_errorText.Empty();
    m_untoldFailure.Empty();
    // A paused capture keeps its graph: Start refuses it (Resume goes on with it).
    if (m_graph.IsCapturing())
    {
        if (m_graph.IsPaused())
            m_errorText = L"The video capture is paused: resume it instead of starting it again.";
        UpdateTitle();
        return IsCapturing();
    }
    {
        CWaitCursorIf wait(ShowsWaitCursor());
        if (OpenDevices() && m_graph.RunCaptureGraph())
        {
            m_captureStart = timeGetTime();
            SetTimer(*this, kStatisticsTimer, kStatisticsMs, nullptr);
        }
    }
    if (m_graph.IsCapturing())
        Notify(WM_MANAGER_STARTED);
    if (m_firstStartResize)
    {
        ResizeToVideo(m_recording->RecWndWidth, m_recording->RecWndHeight);
        m_firstStartResize = false;
    }
    UpdateTitle();
    return IsCapturing();
}

bool CWndVideoRecorder::StopCapture()
{
    return EndCapture(true);
}

bool CWndVideoRecorder::StopCaptureBeforeClose()
{
    return EndCapture(false);
}

// The final statistics stay in the status line; a wanted preview comes back when asked
// for.
bool CWndVideoRecorder::EndCapture(bool restorePreview)
{
    m_errorText.Empty();
    bool completed = true;
    if (m_graph.IsCapturing())
    {
        {
            CWaitCursorIf wait(ShowsWaitCursor());
            completed = m_graph.StopCaptureGraph();
        }
        if (!m_graph.IsCapturing())
        {
            m_captureStop = timeGetTime();
            KillTimer(*this, kStatisticsTimer);
            UpdateStatistics(true);
            Notify(WM_MANAGER_STOPPED);
        }
    }
    if (restorePreview && m_graph.Options().preview && !m_graph.IsCapturing() && !m_shutDown)
    {
        CWaitCursor wait;
        m_graph.RestorePreview();
    }
    UpdateTitle();
    if (!m_untoldFailure.IsEmpty())
    {
        m_errorText = m_untoldFailure;
        m_untoldFailure.Empty();
        return false;
    }
    return completed && !m_graph.IsCapturing();
}

bool CWndVideoRecorder::PauseCapture()
{
    m_errorText.Empty();
    if (m_graph.IsCapturing() && !m_graph.IsPaused() && m_graph.PauseGraph())
        Notify(WM_MANAGER_PAUSED);
    UpdateTitle();
    return IsCapturePaused();
}

bool CWndVideoRecorder::ResumeCapture()
{
    m_errorText.Empty();
    if (m_graph.IsCapturing() && m_graph.IsPaused() && m_graph.ResumeGraph())
        Notify(WM_MANAGER_RESUMED);
    UpdateTitle();
    return IsCapturing();
}

void CWndVideoRecorder::Notify(UINT message)
{
    if (m_owner && m_notifyOwner)
        SendMessageW(m_owner, message, 0, 0);
}

void CWndVideoRecorder::Report(const CString& text)
{
    m_errorText = text;
    if (m_owner)
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION, GetSafeHwnd());
}

void CWndVideoRecorder::ReportFailure(const CString& text, bool show)
{
    if (show)
        Report(text);
    else
        m_errorText = text;
}

CString CWndVideoRecorder::CaptureFileToWrite()
{
    if (m_captureFile.IsEmpty())
        SetCaptureFile();
    return m_captureFile;
}

void CWndVideoRecorder::SetStatusText(const CString& text)
{
    if (m_statusLine)
        StatusSetText(m_statusLine, text);
}

void CWndVideoRecorder::UpdateTitle()
{
    if (!GetSafeHwnd())
        return;
    CString title = kTitle;
    if (!m_captureFile.IsEmpty())
    {
        CString name, extension, folder;
        SplitPath(m_captureFile, name, extension, folder);
        title += L" - " + name + extension;
    }
    SetWindowTextW(*this, title);
}

RECT CWndVideoRecorder::VideoArea() const
{
    RECT client;
    GetClientRect(GetSafeHwnd(), &client);
    client.bottom -= StatusGetHeight() + AppSystemMetricForDpi(SM_CYBORDER, GetDpi());
    return client;
}

void CWndVideoRecorder::LayoutChildren()
{
    RECT client;
    GetClientRect(*this, &client);
    const int height = StatusGetHeight();
    const int bx = AppSystemMetricForDpi(SM_CXBORDER, GetDpi());
    const int by = AppSystemMetricForDpi(SM_CYBORDER, GetDpi());
    if (m_statusLine)
        MoveWindow(m_statusLine, -bx, client.bottom - (height + by), client.right + 2 * bx, height + 2 * by, TRUE);
    m_graph.SetVideoPosition(VideoArea());
}

void CWndVideoRecorder::ResizeToVideo(int width, int height)
{
    if (!GetSafeHwnd())
        return;
    ++m_resizeDepth;
    RECT window, client;
    GetWindowRect(*this, &window);
    GetClientRect(*this, &client);
    const int oldWidth = window.right - window.left;
    const int oldHeight = window.bottom - window.top;
    const int newWidth = oldWidth - client.right + width;
    const int newHeight =
        oldHeight - client.bottom + StatusGetHeight() + AppSystemMetricForDpi(SM_CYBORDER, GetDpi()) + height;
    SetWindowPos(*this, nullptr, 0, 0, newWidth, newHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar may wrap differently at the new width: measure once more.
    const bool widthChanged = newWidth != oldWidth && width > AppSystemMetricForDpi(SM_CXMIN, GetDpi());
    if (m_resizeDepth == 1 && (widthChanged || newHeight != oldHeight))
        ResizeToVideo(width, height);
    --m_resizeDepth;
}

HMENU CWndVideoRecorder::Submenu(int position) const
{
    return GetSubMenu(GetMenu(GetSafeHwnd()), position);
}

void CWndVideoRecorder::UpdateMenus(HMENU menu)
{
    const bool capturing = m_graph.IsCapturing();
    const VideoCaptureOptions& options = m_graph.Options();
    const CCaptureFilters& filters = m_graph.Filters();
    EnableItem(menu, ID_RECORDER_START, !capturing);
    EnableItem(menu, ID_RECORDER_STOP, capturing);
    EnableItem(menu, ID_RECORDER_PAUSE, capturing && !m_graph.IsPaused());
    EnableItem(menu, ID_RECORDER_RESUME, capturing && m_graph.IsPaused());
    for (UINT id = ID_RECORDER_DIALOG_FIRST; id <= ID_RECORDER_DIALOG_LAST; ++id)
        EnableItem(menu, id, !capturing);
    for (long input = 0; input < CRecorderOptionsMenu::VideoInputCount(filters); ++input)
        EnableItem(menu, ID_RECORDER_VIDEO_INPUT_FIRST + input, !capturing);
    EnableItem(menu, ID_RECORDER_CAPTURE_AUDIO, !capturing && filters.AudioCapture());
    CheckItem(menu, ID_RECORDER_CAPTURE_AUDIO, options.captureAudio);
    EnableItem(menu, ID_RECORDER_CLOSED_CAPTIONING, filters.HasClosedCaptions());
    CheckItem(menu, ID_RECORDER_CLOSED_CAPTIONING, options.closedCaptions);
    EnableItem(menu, ID_RECORDER_AUDIO_FORMAT, options.captureAudio && !capturing);
    EnableItem(menu, ID_RECORDER_FRAME_RATE, !capturing && filters.IsAudioRelevant());
    EnableItem(menu, ID_RECORDER_SET_CAPTURE_FILE, !capturing);
    EnableItem(menu, ID_RECORDER_PREVIEW, !capturing);
    CheckItem(menu, ID_RECORDER_PREVIEW, options.preview);
    EnableItem(menu, ID_RECORDER_MPEG2, !capturing);
    CheckItem(menu, ID_RECORDER_MPEG2, options.mpeg2);
    const UINT masters[] = {ID_RECORDER_MASTER_NONE, ID_RECORDER_MASTER_AUDIO, ID_RECORDER_MASTER_VIDEO};
    const int masterValues[] = {-1, 1, 0};
    for (int i = 0; i < 3; ++i)
    {
        EnableItem(menu, masters[i], !capturing && options.captureAudio);
        CheckItem(menu, masters[i], options.masterStream == masterValues[i]);
    }
    for (UINT id = ID_RECORDER_VIDEO_DEVICE_FIRST; id < ID_RECORDER_AUDIO_DEVICE_FIRST + kRecorderDeviceSlots; ++id)
        EnableItem(menu, id, !capturing);
}

void CWndVideoRecorder::OnCommand(UINT id)
{
    if (id >= ID_RECORDER_VIDEO_DEVICE_FIRST && id < ID_RECORDER_VIDEO_DEVICE_FIRST + kRecorderDeviceSlots)
    {
        ChooseDevices(m_devicesMenu.VideoDeviceOf(id), m_devicesMenu.CurrentAudio());
        m_graph.RestorePreview();
        return;
    }
    if (id >= ID_RECORDER_AUDIO_DEVICE_FIRST && id < ID_RECORDER_AUDIO_DEVICE_FIRST + kRecorderDeviceSlots)
        return ChooseDevices(m_devicesMenu.CurrentVideo(), m_devicesMenu.AudioDeviceOf(id));
    if (id >= ID_RECORDER_DIALOG_FIRST && id <= ID_RECORDER_DIALOG_LAST)
        return OnPropertiesCommand(id);
    if (id >= ID_RECORDER_VIDEO_INPUT_FIRST && id <= ID_RECORDER_VIDEO_INPUT_LAST)
        return m_optionsMenu.SelectVideoInput(static_cast<int>(id - ID_RECORDER_VIDEO_INPUT_FIRST), m_graph.Filters());
    switch (id)
    {
    case ID_RECORDER_SET_CAPTURE_FILE:
        return SetCaptureFile();
    case ID_RECORDER_START:
        StartCapture();
        return;
    case ID_RECORDER_STOP:
        StopCapture();
        return;
    case ID_RECORDER_PAUSE:
        PauseCapture();
        return;
    case ID_RECORDER_RESUME:
        ResumeCapture();
        return;
    case ID_RECORDER_PREVIEW:
        return TogglePreview();
    case ID_RECORDER_MPEG2:
        return ToggleMpeg2();
    case ID_RECORDER_CAPTURE_AUDIO:
        return ToggleCaptureAudio();
    case ID_RECORDER_CLOSED_CAPTIONING:
        return ToggleClosedCaptioning();
    case ID_RECORDER_MASTER_NONE:
        return SetMasterStreamNone();
    case ID_RECORDER_MASTER_AUDIO:
        return SetMasterStreamAudio();
    case ID_RECORDER_MASTER_VIDEO:
        return SetMasterStreamVideo();
    case ID_RECORDER_AUDIO_FORMAT:
        return ChooseAudioFormat();
    case ID_RECORDER_FRAME_RATE:
        // The job build has no dialogs, and so no frame-rate command.
        if (m_dialogs)
            ChooseFrameRate();
        return;
    }
}

LRESULT CWndVideoRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY:
        ShutDown();
        m_devicesMenu.ReleaseDeviceMonikers();
        break;
    case WM_SIZE:
        LayoutChildren();
        break;
    case WM_ENDSESSION:
        if (wParam || static_cast<LONG>(lParam) < 0)
        {
            // Windows ends the process soon after the answer.
            CQuickFinish quick;
            ShutDown();
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && m_graph.IsCapturing())
            StopCapture();
        break;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        break;
    case WM_INITMENU:
        UpdateMenus(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_INITMENUPOPUP:
        if (reinterpret_cast<HMENU>(wParam) == Submenu(kDevicesMenu))
            m_devicesMenu.RefreshDeviceMenu(Submenu(kDevicesMenu), m_graph.IsCapturing(), nullptr);
        break;
    case WM_DEVICECHANGE:
        OnDeviceChange(wParam, lParam);
        break;
    case WM_TIMER:
        if (wParam == kStatisticsTimer && IsCapturing())
            UpdateStatistics(false);
        break;
    case WM_RECORDER_GRAPH_EVENT:
        OnGraphNotify();
        break;
    case WM_DPICHANGED:
        return OnDpiChangedMessage(wParam, lParam);
    }
    return CTopLevelWnd::WindowProc(message, wParam, lParam);
}

// The rectangle Windows suggests for the new scale scales the video area too: the window
// is moved there, then sized again around the video's size with its frame at the new DPI.
LRESULT CWndVideoRecorder::OnDpiChangedMessage(WPARAM wParam, LPARAM lParam)
{
    const RECT video = VideoArea();
    const LRESULT result = CTopLevelWnd::WindowProc(WM_DPICHANGED, wParam, lParam);
    ResizeToVideo(video.right - video.left, video.bottom - video.top);
    return result;
}

// A lost camera ends the capture with a box at once; an aborted graph ends it, brings a
// wanted preview back and then says why.
void CWndVideoRecorder::OnGraphNotify()
{
    CRecorderGraph::Event event;
    HRESULT abortResult = S_OK;
    bool aborted = false;
    while (m_graph.NextEvent(event))
    {
        if (event.code == EC_ERRORABORT)
        {
            if (!aborted)
                abortResult = static_cast<HRESULT>(event.first);
            aborted = true;
            StopCapture();
        }
        if (event.videoDeviceLost)
        {
            StopCapture();
            Report(L"Video device lost.");
            KeepUntoldFailure();
            return;
        }
    }
    if (!aborted)
        return;
    m_graph.RestorePreview();
    ReportHr(L"Failure during the video capture. Error: %s", abortResult, true);
    KeepUntoldFailure();
}

void CWndVideoRecorder::KeepUntoldFailure()
{
    if (!m_owner)
        m_untoldFailure = m_errorText;
}

void CWndVideoRecorder::TogglePreview()
{
    VideoCaptureOptions& options = m_graph.Options();
    options.preview = !options.preview;
    if (!options.preview)
        m_graph.StopPreview();
    else
        m_graph.RestorePreview();
}

void CWndVideoRecorder::ToggleMpeg2()
{
    ToggleOption(&VideoCaptureOptions::mpeg2);
}

void CWndVideoRecorder::ToggleCaptureAudio()
{
    ToggleOption(&VideoCaptureOptions::captureAudio);
}

void CWndVideoRecorder::ToggleClosedCaptioning()
{
    ToggleOption(&VideoCaptureOptions::closedCaptions);
}

// The graph is built again with the option changed.
void CWndVideoRecorder::ToggleOption(bool VideoCaptureOptions::*option)
{
    m_graph.StopPreview();
    VideoCaptureOptions& options = m_graph.Options();
    options.*option = !(options.*option);
    if (m_graph.IsBuilt())
        m_graph.TearDownGraph();
    m_graph.RestorePreview();
}

void CWndVideoRecorder::SetMasterStreamNone()
{
    SetMasterStream(-1);
}

void CWndVideoRecorder::SetMasterStreamAudio()
{
    SetMasterStream(1);
}

void CWndVideoRecorder::SetMasterStreamVideo()
{
    SetMasterStream(0);
}

void CWndVideoRecorder::SetMasterStream(int stream)
{
    const HRESULT hr = m_graph.SetMasterStream(stream);
    if (FAILED(hr))
        ReportHr(L"Cannot set the master stream. Error: %s", hr, true);
}

// Only a window that shuts itself down (its user, the session's end) tells its owner to
// delete it; without an owner it ends the job's wait.
void CWndVideoRecorder::ShutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_deviceNotification)
        UnregisterDeviceNotification(m_deviceNotification);
    m_deviceNotification = nullptr;
    m_graph.StopPreview();
    EndCapture(false);
    m_graph.FreeCaptureFilters();
    if (m_closing)
        return;
    if (m_owner)
        PostMessageW(m_owner, WM_CLOSE_VIDEO_WINDOW, 0, 0);
    else
        PostQuitMessage(0);
}

// Without the record's devices the first listed are taken.
void CWndVideoRecorder::ChooseConfiguredDevices()
{
    ComPtr<IMoniker> video, audio;
    if (m_devicesMenu.TakeConfigured(video, audio))
        ChooseDevices(video.Get(), audio.Get());
}

// Another pair is opened, previewed and given its Options items; the status line names
// the video device's compressor, else the device.
void CWndVideoRecorder::ChooseDevices(IMoniker* video, IMoniker* audio)
{
    if (m_devicesMenu.Choose(Submenu(kDevicesMenu), video, audio))
    {
        OpenDevices();
        m_graph.RestorePreview();
        MakeOptionsMenu();
    }
    const CString compressor = m_graph.Filters().CompressorText();
    SetStatusText(compressor.IsEmpty() ? m_graph.Filters().VideoDeviceName() : compressor);
}

void CWndVideoRecorder::RegisterDeviceNotifications()
{
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = AM_KSCATEGORY_CAPTURE;
    m_deviceNotification = RegisterDeviceNotificationW(*this, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

void CWndVideoRecorder::OnDeviceChange(WPARAM event, LPARAM data)
{
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    if ((event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) || !header ||
        header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE)
        return;
    if (reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(data)->dbcc_classguid == AM_KSCATEGORY_CAPTURE)
        m_devicesMenu.MarkStale();
}

void CWndVideoRecorder::MakeOptionsMenu()
{
    if (HMENU options = Submenu(kOptionsMenu))
        m_optionsMenu.Make(options, m_graph.Filters());
}

void CWndVideoRecorder::OnPropertiesCommand(UINT id)
{
    CCaptureFilters::Dialog dialog;
    if (!m_optionsMenu.DialogOf(id, dialog))
        return;
    if (dialog <= CCaptureFilters::kVideoDisplay)
        ShowDriverDialog(dialog);
    else
        ShowPinPages(dialog);
}

// The format dialog may change the picture: the window fits it and the preview graph is
// built again (from scratch when the driver could not connect the new format).
void CWndVideoRecorder::ShowDriverDialog(CCaptureFilters::Dialog dialog)
{
    const CCaptureFilters& filters = m_graph.Filters();
    if (!filters.HasDriverDialog(dialog))
        return;
    const bool preview = m_graph.Options().preview;
    if (preview)
        m_graph.StopPreview();
    const HRESULT hr = filters.ShowDriverDialog(dialog, GetSafeHwnd());
    if (dialog == CCaptureFilters::kVideoFormat)
    {
        if (hr == VFW_E_CANNOT_CONNECT)
            m_graph.TearDownGraph();
        int width = 0, height = 0;
        if (filters.VideoSize(width, height))
            ResizeToVideo(width, height);
        m_graph.RestorePreview();
    }
    else if (preview)
        m_graph.StartPreview();
}

// The capture pin's pages may change the size and the graph is built again; the
// preview pin's only when a preview is wanted; the audio capture pin's pause the
// preview; the other pages leave the graph alone.
void CWndVideoRecorder::ShowPinPages(CCaptureFilters::Dialog dialog)
{
    const CCaptureFilters& filters = m_graph.Filters();
    ComPtr<IUnknown> object;
    *object.ReleaseAndGetAddressOf() = filters.DialogObject(dialog);
    if (!object)
        return;
    const bool preview = m_graph.Options().preview;
    const bool rebuilds =
        dialog == CCaptureFilters::kVideoCapturePin || (dialog == CCaptureFilters::kVideoPreviewPin && preview);
    const bool pauses = dialog == CCaptureFilters::kAudioCapturePin && preview;
    if (rebuilds || pauses)
        m_graph.StopPreview();
    if (rebuilds && m_graph.IsBuilt())
        m_graph.TearDownGraph();
    ShowPropertyPages(object.Get(), GetSafeHwnd());
    int width = 0, height = 0;
    if (dialog == CCaptureFilters::kVideoCapturePin && filters.VideoSize(width, height))
        ResizeToVideo(width, height);
    if (rebuilds)
        m_graph.RestorePreview();
    else if (pauses)
        m_graph.StartPreview();
}

void CWndVideoRecorder::SetCaptureFile()
{
    FileDialogRequest request;
    request.initialPath = m_captureFile;
    request.filter = L"Video Files (*.avi)|*.avi||";
    request.flags = OFN_EXPLORER | OFN_HIDEREADONLY;
    request.owner = GetSafeHwnd();
    const FileDialogResult chosen = AppFileDialog(request);
    if (!chosen.chosen || chosen.paths.empty())
        return;
    const CString& path = chosen.paths.front();
    CString name, extension, folder;
    SplitPath(path, name, extension, folder);
    if (extension.CompareNoCase(L".avi") != 0)
    {
        CString format, text;
        format.LoadString(IDS_INVALID_VIDEO_EXTENSION);
        text.Format(format, L".avi");
        Report(text);
        return;
    }
    if (!EnsurePathExists(folder, m_owner != nullptr, GetSafeHwnd()))
    {
        Report(L"The path should exist in order to properly capture the video.\nFile selection ignored.");
        return;
    }
    m_captureFile = path;
    UpdateTitle();
    if (m_notifyOwner && path.CompareNoCase(m_recording->GetFullPathFileName()) != 0)
    {
        m_notifyOwner = false;
        if (m_owner)
            SendMessageW(m_owner, WM_MANAGER_OTHER_FILE, 0, 0);
    }
    m_graph.SetFileName(m_captureFile);
}

// The chooser starts from the pin's format, in a buffer that any format fits; only the
// bytes the chosen format has are given to the pin.
void CWndVideoRecorder::ChooseAudioFormat()
{
    const CCaptureFilters& filters = m_graph.Filters();
    std::vector<BYTE> current;
    if (!filters.GetAudioFormat(current))
        return;
    DWORD largest = 0;
    acmMetrics(nullptr, ACM_METRIC_MAX_SIZE_FORMAT, &largest);
    std::vector<BYTE> buffer(std::max<size_t>({largest, current.size(), sizeof(WAVEFORMATEX)}), 0);
    std::copy(current.begin(), current.end(), buffer.begin());
    ACMFORMATCHOOSEW choose{};
    choose.cbStruct = sizeof(choose);
    choose.fdwStyle = ACMFORMATCHOOSE_STYLEF_INITTOWFXSTRUCT;
    choose.hwndOwner = GetSafeHwnd();
    choose.pwfx = reinterpret_cast<WAVEFORMATEX*>(buffer.data());
    choose.cbwfx = static_cast<DWORD>(buffer.size());
    choose.fdwEnum = ACM_FORMATENUMF_HARDWARE | ACM_FORMATENUMF_INPUT;
    if (acmFormatChooseW(&choose) != MMSYSERR_NOERROR)
        return;
    m_graph.StopPreview();
    filters.SetAudioFormat(buffer.data(),
                           std::min<DWORD>(static_cast<DWORD>(buffer.size()), sizeof(WAVEFORMATEX) + choose.pwfx->cbSize));
    if (m_graph.Options().preview)
        m_graph.StartPreview();
}

void CWndVideoRecorder::ChooseFrameRate()
{
    VideoCaptureOptions& options = m_graph.Options();
    bool useFrameRate = options.useFrameRate;
    int rate = static_cast<int>(options.frameRate);
    if (!m_dialogs || m_dialogs->ChooseFrameRate(useFrameRate, rate, GetSafeHwnd()) != IDOK || !useFrameRate ||
        rate == static_cast<int>(options.frameRate))
        return;
    // A rate below 1 would divide a second by nothing: refused.
    if (rate < 1)
    {
        Report(L"The frame rate must be at least one frame per second.");
        return;
    }
    options.frameRate = rate;
    options.useFrameRate = useFrameRate;
    m_graph.StopPreview();
    HRESULT hr = S_OK;
    if (!m_graph.Filters().SetFrameRate(options.frameRate, hr))
        Report(L"Cannot set the frame rate for video capture.");
    else if (FAILED(hr))
        ReportHr(L"Cannot set the new frame rate. Error: %s", hr, true);
    if (options.preview)
        m_graph.StartPreview();
}

void CWndVideoRecorder::UpdateStatistics(bool final)
{
    if (!m_graph.CanCountFrames())
        return SetStatusText(L"Filter cannot report capture information");
    long captured = 0, dropped = 0, averageSize = 0;
    if (!m_graph.CountFrames(captured, dropped))
        return;
    if (!final)
        return SetStatusText(RunningStatistics(captured, dropped, static_cast<long>(timeGetTime() - m_captureStart)));
    if (m_graph.AverageFrameSize(averageSize))
        SetStatusText(FinalStatistics(captured, dropped, static_cast<long>(m_captureStop - m_captureStart), averageSize));
}

CString CWndVideoRecorder::RunningStatistics(long frames, long dropped, long elapsedMs)
{
    CString text;
    text.Format(L"Captured %d frames (%d dropped) %d.%dsec", frames, dropped, elapsedMs / 1000,
                elapsedMs / 100 - elapsedMs / 1000 * 10);
    return text;
}

// The rates in floating point, each with one decimal.
CString CWndVideoRecorder::FinalStatistics(long frames, long dropped, long durationMs, long averageFrameSize)
{
    double fps = 0, bytesPerSecond = 0;
    if (durationMs > 0)
    {
        fps = frames * 1000.0 / durationMs;
        bytesPerSecond = static_cast<double>(frames) * averageFrameSize * 1000.0 / durationMs;
    }
    long fpsWhole, fpsTenths, megWhole, megTenths;
    SplitTenths(fps, fpsWhole, fpsTenths);
    SplitTenths(bytesPerSecond / 1000000.0, megWhole, megTenths);
    CString text;
    text.Format(L"Captured %d frames in %d.%d sec (%d dropped): %d.%d fps %d.%d Meg/sec", frames, durationMs / 1000,
                durationMs / 100 - durationMs / 1000 * 10, dropped, fpsWhole, fpsTenths, megWhole, megTenths);
    return text;
}

bool CWndVideoRecorder::SaveCaptureFile(const CString& newName)
{
    SetStatusText(L"Saving capture file - please wait...");
    ComPtr<ICaptureGraphBuilder2> builder;
    if (FAILED(CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                                reinterpret_cast<void**>(builder.ReleaseAndGetAddressOf()))) ||
        !builder)
    {
        m_errorText.Format(L"Failure saving the video file '%s'. Error: The graph builder object is null.",
                           newName.GetString());
        return false;
    }
    CVideoRecorderProgress progress(this);
    ComPtr<IAMCopyCaptureFileProgress> callback;
    progress.QueryInterface(IID_IAMCopyCaptureFileProgress,
                            reinterpret_cast<void**>(callback.ReleaseAndGetAddressOf()));
    std::wstring oldName(m_captureFile.GetString()), target(newName.GetString());
    const HRESULT hr = builder->CopyCaptureFile(&oldName[0], &target[0], TRUE, callback.Get());
    if (FAILED(hr))
    {
        m_errorText.Format(L"Failure saving the video file '%s'. Error: %s", newName.GetString(),
                           GetHResultText(hr).GetString());
        return false;
    }
    return true;
}
