#include "app/CMainFrameCommands.h"

#include "app/AppIds.h"
#include "app/AppSeams.h"
#include "app/CMainFrame.h"
#include "app/CMainFrameBars.h"
#include "app/CMainFrameCaptureOwner.h"
#include "app/CVellumorApp.h"
#include "capture/controller/CLocalController.h"
#include "Info/CaptureKindTable.h"
#include "capture/controller/CMenuActions.h"
#include "common/AppHelp.h"
#include "common/CPerUserSetting.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "config/ConfigStrings.h"
#include "framework/AppFileDialog.h"
#include "framework/AppMessageBox.h"
#include "framework/CCmdUI.h"
#include "framework/CSplitterWnd.h"
#include "framework/CWaitCursor.h"

namespace
{
const wchar_t kConfigFilter[] = L"Vellumor Configuration Files (*.xml)|*.xml||";
const wchar_t kConfigExtension[] = L".xml";
const wchar_t kWizardKey[] = L"Software\\Talvono Software\\Talvono Vellumor\\WizSa";
const wchar_t kTasksManager[] = L"VellTaskMngr.exe";
// EM_GETLINE's buffer as Select All probes line 0 with it: nine characters announced.
const WORD kProbeLength = 9;
const wchar_t kHelpFile[] = L"Vellumor.chm";

// Loading or saving failed: the reason when there is one, else the parse failure.
void ShowConfigurationFailure(const CString& error, HWND owner)
{
    if (error.IsEmpty())
        AppMessageBox(IDS_CONFIG_FILE_ERROR, MB_OK, owner);
    else
        AppMessageBox(error, MB_OK, owner);
}

bool HasSelection(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start < end;
}

bool FirstLineHoldsText(HWND edit)
{
    wchar_t buffer[kProbeLength + 1] = {};
    *reinterpret_cast<WORD*>(buffer) = kProbeLength;
    return SendMessageW(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)) > 0;
}

void SelectAll(HWND edit)
{
    SendMessageW(edit, EM_SETSEL, 0, SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
}
} // namespace

CMainFrameCommands::CMainFrameCommands(CMainFrame& frame, CLocalController& controller, CMainFrameBars& bars,
                                       CMainFrameCaptureOwner& captures, CSplitterWnd& splitter)
    : m_window(frame), m_controller(controller), m_bars(bars), m_captures(captures), m_splitter(splitter),
      m_searchHost(frame, controller), m_dialogs(AppCreateMainDialogs())
{
}

CMainFrameCommands::~CMainFrameCommands() = default;

void CMainFrameCommands::CloseDialogs()
{
    m_dialogs.reset();
}

HWND CMainFrameCommands::Window() const
{
    return m_window.GetSafeHwnd();
}

