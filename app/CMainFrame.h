#pragma once
// CMainFrame: the main window of the program: menus, the control bars (CMainFrameBars), a
// splitter with the settings view above and the properties view below, and a tray icon
// (CMainFrameTrayIcon). It is the owner of screen and movie captures through
// CMainFrameCaptureOwner, hands its commands to CMainFrameCommands, hears the capture
// managers' messages for the controller, keeps its placement and its bars' places in the
// profile, and hosts the property pages of its views.
//
// Its sizes follow its DPI: the first frame is made large enough for both views to show
// what they hold (within the work area), the upper pane gets its view's height or its
// share, and when the DPI changes the bars, their fonts and pictures and the panes follow.
//
// One instance runs per session: a second start finds this window by the single-instance
// message, brings it forward and ends (the application object runs the guard first). When
// the session ends, Windows ends the process soon after the frame's answer: the frame first
// stops every recording, so that its files are complete (while one runs, the query names it
// as the reason Windows shows), then saves what its close would: the recent list, its
// placement and its bars' places. When the taskbar comes back (Explorer restarted), so does
// its icon.
#include "app/CFormVwProperties.h"
#include "app/CFormVwSettings.h"
#include "app/CMainFrameBars.h"
#include "app/CMainFrameCaptureOwner.h"
#include "app/CMainFrameCommands.h"
#include "app/CMainFrameTrayIcon.h"
#include "capture/controller/IControllerHost.h"
#include "pages/ICapturePageHost.h"
#include "common/CSessionEndGuard.h"
#include "framework/BitmapMenu.h"
#include "framework/CFrameWnd.h"
#include "framework/CSplitterWnd.h"
#include "framework/Handles.h"

#include <memory>

class CLocalController;
class CPersistWindowPlacement;
class CScreenCaptureManagerBase;

// The messages the capture managers send.
const UINT WM_CLOSE_VIDEO_RECORDER = WM_USER + 133;
const UINT WM_CLOSE_VIDEO_PLAYER = WM_USER + 134;

class CMainFrame : public BitmapMenu<CFrameWnd>,
                   public IControllerHost,
                   public ICapturePageHost
{
public:
    explicit CMainFrame(std::unique_ptr<CLocalController> controller);
    ~CMainFrame() override;

    // Creates the window from resource 128 with the placement kept in the profile.
    bool LoadFrame();

    CFormVwSettings* GetSettingsView() { return m_settingsView.get(); }
    CFormVwProperties* GetPropertiesView() { return m_propertiesView.get(); }
    CCtrlBarOutput& GetOutputBar() { return m_bars.GetOutputBar(); }
    CCtrlBarCaptureTypes& GetCaptureTypesBar() { return m_bars.GetCaptureTypesBar(); }

    // Loads every settings record from the file and refreshes the tree; false (the
    // failure shown) when it could not be loaded.
    bool LoadConfiguration(const CString& path) { return m_commands.LoadConfiguration(path); }
    // The output window's lines at most the options' maximum.
    void TrimOutput() { m_bars.TrimOutput(); }

    // The active view takes a command first, then the frame's commands, then the frame.
    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* item) override;

    // IControllerHost.
    void UpdateTimePage(int captureType, bool running) override;
    void ResetTimePage(int captureType) override;
    void SwitchCaptureHooks() override { m_captures.SwitchHooks(); }
    void SetWatchSettings(EnumRepeatLastCapture repeatKey, EnumScreenCaptureType selectionType) override;
    bool ShowRecordType(EnumSendParam recordType, int page) override;

    // ICapturePageHost.
    CScreenCaptureManagerBase* GetScreenCaptureManager() override;
    void ShowActionMenu() override;
    bool SelectRecordType(EnumSendParam type) override;
    CLocalController* GetLocalController() override;

protected:
    void PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(CREATESTRUCTW& cs) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDpiChanged(UINT oldDpi, UINT newDpi) override;

private:
    void CreateSplitter();
    bool HasViews() const;
    void FitFirstFrame();
    void SizePanes();
    void OnEndSession();

    // The managers' notifications for the controller; true when the message was one.
    bool OnEngineMessage(UINT message, WPARAM wParam, LPARAM lParam);

    bool IsDisplayFlagOn(EnumSendParam type) const;

    const std::unique_ptr<CLocalController> m_controllerOwner; // before every member that uses it
    CLocalController& m_controller;
    CMainFrameBars m_bars;
    CMainFrameCaptureOwner m_captures;
    CSplitterWnd m_splitter;
    CMainFrameCommands m_commands;
    CMainFrameTrayIcon m_tray;
    std::unique_ptr<CFormVwSettings> m_settingsView;
    std::unique_ptr<CFormVwProperties> m_propertiesView;
    CIconHandle m_icon;
    std::unique_ptr<CPersistWindowPlacement> m_placement;
    HACCEL m_accelerators = nullptr;
    UINT m_idleHandler = 0;
    CSessionEndGuard m_sessionEnd;
};
