#include "cuehook/CTrainingHotKeys.h"
#include "cuehook/CuehookApi.h"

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
    if (message != WM_KEYDOWN || !IsTrainingHotKey(virtualKey) || !m_modifiers.AreControlAndShiftDown())
        return 0;
    return m_recordFlag == 1 ? kHotKeyRecordCommand : kHotKeyPlayCommand;
}

BYTE CTrainingHotKeys::SetRecordFlag(int flag)
{
    m_recordFlag = LOBYTE(flag);
    return m_recordFlag;
}
