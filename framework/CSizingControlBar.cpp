/*
 * Implements a control bar that is resized by dragging its inner edges, whether it is docked in a
 * row of a dock bar or floating. Sizes are kept for each orientation (horizontal dock, vertical
 * dock, floating) in pixels at m_dpi, and they are scaled from a base DPI on creation and on DPI
 * changes. The profile stores them at the base DPI. During a dock layout, the row's first visible
 * sizing bar shares the dock bar's length among the row's sizing bars (NegotiateSpace) and checks
 * their places (AlignControlBars). WindowProc reserves edge strips in the non-client area and
 * hit-tests them. A press on a strip captures the mouse until button-up, changing either the row's
 * thickness or the lengths of the bars in the row.
 */
#include "framework/CSizingControlBar.h"

#include "framework/AppDpi.h"
#include "framework/AppProfile.h"
#include "framework/AppRepositionBars.h"
#include "framework/CDockBar.h"
#include "framework/CDockState.h"
#include "framework/CFrameWnd.h"
#include "framework/CMiniDockFrameWnd.h"
#include "framework/CSCBDockContext.h"
#include "framework/Handles.h"

#include <algorithm>
#include <windowsx.h>

namespace
{
// HitTest returns the first strip containing the point, so where two strips overlap at a corner,
// left wins over top and top over right.
const UINT kEdgeCodes[] = {HTLEFT, HTTOP, HTRIGHT, HTBOTTOM}; // the hit test's order

bool IsXEdge(UINT hitCode)
{
    return hitCode == HTLEFT || hitCode == HTRIGHT;
}

// Any code other than left, right and top maps to the bottom edge, as EdgeRect's default case
// does.
DWORD EdgeBit(UINT hitCode)
{
    switch (hitCode)
    {
    case HTLEFT:
        return CSizingControlBar::SCBS_EDGELEFT;
    case HTRIGHT:
        return CSizingControlBar::SCBS_EDGERIGHT;
    case HTTOP:
        return CSizingControlBar::SCBS_EDGETOP;
    default:
        return CSizingControlBar::SCBS_EDGEBOTTOM;
    }
}

CString ProfileSection(const wchar_t* profileName, UINT id)
{
    CString section;
    // Example: profile "App" and ID 1000 give the section "App-SCBar-1000".
    section.Format(L"%s-SCBar-%d", profileName, static_cast<int>(id));
    return section;
}

bool DragFullWindows()
{
    BOOL full = FALSE;
    // If the call fails, full stays FALSE and an outline tracker line is used.
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
    return full != FALSE;
}
} // namespace

CSizingControlBar::CSizingControlBar() = default;

bool CSizingControlBar::Create(const wchar_t* title, HWND parent, UINT id, DWORD style)
{
    // The setting is read before creation, so the first drag already knows whether to resize live
    // or draw an inverted line.
    m_bDragShowContent = DragFullWindows();
    if (!CreateBar(0, title, style | WS_CLIPCHILDREN, parent, id))
        return false;
    // Sizes are given at the base DPI and scaled once to the new window's DPI; OnDpiChanged
    // rescales from the old DPI later.
    ScaleSizes(kBaseDpi, AppGetWindowDpi(GetSafeHwnd()));
    return true;
}

void CSizingControlBar::OnDpiChanged(UINT oldDpi, UINT newDpi)
{
    ScaleSizes(oldDpi, newDpi);
}

void CSizingControlBar::ScaleSizes(UINT fromDpi, UINT toDpi)
{
    // Every size, minimum and the edge width move together; m_dpi follows, so Scaled and the
    // profile conversions use the new DPI.
    for (SIZE* size : {&m_szHorz, &m_szVert, &m_szFloat, &m_szMinHorz, &m_szMinVert, &m_szMinFloat})
        *size = {AppScaleDpi(size->cx, fromDpi, toDpi), AppScaleDpi(size->cy, fromDpi, toDpi)};
    m_cxEdge = AppScaleDpi(m_cxEdge, fromDpi, toDpi);
    m_dpi = toDpi;
}

int CSizingControlBar::Scaled(int pixels) const
{
    // Converts a base-DPI pixel count, such as the non-client margins, to the bar's current DPI.
    return AppScaleDpi(pixels, kBaseDpi, m_dpi);
}

// The unnamed bool is unused; the default size becomes all three orientation sizes, taken at the
// base DPI because the other Create scales them from it.
bool CSizingControlBar::Create(const wchar_t* title, HWND parent, SIZE defaultSize, bool, UINT id, DWORD style)
{
    m_szHorz = m_szVert = m_szFloat = defaultSize;
    return Create(title, parent, id, style);
}

