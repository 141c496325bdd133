#include "app/CMainFrameCaptureOwner.h"

#include "app/AppIds.h"
#include "app/CMainFrameBars.h"
#include "capture/controller/CLocalController.h"
#include "Info/CaptureKindTable.h"
#include "capture/movie/CPresentationManager.h"
#include "capture/selection/CScTitleTip.h"
#include "framework/AppDpi.h"
#include "common/CEventLog.h"
#include "common/PathHelpers.h"
#include "cuehook/CuehookApi.h"
#include "framework/AppMessageBox.h"
#include "framework/CWaitCursor.h"
#include "hkvell/HkVellApi.h"

namespace
{
const UINT_PTR kHoldTimerId = 5903;
const UINT kPollPeriodMs = CRightButtonHold::kTickMs;

// The tip of a capture's result: where it shows, and its texts and colours.
const int kTipWidth = 150;
const COLORREF kSucceededColour = RGB(10, 154, 100);
const COLORREF kFailedColour = RGB(255, 0, 0);

const wchar_t kEventSource[] = L"Vellumor";
const DWORD kFailureEventId = 1;
} // namespace

CMainFrameCaptureOwner::CMainFrameCaptureOwner(CWnd& window, CLocalController& controller, CMainFrameBars& bars)
    : m_window(window), m_controller(controller), m_bars(bars)
{
    m_lastSettings.LoadFromRegistry();
}

CMainFrameCaptureOwner::~CMainFrameCaptureOwner() = default;

HWND CMainFrameCaptureOwner::GetOwnerWindow()
{
    return m_window.GetSafeHwnd();
}

void CMainFrameCaptureOwner::Start()
{
    if (!m_hooks.IsLoaded())
        m_hooks.Load();
    m_controller.OnScreenSettingsChanged();
    HkSetRecordFlag(m_controller.IsRecActive(CT_TRAINING) ? 1 : 0);
    // The hooks are armed before the window shows: a hot key pressed as soon as the user
    // sees the window is heard.
    SwitchHooks();
}

void CMainFrameCaptureOwner::Stop()
{
    KillTimer(m_window.GetSafeHwnd(), kHoldTimerId);
    m_hooks.HkVellStopWatch();
    m_hooks.HkVellStopNotify();
    HookCBTKeyboard::UnInstallKeyboardProc();
    m_tip.reset();
}

void CMainFrameCaptureOwner::SwitchHooks()
{
    KillTimer(m_window.GetSafeHwnd(), kHoldTimerId);
    m_hooks.HkVellStopWatch();
    m_hooks.HkVellStopNotify();
    m_controller.StopAll();
    HookCBTKeyboard::UnInstallKeyboardProc();
    if (IsPollingType())
    {
        SetTimer(m_window.GetSafeHwnd(), kHoldTimerId, kPollPeriodMs, nullptr);
        m_hooks.HkVellStartWatch(&m_window);
        m_hooks.HkVellStartNotify(&m_window);
    }
    else if (m_controller.GetCaptureType() == CT_TRAINING)
    {
        CString error;
        if (FAILED(HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetSafeHwnd(), &error)))
            AppMessageBox(error, MB_OK | MB_ICONEXCLAMATION, m_window.GetSafeHwnd());
    }
}

void CMainFrameCaptureOwner::SetWatchSettings(EnumRepeatLastCapture repeatKey, EnumScreenCaptureType selectionType)
{
    m_hooks.HkVellSetRepeatHotKey(repeatKey);
    m_hooks.HkVellSetSelectionType(selectionType);
}

void CMainFrameCaptureOwner::OnTimer(UINT_PTR timerId)
{
    if (timerId == kHoldTimerId)
        OnHoldTimer();
}

// The hold time is always the screen settings' one, also for a movie.
void CMainFrameCaptureOwner::OnHoldTimer()
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    if (!screen)
        return;
    bool busy = m_capturing || IsAnyCaptureInProgress();
    bool held = !busy && m_hooks.HkVellIsRightButtonHeld();
    if (m_hold.Tick(held, busy, screen->GetHoldTime()))
        BeginCapture();
}

void CMainFrameCaptureOwner::OnCaptureEnded(bool repeat)
{
    if (!IsAnyCaptureInProgress())
        OnCaptureFinished(DR_NOTHING_DONE, repeat, true, true, false);
}

void CMainFrameCaptureOwner::OnHookMouse(UINT message, const MSLLHOOKSTRUCT* data)
{
    if (CScreenCaptureManagerBase* manager = CurrentManager())
        manager->OnHookMouseMessage(message, data);
}

CScreenCaptureManagerBase* CMainFrameCaptureOwner::CurrentManager() const
{
    if (m_controller.GetCaptureType() == CT_SCREEN)
        return m_controller.GetScreenManager();
    return dynamic_cast<CScreenCaptureManagerBase*>(m_controller.GetMovieManager());
}

