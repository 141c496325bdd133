/*
 * A settings page for a capture kind that shows the kind's caption and icon; like the record
 * pages, a right click opens the host's action menu once the base has handled the click.
 */
#include "pages/CPPagePropertiesCaptureTypeSettings.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/ICapturePageHost.h"
#include "pages/PagesIds.h"
#include "framework/AppModule.h"

CPPagePropertiesCaptureTypeSettings::CPPagePropertiesCaptureTypeSettings(ICapturePageHost& host, int kind)
    : CPropertyPage(IDD_SETTINGS_CAPTURE_TYPE), m_host(host), m_kind(kind)
{
}

BOOL CPPagePropertiesCaptureTypeSettings::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemTextW(GetSafeHwnd(), IDC_CAPTURE_TYPE_TEXT, GetCaptureTypeCaption(m_kind, false));
    // A loaded icon is shared: the system frees it.
    HICON icon = LoadIconW(AppGetResourceHandle(), MAKEINTRESOURCEW(GetCaptureTypeIconId(m_kind)));
    SendDlgItemMessageW(GetSafeHwnd(), IDC_CAPTURE_TYPE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    return TRUE;
}

LRESULT CPPagePropertiesCaptureTypeSettings::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base's result is returned unchanged; the menu comes after it.
    LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_RBUTTONDOWN)
        m_host.ShowActionMenu();
    return result;
}