void CSizingControlBar::EnableDocking(DWORD dockStyle)
{
    // The dock context is made once; later calls only change the allowed docking sides.
    if (!m_pDockContext)
        m_pDockContext = std::make_unique<CSCBDockContext>(*this);
    CControlBar::EnableDocking(dockStyle);
}

UINT CSizingControlBar::DockBarId() const
{
    // 0 when the bar is in no dock bar.
    return m_pDockBar ? static_cast<UINT>(GetDlgCtrlID(m_pDockBar->GetSafeHwnd())) : 0;
}

bool CSizingControlBar::IsHorzDocked() const
{
    UINT id = DockBarId();
    return id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM;
}

bool CSizingControlBar::IsSideTracking() const
{
    // A side drag moves an edge along the row (left or right when docked horizontally, top or
    // bottom when vertically) and changes the lengths of bars in the row; any other edge changes
    // the row's thickness.
    return IsHorzDocked() ? IsXEdge(m_htEdge) : !IsXEdge(m_htEdge);
}

// ---- persistence

void CSizingControlBar::LoadState(const wchar_t* profileName)
{
    // The floating frame loses its caption once shown: its recorded place moves down by it.
    UINT id = static_cast<UINT>(GetDlgCtrlID(GetSafeHwnd()));
    // Each floating entry that lists this bar is moved one pixel right and one small caption plus
    // one pixel down, then written back under its own index.
    CDockState state;
    state.LoadState(profileName);
    for (size_t i = 0; i < state.bars.size(); ++i)
    {
        CControlBarInfo& info = state.bars[i];
        if (!info.floating)
            continue;
        for (UINT listed : info.barIds)
        {
            // A listed ID matches when, taken modulo the floating flag, it equals this bar's
            // control ID; zero entries are skipped.
            if (listed == 0 || listed % CControlBarInfo::kFloatingDockBarFlag != id)
                continue;
            info.position.x += 1;
            info.position.y += GetSystemMetrics(SM_CYSMCAPTION) + 1;
            info.SaveState(profileName, static_cast<int>(i));
        }
    }
    CString section = ProfileSection(profileName, id);
    // The default is the current size converted to the base DPI, so a missing entry keeps the
    // size. A stored value is scaled to m_dpi and never falls below the minimum: at twice the base
    // DPI, a current 300 becomes the default 150, and a stored 150 reads back as 300.
    auto read = [&](const wchar_t* entry, LONG current, LONG minimum) {
        const int stored = AppGetProfileInt(section, entry, AppScaleDpi(current, m_dpi, kBaseDpi));
        return (std::max)(static_cast<LONG>(AppScaleDpi(stored, kBaseDpi, m_dpi)), minimum);
    };
    m_szHorz = {read(L"sizeHorzCX", m_szHorz.cx, m_szMinHorz.cx), read(L"sizeHorzCY", m_szHorz.cy, m_szMinHorz.cy)};
    m_szVert = {read(L"sizeVertCX", m_szVert.cx, m_szMinVert.cx), read(L"sizeVertCY", m_szVert.cy, m_szMinVert.cy)};
    m_szFloat = {read(L"sizeFloatCX", m_szFloat.cx, m_szMinFloat.cx),
                 read(L"sizeFloatCY", m_szFloat.cy, m_szMinFloat.cy)};
}

void CSizingControlBar::SaveState(const wchar_t* profileName)
{
    CString section = ProfileSection(profileName, static_cast<UINT>(GetDlgCtrlID(GetSafeHwnd())));
    auto write = [&](const wchar_t* entry, LONG value) {
        // Sizes are written at the base DPI, so a profile read back at another DPI is scaled from
        // the same base.
        AppWriteProfileInt(section, entry, AppScaleDpi(value, m_dpi, kBaseDpi));
    };
    write(L"sizeHorzCX", m_szHorz.cx);
    write(L"sizeHorzCY", m_szHorz.cy);
    write(L"sizeVertCX", m_szVert.cx);
    write(L"sizeVertCY", m_szVert.cy);
    write(L"sizeFloatCX", m_szFloat.cx);
    write(L"sizeFloatCY", m_szFloat.cy);
}

void CSizingControlBar::GlobalLoadState(CFrameWnd* frame, const wchar_t* profileName)
{
    // Every control bar of the frame is checked; only sizing bars load, each from its own section.
    std::vector<CControlBar*> bars = frame->GetControlBars();
    for (CControlBar* bar : bars)
        if (auto* sizing = dynamic_cast<CSizingControlBar*>(bar))
            sizing->LoadState(profileName);
}

void CSizingControlBar::GlobalSaveState(CFrameWnd* frame, const wchar_t* profileName)
{
    for (CControlBar* bar : frame->GetControlBars())
        if (auto* sizing = dynamic_cast<CSizingControlBar*>(bar))
            sizing->SaveState(profileName);
}

