/*
 * A top-level window that plays one video file through CVideoPlayerGraph, driven from its menu,
 * keys and the owner's calls. It works on its own copy of the playing record: mute, repeat
 * countdown, file name and window size change only that copy. A four-value state (no file,
 * stopped, paused, running) decides which menu items are greyed and what the title shows. Play,
 * pause, resume and stop are reported to the owner window as WM_PLAYER_* messages until the user
 * opens another file. Without an owner, the end of playing and the window's destruction post a
 * quit message. Create must run before Play.
 */
#include "capture/video/CWndVideoPlayer.h"

#include "capture/video/VideoPlayerIds.h"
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
#include <commdlg.h>
#include <evcode.h>
#include <iterator>
#include <vector>

namespace
{
const wchar_t kBaseClassName[] = L"$ZVellumorVideoPlayerZ$";
const wchar_t kTitle[] = L"Vellumor Video Player";
const wchar_t kRunFailed[] = L"Cannot run the video file '%s'. Error: %s";
const wchar_t kVideoFilter[] = L"Video Files (*.avi; *.mov; *.mpg; *.mpeg; *.m1v)|*.avi; *.mov; *.mpg; *.mpeg; *.m1v||";
// IBasicAudio volume is in hundredths of a decibel from -10000 to 0; -10000 is silence and 0 is
// full volume.
const long kMutedVolume = -10000;

// The video window's message drain before full screen was entered, for every player.
HWND g_previousDrain = nullptr;

struct SizeItem
{
    UINT id;
    WPARAM key;
    int multiplier;
    int divider;
};
// multiplier/divider 0/0 restores the record's size and 1/1 the native video size. Other pairs
// scale the video's reported size: T on a 640 by 480 video gives 480 by 360. ApplySize(-1, -1)
// matches no entry and keeps the current size.
const SizeItem kSizeItems[] = {
    {ID_PLAYER_SIZE_SELECTED, 'L', 0, 0}, {ID_PLAYER_SIZE_HALF, 'H', 1, 2},   {ID_PLAYER_SIZE_THREE_QUARTER, 'T', 3, 4},
    {ID_PLAYER_SIZE_NORMAL, 'N', 1, 1},   {ID_PLAYER_SIZE_DOUBLE, 'D', 2, 1},
};

// Keys that stand for a menu command.
const struct
{
    WPARAM key;
    UINT id;
} kCommandKeys[] = {
    {VK_RETURN, ID_PLAYER_FULL_SCREEN},
    {'F', ID_PLAYER_FULL_SCREEN},
    {VK_LEFT, ID_PLAYER_RATE_DECREASE},
    {VK_RIGHT, ID_PLAYER_RATE_INCREASE},
    {VK_DOWN, ID_PLAYER_RATE_NORMAL},
    {'A', ID_PLAYER_PAUSE},
    {'U', ID_PLAYER_RESUME},
    {'P', ID_PLAYER_PLAY},
    {'S', ID_PLAYER_STOP},
    {'M', ID_PLAYER_MUTE},
    {'Q', ID_PLAYER_CLOSE},
    {'X', ID_PLAYER_CLOSE},
    {VK_F12, ID_PLAYER_CLOSE},
};

// Every item the menu refresh enables before it greys those of the state.
const UINT kMenuItems[] = {
    ID_PLAYER_OPEN,
    ID_PLAYER_CLOSE,
    ID_PLAYER_SIZE_SELECTED,
    ID_PLAYER_SIZE_HALF,
    ID_PLAYER_SIZE_THREE_QUARTER,
    ID_PLAYER_SIZE_NORMAL,
    ID_PLAYER_SIZE_DOUBLE,
    ID_PLAYER_FULL_SCREEN,
    ID_PLAYER_PLAY,
    ID_PLAYER_PAUSE,
    ID_PLAYER_RESUME,
    ID_PLAYER_STOP,
    ID_PLAYER_MUTE,
    ID_PLAYER_RATE_INCREASE,
    ID_PLAYER_RATE_DECREASE,
    ID_PLAYER_RATE_NORMAL,
    ID_PLAYER_RATE_HALF,
    ID_PLAYER_RATE_DOUBLE,
    ID_PLAYER_FRAME_STEP,
};
// The rate and frame-step items are greyed whenever no file is open or playing is stopped.
const UINT kRateItems[] = {ID_PLAYER_RATE_INCREASE, ID_PLAYER_RATE_DECREASE, ID_PLAYER_RATE_NORMAL,
                           ID_PLAYER_RATE_HALF,     ID_PLAYER_RATE_DOUBLE,   ID_PLAYER_FRAME_STEP};

// The extension is compared case-insensitively, so "clip.WMV" is refused like "clip.wmv".
bool IsWindowsMediaFile(const CString& path)
{
    CString name, extension, folder;
    SplitPath(path, name, extension, folder);
    for (const wchar_t* refused : {L".asf", L".wma", L".wmv"})
        if (extension.CompareNoCase(refused) == 0)
            return true;
    return false;
}
} // namespace

