#pragma once
// What the docking bars give their child windows: the edge, the font and the help.
#include "framework/Handles.h"

#include <windows.h>

// The face and size of the stock default GUI font made for the DPI, or, when that cannot
// be made, an 8-point "MS Sans Serif" at the DPI; null when neither could be made.
HFONT AppCreateBarFont(UINT dpi);
// The bar's child gets the client edge and the font for the DPI; false when no font could
// be had.
bool AppDecorateBarChild(HWND child, CGdiHandle<HFONT>& owned, UINT dpi);
// The child's font made again for the DPI, kept in owned (the one it had goes once the
// child has the new one); false when none could be made.
bool AppSetBarChildFont(HWND child, CGdiHandle<HFONT>& owned, UINT dpi);
// Help for the bar: opens the help file without a topic.
void AppShowBarHelp();