// ---- layout

SIZE CSizingControlBar::CalcFixedLayout(bool stretch, bool horz)
{
    // A stretched bar asks for the whole dock length (32767) with its stored thickness.
    if (stretch)
        return horz ? SIZE{32767, m_szHorz.cy} : SIZE{m_szVert.cx, 32767};
    int thisIndex = 0;
    // The row is renegotiated only during a dock bar's layout (m_bParentSizing, set by
    // CalcDynamicLayout with length -1), and only by the row's first visible sizing bar, so one
    // bar does it for the whole row.
    if (IsVisible() && !IsFloating() && m_bParentSizing && m_pDockBar)
    {
        std::vector<CSizingControlBar*> row = RowSizingBars(thisIndex);
        if (!row.empty() && row.front() == this && NegotiateSpace(horz))
            AlignControlBars();
    }
    // The flag is cleared, so a later call outside a dock layout returns the sizes without
    // renegotiating.
    m_bParentSizing = false;
    // The result is never below the orientation's minimum, even when NegotiateSpace was skipped.
    if (horz)
        return {(std::max)(m_szMinHorz.cx, m_szHorz.cx), (std::max)(m_szMinHorz.cy, m_szHorz.cy)};
    return {(std::max)(m_szMinVert.cx, m_szVert.cx), (std::max)(m_szMinVert.cy, m_szVert.cy)};
}

SIZE CSizingControlBar::CalcDynamicLayout(int length, DWORD mode)
{
    // Docked layouts go to the base class; a length of -1 marks a layout driven by the dock bar,
    // which CalcFixedLayout then relies on.
    if (mode & (LM_HORZDOCK | LM_VERTDOCK))
    {
        if (length == -1)
            m_bParentSizing = true;
        return CControlBar::CalcDynamicLayout(length, mode);
    }
    // While floating, a resize of the mini frame sets the new width or height (LM_LENGTHY picks
    // which); MRU and commit requests only read m_szFloat.
    if (!(mode & (LM_MRUWIDTH | LM_COMMIT)) && length >= 0)
        ((mode & LM_LENGTHY) ? m_szFloat.cy : m_szFloat.cx) = length;
    m_szFloat.cx = (std::max)(m_szFloat.cx, m_szMinFloat.cx);
    m_szFloat.cy = (std::max)(m_szFloat.cy, m_szMinFloat.cy);
    return m_szFloat;
}

std::vector<CSizingControlBar*> CSizingControlBar::RowSizingBars(int& thisIndex) const
{
    std::vector<CSizingControlBar*> bars;
    thisIndex = 0;
    // thisIndex counts only visible sizing bars, so it indexes the returned vector, not the dock
    // bar's row.
    const CDockBar::Row* row = m_pDockBar ? m_pDockBar->FindRow(this) : nullptr;
    if (!row)
        return bars;
    for (CControlBar* bar : *row)
    {
        auto* sizing = dynamic_cast<CSizingControlBar*>(bar);
        if (!sizing || !sizing->IsVisible())
            continue;
        if (sizing == this)
            thisIndex = static_cast<int>(bars.size());
        bars.push_back(sizing);
    }
    return bars;
}

