#include "capture/video/CStatusText.h"

#include "capture/video/StatusLine.h"

LRESULT CStatusText::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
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
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(*this, &paint);
        StatusPaintText(*this, dc);
        EndPaint(*this, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 0; // the text's painting fills the whole window
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