const CCommandMap* CMainFrameCommands::GetCommandMap() const
{
    static const CCommandMap map =
        CCommandMapOf<CMainFrameCommands>(nullptr)
            .On(ID_FILE_OPEN_CONFIG, &CMainFrameCommands::OnOpenConfiguration)
            .On(ID_FILE_SAVE_CONFIG, &CMainFrameCommands::OnSaveConfiguration)
            .On(ID_APP_EXIT, &CMainFrameCommands::OnExit)
            .On(ID_FILE_PRINT, &CMainFrameCommands::OnPrint)
            .OnUpdate(ID_FILE_PRINT, &CMainFrameCommands::OnUpdatePrint)
            .OnRange(ID_EDIT_CLEAR_ALL, ID_EDIT_UNDO, &CMainFrameCommands::OnEditCommand)
            .OnUpdateRange(ID_EDIT_CLEAR_ALL, ID_EDIT_UNDO, &CMainFrameCommands::OnUpdateEditCommand)
            .OnRange(ID_VIEW_TOOLBAR_MISC, ID_VIEW_TOOLBAR_MISC, &CMainFrameCommands::OnToggleBar)
            .OnRange(ID_VIEW_CAPTURE_TYPES, ID_VIEW_CAPTURE_TYPES, &CMainFrameCommands::OnToggleBar)
            .OnRange(ID_VIEW_OUTPUT, ID_VIEW_OUTPUT, &CMainFrameCommands::OnToggleBar)
            .OnUpdate(ID_VIEW_TOOLBAR_MISC, &CMainFrameCommands::OnUpdateToggleBar)
            .OnUpdate(ID_VIEW_CAPTURE_TYPES, &CMainFrameCommands::OnUpdateToggleBar)
            .OnUpdate(ID_VIEW_OUTPUT, &CMainFrameCommands::OnUpdateToggleBar)
            .On(ID_VIEW_HIDE, &CMainFrameCommands::OnHide)
            .On(ID_APP_OPEN, &CMainFrameCommands::OnOpenWindow)
            .OnUpdate(ID_APP_OPEN, &CMainFrameCommands::OnUpdateOpenWindow)
            .On(ID_CAPTURE_RECORD, &CMainFrameCommands::OnRecord)
            .On(ID_HOTKEY_RECORD, &CMainFrameCommands::OnRecord)
            .On(ID_CAPTURE_PLAY, &CMainFrameCommands::OnPlay)
            .On(ID_HOTKEY_PLAY, &CMainFrameCommands::OnPlay)
            .On(ID_CAPTURE_PAUSE, &CMainFrameCommands::OnPauseResume)
            .On(ID_CAPTURE_RESUME, &CMainFrameCommands::OnPauseResume)
            .On(ID_HOTKEY_PAUSE, &CMainFrameCommands::OnPauseResume)
            .On(ID_HOTKEY_PAUSE2, &CMainFrameCommands::OnPauseResume)
            .On(ID_HOTKEY_RESUME, &CMainFrameCommands::OnPauseResume)
            .On(ID_HOTKEY_RESUME2, &CMainFrameCommands::OnPauseResume)
            .On(ID_CAPTURE_STOP, &CMainFrameCommands::OnStop)
            .On(ID_HOTKEY_STOP, &CMainFrameCommands::OnStop)
            .On(ID_HOTKEY_STOP2, &CMainFrameCommands::OnStop)
            .On(ID_CAPTURE_REPEAT_LAST, &CMainFrameCommands::OnRepeatLast)
            .On(ID_HOTKEY_REPEAT_LAST, &CMainFrameCommands::OnRepeatLast)
            .On(ID_CAPTURE_SHOW_LAST, &CMainFrameCommands::OnShowLast)
            .OnUpdate(ID_CAPTURE_RECORD, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_PLAY, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_PAUSE, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_RESUME, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_STOP, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_REPEAT_LAST, &CMainFrameCommands::OnUpdateAction)
            .OnUpdate(ID_CAPTURE_SHOW_LAST, &CMainFrameCommands::OnUpdateAction)
            .On(ID_HOTKEY_CAPTURE_FOREGROUND, &CMainFrameCommands::OnCaptureForeground)
            .On(ID_HOTKEY_CAPTURE_DESKTOP, &CMainFrameCommands::OnCaptureDesktop)
            .On(ID_TOOLS_ERRORS_LOG, &CMainFrameCommands::OnErrorsLog)
            .On(ID_TOOLS_TASKS_MANAGER, &CMainFrameCommands::OnTasksManager)
            .On(ID_TOOLS_FIND, &CMainFrameCommands::OnFind)
            .On(ID_HELP_CONTENTS, &CMainFrameCommands::ShowHelp)
            .On(ID_HELP, &CMainFrameCommands::ShowHelp)
            .On(ID_NEXT_PANE, &CMainFrameCommands::OnNextPane)
            .On(ID_PREV_PANE, &CMainFrameCommands::OnNextPane);
    return &map;
}

void CMainFrameCommands::OnOpenConfiguration()
{
    FileDialogRequest request;
    request.filter = kConfigFilter;
    request.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    request.owner = Window();
    FileDialogResult chosen = AppFileDialog(request);
    if (!chosen.chosen || chosen.paths.empty())
        return;
    m_bars.GetCaptureTypesBar().SelectRecordType(SP_SCREEN_CAPTURE, 0, true, false);
    CWaitCursor wait;
    LoadConfiguration(chosen.paths.front());
}

