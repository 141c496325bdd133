#pragma once
// CMainFrameBars: the control bars of the main window: the main and miscellaneous toolbars,
// the status bar, and the "Capture Types" and "Output" docking bars. It makes and docks
// them, puts every bar back where the profile keeps it and saves the places and sizes
// there, shows or hides the bar of a View command, and writes lines to the output window
// as the options allow.
#include "app/CCtrlBarCaptureTypes.h"
#include "app/CCtrlBarOutput.h"
#include "framework/BitmapMenu.h"
#include "framework/CFrameWnd.h"
#include "framework/CStatusBar.h"
#include "framework/CToolBar.h"

#include <memory>

class CLocalController;
class IControllerHost;

class CMainFrameBars
{
public:
    CMainFrameBars(BitmapMenu<CFrameWnd>& frame, CLocalController& controller, IControllerHost* host);

    // The toolbars, docked, and the status bar; false when one of them could not be made.
    bool CreateToolAndStatusBars();
    // The docking bars at their default places, then every bar where the profile keeps it.
    // A docking bar that cannot be made is left out.
    void CreateDockingBars();
    // The bars' places and sizes, to the profile.
    void SaveState();

    // The bar of a View command: shows a hidden one and hides a shown one.
    void ToggleBar(UINT commandId);
    bool IsBarShown(UINT commandId);

    // Appends the line when the options show the error log, keeping at most the options'
    // maximum of lines.
    void AppendOutputLine(const wchar_t* text);
    // The output window's lines at most the options' maximum.
    void TrimOutput();

    CCtrlBarCaptureTypes& GetCaptureTypesBar() { return *m_captureTypesBar; }
    CCtrlBarOutput& GetOutputBar() { return m_outputBar; }

private:
    bool CreateToolBars();
    bool CreateStatusBar();
    // The bar a View command shows or hides; null for another command.
    CControlBar* BarOfCommand(UINT id);
    int MaxOutputLines() const;

    BitmapMenu<CFrameWnd>& m_frame;
    CLocalController& m_controller;
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    CToolBar m_toolBarMisc;
    std::unique_ptr<CCtrlBarCaptureTypes> m_captureTypesBar;
    CCtrlBarOutput m_outputBar;
};
