#include "app/CMainFrame.h"

#include "app/AppIds.h"
#include "app/AppSeams.h"
#include "app/CVellumorApp.h"
#include "app/FrameLayout.h"
#include "framework/AppMonitors.h"
#include "capture/CaptureMessages.h"
#include "capture/controller/CLocalController.h"
#include "capture/controller/CMenuActions.h"
#include "training/CCBTManager.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "common/CInstanceCop.h"
#include "common/CPersistWindowPlacement.h"
#include "framework/AppDpi.h"
#include "framework/AppMainWnd.h"
#include "framework/AppMessageLoop.h"
#include "framework/AppModule.h"

#include <algorithm>

namespace
{
// In 96-DPI pixels, as a placement saved without its DPI.
const wchar_t kDefaultPlacement[] = L"0,1,-1,-1,-1,-1,22,29,798,673";
const int kSettingsPaneHeight = 134;
const int kPropertiesPaneHeight = 400;
} // namespace

CLocalController* CMainFrame::GetLocalController()
{
    return ::GetLocalController();
}

CMainFrame::CMainFrame(std::unique_ptr<CLocalController> controller)
    : m_controllerOwner(std::move(controller)), m_controller(*m_controllerOwner), m_bars(*this, m_controller, this),
      m_captures(*this, m_controller, m_bars), m_commands(*this, m_controller, m_bars, m_captures, m_splitter),
      m_tray(m_controller),
      m_sessionEnd([this] { return m_controller.RecordingKind(); }, [this](CSessionEndGuard::Cause) { OnEndSession(); })
{
    m_icon.Reset(static_cast<HICON>(
        LoadImageW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDI_VELLUMOR), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
}

CMainFrame::~CMainFrame()
{
    if (GetSafeHwnd())
        ::DestroyWindow(GetSafeHwnd());
}

bool CMainFrame::LoadFrame()
{
    CString title;
    title.LoadString(IDS_APP_TITLE);
    RECT rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    if (!Create(title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, nullptr, IDR_MAINFRAME))
        return false;
    m_accelerators = LoadAcceleratorsW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    AppSetAccelerators(GetSafeHwnd(), m_accelerators);
    return true;
}

void CMainFrame::PreCreateWindow(CREATESTRUCTW& cs)
{
    BitmapMenu<CFrameWnd>::PreCreateWindow(cs);
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    static const CString windowClass = AppRegisterWndClass(0, nullptr, nullptr, nullptr);
    cs.lpszClass = windowClass;
}

int CMainFrame::OnCreate(CREATESTRUCTW& cs)
{
    if (BitmapMenu<CFrameWnd>::OnCreate(cs) == -1)
        return -1;
    AppSetMainWnd(GetSafeHwnd());
    SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon.Get()));
    SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon.Get()));
    m_tray.Add(GetSafeHwnd(), m_icon);
    if (!m_bars.CreateToolAndStatusBars())
        return -1;
    CreateSplitter();
    // The frame takes its size before the docking bars take their places: a row of bars
    // saved in a larger frame would not fit the default one and break in two.
    m_placement.reset(new CPersistWindowPlacement(GetSafeHwnd()));
    m_placement->RestoreSize(kDefaultPlacement);
    m_bars.CreateDockingBars();
    m_controller.SetScreenManagerOwner(&m_captures);
    m_controller.SetPresentationManagerOwner(&m_captures);
    m_controller.SetHost(this);
    if (auto* training = dynamic_cast<CCBTManager*>(m_controller.GetTrainingManager()))
        training->SetMainWindow(GetSafeHwnd());
    m_captures.Start();
    WINDOWPLACEMENT stored;
    const bool firstStart = !m_placement->Load(stored, nullptr);
    m_placement->Restore(SW_SHOWNORMAL, false, kDefaultPlacement);
    if (firstStart)
        FitFirstFrame();
    SizePanes();
    m_idleHandler = AppAddIdleHandler([this](LONG) {
        OnIdleUpdateCmdUI();
        return false;
    });
    return 0;
}

// A splitter that cannot be made leaves the frame without views; the frame goes on.
void CMainFrame::CreateSplitter()
{
    m_settingsView.reset(new CFormVwSettings(AppCreateSettingsSheet(*this)));
    m_propertiesView.reset(new CFormVwProperties(
        AppCreatePropertiesSheet(*this), [this](EnumSendParam type) { return IsDisplayFlagOn(type); }));
    RECT client = {};
    GetClientRect(GetSafeHwnd(), &client);
    if (!m_splitter.CreateStatic(GetSafeHwnd(), 2, 1, client, AFX_IDW_PANE_FIRST) ||
        !m_splitter.CreateView(0, 0, *m_settingsView, AppDpiScale(GetSafeHwnd(), kSettingsPaneHeight)) ||
        !m_splitter.CreateView(1, 0, *m_propertiesView, AppDpiScale(GetSafeHwnd(), kPropertiesPaneHeight)))
        return;
    m_settingsView->OnInitialUpdate();
    m_propertiesView->OnInitialUpdate();
}

