#include "common/CPerUserSetting.h"

#include "common/CRegistry.h"

template <typename Read> bool CPerUserSetting::ReadFirst(Read read) const
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        CRegistry key;
        CString ignored;
        if (key.OpenReadOnly(root, m_subKey, ignored) && read(key, ignored))
            return true;
    }
    return false;
}

bool CPerUserSetting::GetString(CString& text) const
{
    return ReadFirst([&](CRegistry& key, CString& error) { return key.GetString(m_name, text, error); });
}

bool CPerUserSetting::GetDWORD(DWORD& value) const
{
    // A failed read may have written into its buffer: commit only what was read whole.
    DWORD read = value;
    if (!ReadFirst([&](CRegistry& key, CString& error) { return key.GetDWORD(m_name, &read, error); }))
        return false;
    value = read;
    return true;
}

bool CPerUserSetting::OpenUserKey(CRegistry& key, CString& errorText) const
{
    return key.Open(HKEY_CURRENT_USER, m_subKey, true, errorText);
}

bool CPerUserSetting::SetString(const wchar_t* text, CString& errorText) const
{
    CRegistry key;
    return OpenUserKey(key, errorText) && key.SetString(m_name, text, errorText, false);
}

bool CPerUserSetting::SetDWORD(DWORD value, CString& errorText) const
{
    CRegistry key;
    return OpenUserKey(key, errorText) && key.SetDWORD(m_name, value, errorText);
}
