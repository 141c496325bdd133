#pragma once
// The text of an error code, looked up in one place for every caller: a system code (a Win32
// error or an HRESULT) in the system's message table in the user's language, or a library's
// own code (WinInet's) in that library's table.
#include "framework/CString.h"
#include "framework/Handles.h"

// The code's text as the table holds it, its line break included; null when the table has no
// text for the code. module null: the system's table.
CLocalMemory<wchar_t> AppSystemMessage(DWORD code, HMODULE module = nullptr);
// The code's text without the line break and blanks at its end; empty when the table has no
// text for the code.
CString AppSystemErrorText(DWORD code, HMODULE module = nullptr);