bool CMainFrame::HasViews() const
{
    return m_splitter.GetSafeHwnd() && m_settingsView && m_settingsView->GetSafeHwnd() && m_propertiesView &&
           m_propertiesView->GetSafeHwnd();
}

// The frame grows where the views cannot show what they hold, as far as the work area of
// its monitor lets it.
void CMainFrame::FitFirstFrame()
{
    if (!HasViews())
        return;
    const SIZE upper = AppViewWholeSize(*m_settingsView), lower = AppViewWholeSize(*m_propertiesView);
    RECT panes = {}, frame = {};
    GetClientRect(m_splitter, &panes);
    GetWindowRect(GetSafeHwnd(), &frame);
    frame.right += std::max(0L, std::max(upper.cx, lower.cx) - panes.right);
    frame.bottom += std::max(0L, upper.cy + m_splitter.GetBarSize() + lower.cy - panes.bottom);
    const RECT fitted = AppFitRectToWorkArea(frame, AppNearestWorkArea(frame));
    SetWindowPos(GetSafeHwnd(), nullptr, fitted.left, fitted.top, fitted.right - fitted.left,
                 fitted.bottom - fitted.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The settings view gets what it holds when both views fit, else its share.
void CMainFrame::SizePanes()
{
    if (!HasViews())
        return;
    RECT panes = {};
    GetClientRect(m_splitter, &panes);
    m_splitter.SetFirstPaneSize(AppUpperPaneHeight(panes.bottom - m_splitter.GetBarSize(),
                                                   AppViewWholeSize(*m_settingsView).cy,
                                                   AppViewWholeSize(*m_propertiesView).cy));
}

void CMainFrame::OnDpiChanged(UINT oldDpi, UINT newDpi)
{
    BitmapMenu<CFrameWnd>::OnDpiChanged(oldDpi, newDpi);
    if (m_splitter.GetSafeHwnd())
        m_splitter.SetFirstPaneSize(AppScaleDpi(m_splitter.GetFirstPaneSize(), oldDpi, newDpi));
}

void CMainFrame::SetWatchSettings(EnumRepeatLastCapture repeatKey, EnumScreenCaptureType selectionType)
{
    m_captures.SetWatchSettings(repeatKey, selectionType);
}

// The process may end right after this answer, without WM_CLOSE or WM_DESTROY. Nobody could
// answer a box now: a recording whose stop failed is reported to the event log only.
void CMainFrame::OnEndSession()
{
    CString logError;
    for (const RecordingStopFailure& failure : m_controller.StopRecordings())
        CMainFrameCaptureOwner::ReportFailure(failure.kind, failure.error, logError);
    if (m_placement)
        m_placement->Save();
    m_bars.SaveState();
    if (CVellumorApp* app = AppGetVellumorApp())
        app->SaveRecentList();
}

void CMainFrame::OnDestroy()
{
    if (m_placement)
        m_placement->Save();
    m_tray.Remove();
    m_captures.Stop();
    m_controller.SetHost(nullptr);
    if (auto* training = dynamic_cast<CCBTManager*>(m_controller.GetTrainingManager()))
        training->SetMainWindow(nullptr);
    m_controller.SetScreenManagerOwner(nullptr);
    m_controller.SetPresentationManagerOwner(nullptr);
    AppRemoveIdleHandler(m_idleHandler);
    AppSetAccelerators(GetSafeHwnd(), nullptr);
    m_placement.reset();
    m_commands.CloseDialogs();
    m_icon.Reset();
    BitmapMenu<CFrameWnd>::OnDestroy();
    if (AppGetMainWnd() == GetSafeHwnd())
        AppSetMainWnd(nullptr);
    PostQuitMessage(0);
}

// The base class asks the view again when the commands do not take the command; a view
// that did not take it the first time does not take it then either.
bool CMainFrame::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* item)
{
    CWnd* view = GetActiveView();
    if (view && view->OnCmdMsg(id, request, item))
        return true;
    return m_commands.OnCmdMsg(id, request, item) || BitmapMenu<CFrameWnd>::OnCmdMsg(id, request, item);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CInstanceCop::GetQueryMessage() && message != 0)
        return message;
    if (m_tray.OnMessage(message, lParam))
        return 0;
    switch (message)
    {
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
    {
        LRESULT result = 0;
        m_sessionEnd.OnMessage(GetSafeHwnd(), message, wParam, lParam, result);
        return result;
    }
    case WM_TIMER:
        m_captures.OnTimer(wParam);
        m_controller.OnTimeTimer(wParam);
        break;
    case WM_SETFOCUS:
    {
        LRESULT result = BitmapMenu<CFrameWnd>::WindowProc(message, wParam, lParam);
        RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return result;
    }
    case WM_CLOSE:
        // The frames of floating bars are owned windows, destroyed before the frame hears
        // WM_DESTROY: the bars' places are saved while every bar is still there.
        m_bars.SaveState();
        break;
    case WM_CAPTURE_ENDED:
        m_captures.OnCaptureEnded(lParam != 0);
        return 0;
    case WM_OUTPUT_TEXT:
        m_bars.AppendOutputLine(reinterpret_cast<const wchar_t*>(lParam));
        return 0;
    case WM_HOOK_MOUSE:
        m_captures.OnHookMouse(static_cast<UINT>(wParam), reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
        return 0;
    case WM_HELP:
        m_commands.ShowHelp();
        return TRUE;
    case WM_DPICHANGED:
    {
        // The views' pages have grown or shrunk with their fonts: their scroll bars follow.
        LRESULT result = BitmapMenu<CFrameWnd>::WindowProc(message, wParam, lParam);
        if (HasViews())
        {
            m_settingsView->UpdateScrollSizes();
            m_propertiesView->UpdateScrollSizes();
        }
        return result;
    }
    default:
        if (OnEngineMessage(message, wParam, lParam))
            return 0;
        break;
    }
    return BitmapMenu<CFrameWnd>::WindowProc(message, wParam, lParam);
}

// The managers' notifications; only a closed player names itself (wParam).
bool CMainFrame::OnEngineMessage(UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_USER + 116:
    case WM_USER + 120:
    case WM_USER + 124:
    case WM_USER + 128:
    case WM_USER + 131:
    case WM_USER + 132:
        m_controller.OnStopped();
        return true;
    case WM_USER + 123:
    case WM_USER + 127:
        m_controller.OnStarted();
        return true;
    case WM_USER + 125:
    case WM_USER + 129:
        m_controller.OnPaused();
        return true;
    case WM_USER + 126:
    case WM_USER + 130:
        m_controller.OnResumed();
        return true;
    case WM_CLOSE_VIDEO_RECORDER:
        if (ICaptureKindManager* video = m_controller.GetVideoManager())
            video->CloseWindow(true);
        return true;
    case WM_CLOSE_VIDEO_PLAYER:
        m_controller.OnPlayerClosed(reinterpret_cast<HWND>(wParam));
        return true;
    default:
        return false;
    }
}

