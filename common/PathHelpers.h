#pragma once
// Splitting and joining paths, making sure that folders exist, the program's own folder,
// free disk space and the shell's folder browser. Failures give false plus a message
// text meant for a message box.
#include "framework/CString.h"

// True when the file exists and can be opened for reading: the question before a file
// is read.
bool FileExists(const CString& path);
// True when the path names a folder.
bool IsExistingFolder(const CString& path);
// True when the path names a file, not a folder, decided by its attributes: a file
// another program holds without sharing, and a program's alias that cannot be opened at
// all (a Store program's command name in the user's WindowsApps folder), count.
bool IsExistingFile(const CString& path);
// True when something has the name: the question before a name is given to a new file.
// Decided by the name's attributes, so a file another program holds open, even without
// any sharing or for writing, takes its name; only "file not found", "path not found" and
// a name no file can have leave it free.
bool IsNameTaken(const CString& path);
// The text of a file name a folder has, which no file of a recording can take (asked
// before anything is recorded); empty when no folder has the name.
CString FolderTakesNameText(const CString& path);
// folder + base + extension, or folder + base + n + extension with the first n = 1, 2,
// ... whose name is not taken. folder ends with its separator or is empty.
CString MakeFreeFileName(const CString& folder, const CString& base, const CString& extension);
// folder\name<number>.ext for the path folder\name.ext.
CString NumberedFileName(const CString& path, int number);
// The first number from first on below 10000 for which neither path's numbered name is
// taken, so that two files of one record ("lesson1.vtf" with "lesson1.wav") take one
// number; 0 when there is none.
int FreePairNumber(const CString& path, const CString& otherPath, int first = 1);
// The path with its file's extension replaced by extension (which keeps its dot), or
// added when it has none.
CString WithExtension(const CString& path, const wchar_t* extension);
// A move or a create refused because something has the name already.
bool IsNameTakenError(DWORD error);

// Splits the first kMaxPathLength (MAX_PATH) characters of path. folder is the drive and directory with
// its trailing separator, name has no extension, extension keeps its dot.
void SplitPath(const CString& path, CString& name, CString& extension, CString& folder);

// Appends "\" (backslash) or "/" unless path is empty or already ends in a separator.
void AddTrailingSlash(CString& path, bool backslash = true);
// Removes every trailing "\" and "/".
void RemoveTrailingSlash(CString& path);

// Full path of the running program.
CString GetModulePath();
// The program's folder, without a trailing "\"; empty when the path cannot be read.
CString GetModuleDirectory();
// The current user's folder of the product's own files: the user's local application
// data folder + "\Talvono Software\Talvono Vellumor" (named, not created); empty when the
// system cannot tell the application data folder.
CString GetUserDataFolder();
// True when a file can be made in the folder: one is made and removed at once.
bool IsFolderWritable(const CString& folder);

// True when the folder exists. Otherwise, with ask set and a non-empty folder, asks
// whether to create it; on Yes creates it (a failure is shown and gives false). The
// question and the failure are owned by owner, the window that asks: it takes no input
// while they show.
bool EnsurePathExists(const CString& folder, bool ask, HWND owner = nullptr);

// Creates every missing folder of the folder part of path (the drive and everything up
// to the last separator: "C:\a\b\" creates b, "C:\a\b.txt" only a). The path needs a
// drive; a network path is refused.
bool CreateDirectoryPath(const CString& path, CString& error);

// The user's temporary folder, with its trailing "\"; empty when the system cannot tell it.
CString GetUserTempFolder();
// folder when it exists or can be created, otherwise the user's temporary folder.
CString GetTempDirectory(const CString& folder);

// True when the volume of filePath has more than neededBytes free; the file's folder is
// created first when missing.
bool CheckFreeDiskSpace(const CString& filePath, DWORD neededBytes, CString& error);

// The shell's folder browser, starting at folder (through AppFileDialog, which a test can
// answer); true and the chosen folder in folder when the user picks one.
bool BrowseForFolder(HWND owner, CString& folder, const CString& title);
