#pragma once
// Where libraries come from. A library loaded by a bare name is otherwise looked for in the
// program's folder, the system folders, the current folder and PATH, so a library of that
// name planted in the current folder (a document's folder) or on PATH would be loaded.
#include <windows.h>

// Loads a library of the system from the system folder only; null when it is not there.
HMODULE LoadSystemLibrary(const wchar_t* name);

// True when the system folder holds a library of that name, the one LoadSystemLibrary
// would load; the current folder and PATH are not looked at.
bool IsSystemLibraryPresent(const wchar_t* name);

// Takes the current folder out of every later search by bare name: of libraries
// (SetDllDirectory with an empty folder) and of SearchPath (safe search mode, for good).
// The program's folder, the system folders and PATH are searched as before, so the
// libraries that outside components load for themselves are still found. Each program
// calls it first thing. False when either could not be set.
bool RestrictLibrarySearch();
