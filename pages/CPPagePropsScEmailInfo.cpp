/*
 * Edits the server and the From, To and CC addresses of the e-mail record's working copy:
 * RecordToControls shows them, ReadControls copies the four texts back, and Check requires the
 * first three. The pick buttons append an address from the address book into the To or CC edit,
 * and the copy gets it later through ReadControls.
 */
#include "pages/CPPagePropsScEmailInfo.h"

#include "Info/InfoScEmail.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"
#include "framework/CWaitCursor.h"

CPPagePropsScEmailInfo::CPPagePropsScEmailInfo(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_EMAIL_INFO, SP_SC_EMAIL, 0, PART_FIRST_OF_TWO, true)
{
}

void CPPagePropsScEmailInfo::InitControls()
{
    LimitText(IDC_MAIL_SERVER, 100);
    for (UINT id : {IDC_MAIL_FROM, IDC_MAIL_TO, IDC_MAIL_CC})
        LimitText(id, 500);
}

void CPPagePropsScEmailInfo::RecordToControls()
{
    auto& record = CopyAs<InfoScEmail>();
    SetText(IDC_MAIL_SERVER, record.Server);
    SetText(IDC_MAIL_FROM, record.From);
    SetText(IDC_MAIL_TO, record.To);
    SetText(IDC_MAIL_CC, record.CC);
}

void CPPagePropsScEmailInfo::ReadControls()
{
    auto& record = CopyAs<InfoScEmail>();
    record.Server = GetText(IDC_MAIL_SERVER);
    record.From = GetText(IDC_MAIL_FROM);
    record.To = GetText(IDC_MAIL_TO);
    record.CC = GetText(IDC_MAIL_CC);
}

bool CPPagePropsScEmailInfo::Check()
{
    // CC is not in the list, so it may stay empty.
    return CheckRequiredTexts({{IDC_MAIL_SERVER, LoadText(IDS_PAGE_MAIL_SERVER_MISSING)},
                               {IDC_MAIL_FROM, LoadText(IDS_PAGE_SENDER_MISSING)},
                               {IDC_MAIL_TO, LoadText(IDS_PAGE_RECIPIENT_MISSING)}},
                              0);
}

bool CPPagePropsScEmailInfo::OnCommand(UINT code, UINT id, HWND control)
{
    if ((id == IDC_MAIL_PICK_TO || id == IDC_MAIL_PICK_CC) && code == BN_CLICKED)
    {
        // The wait cursor stays for the whole pick, until this scope ends.
        CWaitCursor wait;
        const bool to = id == IDC_MAIL_PICK_TO;
        // The last argument is 1 for the To edit and 2 for the CC edit.
        AppendPickedAddress(GetSafeHwnd(), GetDlgItem(to ? IDC_MAIL_TO : IDC_MAIL_CC), to ? 1 : 2);
        return true;
    }
    return CPPagePropsScBase::OnCommand(code, id, control);
}
