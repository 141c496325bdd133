/*
 * Gives the settings pages their shared behaviour and small helpers over combo boxes and check
 * boxes. OnSetActive records the page as last opened only when the user, not the program, selects
 * it, and WindowProc lets the base handle a right click first and then shows the host's action
 * menu.
 */
#include "pages/CPPageSettsBase.h"

#include "pages/ActivePageIndex.h"
#include "pages/CPSheetCaptureBase.h"
#include "pages/ICapturePageHost.h"

CPPageSettsBase::CPPageSettsBase(ICapturePageHost& host, UINT templateId, int type, int pageIndex, bool actionMenu)
    : CPropertyPage(templateId), m_host(host), m_type(type), m_pageIndex(pageIndex), m_actionMenu(actionMenu)
{
}

bool CPPageSettsBase::OnSetActive()
{
    // ShowPages marks the sheet as selecting by program while it swaps pages, so a page made
    // current there is not saved and only the user's choice is remembered.
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(GetSheetWindow()));
    if (sheet && !sheet->IsSelectingByProgram())
        SaveActivePageIndex(m_type, m_pageIndex, false);
    return CPropertyPage::OnSetActive();
}

LRESULT CPPageSettsBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_RBUTTONDOWN && m_actionMenu)
        m_host.ShowActionMenu();
    return result;
}

int CPPageSettsBase::GetSheetType() const
{
    auto* sheet = dynamic_cast<CPSheetCaptureBase*>(CWnd::FromHandle(GetSheetWindow()));
    // Gives 0 when the page has no sheet yet or its sheet is not a capture sheet.
    return sheet ? sheet->GetShownType() : 0;
}

void CPPageSettsBase::FillHotKeyCombo(UINT id, int index)
{
    HWND combo = GetDlgItem(id);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const wchar_t* text : {L"Ctrl + Shift + F9", L"Ctrl + Shift + F11", L"Ctrl + Shift + F12"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int CPPageSettsBase::GetComboIndex(UINT id) const
{
    return static_cast<int>(SendMessageW(GetDlgItem(id), CB_GETCURSEL, 0, 0));
}

bool CPPageSettsBase::IsChecked(UINT id) const
{
    return SendMessageW(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CPPageSettsBase::SetCheck(UINT id, bool checked)
{
    SendMessageW(GetDlgItem(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
