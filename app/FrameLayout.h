#pragma once
// How the main frame sizes itself to its two views: the first frame is large enough for
// both views of its splitter to show what they hold, within the work area of its
// monitor; the upper pane gets what its view holds, or its share when the two do not fit
// (each view then scrolls to the rest).
#include <windows.h>

class CFormView;

// The view's window size at which it shows all it holds without scroll bars.
SIZE AppViewWholeSize(const CFormView& view);
// The upper pane's height for views that want the two heights, out of the height the
// panes share: the upper one's whole when both fit, else its share in proportion.
int AppUpperPaneHeight(int shared, int upperWants, int lowerWants);
