#pragma once
// File extensions of the capture file types and the capture folders: beside the running
// program where the program's folder can be written, in the user's own data folder
// otherwise (a standard user with the program under the system's program folder).
#include "Info/InfoApi.h"
#include "Info/InfoEnums.h"
#include "framework/CString.h"

namespace InfoGlobalFunctions
{
INFO_API CString GetFileExtension(EnumFileType type);
INFO_API CString GetAudioFileExtension(EnumAudioFileType type);
INFO_API CString GetVideoFileExtension(EnumVideoFileType type);
INFO_API CString GetPresentationFileExtension(EnumPresentationFileType type);
INFO_API CString GetTrainingFileExtension();
INFO_API CString GetRegistryFileExtension();
// The base name of a registry recording's file where none is given.
inline constexpr wchar_t kRegistryFileBaseName[] = L"VellRegistry";

// Each capture folder is the program's folder + "\" + its name when that folder, or the
// program's folder where it does not exist yet, can be written; otherwise the user's data
// folder (GetUserDataFolder) + "\" + its name. Nothing is created.
INFO_API CString GetScImageDirectory();
INFO_API CString GetCBTDirectory();
INFO_API CString GetAudioDirectory();
INFO_API CString GetVideoDirectory();
INFO_API CString GetRegistryDirectory();
INFO_API CString GetPresentationDirectory();
// The same rule for the program's other folders (its log folder): the program's folder +
// "\" + name, else the user's data folder + "\" + name. Nothing is created.
INFO_API CString GetWritableFolder(const wchar_t* name);
// A file of the program's own (its default configuration): beside the program where the
// program's folder can be written, otherwise in the user's data folder. Nothing is created.
INFO_API CString GetWritableFilePath(const wchar_t* name);
// Whether a folder can be written; the capture folders ask it once per folder and process.
using FolderWritableCheck = bool (*)(const CString& folder);
// Replaces the check (null: the real one, IsFolderWritable) and forgets the answers given.
INFO_API void SetFolderWritableCheck(FolderWritableCheck check);

// The system folder's paint program; empty when the system folder cannot be had.
INFO_API CString GetMsPaintFullPath();

// Splits the first 260 characters of a path into file name, extension (with its dot)
// and drive with folder.
INFO_API void SplitFullPath(const CString& path, CString& fileName, CString& extension, CString& folder);
} // namespace InfoGlobalFunctions
