#pragma once
// CModifierKeys: whether Ctrl and Shift are held, followed from the key events a
// low-level keyboard hook has seen. The hook's own thread has no key state of the input
// (it receives no key messages) and the asynchronous key state is not yet updated for the
// event being hooked, so the events themselves are the record. Either key of a pair
// holds its modifier; the generic codes (VK_CONTROL, VK_SHIFT, as injected input may
// give them) count as the left key. Only the hook's thread uses an object.
#include <windows.h>

class CModifierKeys
{
public:
    // message: WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP.
    void OnKey(WPARAM message, DWORD virtualKey);
    bool IsControlDown() const { return m_leftControl || m_rightControl; }
    bool IsShiftDown() const { return m_leftShift || m_rightShift; }
    bool AreControlAndShiftDown() const { return IsControlDown() && IsShiftDown(); }
    void Reset() { *this = CModifierKeys(); }

private:
    bool m_leftControl = false;
    bool m_rightControl = false;
    bool m_leftShift = false;
    bool m_rightShift = false;
};
