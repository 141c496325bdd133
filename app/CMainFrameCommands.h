#pragma once
// CMainFrameCommands: the main window's menu, toolbar and hot-key commands and their
// enabling: configuration files, printing the output window, editing in the focused edit
// control, showing the bars and the window, the capture actions, the tool dialogs, the
// tasks manager, help and the splitter's panes. The frame routes every command here after
// its active view, and before its own table.
#include "app/CMainFrameSearchHost.h"
#include "app/IMainDialogs.h"
#include "framework/CCmdTarget.h"
#include "framework/CString.h"

#include <memory>

class CLocalController;
class CMainFrame;
class CMainFrameBars;
class CMainFrameCaptureOwner;
class CSplitterWnd;
class CWnd;

class CMainFrameCommands : public CCmdTarget
{
public:
    CMainFrameCommands(CMainFrame& frame, CLocalController& controller, CMainFrameBars& bars,
                       CMainFrameCaptureOwner& captures, CSplitterWnd& splitter);
    ~CMainFrameCommands() override;

    // Loads every settings record from the file and refreshes the tree; false (the
    // failure shown) when it could not be loaded.
    bool LoadConfiguration(const CString& path);
    void ShowHelp();
    // Closes the tool dialogs, before the window they belong to goes.
    void CloseDialogs();

protected:
    const CCommandMap* GetCommandMap() const override;

private:
    void OnOpenConfiguration();
    void OnSaveConfiguration();
    void OnExit();
    void OnPrint();
    void OnUpdatePrint(CCmdUI* item);
    void OnEditCommand(UINT id);
    void OnUpdateEditCommand(CCmdUI* item);
    void OnToggleBar(UINT id);
    void OnUpdateToggleBar(CCmdUI* item);
    void OnHide();
    void OnOpenWindow();
    void OnUpdateOpenWindow(CCmdUI* item);
    void OnRecord();
    void OnPlay();
    void OnPauseResume();
    void OnStop();
    void OnRepeatLast();
    void OnShowLast();
    void OnUpdateAction(CCmdUI* item);
    void OnCaptureForeground();
    void OnCaptureDesktop();
    void OnErrorsLog();
    void OnTasksManager();
    void OnFind();
    void OnNextPane();
    // The focused edit control (class "Edit"), or null.
    static HWND FocusedEdit();
    HWND Window() const;

    CWnd& m_window;
    CLocalController& m_controller;
    CMainFrameBars& m_bars;
    CMainFrameCaptureOwner& m_captures;
    CSplitterWnd& m_splitter;
    CMainFrameSearchHost m_searchHost;
    std::unique_ptr<IMainDialogs> m_dialogs;
};
