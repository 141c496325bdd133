#pragma once
// CModifierKeys: whether Ctrl and Shift are held, followed from the key events a
// low-level keyboard hook has seen. The hook's own thread has no key state of the input
// (it receives no key messages) and the asynchronous key state is not yet updated for the
// event being hooked, so the events themselves are the record. Either key of a pair
// holds its modifier; the generic codes (VK_CONTROL, VK_SHIFT, as injected input may
// give them) count as the left key. Only the hook's thread uses an object.
//
// Key-ups that happen on the secure desktop (Ctrl+Alt+Del, an elevation prompt, the lock
// screen) never reach a low-level hook, so a modifier followed from the events can stay
// held after it was released: Recheck corrects that from the key state.
#include <windows.h>

#include <functional>

class CModifierKeys
{
public:
    // Whether the key (a virtual-key code) is down now.
    using KeyStateSource = std::function<bool(int virtualKey)>;
    // The asynchronous key state (GetAsyncKeyState).
    static bool IsKeyDownNow(int virtualKey);

    explicit CModifierKeys(KeyStateSource keyState = IsKeyDownNow) : m_keyState(std::move(keyState)) {}
    // message: WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP.
    void OnKey(WPARAM message, DWORD virtualKey);
    // Lets go of Ctrl or Shift when the key state has neither key of the pair down. Call it
    // in the hook for a key other than these: the key state of the key being hooked is not
    // yet updated.
    void Recheck();
    bool IsControlDown() const { return m_leftControl || m_rightControl; }
    bool IsShiftDown() const { return m_leftShift || m_rightShift; }
    bool AreControlAndShiftDown() const { return IsControlDown() && IsShiftDown(); }
    void Reset();

private:
    KeyStateSource m_keyState;
    bool m_leftControl = false;
    bool m_rightControl = false;
    bool m_leftShift = false;
    bool m_rightShift = false;
};
