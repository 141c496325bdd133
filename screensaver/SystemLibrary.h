#pragma once
// Loads a library of the system by its file name from the system folder only, never from
// the program's folder, the current folder or PATH, where anyone may have planted a file
// of that name; its own dependencies are looked for in the system folder first. Null
// when the system has no such library.
#include <windows.h>

HMODULE LoadSystemLibrary(const wchar_t* name);
