#pragma once
// CStatusText: the "SText" window of a status line, which paints its window text in a
// sunken, button-coloured strip with the status line's shared tools (StatusLine.h).
#include "framework/CWnd.h"

class CStatusText : public CWnd
{
public:
    static constexpr const wchar_t* kClassName = L"SText";

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return STextWndProc(message, wParam, lParam);
    }

private:
    // The window's messages; those it does not take go to the framework's procedure.
    LRESULT STextWndProc(UINT message, WPARAM wParam, LPARAM lParam);
};
