#include "pagekit/WebUploadAddress.h"

#include "common/PathHelpers.h"
#include "framework/AfxParseURL.h"

bool CheckWebUploadAddress(const InfoScWeb& record, CString& address)
{
    CString host = record.HostAddress;
    RemoveTrailingSlash(host);
    address = host + record.GetFullPathFileName(true);
    address.AppendFormat(L":%d", record.Port);
    if (AfxIsParsableURL(address))
        return true;
    if (address.Find(L"ftp:") >= 0)
        return false;
    // A host typed without a scheme is taken as an FTP server.
    address = L"ftp://" + host;
    return AfxIsParsableURL(address);
}
