#pragma once
// The application's wait cursor: shown from the first AppBeginWaitCursor on a thread until
// as many AppEndWaitCursor calls have ended it, then the cursor of before comes back.
// CWaitCursor shows it while the object lives.
#include <windows.h>

void AppBeginWaitCursor();
// Ends one begin; an end without a begin changes nothing.
void AppEndWaitCursor();

class CWaitCursor
{
public:
    CWaitCursor() { AppBeginWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { AppEndWaitCursor(); }
};
