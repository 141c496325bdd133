#pragma once
// CPerUserSetting: one registry value that each user keeps for himself, with the machine's
// value as the fallback. It is read from HKEY_CURRENT_USER first and, when the user has no
// readable value, from HKEY_LOCAL_MACHINE, whose key is opened for reading only. It is
// written under HKEY_CURRENT_USER alone, so a standard user, who cannot write the
// machine's keys, keeps it as well as an administrator does.
#include "framework/CString.h"

class CRegistry;

class CPerUserSetting
{
public:
    // subKey: the key's path below either root; name: the value's name.
    CPerUserSetting(const wchar_t* subKey, const wchar_t* name) : m_subKey(subKey), m_name(name) {}

    // False (text unchanged) when neither root holds a REG_SZ or REG_EXPAND_SZ value.
    bool GetString(CString& text) const;
    // False (value unchanged) when neither root holds a REG_DWORD value.
    bool GetDWORD(DWORD& value) const;
    // The user's key is created when missing; false with the registry's text on failure.
    bool SetString(const wchar_t* text, CString& errorText) const;
    bool SetDWORD(DWORD value, CString& errorText) const;

private:
    // Runs read on the user's key, then on the machine's, until one succeeds.
    template <typename Read> bool ReadFirst(Read read) const;
    // Opens (creating) the user's key into key.
    bool OpenUserKey(CRegistry& key, CString& errorText) const;

    const wchar_t* m_subKey;
    const wchar_t* m_name;
};
