#include "framework/CModifierKeys.h"

void CModifierKeys::OnKey(WPARAM message, DWORD virtualKey)
{
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    switch (virtualKey)
    {
    case VK_CONTROL:
    case VK_LCONTROL:
        m_leftControl = down;
        break;
    case VK_RCONTROL:
        m_rightControl = down;
        break;
    case VK_SHIFT:
    case VK_LSHIFT:
        m_leftShift = down;
        break;
    case VK_RSHIFT:
        m_rightShift = down;
        break;
    default:
        break;
    }
}
