/*
 * A property page listing the items of one capture kind in a two-column list view with icons. Each
 * row's lParam holds its record type. A double click, or the row menu's Show Properties, asks the
 * host to select that type. A right click on the page itself opens the host's action menu, and
 * menu highlights are forwarded to the main window's status bar. The page creates the image list
 * in OnInitDialog and destroys it in its destructor.
 */
#include "pages/CPPagePropertiesCaptureType.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/ICapturePageHost.h"
#include "pages/PagesIds.h"
#include "framework/AppDpi.h"
#include "framework/AppMainWnd.h"
#include "framework/AppModule.h"
#include "framework/Handles.h"

CPPagePropertiesCaptureType::CPPagePropertiesCaptureType(ICapturePageHost& host, int kind)
    : CPropertyPage(IDD_PROPS_CAPTURE_TYPE), m_host(host), m_kind(kind)
{
}

CPPagePropertiesCaptureType::~CPPagePropertiesCaptureType()
{
    // The list shares the image list (LVS_SHAREIMAGELISTS in its template): it is freed
    // here, once, though the list shows it as both its normal and its small images.
    if (m_images)
        ImageList_Destroy(m_images);
}

BOOL CPPagePropertiesCaptureType::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    HWND list = GetDlgItem(IDC_CAPTURE_TYPE_LIST);
    // Full-row select lets a click on the description column pick the row too.
    ListView_SetExtendedListViewStyle(list, ListView_GetExtendedListViewStyle(list) | LVS_EX_FULLROWSELECT);
    RECT client = {};
    GetClientRect(list, &client);
    // The columns split the width left after the margin, 30/70, truncated: for a client width of
    // 400 and a scaled margin of 32, 368 gives 110 and 257.
    const int width = client.right - AppDpiScale(list, 32); // room for a scroll bar
    const struct
    {
        const wchar_t* title;
        int width;
    } kColumns[] = {{L"Operation", width * 30 / 100}, {L"Description", width * 70 / 100}};
    for (int i = 0; i < 2; ++i)
    {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(kColumns[i].title);
        column.cx = kColumns[i].width;
        ListView_InsertColumn(list, i, &column);
    }
    // 16x16 icons, 32-bit with masks, room for 5 at first and growing by 10.
    m_images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 5, 10);
    LoadCaptureTypeIcons(m_images, m_kind, false);
    ListView_SetImageList(list, m_images, LVSIL_NORMAL);
    ListView_SetImageList(list, m_images, LVSIL_SMALL);
    // RowType later reads each row's lParam as its record type.
    FillCaptureTypeDescriptionList(list, m_kind);
    return TRUE;
}

int CPPagePropertiesCaptureType::RowType(int row) const
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // A click beside the rows reports row -1, which gives -1 without asking the list; a failed
    // ListView_GetItem also gives -1.
    return row >= 0 && ListView_GetItem(GetDlgItem(IDC_CAPTURE_TYPE_LIST), &item) ? static_cast<int>(item.lParam) : -1;
}

void CPPagePropertiesCaptureType::ShowRowType(int row)
{
    const int type = RowType(row);
    if (type < 0)
        return;
    m_host.SelectRecordType(static_cast<EnumSendParam>(type));
}

void CPPagePropertiesCaptureType::ShowRowMenu(int row)
{
    if (RowType(row) < 0)
        return;
    CMenuHandle menu(LoadMenuW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDR_CAPTURE_TYPE_MENU)));
    if (!menu)
        return;
    POINT cursor = {};
    GetCursorPos(&cursor);
    // The page owns the menu, so that it sees the highlighted items (WM_MENUSELECT).
    const int chosen = TrackPopupMenu(GetSubMenu(menu, 0), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                                      GetSafeHwnd(), nullptr);
    menu.Reset();
    if (chosen == ID_SHOW_PROPERTIES)
        ShowRowType(row);
}

bool CPPagePropertiesCaptureType::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom == IDC_CAPTURE_TYPE_LIST && (header.code == NM_DBLCLK || header.code == NM_RCLICK))
    {
        // For NM_DBLCLK and NM_RCLICK the header starts an NMITEMACTIVATE, whose iItem is the
        // clicked row or -1.
        const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
        if (header.code == NM_DBLCLK)
            ShowRowType(row);
        else
            ShowRowMenu(row);
        result = 0;
        return true;
    }
    return CPropertyPage::OnNotify(header, result);
}

LRESULT CPPagePropertiesCaptureType::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MENUSELECT)
    {
        // The main window's status bar shows the highlighted item's text.
        if (HWND main = AppGetMainWnd())
            SendMessageW(main, WM_MENUSELECT, wParam, lParam);
        // The highlight goes only to the main window, not to the base procedure.
        return 0;
    }
    LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    // The base handles the click first, then the host shows its menu.
    if (message == WM_RBUTTONDOWN)
        m_host.ShowActionMenu();
    return result;
}
