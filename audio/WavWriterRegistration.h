#pragma once
// Registration of the audio engine's wave writer for the current user: where the
// "WAV Dest" class id is registered for neither the machine (only read, under
// HKEY_LOCAL_MACHINE\Software\Classes) nor the user, or the user's registration names a
// server that is gone, the class is registered under HKEY_CURRENT_USER\Software\Classes with
// serverPath as its in-process server (threading model Both). A standard user can do
// this; nothing is written for the machine.
#include "framework/CString.h"

#include <windows.h>

// registered: true when the class was written. False with the system's text on failure.
bool RegisterWavWriterForUser(const CString& serverPath, bool& registered, CString& errorText);
// The same on given class roots: machineClasses is only read (a null root holds nothing).
bool RegisterWavWriterIn(HKEY machineClasses, HKEY userClasses, const CString& serverPath, bool& registered,
                         CString& errorText);
