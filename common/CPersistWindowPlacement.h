#pragma once
// CPersistWindowPlacement: keeps a window's placement in the application's profile
// (AppProfile.h), value "WindowPos" of its section: the text
// "flags,showCmd,minX,minY,maxX,maxY,left,top,right,bottom" of the WINDOWPLACEMENT, and
// beside it the value "WindowPosDpi": the window's DPI the placement was saved at. Save
// when the window closes; Restore when it opens again: a placement saved at another DPI
// (one saved without its DPI, and the default text, count as 96) keeps its top-left
// corner and has its size scaled to the window's DPI, so the window keeps its size on
// the screen; a placement that no longer fits (a larger scale, a smaller or lost monitor)
// is fitted to the work area of its monitor, so the whole window can be seen.
#include "framework/CString.h"

class CPersistWindowPlacement
{
public:
    // section: null for "PersistWndSetts". The window is not owned.
    explicit CPersistWindowPlacement(HWND window, const wchar_t* section = nullptr);
    virtual ~CPersistWindowPlacement() = default;

    // Stores the window's placement; the flags are WPF_RESTORETOMAXIMIZED when the window
    // is maximised, else 0. Nothing without a window.
    void Save();
    // Stores the placement with flags 0; a non-zero width or height replaces the normal
    // rectangle's width or height.
    void SaveWithSize(int width, int height);
    // Places the window as stored (the default text when nothing is stored), its size scaled
    // from the stored DPI to the window's. A show command
    // other than SW_SHOWNORMAL overrides the stored one. Returns the show command for the
    // caller's ShowWindow: SW_SHOWNORMAL when nothing is stored; the given one unchanged when
    // restoreOnce is set and the window was restored already, or when there is no window.
    UINT Restore(UINT showCmd, bool restoreOnce, const wchar_t* defaultText);
    // Gives the window the size of the stored normal rectangle (scaled as Restore does) and
    // nothing else: it neither moves nor shows it.
    void RestoreSize(const wchar_t* defaultText) const;
    // Reads the stored placement (the default text when the value is empty); false when
    // both are empty or the text does not hold exactly ten numbers.
    bool Load(WINDOWPLACEMENT& placement, const wchar_t* defaultText) const;
    // The DPI the stored placement was saved at: 96 when none is stored with it.
    UINT LoadDpi() const;

private:
    // The stored placement with its normal rectangle's size scaled to the window's DPI and
    // the rectangle fitted to the work area of its monitor.
    bool LoadScaled(WINDOWPLACEMENT& placement, const wchar_t* defaultText) const;
    // The normal rectangle cut to the work area of the monitor nearest to it where it is
    // larger, then moved into it.
    RECT FitToWorkArea(const RECT& normal) const;
    bool ReadPlacement(WINDOWPLACEMENT& placement) const;
    void Write(const WINDOWPLACEMENT& placement) const;

    HWND m_window;
    CString m_section;
    bool m_restored = false;
};
