#pragma once
// A key of HKEY_LOCAL_MACHINE for one test: made when missing, and put back as it was when
// the object goes (values and subkeys as they were, or no key when the test made it).
// MakeReadOnly gives it the permissions a standard user has on the machine's keys: reading
// only. Wine runs every program as an administrator, but refuses what a key's permissions
// refuse, so this is how a test sees a program as a standard user would.
#include "framework/CString.h"

#include <vector>

class MachineKey
{
public:
    explicit MachineKey(const CString& path);
    ~MachineKey();
    MachineKey(const MachineKey&) = delete;
    MachineKey& operator=(const MachineKey&) = delete;

    void SetString(const wchar_t* name, const CString& text);
    void SetDWORD(const wchar_t* name, DWORD value);
    // The REG_SZ value; empty when missing.
    CString GetString(const wchar_t* name) const;
    // Whether the value exists.
    bool HasValue(const wchar_t* name) const;
    // Everyone may read the key, and change its permissions back; nobody may write it.
    // False when the key does not then refuse full access.
    bool MakeReadOnly();

private:
    void RestorePermissions();

    CString m_path;
    CString m_backup;                // below HKEY_CURRENT_USER; empty when the key did not exist
    std::vector<BYTE> m_permissions; // the original DACL, once made read-only
};
