#pragma once
// One row of a table of held files, which the picture and the movie writers each run
// through their own writing: which file another program holds and from when, the sharing
// it holds it with and whether it lets go, and whether the new file then takes the older
// one's place.
#include "testing/HeldFile.h"

enum HeldFileHolder
{
    // The older file of the target's name, held before the new file is begun.
    OLDER_FROM_THE_START,
    // The older file, opened once the new file is begun: held when the new file comes to
    // take its place.
    OLDER_AT_THE_COMMIT,
    // The new file, opened as it comes to take the older one's place.
    NEW_AT_THE_COMMIT,
};

struct HeldFileCase
{
    const char* what;
    HeldFileHolder holder;
    DWORD share;
    HeldFile::Release release;
    // True: the new file ends under the target's name; false: it is kept under the free
    // name and the older file stays.
    bool replaced;
};
