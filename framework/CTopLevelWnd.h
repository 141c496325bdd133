#pragma once
// CTopLevelWnd: the base of the framework's frames and dialogs, for what Windows asks of
// a top-level window:
// - A change of the system colours (WM_SYSCOLORCHANGE) is sent to top-level windows only;
//   the window passes it on to every window inside it, since toolbars, status bars and
//   list views keep brushes and pictures of the old colours until they are told.
// - A per-monitor aware window whose scale changes (WM_DPICHANGED) first lets its sizes
//   follow the new DPI (OnDpiChanged), then is moved and sized to the rectangle Windows
//   suggests, which keeps it on the monitor at its new scale. The window keeps the DPI it
//   was made at, and then the last one it was told, so it knows what the sizes it holds
//   were made for.
// A frame or dialog made as a child does neither: the top-level window around it does.
// Both messages then get the default handling too.
#include "framework/CWnd.h"

class CTopLevelWnd : public CWnd
{
public:
    // The DPI the window's sizes are made for; that of its monitor before it kept one.
    UINT GetDpi() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The window's scale went from one DPI to the other; it has not moved yet.
    virtual void OnDpiChanged(UINT oldDpi, UINT newDpi);

private:
    UINT m_dpi = 0;
};
