/*
 * Runs a saver window's life: creation as a topmost popup or a preview child, hiding the cursor,
 * and the close check on input. After a second's guard since creation or the last check,
 * CloseCheck asks VerifyPassword and, on success, broadcasts the registered closing message, which
 * WindowProc turns into WM_CLOSE in each saver window. The full-screen path sets the running flag
 * before creation and clears it on failure or in WM_DESTROY. PostNcDestroy releases the password
 * library, tells the application the window is gone and deletes the object last.
 */
#include "screensaver/CScreenSaverWndBase.h"

#include "screensaver/CScreenSaverAppBase.h"
#include "common/LibrarySearch.h"
#include "framework/Handles.h"

namespace
{
// The close guard: input closes the saver only this long after its start or last check.
const ULONGLONG kGuardMs = 1000;
} // namespace

CScreenSaverWndBase::CScreenSaverWndBase() : m_checkTime(GetTickCount64()) {}

UINT CScreenSaverWndBase::ClosingMessage()
{
    // The message is registered on the first call and reused after that, so every saver window in
    // the process answers the same id.
    static const UINT message = RegisterWindowMessageW(L"VellumorScreenSaverClosing");
    return message;
}

bool CScreenSaverWndBase::Create(HWND parent, const RECT& rect)
{
    DWORD style = WS_POPUP | WS_VISIBLE, exStyle = WS_EX_TOPMOST;
    RECT place = rect;
    if (parent)
    {
        if (!IsWindow(parent))
            return false;
        // A preview ignores rect and fills the parent's client area.
        GetClientRect(parent, &place);
        style = WS_CHILD | WS_VISIBLE;
        exStyle = 0;
        m_preview = true;
    }
    else
    {
        SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
        SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, TRUE, nullptr, 0);
        LoadPasswordCheck();
    }
    CString className = AppRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS);
    // The guard is timed from creation, so input in the first second never closes the saver.
    m_checkTime = GetTickCount64();
    if (className.IsEmpty() || !CreateEx(exStyle, className, L"", style, place, parent, 0))
    {
        // A failed full-screen creation takes back the running flag it set above.
        if (!m_preview)
            SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, FALSE, nullptr, 0);
        return false;
    }
    // The full-screen saver takes the keyboard, so that a key press reaches it.
    if (!m_preview)
    {
        SetForegroundWindow(GetSafeHwnd());
        SetFocus(GetSafeHwnd());
    }
    OnCreated();
    return true;
}

void CScreenSaverWndBase::LoadPasswordCheck()
{
    CRegKeyHandle key;
    DWORD use = 0, size = sizeof(use);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
        return;
    // Only a DWORD-sized, nonzero value asks for the check; a missing or differently sized value
    // leaves no check.
    bool wanted = RegQueryValueExW(key, L"ScreenSaveUsePassword", nullptr, nullptr, reinterpret_cast<BYTE*>(&use),
                                   &size) == ERROR_SUCCESS &&
                  size == sizeof(use) && use != 0;
    if (!wanted)
        return;
    m_passwordLibrary.Reset(LoadSystemLibrary(L"PASSWORD.CPL"));
    if (!m_passwordLibrary)
        return;
    m_verifyPassword = reinterpret_cast<VerifyFunction>(
        reinterpret_cast<void*>(GetProcAddress(m_passwordLibrary, "VerifyScreenSavePwd")));
    // Without the function the library is released, so a null m_verifyPassword always means no
    // library is held.
    if (!m_verifyPassword)
        m_passwordLibrary.Reset();
}

bool CScreenSaverWndBase::VerifyPassword()
{
    // While the dialog runs, OnSetCursor leaves the cursor to default handling so the user can see
    // it.
    m_passwordDialogShown = true;
    // A preview never loads the check, so it gets false here and never closes by input.
    bool verdict = m_verifyPassword ? m_verifyPassword(GetSafeHwnd()) != FALSE : !m_preview;
    m_passwordDialogShown = false;
    return verdict;
}

void CScreenSaverWndBase::CloseCheck()
{
    // A monotonic clock: a change of the system time neither opens nor prolongs the guard.
    if (GetTickCount64() - m_checkTime <= kGuardMs)
        return;
    // The time is reset even after a refused password: starting at tick 10,000, moves at 10,800
    // are ignored, a move at 11,200 checks, and the next check comes only after 12,200.
    if (VerifyPassword())
        PostMessageW(HWND_BROADCAST, ClosingMessage(), 0, 0);
    m_checkTime = GetTickCount64();
}

bool CScreenSaverWndBase::OnSetCursor(LRESULT& result)
{
    if (m_preview)
    {
        result = FALSE;
        return true;
    }
    // False passes the message on, so the default cursor shows over the password dialog.
    if (m_passwordDialogShown)
        return false;
    SetCursor(nullptr);
    result = TRUE;
    return true;
}

LRESULT CScreenSaverWndBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The registered id is no constant, so it is tested before the switch.
    if (message == ClosingMessage())
    {
        PostMessageW(GetSafeHwnd(), WM_CLOSE, 0, 0);
        return 0;
    }
    LRESULT result = 0;
    switch (message)
    {
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off; task switching and a new screen saver
        // start are swallowed.
        if ((wParam & 0xFFF0) == SC_NEXTWINDOW || (wParam & 0xFFF0) == SC_PREVWINDOW ||
            (wParam & 0xFFF0) == SC_SCREENSAVE)
            return 0;
        break;
    case WM_DESTROY:
        // However the saver ends (input, the closing broadcast, a close from elsewhere),
        // the system learns that it no longer runs.
        if (!m_preview)
            SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, FALSE, nullptr, 0);
        break;
    case WM_SETCURSOR:
        if (OnSetCursor(result))
            return result;
        break;
    case WM_MOUSEMOVE: {
        result = CWnd::WindowProc(message, wParam, lParam);
        const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The first move only records the point, since m_lastMouse starts at 0,0, and a move to
        // the same point does not count as input.
        if ((m_lastMouse.x != 0 || m_lastMouse.y != 0) && (at.x != m_lastMouse.x || at.y != m_lastMouse.y))
            CloseCheck();
        m_lastMouse = at;
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Default handling runs first; the close check follows.
        result = CWnd::WindowProc(message, wParam, lParam);
        CloseCheck();
        return result;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CScreenSaverWndBase::PostNcDestroy()
{
    // The library is freed while the object still exists, and DeleteAfterMessage comes last
    // because it ends the object.
    m_passwordLibrary.Reset();
    m_verifyPassword = nullptr;
    if (CScreenSaverAppBase* app = CScreenSaverAppBase::GetSaverApp())
        app->WindowGone(this);
    DeleteAfterMessage();
}
