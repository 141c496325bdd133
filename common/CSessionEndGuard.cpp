#include "common/CSessionEndGuard.h"

#include "common/CQuickFinish.h"

#include <cwchar>
#include <utility>

CSessionEndGuard::CSessionEndGuard(std::function<CString()> recordingKind,
                                   std::function<void(Cause cause)> stopRecordings, ReasonCalls calls)
    : m_recordingKind(std::move(recordingKind)), m_stopRecordings(std::move(stopRecordings)), m_calls(calls)
{
}

bool CSessionEndGuard::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_QUERYENDSESSION)
    {
        OnQueryEndSession(window);
        result = TRUE;
        return true;
    }
    if (message == WM_ENDSESSION)
    {
        OnEndSession(window, wParam != FALSE,
                     (lParam & ENDSESSION_CLOSEAPP) ? Cause::InstallerClose : Cause::SessionEnd);
        result = 0;
        return true;
    }
    return false;
}

CString CSessionEndGuard::ReasonText(const CString& kind)
{
    CString noun = kind;
    noun.MakeLower();
    const bool vowel = !noun.IsEmpty() && std::wcschr(L"aeiou", noun[0]) != nullptr;
    return CString(vowel ? L"An " : L"A ") + noun +
           L" recording is running. Ending the session stops it and keeps what it has recorded.";
}

void CSessionEndGuard::OnQueryEndSession(HWND window)
{
    const CString kind = m_recordingKind();
    // Without the reason (Windows before Vista, or a refusal) the session ends all the same.
    if (!kind.IsEmpty())
        m_reasonSet = m_calls.create(window, ReasonText(kind)) != FALSE;
}

void CSessionEndGuard::OnEndSession(HWND window, bool ending, Cause cause)
{
    if (ending)
    {
        CQuickFinish quick;
        m_stopRecordings(cause);
    }
    if (m_reasonSet)
        m_calls.destroy(window);
    m_reasonSet = false;
}
