#pragma once
// Where windows go on the monitors. Monitors may lie left of or above the primary one (at
// negative coordinates), and one a window was last on may be gone: a window is kept on the
// work area of the monitor it shows on, or brought to the one nearest to it.
#include <windows.h>

// The work area (the monitor without its task bars) of the monitor that holds the most of
// the rectangle, or of the nearest one when none holds any of it.
RECT AppNearestWorkArea(const RECT& rect);
// The rectangle cut to the work area's size where it is larger, then moved into it.
RECT AppFitRectToWorkArea(const RECT& rect, const RECT& work);
// Whether some monitor shows a part of the rectangle.
bool AppIsOnAMonitor(const RECT& rect);
