#include "framework/CFormView.h"

#include "framework/AppDpi.h"
#include "framework/AppMessageLoop.h"

#include <algorithm>

namespace
{
// What a pop-up dialog's template has that a child dialog must not.
const DWORD kPopupStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE;
// One step of a scroll bar's arrow or of the wheel (96-DPI pixels).
const int kLine = 16;

void SetBar(HWND window, int bar, int content, int page, int position)
{
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    info.nMax = std::max(0, content - 1);
    info.nPage = static_cast<UINT>(std::max(0, page));
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}
} // namespace

CFormView::~CFormView()
{
    AppRemoveModelessDialog(GetSafeHwnd());
}

bool CFormView::CreateViewWindow(HWND parent, UINT id, const RECT& rect, DWORD style)
{
    DWORD formStyle = (m_template.GetStyle() & ~kPopupStyles) | WS_CHILD | DS_CONTROL;
    if (!m_template.SetStyle(formStyle))
        return false;
    HWND form = m_template.CreateBound(*this, parent);
    if (!form)
        return false;
    SetWindowLongPtrW(form, GWLP_ID, static_cast<LONG_PTR>(id));
    SetWindowLongPtrW(form, GWL_STYLE, GetWindowLongPtrW(form, GWL_STYLE) | (style & ~WS_VISIBLE));
    MoveWindow(form, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    if (style & WS_VISIBLE)
        ShowWindow(form, SW_SHOWNA);
    AppAddModelessDialog(form);
    return true;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(false);
    UpdateScrollSizes();
}

void CFormView::UpdateScrollSizes()
{
    if (!GetSafeHwnd())
        return;
    // The template's size in the form's font, which follows the DPI.
    const SIZE units = m_template.GetSize();
    RECT pixels = {0, 0, units.cx, units.cy};
    MapDialogRect(*this, &pixels);
    m_content = {pixels.right, pixels.bottom};
    for (HWND child = GetWindow(*this, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        RECT place = {};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, *this, reinterpret_cast<POINT*>(&place), 2);
        m_content.cx = std::max(m_content.cx, place.right + m_position.x);
        m_content.cy = std::max(m_content.cy, place.bottom + m_position.y);
    }
    SetScrollBars();
}

void CFormView::SetScrollBars()
{
    // Showing or hiding a bar sizes the client area, which comes back here.
    if (m_settingBars)
        return;
    m_settingBars = true;
    // Twice: a bar that appears takes room from the other direction.
    for (int pass = 0; pass < 2; ++pass)
    {
        RECT client = {};
        GetClientRect(*this, &client);
        SetBar(*this, SB_HORZ, m_content.cx, client.right, m_position.x);
        SetBar(*this, SB_VERT, m_content.cy, client.bottom, m_position.y);
    }
    ScrollTo(m_position);
    m_settingBars = false;
}

void CFormView::ScrollTo(POINT position)
{
    RECT client = {};
    GetClientRect(*this, &client);
    position.x = std::max(0L, std::min(position.x, m_content.cx - client.right));
    position.y = std::max(0L, std::min(position.y, m_content.cy - client.bottom));
    const int dx = m_position.x - position.x, dy = m_position.y - position.y;
    if (dx == 0 && dy == 0)
        return;
    m_position = position;
    ScrollWindowEx(*this, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    SetScrollPos(*this, SB_HORZ, position.x, TRUE);
    SetScrollPos(*this, SB_VERT, position.y, TRUE);
}

void CFormView::OnScroll(int bar, UINT request)
{
    SCROLLINFO info = {sizeof info, SIF_ALL};
    GetScrollInfo(*this, bar, &info);
    const int line = AppDpiScale(*this, kLine);
    int position = info.nPos;
    switch (request)
    {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    POINT next = m_position;
    (bar == SB_VERT ? next.y : next.x) = position;
    ScrollTo(next);
}

LRESULT CFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return FALSE; // a view takes the focus when the user gives it
    case WM_DESTROY:
        AppRemoveModelessDialog(GetSafeHwnd());
        break;
    case WM_SIZE:
        SetScrollBars();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A scroll bar control of the form sends these too: only the form's own bars count.
        if (lParam)
            break;
        OnScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
    {
        const int lines = -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA;
        ScrollTo({m_position.x, m_position.y + lines * AppDpiScale(*this, kLine)});
        return 0;
    }
    default:
        break;
    }
    return CView::WindowProc(message, wParam, lParam);
}
