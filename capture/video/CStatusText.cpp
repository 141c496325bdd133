#include "capture/video/CStatusText.h"

#include "capture/video/StatusLine.h"
#include "framework/Handles.h"

LRESULT CStatusText::STextWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        // A new text shows at once.
        DefaultWindowProc(message, wParam, lParam);
        InvalidateRect(*this, nullptr, FALSE);
        UpdateWindow(*this);
        return 0;
    case WM_PAINT:
    {
        StatusPaintText(*this, CPaintDCHandle(*this));
        return 0;
    }
    case WM_ERASEBKGND:
        return 0; // the text's painting fills the whole window
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