bool CMainFrameCommands::LoadConfiguration(const CString& path)
{
    std::unique_ptr<IConfigurationStore> store = AppCreateConfigurationStore();
    CString error;
    if (!m_controller.ReplaceSettings([&] { return store->Load(path, error); }))
    {
        ShowConfigurationFailure(error, Window());
        return false;
    }
    m_bars.GetCaptureTypesBar().Refresh();
    if (CVellumorApp* app = AppGetVellumorApp())
        app->AddToRecentFileList(path);
    return true;
}

// Only a saved file joins the recent list.
void CMainFrameCommands::OnSaveConfiguration()
{
    std::unique_ptr<IConfigurationStore> store = AppCreateConfigurationStore();
    FileDialogRequest request;
    request.save = true;
    request.filter = kConfigFilter;
    request.flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    request.owner = Window();
    FileDialogResult chosen = AppFileDialog(request);
    if (!chosen.chosen || chosen.paths.empty())
        return;
    CString path = chosen.paths.front();
    CString name;
    CString extension;
    CString folder;
    SplitPath(path, name, extension, folder);
    if (!extension.IsEmpty() && extension.CompareNoCase(kConfigExtension) != 0)
    {
        CString format;
        format.LoadString(IDS_INVALID_EXTENSION);
        CString text;
        text.Format(format, kConfigExtension);
        AppMessageBox(text, MB_OK, Window());
        return;
    }
    if (extension.IsEmpty())
        path += kConfigExtension;
    CWaitCursor wait;
    CString error;
    if (!store->Save(path, error))
    {
        ShowConfigurationFailure(error, Window());
        return;
    }
    if (CVellumorApp* app = AppGetVellumorApp())
        app->AddToRecentFileList(path);
}

// Closes as the window's close button does, so the bars' places are saved on the way.
void CMainFrameCommands::OnExit()
{
    SendMessageW(Window(), WM_CLOSE, 0, 0);
}

void CMainFrameCommands::OnPrint()
{
    if (!m_bars.GetOutputBar().IsOutputWindow(GetFocus()))
        return;
    CEditViewOutput& view = m_bars.GetOutputBar().GetView();
    if (!view.Print(L"Vellumor Output") && !view.GetPrintFailure().IsEmpty())
        AppMessageBox(view.GetPrintFailure(), MB_OK | MB_ICONEXCLAMATION, Window());
}

void CMainFrameCommands::OnUpdatePrint(CCmdUI* item)
{
    item->Enable(m_bars.GetOutputBar().IsOutputWindow(GetFocus()));
}

HWND CMainFrameCommands::FocusedEdit()
{
    HWND focus = GetFocus();
    wchar_t className[257] = {};
    if (!focus || !GetClassNameW(focus, className, 257))
        return nullptr;
    return CString(className).CompareNoCase(L"Edit") == 0 ? focus : nullptr;
}

void CMainFrameCommands::OnEditCommand(UINT id)
{
    HWND edit = FocusedEdit();
    if (!edit)
        return;
    switch (id)
    {
    case ID_EDIT_UNDO: SendMessageW(edit, EM_UNDO, 0, 0); break;
    case ID_EDIT_CUT: SendMessageW(edit, WM_CUT, 0, 0); break;
    case ID_EDIT_COPY: SendMessageW(edit, WM_COPY, 0, 0); break;
    case ID_EDIT_PASTE: SendMessageW(edit, WM_PASTE, 0, 0); break;
    case ID_EDIT_SELECT_ALL: SelectAll(edit); break;
    case ID_EDIT_CLEAR_ALL:
        SelectAll(edit);
        SendMessageW(edit, WM_CLEAR, 0, 0);
        break;
    default: break;
    }
}

