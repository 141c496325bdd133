#include "capture/video/CStatusLine.h"

#include "capture/video/StatusLine.h"
#include "framework/Handles.h"

CStatusLine::~CStatusLine()
{
    DestroyWindow();
}

LRESULT CStatusLine::StatusWndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        if (!m_text.CreateEx(0, CStatusText::kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, RECT{},
                             *this, kTextChild))
            return -1;
        break;
    case WM_DESTROY:
        StatusReleaseTools();
        break;
    case WM_SIZE:
        MoveWindow(m_text, 2, 1, LOWORD(lParam) - 4, HIWORD(lParam) - 2, TRUE);
        break;
    case WM_PAINT:
    {
        CPaintDCHandle validated(*this);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        StatusDeleteTools();
        StatusCreateTools();
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
