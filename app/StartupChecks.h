#pragma once
// What the capture kinds need of the system, read at the program's start. A component
// that is missing is told to the user and the start goes on: the capture that needs it
// fails later by itself.
#include "framework/CString.h"

struct SystemComponents
{
    bool socketsStarted = true;
    // The installed DirectX's major number; 0 when it cannot be read.
    DWORD directXMajor = 0;
    // Why the audio capture device cannot be used; empty when it can.
    CString audioError;
};

// The components as the system has them; socketsStarted tells whether Windows sockets started.
SystemComponents ReadSystemComponents(bool socketsStarted);

// Tells each missing component in a message box with the exclamation icon: sockets that
// did not start, a DirectX older than 9, an audio capture device that fails.
void TellMissingComponents(const SystemComponents& components);
