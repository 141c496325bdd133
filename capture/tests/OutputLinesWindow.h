#pragma once
// OutputLinesWindow: the main window's part in the capture tests: a hidden window that
// collects the lines the captures send it for its output (WM_OUTPUT_TEXT).
#include "capture/CaptureMessages.h"
#include "framework/CWnd.h"

#include <vector>

class OutputLinesWindow : public CWnd
{
public:
    OutputLinesWindow()
    {
        RECT none = {0, 0, 0, 0};
        CreateEx(0, AppRegisterWndClass(0), L"", WS_POPUP, none, nullptr, 0);
    }

    std::vector<CString> lines;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_OUTPUT_TEXT)
        {
            lines.push_back(reinterpret_cast<const wchar_t*>(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
