#include "common/ProgramSearch.h"
#include "common/PathHelpers.h"
#include "common/TextHelpers.h"

#include <algorithm>
#include <vector>

namespace
{
const wchar_t kAppPathsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// The name with ".exe" added when its last part has no extension.
CString WithExtension(const CString& name)
{
    const int dot = name.ReverseFind(L'.');
    const int separator = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    return dot > separator ? name : name + L".exe";
}

// A text value of the key, an expandable text expanded; empty when there is none.
CString RegistryText(HKEY root, const CString& key, const wchar_t* value)
{
    DWORD size = 0;
    if (RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return CString();
    CString text;
    // The expanded text may need more room than the first answer: ask again with the new size.
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA)
    {
        wchar_t* buffer = text.GetBufferSetLength(static_cast<int>(size / sizeof(wchar_t) + 1));
        status = RegGetValueW(root, key, value, RRF_RT_REG_SZ, nullptr, buffer, &size);
        text.ReleaseBuffer(status == ERROR_SUCCESS ? -1 : 0);
    }
    return text;
}

// The program's path of an App Paths value: what its quotes enclose, or the whole text.
CString UnquotedProgram(CString value)
{
    value.Trim();
    if (value.Left(1) != L"\"")
        return value;
    const int end = value.Find(L'"', 1);
    return end < 0 ? value.Mid(1) : value.Mid(1, end - 1);
}

// The program an App Paths key of the root registers for the name, with its "Path"
// value; empty when there is no key or its value names no existing file by its full
// path (CreateProcess would complete a relative one from the current folder).
FoundProgram AppPathsProgram(HKEY root, const CString& name)
{
    const CString key = CString(kAppPathsKey) + name;
    const CString program = WithExtension(UnquotedProgram(RegistryText(root, key, nullptr)));
    if (!IsFullPath(program) || !IsExistingFile(program))
        return FoundProgram();
    CString folders = RegistryText(root, key, L"Path");
    return FoundProgram{program, folders.Trim().TrimRight(L";")};
}

CString FolderOf(UINT (WINAPI* folderGetter)(wchar_t*, UINT))
{
    wchar_t folder[MAX_PATH] = L"";
    const UINT length = folderGetter(folder, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? CString() : CString(folder);
}

// The system folder, the Windows folder and every folder of PATH named by its full path:
// a relative entry (".") would lead to the current folder.
std::vector<CString> SearchedFolders()
{
    std::vector<CString> folders = {FolderOf(GetSystemDirectoryW), FolderOf(GetWindowsDirectoryW)};
    const DWORD length = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    CString path;
    if (length > 0)
    {
        GetEnvironmentVariableW(L"PATH", path.GetBuffer(static_cast<int>(length)), length);
        path.ReleaseBuffer();
    }
    CArray<CString> entries;
    SplitString(path, L";", entries, true);
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        CString entry = entries[i];
        entry.Trim(L"\"");
        if (IsFullPath(entry))
            folders.push_back(entry);
    }
    return folders;
}

FoundProgram SearchBareName(const CString& name)
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        const FoundProgram registered = AppPathsProgram(root, name);
        if (!registered.file.IsEmpty())
            return registered;
    }
    for (CString folder : SearchedFolders())
    {
        AddTrailingSlash(folder);
        if (IsExistingFile(folder + name))
            return FoundProgram{folder + name, CString()};
    }
    return FoundProgram();
}
} // namespace

bool IsFullPath(const CString& path)
{
    const bool fromDriveRoot =
        path.GetLength() > 2 && iswalpha(path[0]) && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    return fromDriveRoot || path.Left(2) == L"\\\\";
}

FoundProgram LocateProgram(const CString& name)
{
    const CString program = WithExtension(name);
    if (IsFullPath(program))
        return FoundProgram{program, CString()};
    if (name.IsEmpty() || name.FindOneOf(L"\\/:") >= 0)
        return FoundProgram();
    return SearchBareName(program);
}

CString FindProgram(const CString& name)
{
    return LocateProgram(name).file;
}

CString SystemProgramPath(const wchar_t* name)
{
    const CString folder = FolderOf(GetSystemDirectoryW);
    return folder.IsEmpty() ? CString() : folder + L"\\" + name;
}
