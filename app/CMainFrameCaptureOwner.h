#pragma once
// CMainFrameCaptureOwner: the owner of the main window's screen and movie captures. While
// the screen, or a movie in record mode, is the capture type, it runs the mouse and
// keyboard watch and polls the right button: a hold as long as the screen settings say
// begins a selection. While training is the capture type, it arms the training hot keys
// instead. It shows each capture's outcome in a tip, writes a failed capture to the event
// log and the output window, and keeps the settings of the last screen capture that
// succeeded, with which its image is made again.
#include "app/CRightButtonHold.h"
#include "Info/InfoScSettings.h"
#include "capture/selection/CHkVellLibrary.h"
#include "capture/selection/ICaptureOwner.h"

#include <memory>

class CLocalController;
class CMainFrameBars;
class CScTitleTip;
class CScreenCaptureManagerBase;
class CWnd;

class CMainFrameCaptureOwner : public ICaptureOwner
{
public:
    CMainFrameCaptureOwner(CWnd& window, CLocalController& controller, CMainFrameBars& bars);
    ~CMainFrameCaptureOwner() override;

    // Loads the watch and tells it the screen settings and the training choice, then arms
    // what the capture type needs.
    void Start();
    // Disarms the poll, the watch and the training hot keys, and removes the tip.
    void Stop();
    // The capture type changed: the poll, the watch and the hot keys follow it.
    void SwitchHooks();
    // The watch learns the repeat-last-capture key and the selection type.
    void SetWatchSettings(EnumRepeatLastCapture repeatKey, EnumScreenCaptureType selectionType);

    // The window's timer: the right-button poll's tick when the timer is the poll's.
    void OnTimer(UINT_PTR timerId);
    // A manager's capture ended without a destination's result.
    void OnCaptureEnded(bool repeat);
    // A mouse message of the watch, for the current manager's selection.
    void OnHookMouse(UINT message, const MSLLHOOKSTRUCT* data);

    // The screen manager when the screen is the capture type, else the movie manager; null
    // when missing.
    CScreenCaptureManagerBase* CurrentManager() const;
    // The image of the current type's last capture; null when there is none.
    HBITMAP LastImage();
    // Writes a failure to the event log: the time, "Vellumor", the kind ("Screen") and the
    // text. False with the log's own text in logError when the log refused it.
    static bool ReportFailure(const wchar_t* kind, const CString& errorText, CString& logError);

    // ICaptureOwner.
    void BeginCapture() override;
    void OnCaptureFinished(DestinationResult result, bool repeat, bool endSelection, bool showTip,
                           bool logFailure) override;
    void SetRightButtonPoll(bool on) override;
    CHkVellLibrary* GetHookLibrary() override { return &m_hooks; }
    HWND GetOwnerWindow() override;

private:
    void OnHoldTimer();
    bool IsPollingType() const;
    bool IsAnyCaptureInProgress() const;
    void ShowResultTip(DestinationResult result);
    void LogCaptureFailure();

    CWnd& m_window;
    CLocalController& m_controller;
    CMainFrameBars& m_bars;
    CHkVellLibrary m_hooks;
    CRightButtonHold m_hold;
    bool m_capturing = false;
    std::unique_ptr<CScTitleTip> m_tip;
    InfoScSettings m_lastSettings;
};
