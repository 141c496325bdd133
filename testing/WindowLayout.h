#pragma once
// Whether every control of a window can be reached: each visible window inside it lies
// within its parent's client area, or within a parent that scrolls to it. A window is
// judged by its client area (a docked bar's edges may lie under its dock bar's border).
// The parts a system control lays out inside itself (a combo box's edit, a date picker's
// arrows) are the control's own and are not judged.
// A parent with a scroll bar is scrolled, as its scroll bar's arrows and thumb scroll it
// (WM_HSCROLL, WM_VSCROLL, sent, also across processes): a window is reached when its
// start lies within the client area at the scroll's top and its end at the scroll's
// bottom; the parent is scrolled back to the top after.
#include "framework/CString.h"

#include <vector>
#include <windows.h>

// One line for every visible window inside the top-level window that cannot be reached:
// its class, id, text and rectangle, and its parent's; none when every one can.
std::vector<CString> UnreachableWindows(HWND top);
// The lines joined, one a line, for a test's failure message.
CString JoinLines(const std::vector<CString>& lines);
