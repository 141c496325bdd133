#pragma once
// The selection types of a screen capture: what part of the screen a capture takes. The
// settings records store them (Info/InfoScSettings.h), the task wizard lists and checks
// them, the capture engine picks a cursor by them and the mouse watch (hkvell/)
// highlights the window under the mouse for the window types, so they lie in the lowest
// layer that all of these use.

enum EnumScreenCaptureType : int
{
    SCT_FREE_HAND = 0,
    SCT_POLYGON = 1,
    SCT_RECTANGLE = 2,
    SCT_ELLIPSE = 3,
    SCT_WINDOW = 4,
    SCT_ACTIVE_WINDOW = 5,
    SCT_DESKTOP = 6,
};

// How many selection types there are, SCT_FREE_HAND to SCT_DESKTOP.
constexpr int kScreenCaptureTypeCount = SCT_DESKTOP + 1;
