#include "testing/CClipboardWatch.h"

#include "framework/Handles.h"

const CString& CClipboardWatch::Text()
{
    const DWORD sequence = GetClipboardSequenceNumber();
    // A change is read once the clipboard opens: until then its holder is still writing.
    if (sequence != m_seen && OpenClipboard(nullptr))
    {
        m_seen = sequence;
        m_text.Empty();
        {
            CGlobalLock<const wchar_t> data(GetClipboardData(CF_UNICODETEXT));
            if (data.Get())
                m_text = data.Get();
        }
        CloseClipboard();
    }
    return m_text;
}
