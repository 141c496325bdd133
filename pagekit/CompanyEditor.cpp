#include "pagekit/CompanyEditor.h"

#include <windows.h>

CString FindCompanyEditor()
{
    wchar_t path[261] = {};
    DWORD size = sizeof(path) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Talvono Software\\Talvono Plexor\\Common", L"Path",
                     RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return CString();
    return CString(path);
}
