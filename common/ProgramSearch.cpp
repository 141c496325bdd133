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

// The program an App Paths key of the root registers for the name (an expandable text
// comes expanded); empty when none.
CString AppPathsProgram(HKEY root, const CString& name)
{
    wchar_t program[MAX_PATH] = L"";
    DWORD size = sizeof(program);
    if (RegGetValueW(root, CString(kAppPathsKey) + name, nullptr, RRF_RT_REG_SZ, nullptr,
                     program, &size) != ERROR_SUCCESS)
        return CString();
    CString path = program;
    return path.Trim().Trim(L"\"");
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

CString SearchBareName(const CString& name)
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        const CString registered = AppPathsProgram(root, name);
        if (!registered.IsEmpty())
            return registered;
    }
    for (CString folder : SearchedFolders())
    {
        AddTrailingSlash(folder);
        if (FileExists(folder + name))
            return folder + name;
    }
    return CString();
}
} // namespace

bool IsFullPath(const CString& path)
{
    const bool fromDriveRoot =
        path.GetLength() > 2 && iswalpha(path[0]) && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    return fromDriveRoot || path.Left(2) == L"\\\\";
}

CString FindProgram(const CString& name)
{
    const CString program = WithExtension(name);
    if (IsFullPath(program))
        return program;
    if (name.IsEmpty() || name.FindOneOf(L"\\/:") >= 0)
        return CString();
    return SearchBareName(program);
}

CString SystemProgramPath(const wchar_t* name)
{
    const CString folder = FolderOf(GetSystemDirectoryW);
    return folder.IsEmpty() ? CString() : folder + L"\\" + name;
}
