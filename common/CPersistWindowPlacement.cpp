#include "common/CPersistWindowPlacement.h"
#include "framework/AppDpi.h"
#include "framework/AppMonitors.h"
#include "framework/AppProfile.h"

#include <cwchar>

namespace
{
const wchar_t* const kDefaultSection = L"PersistWndSetts";
const wchar_t* const kValueName = L"WindowPos";
const wchar_t* const kDpiValueName = L"WindowPosDpi";
const wchar_t* const kFormat = L"%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";
} // namespace

CPersistWindowPlacement::CPersistWindowPlacement(HWND window, const wchar_t* section)
    : m_window(window), m_section(section ? section : kDefaultSection)
{
}

bool CPersistWindowPlacement::ReadPlacement(WINDOWPLACEMENT& placement) const
{
    placement = {};
    placement.length = sizeof(placement);
    return m_window && IsWindow(m_window) && GetWindowPlacement(m_window, &placement);
}

void CPersistWindowPlacement::Write(const WINDOWPLACEMENT& placement) const
{
    CString text;
    text.Format(kFormat, placement.flags, placement.showCmd, static_cast<int>(placement.ptMinPosition.x),
                static_cast<int>(placement.ptMinPosition.y), static_cast<int>(placement.ptMaxPosition.x),
                static_cast<int>(placement.ptMaxPosition.y), static_cast<int>(placement.rcNormalPosition.left),
                static_cast<int>(placement.rcNormalPosition.top), static_cast<int>(placement.rcNormalPosition.right),
                static_cast<int>(placement.rcNormalPosition.bottom));
    AppWriteProfileString(m_section, kValueName, text);
    AppWriteProfileInt(m_section, kDpiValueName, static_cast<int>(AppGetWindowDpi(m_window)));
}

UINT CPersistWindowPlacement::LoadDpi() const
{
    // A placement saved without its DPI, and the default text, are in 96-DPI pixels.
    if (AppGetProfileString(m_section, kValueName, L"").IsEmpty())
        return kBaseDpi;
    const int dpi = AppGetProfileInt(m_section, kDpiValueName, static_cast<int>(kBaseDpi));
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

void CPersistWindowPlacement::Save()
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(placement))
        return;
    placement.flags = IsZoomed(m_window) ? WPF_RESTORETOMAXIMIZED : 0;
    Write(placement);
}

void CPersistWindowPlacement::SaveWithSize(int width, int height)
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(placement))
        return;
    placement.flags = 0;
    RECT& normal = placement.rcNormalPosition;
    if (width)
        normal.right = normal.left + width;
    if (height)
        normal.bottom = normal.top + height;
    Write(placement);
}

bool CPersistWindowPlacement::Load(WINDOWPLACEMENT& placement, const wchar_t* defaultText) const
{
    CString text = AppGetProfileString(m_section, kValueName, L"");
    if (text.IsEmpty())
        text = defaultText ? defaultText : L"";
    if (text.IsEmpty())
        return false;

    UINT flags = 0, showCmd = 0;
    int value[8] = {};
    int consumed = -1;
    CString scanFormat = CString(kFormat) + L"%n"; // %n: how much of the text the numbers took
    int count = swscanf(text, scanFormat, &flags, &showCmd, &value[0], &value[1], &value[2], &value[3], &value[4],
                        &value[5], &value[6], &value[7], &consumed);
    // Exactly ten numbers: a shorter text stops the scan early, a longer one leaves a rest.
    if (count != 10 || consumed < 0 || !text.Mid(consumed).Trim().IsEmpty())
        return false;

    placement = {};
    placement.length = sizeof(placement);
    placement.flags = flags;
    placement.showCmd = showCmd;
    placement.ptMinPosition = {value[0], value[1]};
    placement.ptMaxPosition = {value[2], value[3]};
    placement.rcNormalPosition = {value[4], value[5], value[6], value[7]};
    return true;
}

bool CPersistWindowPlacement::LoadScaled(WINDOWPLACEMENT& placement, const wchar_t* defaultText) const
{
    if (!Load(placement, defaultText))
        return false;
    RECT& normal = placement.rcNormalPosition;
    const UINT from = LoadDpi(), to = AppGetWindowDpi(m_window);
    normal.right = normal.left + AppScaleDpi(normal.right - normal.left, from, to);
    normal.bottom = normal.top + AppScaleDpi(normal.bottom - normal.top, from, to);
    normal = FitToWorkArea(normal);
    return true;
}

RECT CPersistWindowPlacement::FitToWorkArea(const RECT& normal) const
{
    // The normal rectangle of a window other than a tool window is in workspace coordinates:
    // relative to the primary monitor's work area, which a task bar at the top or left moves.
    POINT origin = {0, 0};
    if (!(GetWindowLongPtrW(m_window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
    {
        RECT primary = {};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
        origin = {primary.left, primary.top};
    }
    RECT screen = normal;
    OffsetRect(&screen, origin.x, origin.y);
    RECT fitted = AppFitRectToWorkArea(screen, AppNearestWorkArea(screen));
    OffsetRect(&fitted, -origin.x, -origin.y);
    return fitted;
}

void CPersistWindowPlacement::RestoreSize(const wchar_t* defaultText) const
{
    WINDOWPLACEMENT placement;
    if (!m_window || !LoadScaled(placement, defaultText))
        return;
    const RECT& normal = placement.rcNormalPosition;
    SetWindowPos(m_window, nullptr, 0, 0, normal.right - normal.left, normal.bottom - normal.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT CPersistWindowPlacement::Restore(UINT showCmd, bool restoreOnce, const wchar_t* defaultText)
{
    if ((restoreOnce && m_restored) || !m_window || !IsWindow(m_window))
        return showCmd;
    WINDOWPLACEMENT placement;
    if (!LoadScaled(placement, defaultText))
        return SW_SHOWNORMAL;
    placement.ptMaxPosition = {0, 0};
    if (showCmd != SW_SHOWNORMAL)
        placement.showCmd = showCmd;
    SetWindowPlacement(m_window, &placement);
    m_restored = true;
    return placement.showCmd;
}