bool CSizingControlBar::NegotiateSpace(bool horz)
{
    // When the dock bar's layout rectangle is empty, the dock site's client area is used instead.
    RECT dock = m_pDockBar->m_rectLayout;
    if (IsRectEmpty(&dock) && m_pDockSite)
        GetClientRect(m_pDockSite->GetSafeHwnd(), &dock);
    // Neighbours overlap by their two-pixel borders: a row, like a column, spans the dock
    // bar when its bars' lengths less those borders, plus the last bar's, make its length.
    int available = (horz ? dock.right - dock.left : dock.bottom - dock.top) - 2;

    // A copy is iterated, so the loop's row does not change when InsertRowBreak is called below.
    const CDockBar::Row row = *m_pDockBar->FindRow(this);
    auto thisAt = std::find(row.begin(), row.end(), this) - row.begin();
    std::vector<CSizingControlBar*> sizing;
    // total starts at 2 for the last bar's unshared border; each sizing bar adds its minimum
    // length less 2, and each other bar adds its real length less 2, which also comes out of
    // available.
    int total = 2;
    int thickness = 0;
    for (size_t i = 0; i < row.size(); ++i)
    {
        CControlBar* bar = row[i];
        if (!bar->IsVisible())
            continue;
        auto* sizingBar = dynamic_cast<CSizingControlBar*>(bar);
        if (sizingBar)
        {
            // Sizing bars count at their minimum here, so the check asks whether the row could fit
            // at all; the row's thickness is the largest among its sizing bars.
            total += (horz ? sizingBar->m_szMinHorz.cx : sizingBar->m_szMinVert.cy) - 2;
            thickness = (std::max)(thickness, static_cast<int>(horz ? sizingBar->m_szHorz.cy : sizingBar->m_szVert.cx));
        }
        else
        {
            RECT r;
            GetWindowRect(bar->GetSafeHwnd(), &r);
            int length = (horz ? r.right - r.left : r.bottom - r.top) - 2;
            total += length;
            available -= length;
        }
        // If the overflow comes before this bar, a row break is inserted at the overflowing bar
        // and false skips AlignControlBars. At this bar, only its length drops to the minimum.
        // Past this bar, a break is inserted and the later bars take no share.
        if (total > available)
        {
            if (static_cast<std::ptrdiff_t>(i) < thisAt)
            {
                m_pDockBar->InsertRowBreak(bar, true);
                return false;
            }
            if (static_cast<std::ptrdiff_t>(i) == thisAt)
            {
                (horz ? m_szHorz.cx : m_szVert.cy) = horz ? m_szMinHorz.cx : m_szMinVert.cy;
                return true;
            }
            m_pDockBar->InsertRowBreak(bar, false);
            break;
        }
        if (sizingBar)
            sizing.push_back(sizingBar);
    }

    auto lengthOf = [horz](CSizingControlBar* bar) -> LONG& { return horz ? bar->m_szHorz.cx : bar->m_szVert.cy; };
    auto minimumOf = [horz](CSizingControlBar* bar) { return horz ? bar->m_szMinHorz.cx : bar->m_szMinVert.cy; };
    // difference is what the sizing bars must gain (positive) or give up (negative). Example:
    // available 598 with bars of 300 and 250 gives 598 - 298 - 248 = 52.
    int difference = available;
    for (CSizingControlBar* bar : sizing)
        difference -= lengthOf(bar) - 2;
    // A lone sizing bar takes the whole difference at once.
    if (sizing.size() == 1)
    {
        lengthOf(sizing.front()) += difference;
        sizing.front()->m_bKeepSize = false;
        return true;
    }
    for (CSizingControlBar* bar : sizing)
        (horz ? bar->m_szHorz.cy : bar->m_szVert.cx) = thickness;
    // The difference is dealt one pixel per bar per pass, round-robin, so the bars change by
    // nearly equal amounts; in the example, each bar gains 26. Bars just shown (m_bKeepSize) are
    // skipped, as are bars already at their minimum while shrinking, and a pass that changes
    // nothing ends the loop with the remainder unspent.
    while (difference != 0)
    {
        int before = difference;
        for (CSizingControlBar* bar : sizing)
        {
            if (difference == 0)
                break;
            if (bar->m_bKeepSize || (difference < 0 && lengthOf(bar) <= minimumOf(bar)))
                continue;
            int step = difference > 0 ? 1 : -1;
            lengthOf(bar) += step;
            difference -= step;
        }
        if (difference == before)
            break;
    }
    // m_bKeepSize holds for one negotiation only.
    for (CSizingControlBar* bar : sizing)
        bar->m_bKeepSize = false;
    return true;
}

