#pragma once
// IMovieCaptureManager: the movie manager as the controller sees it: a capture kind that
// records screen selections and so shares the screen manager's selection settings and
// owner.
#include "capture/controller/ICaptureKindManager.h"

#include <functional>

class ICaptureOwner;

// Starts a movie recording (repeat: of the last selection); the start's result.
using MovieRecordingStarter = std::function<DestinationResult(bool repeat)>;

class IMovieCaptureManager : public ICaptureKindManager
{
public:
    // The screen settings a movie's selection follows: the selection type (also the
    // type of a timed selection), the right-button hold time, the size label and
    // whether the cursor is painted into the frames.
    virtual void SetSelectionSettings(int selectionType, int holdTime, bool showSize, bool captureCursor) = 0;
    virtual void SetOwner(ICaptureOwner* owner) = 0;
    bool WasLastCaptureSuccessful() override = 0;
    // What starts the recording that a selection begins: the controller, which counts
    // its time and shows a failure's text. Unset, the manager starts it itself.
    virtual void SetRecordingStarter(MovieRecordingStarter starter) = 0;
};
