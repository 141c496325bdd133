#pragma once
// Starting programs, texts of system and COM error codes, the mouse cursor in screen
// captures and unique window class names.
#include "common/ProgramSearch.h"
#include "framework/CString.h"

class CMemoryDC;

// Starts commandLine as a new process and does not wait for it. Its program (the first
// word, quoted when it holds blanks) is the file LocateProgram gives for it, never one of
// the current folder, where CreateProcess would look first; the program gets that file's
// full path, quoted, as its first word and sees the folders of its App Paths key in front
// of its PATH. startup may be null (a zeroed one is used); processId, when given, receives
// the new process's id. False with a message text when the program is not found or the
// process cannot start.
bool LaunchApplication(STARTUPINFOW* startup, const CString& commandLine, CString& error, DWORD* processId = nullptr);

// The system's message text for the calling thread's last error; empty when none.
CString GetLastErrorText();
// The system's message text for a Win32 error code without its line break; empty when none.
CString GetSystemErrorText(DWORD code);
// The message text of a failure code, "Unknown Error: 0x%2x" for any other code.
CString GetHResultText(HRESULT hr);

// Draws the current mouse cursor onto the display so that a following screen grab holds
// it, and returns the rectangle drawn over (empty when no cursor is shown). The system
// gives no cursor handle to a program none of whose windows has had the pointer over
// it: the standard arrow is drawn at the pointer then. With a memoryDC, a snapshot of
// the screen (every monitor) is taken first, for RestoreScreenRect.
RECT DrawMouseCursor(CMemoryDC* memoryDC);
// DrawMouseCursor's drawing: the cursor with its hot spot at position, or the standard
// arrow there when there is no cursor or it cannot be drawn (the handle of another
// program's cursor, which this process may be unable to copy). The rectangle drawn over;
// empty when not even the arrow could be drawn.
RECT DrawCursorAt(HCURSOR cursor, POINT position);
// Copies rect of memoryDC's snapshot back onto the display at the same place.
void RestoreScreenRect(const RECT& rect, const CMemoryDC* memoryDC);

// name when this module has no window class of that name, else the first free name of
// "name_1", "name_2", ...
CString GetUniqueWindowClassName(const CString& name);