void CSizingControlBar::AlignControlBars()
{
    // Each visible bar of the row starts where the one before ended, less their two-pixel
    // borders; the dock bar places them so at its next layout, asked for when one is not.
    const CDockBar::Row* row = m_pDockBar ? m_pDockBar->FindRow(this) : nullptr;
    if (!row || !m_pDockSite)
        return;
    bool horz = IsHorzDocked();
    int expected = 0;
    for (CControlBar* bar : *row)
    {
        if (!bar->IsVisible())
            continue;
        RECT r;
        GetWindowRect(bar->GetSafeHwnd(), &r);
        // The window rectangles are mapped into the dock bar's client coordinates, so the first
        // visible bar is expected at 0.
        MapWindowPoints(nullptr, m_pDockBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
        if ((horz ? r.left : r.top) != expected)
        {
            m_pDockSite->DelayRecalcLayout();
            return;
        }
        int length = horz ? r.right - r.left : r.bottom - r.top;
        // A sizing bar counts at the length it is to get, not its current window length, so a bar
        // not yet resized makes a later bar's start differ and asks for a new layout.
        if (auto* sizing = dynamic_cast<CSizingControlBar*>(bar))
            length = horz ? (std::max)(sizing->m_szHorz.cx, sizing->m_szMinHorz.cx)
                          : (std::max)(sizing->m_szVert.cy, sizing->m_szMinVert.cy);
        expected += length - 2;
    }
}

// ---- non-client area

RECT CSizingControlBar::WindowRectHere() const
{
    RECT window;
    GetWindowRect(GetSafeHwnd(), &window);
    // Window coordinates: the window's top-left corner becomes 0,0.
    OffsetRect(&window, -window.left, -window.top);
    return window;
}

RECT CSizingControlBar::ClientRectInWindow() const
{
    RECT window;
    GetWindowRect(GetSafeHwnd(), &window);
    RECT client;
    GetClientRect(GetSafeHwnd(), &client);
    // The client rectangle goes to screen coordinates, then becomes relative to the window's
    // top-left corner, as the non-client painting needs.
    MapWindowPoints(GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    return client;
}

void CSizingControlBar::UpdateRowEdges()
{
    // The edges are rebuilt on every WM_NCCALCSIZE. A floating bar gets none; a docked one gets an
    // inner edge toward each neighbouring visible sizing bar in its row.
    m_dwSCBStyle &= ~SCBS_EDGEALL;
    if (IsFloating() || !m_pDockBar)
        return;
    int thisIndex = 0;
    std::vector<CSizingControlBar*> row = RowSizingBars(thisIndex);
    bool horz = IsHorzDocked();
    if (thisIndex > 0)
        m_dwSCBStyle |= horz ? SCBS_EDGELEFT : SCBS_EDGETOP;
    if (thisIndex + 1 < static_cast<int>(row.size()))
        m_dwSCBStyle |= horz ? SCBS_EDGERIGHT : SCBS_EDGEBOTTOM;
}

// The margins are in base-DPI pixels: a floating bar keeps 3 on the sides and bottom and 5 on top,
// a docked one 5 all round.
void CSizingControlBar::NcCalcClient(RECT& rect, UINT dockBarId)
{
    if (dockBarId == AFX_IDW_DOCKBAR_FLOAT)
    {
        rect.left += Scaled(3);
        rect.top += Scaled(5);
        rect.right -= Scaled(3);
        rect.bottom -= Scaled(3);
    }
    else
    {
        InflateRect(&rect, -Scaled(5), -Scaled(5));
    }
    // A docked bar also gets the edge facing away from its dock side, which drags the row's
    // thickness: a top dock bar gets its bottom edge, a left one its right edge, and so on.
    switch (dockBarId)
    {
    case AFX_IDW_DOCKBAR_TOP:
        m_dwSCBStyle |= SCBS_EDGEBOTTOM;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        m_dwSCBStyle |= SCBS_EDGERIGHT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        m_dwSCBStyle |= SCBS_EDGELEFT;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        m_dwSCBStyle |= SCBS_EDGETOP;
        break;
    default:
        break;
    }
    // Without SCBS_SHOWEDGES no client space is taken for the edges, though EdgeRect still finds
    // them for hit testing.
    if (!(m_dwSCBStyle & SCBS_SHOWEDGES))
        return;
    if (m_dwSCBStyle & SCBS_EDGELEFT)
        rect.left += m_cxEdge;
    if (m_dwSCBStyle & SCBS_EDGETOP)
        rect.top += m_cxEdge;
    if (m_dwSCBStyle & SCBS_EDGERIGHT)
        rect.right -= m_cxEdge;
    if (m_dwSCBStyle & SCBS_EDGEBOTTOM)
        rect.bottom -= m_cxEdge;
}

RECT CSizingControlBar::EdgeRect(const RECT& window, UINT hitCode) const
{
    RECT edge = {};
    // An edge the style lacks gives an empty rectangle, which contains no point and is skipped in
    // painting.
    if (!(m_dwSCBStyle & EdgeBit(hitCode)))
        return edge;
    edge = window;
    if (m_dwSCBStyle & SCBS_SHOWEDGES)
        InflateRect(&edge, -1, -1);
    switch (hitCode)
    {
    case HTLEFT:
        // Example: a window left of 100 with m_cxEdge 5 and edges shown gives a left strip from
        // 101 to 106.
        edge.right = edge.left + m_cxEdge;
        break;
    case HTRIGHT:
        edge.left = edge.right - m_cxEdge;
        break;
    case HTTOP:
        edge.bottom = edge.top + m_cxEdge;
        break;
    default:
        edge.top = edge.bottom - m_cxEdge;
        break;
    }
    return edge;
}

LRESULT CSizingControlBar::HitTest(POINT screen)
{
    // A floating bar reports its whole area as client, so it has no edge to drag.
    if (IsFloating())
        return HTCLIENT;
    RECT window;
    GetWindowRect(GetSafeHwnd(), &window);
    for (UINT code : kEdgeCodes)
    {
        RECT edge = EdgeRect(window, code);
        if (PtInRect(&edge, screen))
            return code;
    }
    return HTCLIENT;
}

// Draws nothing; it is called with the off-screen DC and the client rectangle in window
// coordinates.
void CSizingControlBar::NcPaintGripper(HDC, const RECT&)
{
}

void CSizingControlBar::OnNcPaintOffScreen()
{
    HWND window = GetSafeHwnd();
    CClientDCHandle windowDC(window, GetWindowDC(window));
    if (!windowDC)
        return;
    RECT whole = WindowRectHere();
    // The frame is drawn into a memory bitmap the size of the window and copied in one BitBlt, so
    // the edges are not seen half drawn.
    CCreatedDCHandle memory(CreateCompatibleDC(windowDC));
    CBitmapHandle bitmap(CreateCompatibleBitmap(windowDC, whole.right, whole.bottom));
    CSelectedObject selected(memory, bitmap);
    FillRect(memory, &whole, reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)));
    if (m_dwSCBStyle & SCBS_SHOWEDGES)
    {
        for (UINT code : kEdgeCodes)
        {
            RECT edge = EdgeRect(whole, code);
            if (IsRectEmpty(&edge))
                continue;
            DrawEdge(memory, &edge, BDR_RAISEDINNER, BF_RECT);
        }
    }
    RECT client = ClientRectInWindow();
    NcPaintGripper(memory, client);
    // The client area is excluded from the window DC, so the copy leaves the client's pixels
    // alone.
    ExcludeClipRect(windowDC, client.left, client.top, client.right, client.bottom);
    BitBlt(windowDC, 0, 0, whole.right, whole.bottom, memory, 0, 0, SRCCOPY);
}

