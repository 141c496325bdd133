#pragma once
// What a screen capture (and a movie recording) grabs, and for a screen capture how
// long and how often: the values of a job line that belong to no settings record.
#include "common/ScreenCaptureTypes.h"
#include "framework/CString.h"

struct JobSelection
{
    int selectionType = SCT_FREE_HAND;
    // The points "x1,y1,x2,y2,..." or a window's title.
    CString sizeText;
    bool captureCursor = false;
    int duration = 0;
    int frequence = 0;
};
