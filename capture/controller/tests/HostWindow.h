#pragma once
// The main window of the tests: a plain top-level window, shown without activation,
// made the program's main window while it lives, that records the commands it gets and
// the lines sent to its output.
#include "capture/CaptureMessages.h"
#include "framework/AppMainWnd.h"
#include "framework/CWnd.h"

#include <vector>

namespace controller_test
{
class HostWindow : public CWnd
{
public:
    HostWindow()
    {
        const RECT rect = {100, 100, 500, 500};
        CreateEx(0, AppRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW)),
                 L"Controller test host", WS_OVERLAPPEDWINDOW, rect, nullptr, 0);
        ShowWindow(GetSafeHwnd(), SW_SHOWNOACTIVATE);
        AppSetMainWnd(GetSafeHwnd());
    }
    ~HostWindow() override { AppSetMainWnd(nullptr); }

    std::vector<UINT> commands;
    std::vector<CString> outputLines;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0)
            commands.push_back(LOWORD(wParam));
        if (message == WM_OUTPUT_TEXT)
            outputLines.push_back(reinterpret_cast<const wchar_t*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace controller_test