void CSizingControlBar::RepaintNonClient()
{
    // SWP_DRAWFRAME with no move or size asks for the frame to be recalculated and redrawn, so the
    // edges follow the new text and state.
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DRAWFRAME);
}

// ---- edge tracking

void CSizingControlBar::StartTracking(UINT hitCode, POINT screen)
{
    // Capture routes the following mouse moves and the button-up to WindowProc's tracking branch.
    SetCapture(GetSafeHwnd());
    // Without live dragging, the windows are painted first, because the inverted line is drawn
    // over them and erased by drawing it again.
    if (!m_bDragShowContent)
        RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_htEdge = hitCode;
    m_bTracking = true;
    bool xEdge = IsXEdge(hitCode);
    m_nTrackPosOld = xEdge ? screen.x : screen.y;
    RECT window;
    GetWindowRect(GetSafeHwnd(), &window);
    RECT edge = EdgeRect(window, hitCode);
    // m_nTrackEdgeOfs is how far the press was from the strip's centre, so the drawn line keeps
    // that offset from the pointer.
    m_nTrackEdgeOfs = m_nTrackPosOld - (xEdge ? (edge.left + edge.right) / 2 : (edge.top + edge.bottom) / 2);
    // The row's sizing bars and this bar's place among them stay fixed for the whole drag.
    m_arrBars = RowSizingBars(m_nThisBar);
    m_nTrackPosMin = m_nTrackPosMax = m_nTrackPosOld;

    bool horz = IsHorzDocked();
    // A thickness drag may shrink down to the row's largest minimum thickness and grow by the free
    // pane space that AppRepositionBars reports, less 2. A left or top edge grows the row as the
    // pointer moves toward lower coordinates.
    if (!IsSideTracking())
    {
        int minimum = 0;
        for (CSizingControlBar* bar : m_arrBars)
            minimum = (std::max)(minimum, static_cast<int>(horz ? bar->m_szMinHorz.cy : bar->m_szMinVert.cx));
        int shrink = (horz ? m_szHorz.cy : m_szVert.cx) - minimum;
        RECT free = {};
        AppRepositionBars(m_pDockSite->GetSafeHwnd(), 0, 0xFFFF, AFX_IDW_PANE_FIRST, true, &free);
        int grow = (horz ? free.bottom - free.top : free.right - free.left) - 2;
        if (hitCode == HTLEFT || hitCode == HTTOP)
        {
            m_nTrackPosMin -= grow;
            m_nTrackPosMax += shrink;
        }
        else
        {
            m_nTrackPosMin -= shrink;
            m_nTrackPosMax += grow;
        }
    }
    else
    {
        // In a length drag, the bars before the edge give their spare length to the lower bound,
        // and the bars after it give theirs to the upper bound. Example: dragging the right edge
        // of bar 1 in a row of three puts bars 0 and 1 before the edge.
        int beforeEdge = m_nThisBar + ((hitCode == HTRIGHT || hitCode == HTBOTTOM) ? 1 : 0);
        for (int i = 0; i < static_cast<int>(m_arrBars.size()); ++i)
        {
            CSizingControlBar* bar = m_arrBars[static_cast<size_t>(i)];
            int spare = horz ? bar->m_szHorz.cx - bar->m_szMinHorz.cx : bar->m_szVert.cy - bar->m_szMinVert.cy;
            if (i < beforeEdge)
                m_nTrackPosMin -= spare;
            else
                m_nTrackPosMax += spare;
        }
    }
    // The first inversion draws the line; each later pair of calls erases and redraws it.
    OnTrackInvertTracker();
}