HBITMAP CMainFrameCaptureOwner::LastImage()
{
    if (m_controller.GetCaptureType() == CT_SCREEN)
    {
        CScreenCaptureManager* screen = m_controller.GetScreenManager();
        return screen ? screen->GetLastImage(m_lastSettings) : nullptr;
    }
    auto* movie = dynamic_cast<CPresentationManager*>(m_controller.GetMovieManager());
    return movie ? movie->GetLastImage() : nullptr;
}

bool CMainFrameCaptureOwner::IsPollingType() const
{
    int type = m_controller.GetCaptureType();
    return type == CT_SCREEN || (type == CT_MOVIE && m_controller.IsRecActive(CT_MOVIE));
}

bool CMainFrameCaptureOwner::IsAnyCaptureInProgress() const
{
    CScreenCaptureManagerBase* screen = m_controller.GetScreenManager();
    auto* movie = dynamic_cast<CScreenCaptureManagerBase*>(m_controller.GetMovieManager());
    return (screen && screen->IsCaptureInProgress()) || (movie && movie->IsCaptureInProgress());
}

void CMainFrameCaptureOwner::SetRightButtonPoll(bool on)
{
    if (on && IsPollingType())
        SetTimer(m_window.GetSafeHwnd(), kHoldTimerId, kPollPeriodMs, nullptr);
    else
        KillTimer(m_window.GetSafeHwnd(), kHoldTimerId);
}

void CMainFrameCaptureOwner::BeginCapture()
{
    CScreenCaptureManagerBase* manager = CurrentManager();
    m_hold.Reset();
    if (manager && manager->IsSelectionDone())
    {
        m_capturing = true;
        m_hooks.HkVellSetCapturing(true);
        manager->BeginSelection();
        SetRightButtonPoll(false);
        return;
    }
    SetRightButtonPoll(false);
    AppMessageBox(IDS_NO_SELECTION, MB_OK | MB_ICONINFORMATION, m_window.GetSafeHwnd());
    SetRightButtonPoll(true);
}

void CMainFrameCaptureOwner::OnCaptureFinished(DestinationResult result, bool repeat, bool endSelection,
                                               bool showTip, bool logFailure)
{
    CScreenCaptureManagerBase* manager = CurrentManager();
    if (endSelection)
    {
        if (manager)
            manager->EndSelection(repeat);
        m_hooks.HkVellSetCapturing(false);
        m_hooks.HkVellSetSelecting(false);
        m_capturing = false;
        m_hold.Reset();
        SetRightButtonPoll(true);
    }
    if (showTip)
        ShowResultTip(result);
    if (result == DR_DONE && m_controller.GetCaptureType() == CT_SCREEN && m_controller.GetScreenManager())
        m_lastSettings = *m_controller.GetScreenManager()->GetSettings();
    if (result == DR_FAILED && logFailure)
        LogCaptureFailure();
}

void CMainFrameCaptureOwner::ShowResultTip(DestinationResult result)
{
    m_tip.reset(new CScTitleTip);
    if (!m_tip->Create(&m_window))
        return;
    const RECT corner = AppDpiScale(*m_tip, RECT{kTipWidth + 3, 3, 3, 25}); // from the screen's top right
    const int right = GetSystemMetrics(SM_CXSCREEN);
    const RECT place = {right - corner.left, corner.top, right - corner.right, corner.bottom};
    m_tip->SetTextColour(result == DR_DONE ? kSucceededColour : kFailedColour);
    m_tip->Show(place, result == DR_DONE           ? L"Screen capture succeeded"
                       : result == DR_NOTHING_DONE ? L"  Screen capture cancelled"
                                                   : L"Screen capture failed");
}

void CMainFrameCaptureOwner::LogCaptureFailure()
{
    CWaitCursor wait;
    CString errorText;
    if (CScreenCaptureManagerBase* manager = CurrentManager())
        manager->GetErrorText(errorText);
    CString logError;
    const CaptureType kind = m_controller.GetCaptureType() == CT_SCREEN ? CT_SCREEN : CT_MOVIE;
    if (!ReportFailure(CaptureKindOf(kind).word, errorText, logError))
        AppMessageBox(logError, MB_OK | MB_ICONINFORMATION, m_window.GetSafeHwnd());
    m_bars.AppendOutputLine(errorText);
}

bool CMainFrameCaptureOwner::ReportFailure(const wchar_t* kind, const CString& errorText, CString& logError)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    CString text;
    text.Format(L"%02u/%02u/%04u %02u:%02u:%02u  Vellumor  %s  %s", now.wMonth, now.wDay, now.wYear, now.wHour,
                now.wMinute, now.wSecond, kind, errorText.GetString());
    CEventLog log;
    if (log.Report(kEventSource, GetModulePath(), EVENTLOG_ERROR_TYPE, kFailureEventId, text))
        return true;
    logError = log.GetErrorText();
    return false;
}