void CMainFrame::UpdateTimePage(int captureType, bool running)
{
    if (m_settingsView && m_settingsView->GetSafeHwnd())
        m_settingsView->UpdateTimePage(captureType, running);
}

void CMainFrame::ResetTimePage(int captureType)
{
    if (m_settingsView && m_settingsView->GetSafeHwnd())
        m_settingsView->ResetTimePage(captureType);
}

bool CMainFrame::ShowRecordType(EnumSendParam recordType, int page)
{
    if (!m_propertiesView || !m_propertiesView->GetSafeHwnd())
        return true;
    CTreeCtrlCaptureTypes& tree = m_bars.GetCaptureTypesBar().GetTree();
    HTREEITEM item = tree.GetSafeHwnd() ? tree.FindItem(recordType) : nullptr;
    CString name = item ? tree.GetItemText(item) : CTreeCtrlCaptureTypes::KindName(recordType);
    if (!m_propertiesView->ShowRecordType(recordType, name, page, false))
        return false;
    m_settingsView->ShowRecordType(recordType, page, false);
    return true;
}

CScreenCaptureManagerBase* CMainFrame::GetScreenCaptureManager()
{
    return m_controller.GetScreenManager();
}

void CMainFrame::ShowActionMenu()
{
    CMenuActions(CMenuActions::kView, m_controller).Show(m_controller.GetCaptureType());
}

bool CMainFrame::SelectRecordType(EnumSendParam type)
{
    return m_bars.GetCaptureTypesBar().SelectRecordType(type, -1, true, false);
}

// The live record of a destination is the screen manager's; the other records are
// written through to the registry whenever their pages apply, so the registry holds them.
bool CMainFrame::IsDisplayFlagOn(EnumSendParam type) const
{
    if (FindDestination(type))
    {
        CScreenCaptureManager* screen = m_controller.GetScreenManager();
        const SendParam* record = screen ? screen->GetRecord(type) : nullptr;
        return record && record->IsDisplayFlagOn();
    }
    const KindOperation* operation = FindKindOperation(type);
    if (!operation)
        return false;
    std::unique_ptr<SendParam> record = operation->create();
    return record->LoadFromRegistry() && record->IsDisplayFlagOn();
}