void CSizingControlBar::OnTrackUpdateSize(POINT screen)
{
    int position = IsXEdge(m_htEdge) ? screen.x : screen.y;
    // The pointer is clamped to the bounds set in StartTracking, and nothing changes until it
    // moves along the edge's axis.
    position = (std::max)(m_nTrackPosMin, (std::min)(m_nTrackPosMax, position));
    int delta = position - m_nTrackPosOld;
    if (delta == 0)
        return;
    OnTrackInvertTracker();
    m_nTrackPosOld = position;

    bool horz = IsHorzDocked();
    if (!IsSideTracking())
    {
        LONG thickness = horz ? m_szHorz.cy : m_szVert.cx;
        // Moving a left or top edge by a positive delta thins the row; all its sizing bars share
        // one thickness.
        thickness += (m_htEdge == HTLEFT || m_htEdge == HTTOP) ? -delta : delta;
        for (CSizingControlBar* bar : m_arrBars)
            (horz ? bar->m_szHorz.cy : bar->m_szVert.cx) = thickness;
    }
    else
    {
        // growing is the bar on the side the edge moves away from: dragging a left edge right
        // grows the bar before this one, and dragging a right edge left grows the next one. The
        // flipped before then points to the bars that shrink.
        bool before = m_htEdge == HTLEFT || m_htEdge == HTTOP;
        int growing = m_nThisBar;
        if (before && delta > 0)
            --growing;
        if (!before && delta < 0)
            ++growing;
        if (growing != m_nThisBar)
            before = !before;
        int amount = delta < 0 ? -delta : delta;
        auto lengthOf = [horz](CSizingControlBar* bar) -> LONG& { return horz ? bar->m_szHorz.cx : bar->m_szVert.cy; };
        lengthOf(m_arrBars[static_cast<size_t>(growing)]) += amount;
        int step = before ? -1 : 1;
        int limit = before ? -1 : static_cast<int>(m_arrBars.size());
        // The gained length is taken from the bars in that direction, nearest first, each down to
        // its minimum. Example: a gain of 10 with neighbours 4 and 20 above their minimum takes 4,
        // then 6.
        for (int i = growing + step; amount != 0 && i != limit; i += step)
        {
            CSizingControlBar* bar = m_arrBars[static_cast<size_t>(i)];
            int spare = lengthOf(bar) - (horz ? bar->m_szMinHorz.cx : bar->m_szMinVert.cy);
            int given = (std::min)(amount, spare);
            lengthOf(bar) -= given;
            amount -= given;
        }
    }
    OnTrackInvertTracker();
    // With live dragging the frame lays out at every step; otherwise only the line moves until
    // StopTracking.
    if (m_bDragShowContent)
        m_pDockSite->RecalcLayout();
}

void CSizingControlBar::StopTracking()
{
    // The last line is erased before the flag is cleared, since OnTrackInvertTracker draws only
    // while tracking.
    OnTrackInvertTracker();
    m_bTracking = false;
    m_arrBars.clear();
    ReleaseCapture();
    if (m_pDockSite)
        m_pDockSite->RecalcLayout();
}

void CSizingControlBar::OnTrackInvertTracker()
{
    // Nothing is drawn with live dragging, without a dock site, or outside a drag. Because
    // PATINVERT undoes itself, the calls pair up to draw and erase.
    if (m_bDragShowContent || !m_pDockSite || !m_bTracking)
        return;
    HWND frame = m_pDockSite->GetSafeHwnd();
    RECT bar;
    GetWindowRect(GetSafeHwnd(), &bar);
    RECT tracker = EdgeRect(bar, m_htEdge);
    if (!IsSideTracking() && m_pDockBar)
    {
        // The row's thickness changes: the line runs across the whole dock bar.
        RECT dock;
        GetWindowRect(m_pDockBar->GetSafeHwnd(), &dock);
        if (IsHorzDocked())
        {
            tracker.left = dock.left + 1;
            tracker.right = dock.right - 1;
        }
        else
        {
            tracker.top = dock.top + 1;
            tracker.bottom = dock.bottom - 1;
        }
    }
    bool xEdge = IsXEdge(m_htEdge);
    // The strip is moved so its centre sits at the pointer less the press offset, then made
    // relative to the frame's window corner for the window DC.
    int middle = xEdge ? (tracker.left + tracker.right) / 2 : (tracker.top + tracker.bottom) / 2;
    int shift = m_nTrackPosOld - m_nTrackEdgeOfs - middle;
    OffsetRect(&tracker, xEdge ? shift : 0, xEdge ? 0 : shift);
    RECT frameWindow;
    GetWindowRect(frame, &frameWindow);
    OffsetRect(&tracker, -frameWindow.left, -frameWindow.top);

    static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    CBitmapHandle pattern(CreateBitmap(8, 8, 1, 1, kHalftone));
    CGdiHandle<HBRUSH> brush(CreatePatternBrush(pattern));
    // DCX_LOCKWINDOWUPDATE lets the drawing through even while window updates are locked.
    CClientDCHandle dc(frame, GetDCEx(frame, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE));
    if (!dc)
        return;
    CSelectedObject selected(dc, brush);
    PatBlt(dc, tracker.left, tracker.top, tracker.right - tracker.left, tracker.bottom - tracker.top, PATINVERT);
}