// A null record throws before anything is registered. The copy lets the window count down
// PlayRepeat and toggle PlayAudio without touching the caller's record.
CWndVideoPlayer::CWndVideoPlayer(const InfoVideoPlaying* playing, HWND owner) : m_owner(owner)
{
    if (!playing)
        throw CResourceException(L"Vellumor's video playing object is null.");
    m_playing = std::make_unique<InfoVideoPlaying>(*playing);
    m_currentWidth = m_playing->PlayWndWidth;
    m_currentHeight = m_playing->PlayWndHeight;
    m_state = kStopped;
    m_className = GetUniqueWindowClassName(kBaseClassName);
    HICON icon = LoadIconW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDI_VELLUMOR));
    if (!AppRegisterNamedWndClass(m_className, CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW),
                                  static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), icon))
        throw CResourceException(L"Video player window cannot be registered.");
}

// m_ownerDeletes is set before DestroyWindow, so OnDestroy returns early: the owner gets no
// WM_PLAYER_CLOSED and no quit is posted. The class is unregistered only after its window is gone,
// because Windows refuses to unregister a class that still has windows.
CWndVideoPlayer::~CWndVideoPlayer()
{
    m_ownerDeletes = true;
    m_graph.Release();
    DestroyWindow();
    AppUnregisterWndClass(m_className);
}

bool CWndVideoPlayer::Create()
{
    // The record's left, top, width and height give the window's rectangle, and the menu is set
    // only after the window exists.
    const RECT rect = {m_playing->PlayWndLeft, m_playing->PlayWndTop, m_playing->PlayWndLeft + m_playing->PlayWndWidth,
                       m_playing->PlayWndTop + m_playing->PlayWndHeight};
    if (!CreateEx(0, m_className, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, m_owner, 0))
    {
        m_errorText = L"Failure creating the video player window.";
        return false;
    }
    SetMenu(*this, LoadMenuW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDR_VIDEO_PLAYER_MENU)));
    // The window is shown only after COM is entered on this thread, because the graph needs COM.
    if (FAILED(CComApartment::EnterForThread()))
    {
        m_errorText = L"Failure initializing COM.";
        return false;
    }
    ShowWindow(*this, SW_SHOWNORMAL);
    UpdateWindow(*this);
    SetForegroundWindow(*this);
    return true;
}

bool CWndVideoPlayer::Play()
{
    m_errorText.Empty();
    CWaitCursor wait;
    // Play acts only when stopped or paused. It rebuilds the graph each time, so a Play from
    // paused starts the file again from its beginning rather than resuming.
    if (m_state == kStopped || m_state == kPaused)
    {
        HRESULT hr = BuildGraph();
        if (FAILED(hr))
            m_errorText.Format(L"Failure creating the video interfaces. Error: %s", GetHResultText(hr).GetString());
        else if (SUCCEEDED(ApplyMute()))
        {
            // Mute is applied before Run, so the first audio already follows PlayAudio.
            hr = m_graph.Run();
            if (SUCCEEDED(hr))
            {
                m_state = kRunning;
                SetFocus(*this);
                Notify(WM_PLAYER_STARTED);
            }
            else
                m_errorText.Format(kRunFailed, m_playing->PlayFName.GetString(), GetHResultText(hr).GetString());
        }
    }
    RefreshTitle();
    RefreshMenu();
    return m_state == kRunning;
}

