/*
 * Shows an ICQ contact's city, zip code, state, country, e-mail and phone in read-only fields;
 * nothing is written back to any record.
 */
#include "pages/CPPagePropsScIcqInfo.h"

#include "pages/PagesIds.h"
#include "common/IcqApi.h"

CPPagePropsScIcqInfo::CPPagePropsScIcqInfo(ICapturePageHost& host)
    : CPPagePropsBase(host, IDD_PROPS_SC_ICQ_INFO, SP_SC_ICQ, 1)
{
}

void CPPagePropsScIcqInfo::ShowUserInfo(const ICQAPI_User* user)
{
    // Before the page's window exists there are no controls to fill, so the call does nothing.
    if (!user || !GetSafeHwnd())
        return;
    // The client's texts are in the system code page.
    SetText(IDC_ICQ_CITY, CString(user->City));
    CString zip;
    // The zip is a number and is shown in decimal.
    zip.Format(L"%d", user->Zip);
    SetText(IDC_ICQ_ZIP, zip);
    SetText(IDC_ICQ_STATE, CString(user->State));
    SetText(IDC_ICQ_COUNTRY, CString(user->Country));
    SetText(IDC_ICQ_EMAIL, CString(user->Email));
    SetText(IDC_ICQ_PHONE, CString(user->Phone));
}
