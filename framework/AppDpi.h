#pragma once
// Pixel sizes that follow a window's DPI. The programs declare themselves per-monitor DPI
// aware, so Windows scales none of their windows: every size the code writes down, and
// every size kept in the profile, is in 96-DPI pixels and is scaled here to the pixels of
// the window it is used in. A window's DPI is GetDpiForWindow's (Windows 10 and later,
// looked up at run time), else the system DPI.
#include <windows.h>

const UINT kBaseDpi = USER_DEFAULT_SCREEN_DPI;

// The system DPI: that of the screen's device context, fixed for the session.
UINT AppGetSystemDpi();
// The DPI of the window's monitor; the system DPI for a null window or where the system
// cannot tell a window's own.
UINT AppGetWindowDpi(HWND window);

// A length from one DPI to another, rounded to the nearest pixel.
int AppScaleDpi(int length, UINT fromDpi, UINT toDpi);
// 96-DPI pixels in the window's pixels, and back.
int AppDpiScale(HWND window, int pixels);
int AppDpiUnscale(HWND window, int pixels);
SIZE AppDpiScale(HWND window, SIZE pixels);
RECT AppDpiScale(HWND window, const RECT& pixels);

// A system metric (GetSystemMetrics' SM_*) at the DPI: GetSystemMetricsForDpi where Windows
// has it, else the system DPI's metric scaled to the DPI.
int AppSystemMetricForDpi(int index, UINT dpi);
// The window rectangle around the client rectangle of a window of the styles (and a menu
// bar of one line) at the DPI: AdjustWindowRectExForDpi where Windows has it, else
// AdjustWindowRectEx at the system DPI scaled to the DPI.
RECT AppWindowRectForClient(const RECT& client, DWORD style, bool menu, DWORD exStyle, UINT dpi);

// The module's bitmap resource, drawn for 96 DPI, stretched to its size at the DPI. The
// caller owns it; null when it cannot be loaded or made.
HBITMAP AppLoadBitmapForDpi(HINSTANCE module, UINT id, UINT dpi);

// A font of the stock object's face and point size (DEFAULT_GUI_FONT ...) made for the
// DPI: the stock fonts are made for the system DPI alone. The caller owns it; null when
// it cannot be made.
HFONT AppCreateStockFontForDpi(int stockObject, UINT dpi);
