/*
 * Tracks Ctrl and Shift from the hook's key events: OnKey sets or clears one side of a pair per
 * event. Recheck clears a whole pair once the injected key-state source reports it up, and Reset
 * clears all four.
 */
#include "framework/CModifierKeys.h"

void CModifierKeys::OnKey(WPARAM message, DWORD virtualKey)
{
    // Any other message, a key-up, lets the key go.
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

bool CModifierKeys::IsKeyDownNow(int virtualKey)
{
    // A negative result means the high bit is set, which GetAsyncKeyState uses for a key that is
    // down.
    return GetAsyncKeyState(virtualKey) < 0;
}

void CModifierKeys::Recheck()
{
    // The generic codes report either key of the pair.
    if (!m_keyState(VK_CONTROL))
        m_leftControl = m_rightControl = false;
    if (!m_keyState(VK_SHIFT))
        m_leftShift = m_rightShift = false;
}

void CModifierKeys::Reset()
{
    m_leftControl = m_rightControl = m_leftShift = m_rightShift = false;
}
