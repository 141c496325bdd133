/*
 * Tests CheckWebUploadAddress over a table of host texts, checking both its verdict and the
 * address text it leaves in its output argument.
 */
#include "pagekit/WebUploadAddress.h"

#include <gtest/gtest.h>

// Each host with the server folder "/shots", the file "Web" as PNG and port 21: whether
// the upload address passes and the text the check parsed last.
TEST(WebUploadAddressTest, HostsAreAcceptedOrRefusedWithTheLastTextParsed)
{
    const struct
    {
        const wchar_t* host;
        int port;
        bool accepted;
        const wchar_t* address;
    } kCases[] = {
        {L"ftp://127.0.0.1", 21, true, L"ftp://127.0.0.1/shots/Web.png:21"},
        {L"ftp://files.example.com//\\", 2121, true, L"ftp://files.example.com/shots/Web.png:2121"},
        {L"http://web.example:8080", 21, true, L"http://web.example:8080/shots/Web.png:21"},
        {L"files.example.com", 21, true, L"ftp://files.example.com"},
        {L"files.example.com/upload/", 21, true, L"ftp://files.example.com/upload"},
        {L"127.0.0.1:2121", 21, true, L"ftp://127.0.0.1:2121"},
        {L"bad host", 21, false, L"ftp://bad host"},
        {L"", 21, false, L"ftp://"},
        {L"ftp://bad host", 21, false, L"ftp://bad host/shots/Web.png:21"},
    };
    for (const auto& c : kCases)
    {
        InfoScWeb record;
        record.HostAddress = c.host;
        record.Port = c.port;
        record.WebPath = L"/shots";
        record.FName = L"Web";
        record.FType = FT_PNG;
        CString address;
        // The host is printed as UTF-8 so that a failure names its case.
        EXPECT_EQ(c.accepted, CheckWebUploadAddress(record, address)) << CString(c.host).ToAnsi(CP_UTF8);
        EXPECT_EQ(CString(c.address), address) << CString(c.host).ToAnsi(CP_UTF8);
    }
}
