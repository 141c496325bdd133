/*
 * Works out capture folders, file extensions and path pieces. A folder is placed beside the
 * running program or under the user's data folder, depending on a writability check. Each name
 * gets that check only once per process: its answer is kept in a map behind a mutex, and
 * SetFolderWritableCheck replaces the check and empties the map. The extension functions return
 * fixed strings. SplitFullPath is pure string work on at most MAX_PATH characters.
 */
#include "Info/InfoGlobalFunctions.h"

#include "Info/CaptureKindTable.h"
#include "common/PathHelpers.h"

#include <shlobj.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace
{
// Takes the running executable's path, limited to MAX_PATH, and cuts it at the last backslash. For
// example, "C:\P\app.exe" gives "C:\P", and a path without a backslash gives an empty string.
CString ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    int slash = folder.ReverseFind(L'\\');
    return slash < 0 ? CString() : folder.Left(slash);
}

// The answers of the writability check, by capture folder name, for this process.
struct WritableFolders
{
    std::mutex lock;
    InfoGlobalFunctions::FolderWritableCheck check = IsFolderWritable;
    std::map<std::wstring, bool> answers;
};

WritableFolders& Writable()
{
    static WritableFolders folders;
    return folders;
}

// The answer is kept by name, not by full path. The lock stays held while the check runs, so a
// second caller asking for the same name waits and then reads the stored answer. A folder that
// does not exist yet is judged by its parent, because that is where it would be created.
bool CanWrite(const CString& folder, const CString& parent, const wchar_t* name)
{
    WritableFolders& writable = Writable();
    std::lock_guard<std::mutex> held(writable.lock);
    auto known = writable.answers.find(name);
    if (known != writable.answers.end())
        return known->second;
    const bool exists = GetFileAttributesW(folder) != INVALID_FILE_ATTRIBUTES;
    const bool answer = writable.check(exists ? folder : parent);
    writable.answers[name] = answer;
    return answer;
}

// The program's folder itself among the answers of the writability check.
const wchar_t kProgramFolderItself[] = L"";

// name in the program's folder when it can be written there, otherwise in the user's
// data folder (still the program's when the system tells no user folder).
CString ProgramOrUserPath(const wchar_t* name, bool writable)
{
    // Built before the writable test, so this program-folder path is also the fallback when the
    // user folder is empty.
    const CString path = ProgramFolder() + L"\\" + name;
    if (writable)
        return path;
    const CString user = GetUserDataFolder();
    return user.IsEmpty() ? path : user + L"\\" + name;
}
} // namespace

// Example: with the program in "C:\P" and the name "Audio", the check runs on "C:\P\Audio" if it
// exists, otherwise on "C:\P". The result is "C:\P\Audio" when that is writable, otherwise the
// user folder + "\Audio".
CString InfoGlobalFunctions::GetWritableFolder(const wchar_t* name)
{
    const CString program = ProgramFolder();
    return ProgramOrUserPath(name, CanWrite(program + L"\\" + name, program, name));
}

// The program folder itself is checked, under the kProgramFolderItself entry, so every file name
// shares one answer.
CString InfoGlobalFunctions::GetWritableFilePath(const wchar_t* name)
{
    const CString program = ProgramFolder();
    return ProgramOrUserPath(name, CanWrite(program, program, kProgramFolderItself));
}

// Clearing under the same lock makes every later call run the new check again, instead of
// returning answers from the old one.
void InfoGlobalFunctions::SetFolderWritableCheck(FolderWritableCheck check)
{
    WritableFolders& writable = Writable();
    std::lock_guard<std::mutex> held(writable.lock);
    writable.check = check ? check : IsFolderWritable;
    writable.answers.clear();
}

// FT_BMP and any value outside the enum both reach the default branch.
CString InfoGlobalFunctions::GetFileExtension(EnumFileType type)
{
    switch (type)
    {
    case FT_DIB:
        return L".dib";
    case FT_JPG:
        return L".jpg";
    case FT_GIF:
        return L".gif";
    case FT_PNG:
        return L".png";
    default:
        return L".bmp";
    }
}

CString InfoGlobalFunctions::GetAudioFileExtension(EnumAudioFileType)
{
    return L".wav";
}

CString InfoGlobalFunctions::GetVideoFileExtension(EnumVideoFileType)
{
    return L".avi";
}

CString InfoGlobalFunctions::GetPresentationFileExtension(EnumPresentationFileType)
{
    return L".avi";
}

CString InfoGlobalFunctions::GetTrainingFileExtension()
{
    return L".vtf";
}

CString InfoGlobalFunctions::GetRegistryFileExtension()
{
    return L".vrf";
}

CString InfoGlobalFunctions::GetScImageDirectory()
{
    return GetWritableFolder(CaptureKindOf(CT_SCREEN).folder);
}
CString InfoGlobalFunctions::GetCBTDirectory()
{
    return GetWritableFolder(CaptureKindOf(CT_TRAINING).folder);
}
CString InfoGlobalFunctions::GetAudioDirectory()
{
    return GetWritableFolder(CaptureKindOf(CT_AUDIO).folder);
}
CString InfoGlobalFunctions::GetVideoDirectory()
{
    return GetWritableFolder(CaptureKindOf(CT_VIDEO).folder);
}
CString InfoGlobalFunctions::GetRegistryDirectory()
{
    return GetWritableFolder(L"Registry Captures");
}
CString InfoGlobalFunctions::GetPresentationDirectory()
{
    return GetWritableFolder(CaptureKindOf(CT_MOVIE).folder);
}

// FALSE tells the shell not to create the system folder when it is missing.
CString InfoGlobalFunctions::GetMsPaintFullPath()
{
    wchar_t system[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, system, CSIDL_SYSTEM, FALSE))
        return CString();
    return CString(system) + L"\\MsPaint.exe";
}

void InfoGlobalFunctions::SplitFullPath(const CString& path, CString& fileName, CString& extension, CString& folder)
{
    // The run-time splitter's rules: an optional "X:" drive, the folder up to the last
    // separator, and the extension from the last dot of what follows.
    CString limited = path.Left(MAX_PATH);
    // The scan runs from the end and stops at the first separator it finds, so a dot inside a
    // folder name never counts toward the extension.
    int separator = -1;
    for (int i = limited.GetLength() - 1; i >= 0 && separator < 0; --i)
        if (limited[i] == L'\\' || limited[i] == L'/')
            separator = i;
    // Example: "C:file.txt" has no separator, so nameStart is the drive length 2. That gives
    // folder "C:", file "file" and extension ".txt".
    int driveLength = (limited.GetLength() >= 2 && limited[1] == L':') ? 2 : 0;
    int nameStart = std::max(separator + 1, driveLength);
    folder = limited.Left(nameStart);
    CString rest = limited.Mid(nameStart);
    // Example: a rest of "a.tar.gz" gives file "a.tar" and extension ".gz". A rest with no dot
    // gives an empty extension.
    int dot = rest.ReverseFind(L'.');
    fileName = dot < 0 ? rest : rest.Left(dot);
    extension = dot < 0 ? CString() : rest.Mid(dot);
}
