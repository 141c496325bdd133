#pragma once
// CTopLevelWnd: the base of the framework's frames and dialogs, for what Windows asks of
// a top-level window:
// - A change of the system colours (WM_SYSCOLORCHANGE) is sent to top-level windows only;
//   the window passes it on to every window inside it, since toolbars, status bars and
//   list views keep brushes and pictures of the old colours until they are told.
// - A per-monitor aware window whose scale changes (WM_DPICHANGED) is moved and sized to
//   the rectangle Windows suggests, which keeps it on the monitor at its new scale.
// A frame or dialog made as a child does neither: the top-level window around it does.
// Both messages then get the default handling too.
#include "framework/CWnd.h"

class CTopLevelWnd : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
