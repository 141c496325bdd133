#include "cuehook/CTrainingHotKeys.h"
#include "cuehook/CuehookApi.h"
#include "framework/CFile.h"

namespace
{
bool IsTrainingHotKey(DWORD virtualKey)
{
    return virtualKey == VK_F9 || virtualKey == VK_F11 || virtualKey == VK_F12;
}
} // namespace

WORD CTrainingHotKeys::OnKey(WPARAM message, DWORD virtualKey)
{
    m_modifiers.OnKey(message, virtualKey);
    if (message != WM_KEYDOWN || !IsTrainingHotKey(virtualKey))
        return 0;
    m_modifiers.Recheck();
    if (!m_modifiers.AreControlAndShiftDown())
        return 0;
    return m_recordFlag == 1 ? kHotKeyRecordCommand : kHotKeyPlayCommand;
}

BYTE CTrainingHotKeys::SetRecordFlag(int flag)
{
    m_recordFlag = LOBYTE(flag);
    return m_recordFlag;
}

HRESULT CTrainingHotKeys::Install(const std::function<bool()>& start, CString* error)
{
    if (error)
        error->Empty();
    if (start())
        return S_OK;
    const DWORD failure = GetLastError();
    if (error)
        *error = L"The training hot keys cannot be used because the keyboard hook could not be installed. " +
                 CFile::FormatSystemError(failure);
    return failure ? HRESULT_FROM_WIN32(failure) : E_FAIL;
}
