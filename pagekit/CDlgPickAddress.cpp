/*
 * Shows a caller's addresses in a list box and keeps the one selected when OK is pressed.
 * OnInitDialog fills the list and preselects an entry. OnOK copies the selected text into m_chosen
 * before closing, so GetChosenAddress stays empty after Cancel or when nothing is selected.
 */
#include "pagekit/CDlgPickAddress.h"

#include "pagekit/PageKitIds.h"

CDlgPickAddress::CDlgPickAddress(const std::vector<CString>& addresses, HWND parent)
    : CDialog(IDD_PICK_ADDRESS, parent), m_addresses(addresses)
{
}

BOOL CDlgPickAddress::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND list = GetDlgItem(IDC_PICK_ADDRESS_LIST);
    for (const CString& address : m_addresses)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(address.GetString()));
    // The second entry only when there is one: a lone address must stay selectable by OK.
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    SendMessageW(list, LB_SETCURSEL, count >= 2 ? 1 : 0, 0);
    return TRUE;
}

void CDlgPickAddress::OnOK()
{
    HWND list = GetDlgItem(IDC_PICK_ADDRESS_LIST);
    const auto index = SendMessageW(list, LB_GETCURSEL, 0, 0);
    // LB_ERR from either call skips the copy, leaving m_chosen empty while the dialog still closes
    // with IDOK.
    const auto length = index == LB_ERR ? LB_ERR : SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length != LB_ERR)
    {
        // The length excludes the terminator, so one more character is allocated for LB_GETTEXT.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
        m_chosen = text.c_str();
    }
    EndDialog(IDOK);
}
