#pragma once
// CStatusLine: the "VellumorStatusClass" window of a status line (StatusLine.h), which
// holds its text window (CStatusText, identifier 1), gives back its share of the shared
// tools when its window goes, and makes them anew when the system colours change.
#include "capture/video/CStatusText.h"

class CStatusLine : public CWnd
{
public:
    static constexpr const wchar_t* kClassName = L"VellumorStatusClass";
    static constexpr int kTextChild = 1;

    // Destroys the window here, while the text window's object still lives.
    ~CStatusLine() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return StatusWndProc(message, wParam, lParam);
    }

private:
    // The window's messages; those it does not take go to the framework's procedure.
    LRESULT StatusWndProc(UINT message, WPARAM wParam, LPARAM lParam);

    CStatusText m_text;
};