// allowed is the state precondition; without a control interface (no graph) nothing changes. The
// result compares the state with the target afterwards. Stop while already stopped therefore
// returns true, and Stop with no file returns false.
bool CWndVideoPlayer::Transition(bool allowed, HRESULT (CVideoPlayerGraph::*call)(), State to, UINT notification,
                                 const wchar_t* errorFormat)
{
    m_errorText.Empty();
    if (allowed && m_graph.HasControl())
    {
        const HRESULT hr = (m_graph.*call)();
        if (SUCCEEDED(hr))
        {
            m_state = to;
            Notify(notification);
        }
        else
            m_errorText.Format(errorFormat, m_playing->PlayFName.GetString(), GetHResultText(hr).GetString());
    }
    // Skipped when the window handle is already gone, since Stop can run during closing.
    if (GetSafeHwnd())
    {
        RefreshTitle();
        RefreshMenu();
    }
    return m_state == to;
}

bool CWndVideoPlayer::Stop()
{
    return Transition(m_state != kStopped, &CVideoPlayerGraph::Stop, kStopped, WM_PLAYER_STOPPED,
                      L"Cannot stop the video file '%s'. Error: %s");
}

bool CWndVideoPlayer::Pause()
{
    return Transition(m_state == kRunning, &CVideoPlayerGraph::Pause, kPaused, WM_PLAYER_PAUSED,
                      L"Cannot pause the video file '%s'. Error: %s");
}

bool CWndVideoPlayer::Resume()
{
    return Transition(m_state == kPaused, &CVideoPlayerGraph::Run, kRunning, WM_PLAYER_RESUMED, kRunFailed);
}

HRESULT CWndVideoPlayer::BuildGraph()
{
    // A failure in any later build step is shown through WarnFailure as well as returned.
    HRESULT hr = m_graph.Build(m_playing->PlayFName, *this, [this](HRESULT failure) { WarnFailure(failure); });
    if (FAILED(hr))
        return hr;
    long width = 0;
    long height = 0;
    if (SUCCEEDED(m_graph.GetVideoSize(width, height)))
    {
        m_nativeWidth = width;
        m_nativeHeight = height;
        // A record size of 0 by 0 adopts the native size, in the copy as well. CloseFile later
        // resizes the window to it.
        if (m_playing->PlayWndWidth == 0 && m_playing->PlayWndHeight == 0)
        {
            m_currentWidth = m_playing->PlayWndWidth = width;
            m_currentHeight = m_playing->PlayWndHeight = height;
        }
    }
    // -1/-1 keeps the current size and only fits it to the work area and places the video.
    hr = ApplySize(-1, -1);
    if (FAILED(hr))
    {
        WarnFailure(hr);
        return hr;
    }
    CheckSizeItem(ID_PLAYER_SIZE_SELECTED);
    return S_OK;
}

HRESULT CWndVideoPlayer::ApplySize(int multiplier, int divider)
{
    // A file without video has no IBasicVideo, so the window keeps its size.
    if (!m_graph.HasBasicVideo())
        return S_OK;
    long width = 0;
    long height = 0;
    const HRESULT hr = m_graph.GetVideoSize(width, height);
    if (FAILED(hr))
        return hr;
    RefreshMenu();
    // Order of cases: 0/0 takes the record's size and 1/1 the native size. Any other pair except
    // -1/-1 scales the reported size, so 2/1 on 320 by 240 gives 640 by 480.
    if (multiplier == 0 || divider == 0)
    {
        m_currentWidth = m_playing->PlayWndWidth;
        m_currentHeight = m_playing->PlayWndHeight;
    }
    else if (multiplier == 1 && divider == 1)
    {
        m_currentWidth = m_nativeWidth;
        m_currentHeight = m_nativeHeight;
    }
    else if (multiplier != -1 && divider != -1)
    {
        m_currentWidth = width * multiplier / divider;
        m_currentHeight = height * multiplier / divider;
    }
    SizeWithinWorkArea();
    PlaceVideo();
    // -1/-1 matches no item, so the check marks are left as they were.
    for (const SizeItem& item : kSizeItems)
        if (item.multiplier == multiplier && item.divider == divider)
            CheckSizeItem(item.id);
    return S_OK;
}

