#pragma once
// A planted library: a copy of VellPlantedLibrary.dll (built beside the test programs; a
// test program that plants one depends on the target VellPlantedLibrary) under the name
// of a library that a program loads, and the mark the copy leaves in the process when it
// is loaded.
#include "framework/CString.h"

// Copies the library into folder under name; false when it cannot.
bool PlantLibrary(const CString& folder, const wchar_t* name);

// The path of the planted copy that was loaded into this process since the last call to
// ForgetPlantedLibraryLoads, or an empty text when none was.
CString PlantedLibraryLoaded();
void ForgetPlantedLibraryLoads();
