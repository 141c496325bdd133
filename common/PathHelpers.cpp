#include "common/PathHelpers.h"
#include "common/PathValidation.h"
#include "common/SystemHelpers.h"
#include "framework/AppFileDialog.h"
#include "framework/AppMessageBox.h"
#include "framework/Handles.h"

#include <shlobj.h>

namespace
{
const wchar_t kSeparators[] = L"\\/";

bool IsSeparator(wchar_t ch)
{
    return ch == L'\\' || ch == L'/';
}

// ERROR_SUCCESS when something has the name, else why its attributes cannot be read.
DWORD GetNameState(const CString& path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES ? ERROR_SUCCESS : GetLastError();
}

// Nothing has the name: it is not found, or it cannot name a file at all (the write tells
// why).
bool IsFreeNameState(DWORD state)
{
    return state == ERROR_FILE_NOT_FOUND || state == ERROR_PATH_NOT_FOUND || state == ERROR_INVALID_NAME ||
           state == ERROR_BAD_PATHNAME || state == ERROR_FILENAME_EXCED_RANGE;
}
} // namespace

bool IsExistingFolder(const CString& folder)
{
    DWORD attributes = GetFileAttributesW(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFile(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const CString& path)
{
    return CKernelHandle(
               CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
        .IsValid();
}

bool IsNameTaken(const CString& path)
{
    return !IsFreeNameState(GetNameState(path));
}

CString FolderTakesNameText(const CString& path)
{
    return IsExistingFolder(path) ? L"The file '" + path + L"' cannot be written: a folder has that name." : CString();
}

CString MakeFreeFileName(const CString& folder, const CString& base, const CString& extension)
{
    CString candidate = folder + base + extension;
    DWORD state = GetNameState(candidate);
    for (int number = 1; !IsFreeNameState(state); ++number)
    {
        CString numbered;
        numbered.Format(L"%s%d", base.GetString(), number);
        candidate = folder + numbered + extension;
        // A reason every number shares (a folder that cannot be listed) ends the search:
        // writing the name tells it.
        const DWORD next = GetNameState(candidate);
        if (next == state && state != ERROR_SUCCESS)
            break;
        state = next;
    }
    return candidate;
}

CString NumberedFileName(const CString& path, int number)
{
    CString name, extension, folder, numbered;
    SplitPath(path, name, extension, folder);
    numbered.Format(L"%s%s%d%s", folder.GetString(), name.GetString(), number, extension.GetString());
    return numbered;
}

int FreePairNumber(const CString& path, const CString& otherPath, int first)
{
    const int kMaxFreeNumber = 10000;
    for (int number = first; number < kMaxFreeNumber; ++number)
        if (!IsNameTaken(NumberedFileName(path, number)) && !IsNameTaken(NumberedFileName(otherPath, number)))
            return number;
    return 0;
}

CString WithExtension(const CString& path, const wchar_t* extension)
{
    CString name, oldExtension, folder;
    SplitPath(path, name, oldExtension, folder);
    return folder + name + extension;
}

bool IsNameTakenError(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

void SplitPath(const CString& path, CString& name, CString& extension, CString& folder)
{
    CString cut = path.Left(kMaxPathLength);
    int driveLength = cut.GetLength() >= 2 && cut[1] == L':' ? 2 : 0;
    int fileStart = driveLength;
    for (int i = driveLength; i < cut.GetLength(); ++i)
    {
        if (IsSeparator(cut[i]))
            fileStart = i + 1;
    }
    folder = cut.Left(fileStart);
    CString file = cut.Mid(fileStart);
    int dot = file.ReverseFind(L'.');
    name = dot < 0 ? file : file.Left(dot);
    extension = dot < 0 ? CString() : file.Mid(dot);
}

void AddTrailingSlash(CString& path, bool backslash)
{
    if (path.IsEmpty() || IsSeparator(path[path.GetLength() - 1]))
        return;
    path += backslash ? L'\\' : L'/';
}

void RemoveTrailingSlash(CString& path)
{
    path.TrimRight(kSeparators);
}

CString GetModulePath()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return length < MAX_PATH ? CString(path, static_cast<int>(length)) : CString();
}

CString GetModuleDirectory()
{
    CString path = GetModulePath();
    int last = path.ReverseFind(L'\\');
    return last < 0 ? CString() : path.Left(last);
}

CString GetUserDataFolder()
{
    wchar_t folder[MAX_PATH] = {};
    // The application data folder itself is made when missing, as on a fresh profile.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return CString();
    return CString(folder) + L"\\Talvono Software\\Talvono Vellumor";
}

bool IsFolderWritable(const CString& folder)
{
    // A name of this process's own, so that two programs probing at once never meet.
    static LONG s_probes = 0;
    CString name;
    name.Format(L"\\~vell%lu-%ld.tmp", GetCurrentProcessId(), InterlockedIncrement(&s_probes));
    // The probe file goes as soon as it is closed.
    return CKernelHandle(CreateFileW(folder + name, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                     nullptr))
        .IsValid();
}

bool EnsurePathExists(const CString& folder, bool ask, HWND owner)
{
    CString path = folder;
    AddTrailingSlash(path);
    if (IsExistingFolder(path))
        return true;
    if (!ask || folder.IsEmpty())
        return false;

    CString question = L"Path '" + folder + L"' doesn't exist. Do you want to create it?";
    if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION, owner) != IDYES)
        return false;
    CString error;
    if (CreateDirectoryPath(path, error))
        return true;
    AppMessageBox(error, MB_OK | MB_ICONINFORMATION, owner);
    return false;
}

bool CreateDirectoryPath(const CString& path, CString& error)
{
    if (!ValidatePath(path, error))
        return false;
    CString name, extension, folder;
    SplitPath(path, name, extension, folder);
    if (folder.GetLength() < 3 || folder[1] != L':')
    {
        error.Format(L"The following path (%s), cannot be created. Error: empty drive or directory.", path.GetString());
        return false;
    }

    // Walks the folder names below the root, creating each missing level in turn.
    CString created = folder.Left(2);
    int start = IsSeparator(folder[2]) ? 3 : 2;
    while (start < folder.GetLength())
    {
        int end = static_cast<int>(wcscspn(folder.GetString() + start, kSeparators)) + start;
        created += L'\\' + folder.Mid(start, end - start);
        if (!EnsurePathExists(created, false) && !CreateDirectoryW(created, nullptr))
        {
            error.Format(L"The specified directory (%s) cannot be created. System error: %s.", path.GetString(),
                         GetLastErrorText().GetString());
            return false;
        }
        start = end + 1;
    }
    return true;
}

CString GetUserTempFolder()
{
    wchar_t temp[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    return CString(temp, static_cast<int>(length <= MAX_PATH ? length : 0));
}

CString GetTempDirectory(const CString& folder)
{
    CString path = folder;
    AddTrailingSlash(path);
    CString error;
    if (EnsurePathExists(path, false) || (!path.IsEmpty() && CreateDirectoryPath(path, error)))
        return folder;
    return GetUserTempFolder();
}

bool CheckFreeDiskSpace(const CString& filePath, DWORD neededBytes, CString& error)
{
    CString name, extension, folder;
    SplitPath(filePath, name, extension, folder);
    if (!EnsurePathExists(folder, false) && !CreateDirectoryPath(folder, error))
        return false;

    ULARGE_INTEGER available, total, totalFree;
    if (!GetDiskFreeSpaceExW(folder, &available, &total, &totalFree))
    {
        error.Format(L"There was a failure finding the free disk space calling GetFreeDiskEx. System error: %d",
                     static_cast<int>(GetLastError()));
        return false;
    }
    if (totalFree.QuadPart <= neededBytes)
    {
        error = L"There is not enough free space in order to save the image file " + filePath;
        return false;
    }
    error.Empty();
    return true;
}

bool BrowseForFolder(HWND owner, CString& folder, const CString& title)
{
    FileDialogRequest request;
    request.folder = true;
    request.initialPath = folder;
    request.title = title;
    request.owner = owner;
    const FileDialogResult result = AppFileDialog(request);
    if (!result.chosen || result.paths.empty())
        return false;
    folder = result.paths.front();
    return true;
}
