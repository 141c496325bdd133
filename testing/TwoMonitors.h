#pragma once
// The display of the test programs declared with TWO_MONITORS (cmake/Testing.cmake): a
// monitor of 1920x1080 at the left of the primary one of 1280x1080, so that the virtual
// screen begins at x = -1920.
#include <vector>
#include <windows.h>

namespace two_monitors
{
const RECT kLeftMonitor = {-1920, 0, 0, 1080};
const RECT kPrimaryMonitor = {0, 0, 1280, 1080};

// The monitors the system shows, in its order.
inline std::vector<RECT> ShownMonitors()
{
    std::vector<RECT> monitors;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR, HDC, RECT* rect, LPARAM found) {
            reinterpret_cast<std::vector<RECT>*>(found)->push_back(*rect);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// Whether the system shows these two monitors and no other, the right-hand one primary.
inline bool IsTwoMonitorDisplay()
{
    const std::vector<RECT> monitors = ShownMonitors();
    auto shown = [&monitors](const RECT& expected) {
        for (const RECT& monitor : monitors)
            if (EqualRect(&monitor, &expected))
                return true;
        return false;
    };
    const POINT origin = {0, 0};
    MONITORINFO primary = {sizeof primary};
    return monitors.size() == 2 && shown(kLeftMonitor) && shown(kPrimaryMonitor) &&
           GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTONULL), &primary) &&
           (primary.dwFlags & MONITORINFOF_PRIMARY) && GetSystemMetrics(SM_XVIRTUALSCREEN) == kLeftMonitor.left;
}
} // namespace two_monitors
