#pragma once
// CClipboardWatch: the clipboard's text as a test waits for another process to copy. It
// opens the clipboard only once the content has changed since the watch began (by the
// clipboard's sequence number): a test that kept opening it while it waits would now and
// then hold it open just as the program under test opens it to copy, and that copy fails.
#include "framework/CString.h"

#include <windows.h>

class CClipboardWatch
{
public:
    CClipboardWatch() : m_seen(GetClipboardSequenceNumber()) {}

    // The text the clipboard holds since its last change; empty while it has not changed
    // since the watch began, or its holder still has it open.
    const CString& Text();

private:
    DWORD m_seen;
    CString m_text;
};
