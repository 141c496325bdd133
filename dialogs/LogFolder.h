#pragma once
// The program's log folder, which the errors log lists.
#include "Info/InfoGlobalFunctions.h"

// "Log" in the program's folder where that can be written, otherwise in the user's data
// folder (InfoGlobalFunctions::GetWritableFolder). Nothing is created.
inline CString GetLogDirectory()
{
    return InfoGlobalFunctions::GetWritableFolder(L"Log");
}
