#include "testing/TestClipboard.h"

#include "framework/Handles.h"

#include <windows.h>

CString ClipboardText()
{
    CString text;
    if (!OpenClipboard(nullptr))
        return text;
    {
        CGlobalLock<const wchar_t> data(GetClipboardData(CF_UNICODETEXT));
        if (data.Get())
            text = data.Get();
    }
    CloseClipboard();
    return text;
}

void ClearClipboard()
{
    if (OpenClipboard(nullptr))
    {
        EmptyClipboard();
        CloseClipboard();
    }
}
