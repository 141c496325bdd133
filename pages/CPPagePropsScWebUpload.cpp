/*
 * Edits the upload half of the web server record's working copy: server type, host, login,
 * password, remote path and port, shown by RecordToControls and stored by ReadControls. Check
 * tests the copy in a fixed order (host, login, remote path, server type, then the full address
 * built by CheckWebUploadAddress) and stops at the first failure.
 */
#include "pages/CPPagePropsScWebUpload.h"

#include "Info/InfoScWeb.h"
#include "pages/PagesIds.h"
#include "pagekit/WebUploadAddress.h"
#include "common/PathValidation.h"

CPPagePropsScWebUpload::CPPagePropsScWebUpload(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_WEB_UPLOAD, SP_SC_WEB, 1, PART_SECOND_OF_TWO, false)
{
}

void CPPagePropsScWebUpload::InitControls()
{
    // FTP is the only type offered, at index 0, and the index is stored as the EnumWebServer
    // value.
    SendMessageW(GetDlgItem(IDC_WEB_SERVER_TYPE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"FTP"));
    // The port is bound to the range 0 to 1000.
    BindNumber(m_port, IDC_WEB_PORT, 0, 1000);
}

void CPPagePropsScWebUpload::RecordToControls()
{
    auto& record = CopyAs<InfoScWeb>();
    SetComboIndex(IDC_WEB_SERVER_TYPE, record.SvrType);
    SetText(IDC_WEB_HOST, record.HostAddress);
    SetText(IDC_WEB_USER, record.Login);
    SetText(IDC_WEB_PASSWORD, record.Pwd);
    SetText(IDC_WEB_PATH, record.WebPath);
    SetNumber(IDC_WEB_PORT, record.Port);
}

void CPPagePropsScWebUpload::ReadControls()
{
    auto& record = CopyAs<InfoScWeb>();
    record.SvrType = static_cast<EnumWebServer>(GetComboIndex(IDC_WEB_SERVER_TYPE));
    record.HostAddress = GetText(IDC_WEB_HOST);
    record.Login = GetText(IDC_WEB_USER);
    record.Pwd = GetText(IDC_WEB_PASSWORD);
    record.WebPath = GetText(IDC_WEB_PATH);
    record.Port = GetNumber(IDC_WEB_PORT);
}

bool CPPagePropsScWebUpload::Check()
{
    auto& record = CopyAs<InfoScWeb>();
    if (record.HostAddress.IsEmpty())
        return FailCheck(LoadText(IDS_PAGE_HOST_MISSING), MB_ICONEXCLAMATION, IDC_WEB_HOST);
    // A password without a login is rejected; both empty, or a login alone, pass.
    if (record.Login.IsEmpty() && !record.Pwd.IsEmpty())
        return FailCheck(LoadText(IDS_PAGE_LOGIN_MISSING), MB_ICONEXCLAMATION, IDC_WEB_USER);
    CString error;
    if (!ValidateDirectory(record.WebPath, error))
        return FailCheck(LoadText(IDS_PAGE_PATH_MISSING, record.WebPath), MB_ICONEXCLAMATION, IDC_WEB_PATH);
    if (record.SvrType != 0)
        return false;
    CString address;
    // CheckWebUploadAddress fills address, which the failure message shows.
    if (!CheckWebUploadAddress(record, address))
        return FailCheck(LoadText(IDS_PAGE_URL_INVALID, address), MB_ICONEXCLAMATION, IDC_WEB_HOST);
    return true;
}
