#include "framework/AppDpi.h"

#include "framework/Handles.h"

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
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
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

HFONT AppCreateStockFontForDpi(int stockObject, UINT dpi)
{
    LOGFONTW face = {};
    if (!GetObjectW(GetStockObject(stockObject), sizeof face, &face))
        return nullptr;
    face.lfHeight = AppScaleDpi(face.lfHeight, AppGetSystemDpi(), dpi);
    face.lfWidth = AppScaleDpi(face.lfWidth, AppGetSystemDpi(), dpi);
    return CreateFontIndirectW(&face);
}