// The window keeps its place unless that would put a part of it outside the work area.
void CWndVideoPlayer::SizeWithinWorkArea()
{
    // The window rectangle around an empty client area is the thickness of the frame at the
    // window's styles and DPI, which is added to the video size.
    const RECT around = AppWindowRectForClient({0, 0, 0, 0}, static_cast<DWORD>(GetWindowLongPtrW(*this, GWL_STYLE)),
                                               true, static_cast<DWORD>(GetWindowLongPtrW(*this, GWL_EXSTYLE)),
                                               GetDpi());
    const SIZE frame = {around.right - around.left, around.bottom - around.top};
    MONITORINFO monitor = {sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(*this, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const SIZE area = FitVideoArea({m_currentWidth, m_currentHeight}, frame,
                                   {work.right - work.left, work.bottom - work.top});
    m_currentWidth = area.cx;
    m_currentHeight = area.cy;
    const int width = area.cx + frame.cx;
    const int height = area.cy + frame.cy;
    RECT window = {};
    GetWindowRect(*this, &window);
    // For example, with a work area 0..1920, a window 700 wide at left 1500 moves to 1220. Its
    // left stays where it is when it already fits.
    const LONG left = std::max(work.left, std::min(window.left, work.right - width));
    const LONG top = std::max(work.top, std::min(window.top, work.bottom - height));
    // SWP_NOMOVE when neither corner coordinate changed, so only the size is applied.
    const UINT move = left == window.left && top == window.top ? SWP_NOMOVE : 0;
    SetWindowPos(*this, nullptr, left, top, width, height, move | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

SIZE CWndVideoPlayer::FitVideoArea(SIZE video, SIZE frame, SIZE workArea)
{
    // The room is at least 1, so a frame larger than the work area still gives a positive size.
    const LONG roomWidth = std::max(1L, workArea.cx - frame.cx);
    const LONG roomHeight = std::max(1L, workArea.cy - frame.cy);
    if (video.cx <= roomWidth && video.cy <= roomHeight)
        return video;
    // The side that overflows more sets the scale.
    if (static_cast<LONGLONG>(video.cx) * roomHeight > static_cast<LONGLONG>(video.cy) * roomWidth)
        return {roomWidth, static_cast<LONG>(static_cast<LONGLONG>(video.cy) * roomWidth / video.cx)};
    return {static_cast<LONG>(static_cast<LONGLONG>(video.cx) * roomHeight / video.cy), roomHeight};
}

void CWndVideoPlayer::CheckSizeItem(UINT id)
{
    // The given item is checked and every other size item is unchecked. An id that is not a size
    // item unchecks them all.
    for (const SizeItem& item : kSizeItems)
        CheckMenuItem(GetMenu(*this), item.id, MF_BYCOMMAND | (item.id == id ? MF_CHECKED : MF_UNCHECKED));
}

void CWndVideoPlayer::PlaceVideo()
{
    // Runs on every WM_MOVE and WM_SIZE; without a video window, for example with audio only,
    // there is nothing to place.
    if (!m_graph.HasVideoWindow())
        return;
    RECT client = {};
    GetClientRect(*this, &client);
    const HRESULT hr = m_graph.SetVideoPosition(client);
    if (FAILED(hr))
        WarnFailure(hr);
}

HRESULT CWndVideoPlayer::ApplyMute()
{
    // Without a graph, ApplyMute leaves the volume alone, and Play applies the flag once a graph
    // exists.
    if (!m_graph.IsBuilt() || !m_graph.HasBasicAudio())
        return S_OK;
    long volume = 0;
    // The volume read here only tests whether audio can be set.
    HRESULT hr = m_graph.GetVolume(volume);
    // No audio renderer in the graph: nothing to mute.
    if (hr == E_NOTIMPL)
        return S_OK;
    if (FAILED(hr))
    {
        m_errorText = L"Failed to read audio volume. Error: " + GetHResultText(hr);
        return hr;
    }
    hr = m_graph.PutVolume(m_playing->PlayAudio ? 0 : kMutedVolume);
    if (FAILED(hr))
    {
        WarnFailure(hr);
        return hr;
    }
    CheckMenuItem(GetMenu(*this), ID_PLAYER_MUTE, MF_BYCOMMAND | (m_playing->PlayAudio ? MF_UNCHECKED : MF_CHECKED));
    RefreshTitle();
    return S_OK;
}

void CWndVideoPlayer::ToggleMute()
{
    // The flag flips first so ApplyMute applies the new value.
    m_playing->PlayAudio = !m_playing->PlayAudio;
    ApplyMute();
}

void CWndVideoPlayer::ToggleFullScreen()
{
    bool on = false;
    HRESULT hr = m_graph.GetFullScreen(on);
    if (SUCCEEDED(hr))
        hr = on ? m_graph.LeaveFullScreen(g_previousDrain) : m_graph.EnterFullScreen(*this, g_previousDrain);
    if (FAILED(hr))
        return WarnFailure(hr);
    // After leaving full screen, the player window takes focus again so its keys keep working.
    if (on)
    {
        UpdateWindow(*this);
        SetForegroundWindow(*this);
        SetFocus(*this);
    }
    // Records the new mode, which Escape uses to choose between leaving full screen and closing
    // the file.
    m_fullScreen = !on;
}

void CWndVideoPlayer::ChangeRate(double delta)
{
    double rate = 0;
    // Only an exact S_OK reading is used. For example, 1.0 plus 0.25 asks for 1.25. The rate has
    // no bound here: a rate the graph refuses leaves m_rate unchanged.
    if (m_graph.HasPosition() && m_graph.GetRate(rate) == S_OK)
        SetRate(rate + delta);
}

void CWndVideoPlayer::SetRate(double rate)
{
    if (m_graph.HasPosition() && SUCCEEDED(m_graph.PutRate(rate)))
    {
        m_rate = rate;
        RefreshTitle();
    }
}

void CWndVideoPlayer::StepFrames(DWORD frames)
{
    // A single frame needs no CanStep query, because m_frameStep exists only when the graph could
    // step at all.
    if (!m_graph.CanStepFrames() || (frames > 1 && m_graph.CanStep(frames) != S_OK))
        return;
    // Playing is paused first, so after the step the picture stays on the new frame. The result of
    // Step is not checked.
    if (m_state != kPaused)
        Pause();
    m_graph.Step(frames);
}

void CWndVideoPlayer::StepBack()
{
    if (!m_graph.CanStepFrames())
        return;
    if (m_state != kPaused)
        Pause();
    m_graph.StepBack();
}

void CWndVideoPlayer::CloseFile()
{
    // The graph is stopped and then released, the window returns to the record's size, and the
    // owner is told playing stopped.
    m_graph.Stop();
    m_fullScreen = false;
    m_graph.Release();
    m_state = kNoFile;
    InvalidateRect(*this, nullptr, TRUE);
    SetWindowPos(*this, nullptr, 0, 0, m_playing->PlayWndWidth, m_playing->PlayWndHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    RefreshTitle();
    RefreshMenu();
    Notify(WM_PLAYER_STOPPED);
}

void CWndVideoPlayer::OpenFile()
{
    // The current file closes before the dialog opens, so cancelling leaves the player with no
    // file.
    if (m_state != kNoFile)
        CloseFile();
    FileDialogRequest request;
    request.initialPath = m_playing->PlayFName;
    request.filter = kVideoFilter;
    request.flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    request.owner = *this;
    const FileDialogResult chosen = AppFileDialog(request);
    // A cancel with error 0 is silent; only a real dialog error is shown.
    if (!chosen.chosen || chosen.paths.empty())
    {
        if (chosen.error != 0)
            Warn(L"Failure selecting the video file. System error: " + GetSystemErrorText(chosen.error));
        return;
    }
    const CString path = chosen.paths.front();
    if (!AcceptFile(path))
        return;
    // Comparing the name case-insensitively means reopening the owner's own file keeps the owner
    // informed.
    if (m_notifyOwner && path.CompareNoCase(m_playing->PlayFName) != 0)
    {
        // The owner's playing is over: the user plays a file of their own now.
        m_notifyOwner = false;
        if (m_owner)
            SendMessageW(m_owner, WM_PLAYER_OTHER_FILE, 0, 0);
    }
    m_playing->PlayFName = path;
    m_state = kStopped;
    m_fullScreen = false;
    RefreshTitle();
    CheckSizeItem(ID_PLAYER_SIZE_NORMAL);
    SetForegroundWindow(*this);
    // A file that cannot play is shown as a warning and closed, leaving the player with no file.
    if (!Play())
    {
        Warn(m_errorText);
        CloseFile();
    }
}

bool CWndVideoPlayer::AcceptFile(const CString& path)
{
    // ".asx" is searched anywhere in the path and case-sensitively, so "a.asx.avi" is refused.
    // Warn shows nothing without an owner, so such refusals are then silent.
    if (path.Find(L".asx") >= 0)
    {
        Warn(L"ASX Playlists are not supported by this application.Please select a valid media file.");
        return false;
    }
    if (IsWindowsMediaFile(path))
    {
        Warn(L"Windows Media files (ASF, WMV, WMA) are not supported by this application.Please select a valid "
             L"media file.");
        return false;
    }
    return true;
}

void CWndVideoPlayer::OnGraphEvent()
{
    if (!m_graph.HasEvents())
        return;
    long code = 0;
    // Every queued event is taken, but only EC_COMPLETE is acted on. The rewind comes first, so a
    // later Play or Resume starts at the beginning.
    while (m_graph.NextEvent(code))
    {
        if (code != EC_COMPLETE)
            continue;
        m_graph.Rewind();
        // PlayRepeat counts the replays left: with 2, the file plays three times, 2 to 1 to 0, and
        // then playing ends.
        if (m_playing->PlayRepeat == 0)
            return EndPlaying();
        --m_playing->PlayRepeat;
        const HRESULT hr = m_graph.Run();
        if (FAILED(hr))
        {
            EndPlaying();
            // The text is set after EndPlaying, because its Stop empties m_errorText.
            m_errorText.Format(kRunFailed, m_playing->PlayFName.GetString(), GetHResultText(hr).GetString());
            return;
        }
    }
    RefreshMenu();
}

void CWndVideoPlayer::EndPlaying()
{
    Stop();
    // Without an owner the player runs its own message loop, which the quit message ends.
    if (!m_owner)
        PostQuitMessage(0);
    RefreshMenu();
}

void CWndVideoPlayer::OnDestroy()
{
    // An owner deleting the object knows; only the user's closing is reported.
    if (m_ownerDeletes)
        return;
    // Stop does nothing after WM_CLOSE has already stopped; it still refreshes the title while the
    // handle is valid.
    Stop();
    m_graph.Release();
    // The handle is kept for WasClosedAs, and the message is posted so the owner handles it after
    // the destruction finishes.
    m_closedWindow = GetSafeHwnd();
    if (m_owner)
        PostMessageW(m_owner, WM_PLAYER_CLOSED, reinterpret_cast<WPARAM>(m_closedWindow), 0);
    else
        PostQuitMessage(0);
}

void CWndVideoPlayer::OnKeyDown(WPARAM key)
{
    // Lower-case letter codes act as the upper-case ones.
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Escape leaves full screen first, and closes the file only when full screen is off.
    if (key == VK_ESCAPE)
        return m_fullScreen ? ToggleFullScreen() : CloseFile();
    // Space or 1 steps one frame, and with Ctrl one frame back. Keys 2 to 9 step that many frames,
    // so '5' steps five.
    if (key == VK_SPACE || key == '1')
        return control ? StepBack() : StepFrames(1);
    if (key >= '2' && key <= '9')
        return StepFrames(static_cast<DWORD>(key - '0'));
    // A key that matches no size key and no command key is ignored.
    for (const SizeItem& item : kSizeItems)
        if (item.key == key)
            return OnCommand(item.id);
    for (const auto& command : kCommandKeys)
        if (command.key == key)
            return OnCommand(command.id);
}

void CWndVideoPlayer::OnCommand(WPARAM id)
{
    // Size commands are found in the table first; ids the switch does not name are ignored.
    for (const SizeItem& item : kSizeItems)
        if (item.id == id)
        {
            ApplySize(item.multiplier, item.divider);
            return;
        }
    switch (id)
    {
    case ID_PLAYER_OPEN:
        return OpenFile();
    case ID_PLAYER_CLOSE:
        return CloseFile();
    case ID_PLAYER_FULL_SCREEN:
        return ToggleFullScreen();
    case ID_PLAYER_PLAY:
        Play();
        return;
    case ID_PLAYER_PAUSE:
        Pause();
        return;
    case ID_PLAYER_RESUME:
        Resume();
        return;
    case ID_PLAYER_STOP:
        Stop();
        return;
    case ID_PLAYER_MUTE:
        return ToggleMute();
    case ID_PLAYER_RATE_INCREASE:
        return ChangeRate(0.25);
    case ID_PLAYER_RATE_DECREASE:
        return ChangeRate(-0.25);
    case ID_PLAYER_RATE_NORMAL:
        return SetRate(1.0);
    case ID_PLAYER_RATE_HALF:
        return SetRate(0.5);
    case ID_PLAYER_RATE_DOUBLE:
        return SetRate(2.0);
    case ID_PLAYER_FRAME_STEP:
        return StepFrames(1);
    case ID_PLAYER_FRAME_BACK_STEP:
        return StepBack();
    default:
        return;
    }
}

void CWndVideoPlayer::RefreshTitle()
{
    if (m_state == kNoFile)
    {
        SetWindowTextW(*this, kTitle);
        return;
    }
    CString name, extension, folder;
    SplitPath(m_playing->PlayFName, name, extension, folder);
    CString title;
    // A muted, paused file at rate 1.25 gives "<kTitle> - clip.avi (Muted)(Paused)(Rate: 1.25)";
    // an unmuted, running one gives "<kTitle> - clip.avi (Rate: 1.00)".
    title.Format(L"%s - %s %s%s(Rate: %2.2f)", kTitle, (name + extension).GetString(),
                 m_playing->PlayAudio ? L"" : L"(Muted)", m_state == kPaused ? L"(Paused)" : L"", m_rate);
    SetWindowTextW(*this, title);
}

void CWndVideoPlayer::RefreshMenu()
{
    HMENU menu = GetMenu(*this);
    // Every item is enabled first, so nothing greyed in an earlier state stays greyed. With no
    // file, only Open, Full Screen and Play stay enabled.
    for (UINT id : kMenuItems)
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
    std::vector<UINT> grey;
    switch (m_state)
    {
    case kNoFile:
        grey = {ID_PLAYER_CLOSE, ID_PLAYER_PAUSE, ID_PLAYER_RESUME, ID_PLAYER_STOP, ID_PLAYER_MUTE};
        grey.insert(grey.end(), std::begin(kRateItems), std::end(kRateItems));
        for (const SizeItem& item : kSizeItems)
            grey.push_back(item.id);
        break;
    case kRunning:
        grey = {ID_PLAYER_PLAY, ID_PLAYER_RESUME};
        break;
    case kPaused:
        grey = {ID_PLAYER_PLAY, ID_PLAYER_PAUSE};
        break;
    case kStopped:
        grey = {ID_PLAYER_PAUSE, ID_PLAYER_RESUME, ID_PLAYER_STOP};
        grey.insert(grey.end(), std::begin(kRateItems), std::end(kRateItems));
        break;
    }
    for (UINT id : grey)
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

void CWndVideoPlayer::Notify(UINT message)
{
    // The message is sent, so the owner handles it before Notify returns. It stops once OpenFile
    // has cleared m_notifyOwner.
    if (m_owner && m_notifyOwner)
        SendMessageW(m_owner, message, 0, 0);
}

void CWndVideoPlayer::Warn(const CString& text)
{
    // Without an owner no message box is shown at all.
    if (m_owner)
        AppMessageBox(text, MB_OK | MB_ICONWARNING, GetSafeHwnd());
}

void CWndVideoPlayer::WarnFailure(HRESULT hr)
{
    Warn(GetHResultText(hr));
}

LRESULT CWndVideoPlayer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        // The user's closing stops the graph while the window is still whole and shown.
        Stop();
        m_graph.Release();
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_MOVE:
    case WM_SIZE:
        PlaceVideo();
        break;
    case WM_GETMINMAXINFO:
        // The window cannot be dragged smaller than 200 by 120.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {200, 120};
        break;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        break;
    case WM_COMMAND:
        OnCommand(wParam);
        break;
    case WM_PLAYER_GRAPH_EVENT:
        OnGraphEvent();
        break;
    default:
        break;
    }
    // Every message, handled here or not, is also passed to the video window and then to the base
    // procedure.
    m_graph.NotifyOwnerMessage(*this, message, wParam, lParam);
    const LRESULT result = CTopLevelWnd::WindowProc(message, wParam, lParam);
    // Moved to the rectangle Windows suggests for the new scale, which scaled the video
    // area too: the video keeps its size, the frame is made for the new DPI.
    if (message == WM_DPICHANGED)
        SizeWithinWorkArea();
    return result;
}
