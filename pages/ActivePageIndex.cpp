/*
 * Stores and loads the index of the last active page for each record type. It keeps a DWORD under
 * one of two HKEY_CURRENT_USER settings keys, named by the type's decimal number. For example,
 * type 12 on page 2 writes the value "12" = 2.
 */
#include "pages/ActivePageIndex.h"

#include "Info/SendParam.h"
#include "common/CRegistry.h"

namespace
{
CString ActivePageKey(bool propertiesSheet)
{
    // True selects "ActivePage", false "ActivePageSetts", so property sheets and settings sheets
    // keep separate indexes.
    return propertiesSheet ? SendParam::SettingsKey(L"ActivePage") : SendParam::SettingsKey(L"ActivePageSetts");
}
} // namespace

bool SaveActivePageIndex(int recordType, int pageIndex, bool propertiesSheet)
{
    CString name, error;
    name.Format(L"%d", recordType);
    CRegistry registry;
    return registry.WriteDWORD(HKEY_CURRENT_USER, ActivePageKey(propertiesSheet), name, static_cast<DWORD>(pageIndex),
                               true, error);
}

int LoadActivePageIndex(int recordType, bool propertiesSheet)
{
    CString name, error;
    name.Format(L"%d", recordType);
    CRegistry registry;
    DWORD value = 0;
    // Any failed read, including a value never written, yields 0, the first page; a negative index
    // survives the round trip through DWORD, e.g. -1 as 0xFFFFFFFF back to -1.
    return registry.ReadDWORD(HKEY_CURRENT_USER, ActivePageKey(propertiesSheet), name, &value, error)
               ? static_cast<int>(value)
               : 0;
}