void CMainFrameCommands::OnUpdateEditCommand(CCmdUI* item)
{
    HWND edit = FocusedEdit();
    bool output = m_bars.GetOutputBar().IsOutputWindow(edit);
    bool enable = false;
    if (edit)
    {
        switch (item->GetID())
        {
        case ID_EDIT_UNDO: enable = !output && SendMessageW(edit, EM_CANUNDO, 0, 0); break;
        case ID_EDIT_CUT: enable = !output && HasSelection(edit); break;
        case ID_EDIT_COPY: enable = HasSelection(edit); break;
        case ID_EDIT_PASTE: enable = !output; break;
        case ID_EDIT_SELECT_ALL:
        case ID_EDIT_CLEAR_ALL: enable = FirstLineHoldsText(edit); break;
        default: break;
        }
    }
    item->Enable(enable);
}

void CMainFrameCommands::OnToggleBar(UINT id)
{
    m_bars.ToggleBar(id);
}

void CMainFrameCommands::OnUpdateToggleBar(CCmdUI* item)
{
    item->SetCheck(m_bars.IsBarShown(item->GetID()) ? 1 : 0);
}

void CMainFrameCommands::OnHide()
{
    ShowWindow(Window(), SW_HIDE);
}

void CMainFrameCommands::OnOpenWindow()
{
    ShowWindow(Window(), SW_SHOWNORMAL);
}

void CMainFrameCommands::OnUpdateOpenWindow(CCmdUI* item)
{
    item->Enable(!IsWindowVisible(Window()) || IsIconic(Window()));
}

// A screen capture without a destination is told as a hold of the right button tells it.
void CMainFrameCommands::OnRecord()
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    if (m_controller.GetCaptureType() == CT_SCREEN && screen && !screen->IsCapturing() &&
        !screen->IsCapturePaused() && !screen->IsSelectionDone())
    {
        m_captures.BeginCapture();
        return;
    }
    m_controller.Record();
}

void CMainFrameCommands::OnPlay()
{
    m_controller.Play();
}

void CMainFrameCommands::OnPauseResume()
{
    m_controller.PauseResume();
}

void CMainFrameCommands::OnStop()
{
    m_controller.Stop();
}

void CMainFrameCommands::OnRepeatLast()
{
    if (CScreenCaptureManagerBase* manager = m_captures.CurrentManager())
        manager->RepeatLastCapture();
}

void CMainFrameCommands::OnShowLast()
{
    if (HBITMAP image = m_captures.LastImage())
        m_dialogs->ShowLastCapture(image, Window());
}

void CMainFrameCommands::OnUpdateAction(CCmdUI* item)
{
    CMenuActions(CMenuActions::kView, m_controller).UpdateCommand(item);
}

void CMainFrameCommands::OnCaptureForeground()
{
    if (CScreenCaptureManagerBase* manager = m_captures.CurrentManager())
        manager->CaptureForegroundWindow();
}

void CMainFrameCommands::OnCaptureDesktop()
{
    if (CScreenCaptureManagerBase* manager = m_captures.CurrentManager())
        manager->CaptureDesktopWindow();
}

void CMainFrameCommands::OnErrorsLog()
{
    m_dialogs->ShowErrorsLog(Window());
}

// The tasks manager clears the wizard flag when it ends. A start that fails is told.
void CMainFrameCommands::OnTasksManager()
{
    CString error;
    CPerUserSetting(kWizardKey, L"VellWizSa").SetDWORD(0, error);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    const CString commandLine = L"\"" + GetModuleDirectory() + L"\\" + kTasksManager + L"\"";
    if (!LaunchApplication(&startup, commandLine, error))
        AppMessageBox(error, MB_OK | MB_ICONEXCLAMATION, Window());
}

void CMainFrameCommands::OnFind()
{
    m_dialogs->ShowFind(m_searchHost, Window());
}

void CMainFrameCommands::ShowHelp()
{
    ShowHtmlHelp(0, 0, kHelpFile);
}

void CMainFrameCommands::OnNextPane()
{
    if (m_splitter.GetSafeHwnd())
        m_splitter.ActivateNext();
}
