#include "capture/controller/CTreeCtrlCaptureTypes.h"

#include "capture/controller/ActionIds.h"
#include "capture/controller/CLocalController.h"
#include "capture/controller/CMenuActions.h"
#include "Info/CaptureKindItems.h"
#include "capture/controller/IControllerHost.h"
#include "Info/DestinationTable.h"
#include "vocabulary/IcqApiAccess.h"
#include "framework/AppMainWnd.h"
#include "framework/AppMessageBox.h"

#include <shellapi.h>

namespace
{
// The screen-capture destinations in the tree's (alphabetical) order.
// The tray icon's text (the program's string table).
const UINT kProgramNameId = 102;

} // namespace

CTreeCtrlCaptureTypes::CTreeCtrlCaptureTypes(CLocalController& controller, IControllerHost* host)
    : m_controller(controller), m_host(host)
{
}

bool CTreeCtrlCaptureTypes::Create(const RECT& rect, HWND parent, UINT id)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES |
                        TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!CTreeCtrl::Create(style, rect, parent, id))
        return false;
    Refresh();
    return true;
}

CString CTreeCtrlCaptureTypes::KindName(int type)
{
    const CaptureKindEntry* row = FindCaptureKind(type);
    return row ? row->name : L"";
}

CString CTreeCtrlCaptureTypes::TitleOf(int type)
{
    return CString(L"Talvono Vellumor - ") + KindName(type);
}

void CTreeCtrlCaptureTypes::Refresh()
{
    m_selecting = true; // the rebuild's own selections show no pages
    DeleteAllItems();
    Fill();
    m_selecting = false;
    CheckChoices();
    SetWindowTextW(AppGetMainWnd(), TitleOf(m_controller.GetCaptureType()));
    UpdateTrayTip();
}

void CTreeCtrlCaptureTypes::Fill()
{
    // The image list holds each kind's icon, then its children's.
    int image = 0;
    for (int i = 0; i < kCaptureKindCount; ++i)
    {
        const CaptureKindEntry& kind = kCaptureKindTable[i];
        HTREEITEM top = InsertItem(kind.name, image, image);
        SetItemData(top, static_cast<DWORD_PTR>(kind.type));
        m_topItems[i] = top;
        ++image;
        for (const CaptureKindItem& item : CaptureKindItems(kind))
        {
            SetItemData(InsertItem(item.name, image, image, top), static_cast<DWORD_PTR>(item.type));
            ++image;
        }
    }
}

void CTreeCtrlCaptureTypes::CheckChoices()
{
    const int current = m_controller.GetCaptureType();
    for (int i = 0; i < kCaptureKindCount; ++i)
    {
        HTREEITEM top = m_topItems[i];
        const bool chosen = kCaptureKindTable[i].type == current;
        SetCheck(top, chosen);
        if (chosen)
        {
            Expand(top, TVE_EXPAND);
            EnsureVisible(top);
        }
    }
    InfoScSettings* settings = m_controller.GetScreenManager() ? m_controller.GetScreenManager()->GetSettings() : nullptr;
    HTREEITEM firstChecked = nullptr;
    HTREEITEM screen = *CaptureKindEntryIn(m_topItems, CT_SCREEN);
    for (HTREEITEM child = GetChildItem(screen); child; child = GetNextSiblingItem(child))
    {
        const bool on = settings && settings->*DestinationOf(static_cast<EnumSendParam>(GetItemData(child))).flag;
        SetCheck(child, on);
        if (on && !firstChecked)
            firstChecked = child;
    }
    if (current == CT_SCREEN && firstChecked)
        SelectRecordType(static_cast<int>(GetItemData(firstChecked)), -1, true, true);
    for (int i = 0; i < kCaptureKindCount; ++i)
    {
        const int kind = kCaptureKindTable[i].type;
        if (!kCaptureKindTable[i].recordModeValue)
            continue; // screen capture always records and has destinations below it
        HTREEITEM recording = GetChildItem(m_topItems[i]);
        HTREEITEM playing = GetNextSiblingItem(recording);
        const bool records = m_controller.IsRecActive(kind);
        SetCheck(recording, records);
        SetCheck(playing, !records);
        if (kind == current)
            SelectRecordType(static_cast<int>(GetItemData(records ? recording : playing)), -1, true, true);
    }
}

HTREEITEM CTreeCtrlCaptureTypes::FindItem(int recordType) const
{
    for (HTREEITEM top : m_topItems)
    {
        if (top && static_cast<int>(GetItemData(top)) == recordType)
            return top;
        for (HTREEITEM child = top ? GetChildItem(top) : nullptr; child; child = GetNextSiblingItem(child))
        {
            if (static_cast<int>(GetItemData(child)) == recordType)
                return child;
        }
    }
    return nullptr;
}

