#include "testing/MachineKey.h"

#include <sddl.h>

namespace
{
void CopyTree(HKEY fromRoot, const wchar_t* from, HKEY toRoot, const wchar_t* to)
{
    HKEY source = nullptr;
    HKEY target = nullptr;
    if (RegOpenKeyExW(fromRoot, from, 0, KEY_READ, &source) == ERROR_SUCCESS &&
        RegCreateKeyExW(toRoot, to, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target, nullptr) == ERROR_SUCCESS)
        RegCopyTreeW(source, nullptr, target);
    if (source)
        RegCloseKey(source);
    if (target)
        RegCloseKey(target);
}

void DeleteTree(HKEY root, const wchar_t* path)
{
    RegDeleteTreeW(root, path);
    RegDeleteKeyW(root, path);
}
} // namespace

MachineKey::MachineKey(const CString& path) : m_path(path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, m_path, 0, KEY_READ, &key) == ERROR_SUCCESS)
    {
        RegCloseKey(key);
        static unsigned long made = 0;
        m_backup.Format(L"Software\\VellumorTests\\MachineKey%lu_%lu", GetCurrentProcessId(), made++);
        DeleteTree(HKEY_CURRENT_USER, m_backup);
        CopyTree(HKEY_LOCAL_MACHINE, m_path, HKEY_CURRENT_USER, m_backup);
    }
    else if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, m_path, 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr) ==
             ERROR_SUCCESS)
        RegCloseKey(key);
}

MachineKey::~MachineKey()
{
    RestorePermissions();
    DeleteTree(HKEY_LOCAL_MACHINE, m_path);
    if (m_backup.IsEmpty())
        return;
    CopyTree(HKEY_CURRENT_USER, m_backup, HKEY_LOCAL_MACHINE, m_path);
    DeleteTree(HKEY_CURRENT_USER, m_backup);
}

void MachineKey::SetString(const wchar_t* name, const CString& text)
{
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, m_path, name, REG_SZ, text.GetString(),
                    static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t)));
}

void MachineKey::SetDWORD(const wchar_t* name, DWORD value)
{
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, m_path, name, REG_DWORD, &value, sizeof value);
}

CString MachineKey::GetString(const wchar_t* name) const
{
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, m_path, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return CString();
    return text;
}

bool MachineKey::HasValue(const wchar_t* name) const
{
    return RegGetValueW(HKEY_LOCAL_MACHINE, m_path, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool MachineKey::MakeReadOnly()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, m_path, 0, READ_CONTROL | WRITE_DAC, &key) != ERROR_SUCCESS)
        return false;
    std::vector<BYTE> original(4096);
    DWORD size = static_cast<DWORD>(original.size());
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    // Everyone: KEY_READ, and WRITE_DAC to put the permissions back.
    bool made = RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, original.data(), &size) == ERROR_SUCCESS &&
                ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;0x60019;;;WD)", SDDL_REVISION_1,
                                                                     &readOnly, nullptr) &&
                RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly) == ERROR_SUCCESS;
    if (readOnly)
        LocalFree(readOnly);
    RegCloseKey(key);
    if (made && m_permissions.empty())
        m_permissions = original;
    HKEY full = nullptr;
    const bool refused = RegOpenKeyExW(HKEY_LOCAL_MACHINE, m_path, 0, KEY_ALL_ACCESS, &full) == ERROR_ACCESS_DENIED;
    if (full)
        RegCloseKey(full);
    return made && refused;
}

void MachineKey::RestorePermissions()
{
    HKEY key = nullptr;
    if (m_permissions.empty() || RegOpenKeyExW(HKEY_LOCAL_MACHINE, m_path, 0, WRITE_DAC, &key) != ERROR_SUCCESS)
        return;
    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, m_permissions.data());
    RegCloseKey(key);
}
