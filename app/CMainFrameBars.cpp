#include "app/CMainFrameBars.h"

#include "app/AppIds.h"
#include "capture/controller/CLocalController.h"
#include "framework/AppFrameBarState.h"
#include "framework/CSCBMiniDockFrameWnd.h"

namespace
{
// The profile section of the bars.
const wchar_t kBarSection[] = L"CtrlBars\\Bar";
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                            CBRS_SIZE_DYNAMIC;
const DWORD kDockingBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

CMainFrameBars::CMainFrameBars(BitmapMenu<CFrameWnd>& frame, CLocalController& controller, IControllerHost* host)
    : m_frame(frame), m_controller(controller), m_captureTypesBar(new CCtrlBarCaptureTypes(controller, host))
{
}

bool CMainFrameBars::CreateToolAndStatusBars()
{
    if (!CreateToolBars() || !CreateStatusBar())
        return false;
    m_frame.EnableDocking(CBRS_ALIGN_ANY);
    for (CToolBar* bar : {&m_toolBar, &m_toolBarMisc})
        bar->EnableDocking(CBRS_ALIGN_ANY);
    m_frame.DockControlBar(&m_toolBar);
    m_frame.DockControlBar(&m_toolBarMisc, AFX_IDW_DOCKBAR_RIGHT);
    return true;
}

bool CMainFrameBars::CreateToolBars()
{
    if (!m_toolBar.CreateEx(m_frame.GetSafeHwnd(), TBSTYLE_FLAT, kToolBarStyle, AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(IDR_MAINFRAME))
        return false;
    SetWindowTextW(m_toolBar.GetSafeHwnd(), L"Main Toolbar");
    if (!m_toolBarMisc.CreateEx(m_frame.GetSafeHwnd(), TBSTYLE_FLAT, kToolBarStyle, IDW_TOOLBAR_MISC) ||
        !m_toolBarMisc.LoadToolBar(IDR_TOOLBAR_MISC))
        return false;
    SetWindowTextW(m_toolBarMisc.GetSafeHwnd(), L"Miscellaneous Toolbar");
    return true;
}

bool CMainFrameBars::CreateStatusBar()
{
    return m_statusBar.Create(m_frame.GetSafeHwnd()) &&
           m_statusBar.SetIndicators(kIndicators, static_cast<int>(sizeof kIndicators / sizeof kIndicators[0]));
}

void CMainFrameBars::CreateDockingBars()
{
    m_frame.SetFloatingFrameClass<CSCBMiniDockFrameWnd>();
    bool typesMade = m_captureTypesBar->Create(L"Capture Types", m_frame.GetSafeHwnd(), IDW_BAR_CAPTURE_TYPES,
                                               kDockingBarStyle);
    if (typesMade)
    {
        m_captureTypesBar->EnableDocking(CBRS_ALIGN_ANY);
        m_frame.DockControlBar(m_captureTypesBar.get(), AFX_IDW_DOCKBAR_LEFT);
    }
    bool outputMade = m_outputBar.Create(L"Output", m_frame.GetSafeHwnd(), IDW_BAR_OUTPUT, kDockingBarStyle);
    if (outputMade)
    {
        m_outputBar.EnableDocking(CBRS_ALIGN_ANY);
        m_frame.DockControlBar(&m_outputBar, AFX_IDW_DOCKBAR_BOTTOM);
    }
    AppLoadFrameBarState(m_frame, kBarSection);
    if (typesMade && outputMade)
    {
        m_frame.RegisterToolBar(&m_toolBar);
        m_frame.RegisterToolBar(&m_toolBarMisc);
    }
}

void CMainFrameBars::SaveState()
{
    AppSaveFrameBarState(m_frame, kBarSection);
}

CControlBar* CMainFrameBars::BarOfCommand(UINT id)
{
    switch (id)
    {
    case ID_VIEW_TOOLBAR_MISC: return &m_toolBarMisc;
    case ID_VIEW_CAPTURE_TYPES: return m_captureTypesBar.get();
    case ID_VIEW_OUTPUT: return &m_outputBar;
    default: return nullptr;
    }
}

void CMainFrameBars::ToggleBar(UINT commandId)
{
    CControlBar* bar = BarOfCommand(commandId);
    if (bar && bar->GetSafeHwnd())
        m_frame.ShowControlBar(bar, !bar->IsVisible(), false);
}

bool CMainFrameBars::IsBarShown(UINT commandId)
{
    CControlBar* bar = BarOfCommand(commandId);
    return bar && bar->GetSafeHwnd() && bar->IsVisible();
}

void CMainFrameBars::AppendOutputLine(const wchar_t* text)
{
    if (text && m_controller.GetGlobalOptions().GetShowErrorLog())
        m_outputBar.AppendLine(text, MaxOutputLines());
}

void CMainFrameBars::TrimOutput()
{
    m_outputBar.TrimToLimit(MaxOutputLines());
}

int CMainFrameBars::MaxOutputLines() const
{
    return static_cast<int>(m_controller.GetGlobalOptions().GetMaxLines());
}