bool CTreeCtrlCaptureTypes::SelectRecordType(int recordType, int page, bool select, bool force)
{
    if (m_selecting || (!force && recordType == m_currentRecordType))
        return true;
    if (m_host && !m_host->ShowRecordType(static_cast<EnumSendParam>(recordType), page))
    {
        m_selecting = true;
        SelectItem(m_selected);
        m_selecting = false;
        return false;
    }
    HTREEITEM item = FindItem(recordType);
    if (select && item)
    {
        m_selecting = true;
        SelectItem(item);
        m_selecting = false;
    }
    m_selected = item;
    m_currentRecordType = recordType;
    InvalidateRect(AppGetMainWnd(), nullptr, TRUE);
    return true;
}

LRESULT CTreeCtrlCaptureTypes::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        OnButtonDown({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        // The tree view's own click waits for the button-up; the decided state follows it.
        const LRESULT result = DefaultWindowProc(message, wParam, lParam);
        if (m_clicked)
            PostMessageW(GetSafeHwnd(), WM_LBUTTONUP, wParam, lParam);
        return result;
    }
    case WM_LBUTTONUP:
    {
        const LRESULT result = DefaultWindowProc(message, wParam, lParam);
        OnButtonUp();
        return result;
    }
    case WM_RBUTTONDOWN:
        CMenuActions(CMenuActions::kView, m_controller).Show(m_controller.GetCaptureType());
        return 0;
    default:
        return DefaultWindowProc(message, wParam, lParam);
    }
}

bool CTreeCtrlCaptureTypes::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || header->code != TVN_SELCHANGEDW)
        return false;
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    SelectRecordType(static_cast<int>(change->itemNew.lParam), -1, false, false);
    result = 0;
    return true;
}

void CTreeCtrlCaptureTypes::OnButtonDown(POINT point)
{
    m_clicked = nullptr;
    m_icqRefused = false;
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    if (!item || !(flags & TVHT_ONITEMSTATEICON))
        return;
    const int type = static_cast<int>(GetItemData(item));
    if (FindCaptureKind(type))
        ClickKind(item, type);
    else if (FindDestination(type))
        ClickDestination(item, type);
    else if (FindKindOfOperation(type))
        ClickRecordChoice(item, type);
    UpdateTrayTip();
}

void CTreeCtrlCaptureTypes::OnButtonUp()
{
    if (!m_clicked)
        return;
    SetCheck(m_clicked, m_clickedCheck);
    m_clicked = nullptr;
    if (m_icqRefused)
        AppMessageBox(IDS_ICQ_NOT_AVAILABLE, MB_OK, AppGetMainWnd());
}

bool CTreeCtrlCaptureTypes::ChooseAmongSiblings(HTREEITEM item)
{
    // The chosen item stays checked until a sibling is chosen.
    m_clicked = item;
    m_clickedCheck = true;
    if (GetCheck(item))
        return false;
    // What runs ends before the choice changes.
    m_controller.StopAll();
    HTREEITEM parent = GetParentItem(item);
    for (HTREEITEM sibling = parent ? GetChildItem(parent) : GetRootItem(); sibling;
         sibling = GetNextSiblingItem(sibling))
    {
        if (sibling != item)
            SetCheck(sibling, false);
    }
    return true;
}

void CTreeCtrlCaptureTypes::ClickKind(HTREEITEM item, int type)
{
    if (!ChooseAmongSiblings(item))
        return;
    m_controller.SetCaptureType(type);
    if (m_host)
        m_host->SwitchCaptureHooks();
    SetWindowTextW(AppGetMainWnd(), TitleOf(type));
}

void CTreeCtrlCaptureTypes::ClickDestination(HTREEITEM item, int type)
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    m_clicked = item;
    m_clickedCheck = !GetCheck(item);
    int version = 0;
    if (type == SP_SC_ICQ && m_clickedCheck && !InitIcqApi(&version))
    {
        m_icqRefused = true;
        m_clickedCheck = false;
    }
    if (!screen || !screen->GetSettings()->SetSelection(static_cast<EnumSendParam>(type), m_clickedCheck))
        AppMessageBox(IDS_REGISTRY_WRITE_FAILED, MB_OK, AppGetMainWnd());
}

void CTreeCtrlCaptureTypes::ClickRecordChoice(HTREEITEM item, int type)
{
    if (!ChooseAmongSiblings(item))
        return;
    const int kind = FindKindOfOperation(type)->type;
    m_controller.SetRecActive(kind, !IsPlayingOperation(type));
    if (kind == CT_MOVIE && m_host)
        m_host->SwitchCaptureHooks();
}

void CTreeCtrlCaptureTypes::UpdateTrayTip()
{
    CString name;
    name.LoadString(kProgramNameId);
    const CString kind = KindName(m_controller.GetCaptureType());
    m_tipText = kind.IsEmpty() ? name : name + L" - " + kind;
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = AppGetMainWnd();
    data.uID = 0;
    data.uFlags = NIF_TIP;
    lstrcpynW(data.szTip, m_tipText, static_cast<int>(sizeof data.szTip / sizeof data.szTip[0]));
    if (data.hWnd)
        Shell_NotifyIconW(NIM_MODIFY, &data);
}
