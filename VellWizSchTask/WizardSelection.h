#pragma once
// WizardSelection: what part of the screen a scheduled capture takes, as the wizard's
// selection page chooses it.
#include "common/ScreenCaptureTypes.h"
#include "framework/CString.h"

struct WizardSelection
{
    int selectionType = SCT_RECTANGLE;
    // The points or the window's title.
    CString selectionText;
    bool captureCursor = false;
};
