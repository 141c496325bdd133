#include "framework/AppDpi.h"

#include "framework/Handles.h"

namespace
{
// A function of user32 that older Windows lacks; null there.
template <class Function> Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}
} // namespace

UINT AppGetSystemDpi()
{
    static const UINT dpi = [] {
        const int screen = GetDeviceCaps(CClientDCHandle(nullptr), LOGPIXELSY);
        return screen > 0 ? static_cast<UINT>(screen) : kBaseDpi;
    }();
    return dpi;
}

UINT AppGetWindowDpi(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = User32Function<DpiForWindow>("GetDpiForWindow");
    const UINT dpi = window && dpiForWindow ? dpiForWindow(window) : 0;
    return dpi ? dpi : AppGetSystemDpi();
}

int AppScaleDpi(int length, UINT fromDpi, UINT toDpi)
{
    if (fromDpi == toDpi || fromDpi == 0)
        return length;
    return MulDiv(length, static_cast<int>(toDpi), static_cast<int>(fromDpi));
}

int AppDpiScale(HWND window, int pixels)
{
    return AppScaleDpi(pixels, kBaseDpi, AppGetWindowDpi(window));
}

int AppDpiUnscale(HWND window, int pixels)
{
    return AppScaleDpi(pixels, AppGetWindowDpi(window), kBaseDpi);
}

SIZE AppDpiScale(HWND window, SIZE pixels)
{
    return {AppDpiScale(window, pixels.cx), AppDpiScale(window, pixels.cy)};
}

RECT AppDpiScale(HWND window, const RECT& pixels)
{
    return {AppDpiScale(window, pixels.left), AppDpiScale(window, pixels.top), AppDpiScale(window, pixels.right),
            AppDpiScale(window, pixels.bottom)};
}

int AppSystemMetricForDpi(int index, UINT dpi)
{
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    static const auto metricsForDpi = User32Function<MetricsForDpi>("GetSystemMetricsForDpi");
    if (metricsForDpi)
        return metricsForDpi(index, dpi);
    return AppScaleDpi(GetSystemMetrics(index), AppGetSystemDpi(), dpi);
}

RECT AppWindowRectForClient(const RECT& client, DWORD style, bool menu, DWORD exStyle, UINT dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT window = client;
    if (adjustForDpi && adjustForDpi(&window, style, menu, exStyle, dpi))
        return window;
    RECT frame = {};
    AdjustWindowRectEx(&frame, style, menu, exStyle);
    const UINT system = AppGetSystemDpi();
    return {client.left + AppScaleDpi(frame.left, system, dpi), client.top + AppScaleDpi(frame.top, system, dpi),
            client.right + AppScaleDpi(frame.right, system, dpi),
            client.bottom + AppScaleDpi(frame.bottom, system, dpi)};
}

HBITMAP AppLoadBitmapForDpi(HINSTANCE module, UINT id, UINT dpi)
{
    CBitmapHandle source(static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    BITMAP size = {};
    if (!source || !GetObjectW(source, sizeof size, &size))
        return nullptr;
    const SIZE scaled = {AppScaleDpi(size.bmWidth, kBaseDpi, dpi), AppScaleDpi(size.bmHeight, kBaseDpi, dpi)};
    CClientDCHandle screen(nullptr);
    CCreatedDCHandle from(CreateCompatibleDC(screen)), to(CreateCompatibleDC(screen));
    CBitmapHandle stretched(CreateCompatibleBitmap(screen, scaled.cx, scaled.cy));
    if (!from || !to || !stretched)
        return nullptr;
    CSelectedObject in(from, source), out(to, stretched);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    if (!StretchBlt(to, 0, 0, scaled.cx, scaled.cy, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY))
        return nullptr;
    return stretched.Release();
}

HFONT AppCreateStockFontForDpi(int stockObject, UINT dpi)
{
    LOGFONTW face = {};
    if (!GetObjectW(GetStockObject(stockObject), sizeof face, &face))
        return nullptr;
    face.lfHeight = AppScaleDpi(face.lfHeight, AppGetSystemDpi(), dpi);
    face.lfWidth = AppScaleDpi(face.lfWidth, AppGetSystemDpi(), dpi);
    return CreateFontIndirectW(&face);
}
