/*
 * Finds the ICQ client's folder and reads Contacts.ini through the profile API once, when the
 * object is built, into m_contacts. Every query filters that vector, so the pointers they return
 * point into it and stay valid as long as the object lives. The folder comes from the environment
 * variable when it is set and fits in MAX_PATH, and from the application-data path otherwise.
 * ParseAddress packs a dotted address into an int.
 */
#include "standins/icq/CIcqClientConfig.h"
#include <shlobj.h>
#include <cwchar>

namespace
{
const wchar_t kContactsFileName[] = L"Contacts.ini";
const wchar_t kUserSectionPrefix[] = L"User ";
// The size of the buffers for section names and values; longer text is cut off.
const DWORD kValueLength = 32767;

// The user number of a section name "User <digits>", or 0.
int ParseUserSection(const CString& section)
{
    const int prefixLength = static_cast<int>(wcslen(kUserSectionPrefix));
    // The prefix is matched without regard to case, so "user 42" gives 42.
    if (section.Left(prefixLength).CompareNoCase(kUserSectionPrefix) != 0)
        return 0;
    CString digits = section.Mid(prefixLength);
    // Only 1 to 9 digits are accepted, so the value always fits in an int; "User 0" gives 0, which
    // Load skips.
    if (digits.IsEmpty() || digits.GetLength() > 9 ||
        wcsspn(digits, L"0123456789") != static_cast<size_t>(digits.GetLength()))
        return 0;
    return static_cast<int>(wcstol(digits, nullptr, 10));
}
} // namespace

CIcqClientConfig::CIcqClientConfig()
{
    wchar_t folder[MAX_PATH] = L"";
    DWORD length = GetEnvironmentVariableW(kIcqClientFolderVariable, folder, MAX_PATH);
    // A length of zero means the variable is unset, and a length of MAX_PATH or more means it did
    // not fit; if the shell call fails as well, the folder stays empty.
    if (length > 0 && length < MAX_PATH)
        m_folder = folder;
    else if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        m_folder = CString(folder) + L"\\Talvono Software\\Vellumor\\IcqClient";
    // Trailing separators are dropped, so the paths built later contain exactly one "\" between
    // the parts.
    m_folder.TrimRight(L"\\");
    Load();
}

CString CIcqClientConfig::GetContactsPath() const
{
    return m_folder + L"\\" + kContactsFileName;
}

CString CIcqClientConfig::GetFilesFolder(int uin) const
{
    CString folder;
    // For example, folder C:\Icq and user 42 give "C:\Icq\Files\42".
    folder.Format(L"%s\\Files\\%d", m_folder.GetString(), uin);
    return folder;
}

const CIcqClientConfig::Contact* CIcqClientConfig::Find(int uin) const
{
    for (const Contact& contact : m_contacts)
    {
        if (contact.uin == uin)
            return &contact;
    }
    return nullptr;
}

std::vector<const CIcqClientConfig::Contact*> CIcqClientConfig::GetOnlineList() const
{
    std::vector<const Contact*> online;
    for (const Contact& contact : m_contacts)
    {
        if (contact.online)
            online.push_back(&contact);
    }
    return online;
}

std::vector<CIcqClientConfig::Group> CIcqClientConfig::GetGroups() const
{
    std::vector<Group> groups;
    for (const Contact* contact : GetOnlineList())
    {
        // Online users with no group appear in no group.
        if (contact->group.IsEmpty())
            continue;
        auto group = groups.begin();
        // Group names are compared without regard to case, and the first spelling is kept:
        // "Friends" followed by "friends" makes one group named "Friends".
        while (group != groups.end() && group->first.CompareNoCase(contact->group) != 0)
            ++group;
        if (group == groups.end())
            group = groups.insert(groups.end(), Group(contact->group, {}));
        group->second.push_back(contact);
    }
    return groups;
}

int CIcqClientConfig::ParseAddress(const CString& address)
{
    unsigned parts[4] = {};
    wchar_t rest = 0;
    if (swscanf(address, L"%u.%u.%u.%u%lc", &parts[0], &parts[1], &parts[2], &parts[3], &rest) != 4)
        return 0;
    unsigned value = 0;
    for (unsigned part : parts)
    {
        if (part > 255)
            return 0;
        value = (value << 8) | part;
    }
    return static_cast<int>(value);
}

void CIcqClientConfig::Load()
{
    // A missing Running key reads as "", which is not "0", so the client counts as running.
    m_running = ReadValue(L"Client", L"Running") != L"0";
    std::vector<wchar_t> names(kValueLength);
    // The buffer holds names separated by nulls; each step moves past one name and its terminator,
    // and the loop stops at the returned length.
    DWORD length = GetPrivateProfileSectionNamesW(names.data(), kValueLength, GetContactsPath());
    for (DWORD start = 0; start < length; start += static_cast<DWORD>(wcslen(&names[start])) + 1)
    {
        CString section(&names[start]);
        Contact contact;
        contact.uin = ParseUserSection(section);
        // When two sections give the same number, such as "User 01" and "User 1", only the first
        // is kept.
        if (contact.uin <= 0 || Find(contact.uin))
            continue;
        contact.nickname = ReadValue(section, L"Nickname");
        contact.firstName = ReadValue(section, L"FirstName");
        contact.lastName = ReadValue(section, L"LastName");
        contact.email = ReadValue(section, L"Email");
        contact.city = ReadValue(section, L"City");
        contact.state = ReadValue(section, L"State");
        contact.country = ReadValue(section, L"Country");
        contact.phone = ReadValue(section, L"Phone");
        // A Zip that is not a number gives 0.
        contact.zip = static_cast<int>(wcstol(ReadValue(section, L"Zip").GetString(), nullptr, 10));
        contact.ip = ParseAddress(ReadValue(section, L"IP"));
        // Online defaults to "1"; only an exact "0" makes the user offline.
        contact.online = ReadValue(section, L"Online", L"1") != L"0";
        contact.group = ReadValue(section, L"Group");
        m_contacts.push_back(contact);
    }
}

CString CIcqClientConfig::ReadValue(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) const
{
    CString value;
    DWORD length = GetPrivateProfileStringW(section, key, fallback, value.GetBuffer(kValueLength), kValueLength,
                                            GetContactsPath());
    // The buffer is cut to the length the profile call returned.
    value.ReleaseBuffer(static_cast<int>(length));
    return value;
}
