/*
 * Displays a private copy of a bitmap in a resizable dialog. OnInitDialog sets the icon and the
 * picture, then calls Layout, which WM_SIZE repeats. Layout anchors OK to the bottom-right corner
 * and fits the picture between the margins and the button. WM_GETMINMAXINFO enforces the minimum
 * size, and WM_DESTROY releases the icon.
 */
#include "dialogs/CDlgScLastCapture.h"

#include "dialogs/DialogResources.h"
#include "framework/AppModule.h"

#include <algorithm>

CDlgScLastCapture::CDlgScLastCapture(HBITMAP bitmap, HWND parent)
    : CDialog(IDD_LAST_CAPTURE, parent),
      m_bitmap(bitmap ? static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)) : nullptr)
{
}

CDlgScLastCapture::~CDlgScLastCapture()
{
    DestroyWindow();
}

BOOL CDlgScLastCapture::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The program's icon when it has one; a shared system icon needs no destroying.
    m_icon.Reset(static_cast<HICON>(
        LoadImageW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDI_LAST_CAPTURE), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    // LoadIcon with a null instance gives the stock system icon.
    SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(m_icon ? m_icon.Get() : LoadIcon(nullptr, IDI_APPLICATION)));
    SendDlgItemMessageW(GetSafeHwnd(), IDC_LAST_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(m_bitmap.Get()));
    Layout();
    return TRUE;
}

void CDlgScLastCapture::Layout()
{
    RECT client = {}, ok = {};
    GetClientRect(GetSafeHwnd(), &client);
    HWND button = GetDlgItem(IDOK);
    GetWindowRect(button, &ok);
    const int okWidth = ok.right - ok.left, okHeight = ok.bottom - ok.top;
    // Example: in a 400 by 300 client area with a 75 by 23 button, OK goes to (311, 263), and the
    // picture is placed at (14, 42) with a size of 372 by 207.
    const int okLeft = client.right - kMargin - okWidth, okTop = client.bottom - kMargin - okHeight;
    SetWindowPos(button, nullptr, okLeft, okTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The max calls keep the sizes at zero or more when the window is smaller than the margins.
    SetWindowPos(GetDlgItem(IDC_LAST_PICTURE), nullptr, kMargin, kTopMargin,
                 std::max<int>(0, client.right - 2 * kMargin), std::max<int>(0, okTop - kMargin - kTopMargin),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The whole window is repainted so that no trace of the old layout stays.
    InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

LRESULT CDlgScLastCapture::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
        Layout();
        break;
    case WM_GETMINMAXINFO:
    {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{kMinSize, kMinSize};
        return 0;
    }
    case WM_DESTROY:
        // The icon is released here, while the window that uses it is going away.
        m_icon.Reset();
        break;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
