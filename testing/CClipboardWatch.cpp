#include "testing/CClipboardWatch.h"

const CString& CClipboardWatch::Text()
{
    const DWORD sequence = GetClipboardSequenceNumber();
    // A change is read once the clipboard opens: until then its holder is still writing.
    if (sequence != m_seen && OpenClipboard(nullptr))
    {
        m_seen = sequence;
        m_text.Empty();
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        {
            m_text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return m_text;
}