// ---- messages

void CSizingControlBar::OnNcLButtonDown(UINT hitCode, POINT screen)
{
    // Any sizing code from HTLEFT to HTBOTTOMRIGHT starts a drag, only while docked and not
    // already tracking.
    if (!m_bTracking && !IsFloating() && hitCode >= HTLEFT && hitCode <= HTBOTTOMRIGHT)
        StartTracking(hitCode, screen);
}

bool CSizingControlBar::OnLButtonDblClk()
{
    if (!m_pDockBar || !m_pDockContext)
        return false;
    // A double click in a docked bar toggles between docked and floating through the dock context.
    m_pDockContext->ToggleDocking();
    return true;
}

LRESULT CSizingControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For client messages the point is in client coordinates, for non-client ones in screen
    // coordinates; each case converts it as needed.
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (m_bTracking)
    {
        switch (message)
        {
        case WM_MOUSEMOVE:
            ClientToScreen(GetSafeHwnd(), &point);
            OnTrackUpdateSize(point);
            return 0;
        case WM_LBUTTONUP:
            StopTracking();
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the drag.
            if (reinterpret_cast<HWND>(lParam) != GetSafeHwnd())
                StopTracking();
            return 0;
        default:
            break;
        }
    }
    switch (message)
    {
    case WM_NCCALCSIZE:
    {
        // The proposed rectangle is in parent coordinates; it is moved to 0,0 so NcCalcClient's
        // insets apply, then moved back.
        auto& rect = *reinterpret_cast<RECT*>(lParam);
        POINT origin = {rect.left, rect.top};
        OffsetRect(&rect, -origin.x, -origin.y);
        UpdateRowEdges();
        NcCalcClient(rect, DockBarId());
        OffsetRect(&rect, origin.x, origin.y);
        return 0;
    }
    case WM_NCPAINT:
        OnNcPaintOffScreen();
        return 0;
    case WM_NCHITTEST:
        return HitTest(point);
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(static_cast<UINT>(wParam), point);
        return 0;
    case WM_LBUTTONDOWN:
        // A press in the client area of a docked bar starts a dock-context drag that moves or
        // floats the bar.
        if (m_pDockBar && m_pDockContext && !m_pDockContext->IsDragging())
        {
            ClientToScreen(GetSafeHwnd(), &point);
            m_pDockContext->StartDrag(point);
            return 0;
        }
        break;
    case WM_LBUTTONDBLCLK:
        if (OnLButtonDblClk())
            return 0;
        break;
    case WM_SIZE:
        // With SCBS_SIZECHILD the first child window is kept at the client size.
        if (m_dwSCBStyle & SCBS_SIZECHILD)
            if (HWND child = GetWindow(GetSafeHwnd(), GW_CHILD))
                SetWindowPos(child, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case WM_SETTEXT:
    {
        LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
        // A floating bar's new title is passed on to its mini frame, and the site lays out later.
        if (IsFloating() && m_pDockSite)
        {
            if (auto* mini = dynamic_cast<CMiniDockFrameWnd*>(CWnd::FromHandle(GetParent(m_pDockBar->GetSafeHwnd()))))
                mini->ShowForBars();
            m_pDockSite->DelayRecalcLayout();
        }
        RepaintNonClient();
        return result;
    }
    case WM_SETTINGCHANGE:
        m_bDragShowContent = DragFullWindows();
        break;
    case WM_WINDOWPOSCHANGING:
        // A bar being shown again keeps its size in the next negotiation, and the others adjust
        // around it.
        if ((reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) && m_pDockBar && !IsFloating())
            m_bKeepSize = true;
        break;
    default:
        break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}
