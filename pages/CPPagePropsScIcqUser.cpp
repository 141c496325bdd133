/*
 * Lets the user pick the ICQ contact and image type for the ICQ record's working copy.
 * InitControls registers the page's window for ICQ notifications, and WindowProc refills the
 * contact combo from m_contacts whenever the user list changes; StopNotifications undoes the
 * registration on WM_DESTROY and again in the destructor. A selection change copies the contact's
 * UIN, names and IP into the copy and has the sheet refresh the info page.
 */
#include "pages/CPPagePropsScIcqUser.h"

#include "Info/InfoScIcq.h"
#include "pages/CPSheetCaptureProperties.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"

CPPagePropsScIcqUser::CPPagePropsScIcqUser(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_ICQ_USER, SP_SC_ICQ, 0, PART_MAIN, false)
{
}

CPPagePropsScIcqUser::~CPPagePropsScIcqUser()
{
    StopNotifications();
}

void CPPagePropsScIcqUser::StopNotifications()
{
    RemoveIcqNotifyWindow(m_notifyWindow);
    m_notifyWindow = nullptr;
}

void CPPagePropsScIcqUser::InitControls()
{
    // Stored so StopNotifications removes the same window that was added.
    m_notifyWindow = GetSafeHwnd();
    SetIcqNotifyWindow(m_notifyWindow);
    FillImageTypeCombo(GetDlgItem(IDC_ICQ_FILE_TYPE), CopyAs<InfoScIcq>().FType, false, false);
}

void CPPagePropsScIcqUser::RecordToControls()
{
    m_contacts.Init(GetDlgItem(IDC_ICQ_USER), CopyAs<InfoScIcq>());
    SetComboIndex(IDC_ICQ_FILE_TYPE, CopyAs<InfoScIcq>().FType);
}

bool CPPagePropsScIcqUser::Reset(bool reload)
{
    CPPagePropsScBase::Reset(reload);
    // The sheet window may not be a CPSheetCaptureProperties; then no info page is refreshed.
    auto* sheet = dynamic_cast<CPSheetCaptureProperties*>(CWnd::FromHandle(GetSheetWindow()));
    if (reload && sheet)
        sheet->RefreshIcqInfoPage(GetSelectedUser());
    return true;
}

ICQAPI_User* CPPagePropsScIcqUser::GetSelectedUser() const
{
    int index = GetComboIndex(IDC_ICQ_USER);
    if (index < 0)
        return nullptr;
    // Each combo item's data holds the contact's ICQAPI_User pointer.
    auto data = SendMessageW(GetDlgItem(IDC_ICQ_USER), CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return data == CB_ERR ? nullptr : reinterpret_cast<ICQAPI_User*>(data);
}

void CPPagePropsScIcqUser::TakeSelectedUser()
{
    ICQAPI_User* user = GetSelectedUser();
    // With no selection the copy keeps its previous contact.
    if (!user)
        return;
    auto& record = CopyAs<InfoScIcq>();
    record.UID = user->Uin;
    record.FirstName = CString(user->FirstName);
    record.LastName = CString(user->LastName);
    record.IP = user->IP;
    if (auto* sheet = dynamic_cast<CPSheetCaptureProperties*>(CWnd::FromHandle(GetSheetWindow())))
        sheet->RefreshIcqInfoPage(user);
}

bool CPPagePropsScIcqUser::Check()
{
    // A zero UID means no contact has been taken into the copy.
    if (CopyAs<InfoScIcq>().UID == 0)
        return FailCheck(L"No ICQ user selected.", MB_ICONEXCLAMATION, 0);
    return true;
}

bool CPPagePropsScIcqUser::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_ICQ_USER && code == CBN_SELCHANGE)
    {
        TakeSelectedUser();
        return true;
    }
    if (id == IDC_ICQ_FILE_TYPE && code == CBN_SELCHANGE)
    {
        CopyAs<InfoScIcq>().FType = static_cast<EnumFileType>(GetComboIndex(id));
        return true;
    }
    return CPPagePropsScBase::OnCommand(code, id, control);
}

LRESULT CPPagePropsScIcqUser::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ICQ_USERLIST_CHANGED)
    {
        m_contacts.FillCombo(GetDlgItem(IDC_ICQ_USER));
        return 0;
    }
    if (message == WM_DESTROY)
        StopNotifications();
    return CPPagePropsScBase::WindowProc(message, wParam, lParam);
}
