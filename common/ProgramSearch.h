#pragma once
// Where a program named in a record or a command line is found: as the Run box of the
// shell finds it, except that the current folder is never searched.
#include "framework/CString.h"

// Whether the path starts at a drive's root ("C:\...") or at a network share ("\\server\...").
bool IsFullPath(const CString& path);

// The file a program's name stands for, and the folders (";"-separated, empty when none)
// that its App Paths key puts in front of PATH for the program, as the Run box does.
struct FoundProgram
{
    CString file;
    CString pathInFront;
};

// The program a name stands for; ".exe" is added to a name without an extension. A full
// path names its one file. A bare name ("notepad", "mspaint.exe") is looked up in the App
// Paths key of the current user, then of the machine, then in the system folder, the
// Windows folder and the full-path folders of PATH; the first file found is the program.
// An App Paths value counts only when it names, by its full path, a file that exists
// (quoted or not, expandable or not, ".exe" added as to a name); a file counts by its
// attributes, so a Store program's alias, which cannot be opened, is found. Empty for a
// bare name found nowhere, and for a name relative to the current folder or drive
// ("tools\x.exe", "\x.exe", "C:x.exe"), which would start whatever file lies there.
FoundProgram LocateProgram(const CString& name);
// LocateProgram's file.
CString FindProgram(const CString& name);

// The full path of a program of the system folder ("...\System32\notepad.exe"); empty
// when the system cannot tell its folder.
CString SystemProgramPath(const wchar_t* name);
