#include "app/BarChild.h"

#include "common/AppHelp.h"
#include "framework/AppDpi.h"

HFONT AppCreateBarFont(UINT dpi)
{
    if (HFONT font = AppCreateStockFontForDpi(DEFAULT_GUI_FONT, dpi))
        return font;
    int height = -MulDiv(8, static_cast<int>(dpi), 72);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

bool AppSetBarChildFont(HWND child, CGdiHandle<HFONT>& owned, UINT dpi)
{
    HFONT font = AppCreateBarFont(dpi);
    if (!font)
        return false;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    owned.Reset(font);
    return true;
}

bool AppDecorateBarChild(HWND child, CGdiHandle<HFONT>& owned, UINT dpi)
{
    SetWindowLongPtrW(child, GWL_EXSTYLE, GetWindowLongPtrW(child, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return AppSetBarChildFont(child, owned, dpi);
}

void AppShowBarHelp()
{
    ShowHtmlHelp(0, 0, kProgramHelpFile);
}
