#pragma once
// CTrainingHotKeys: the decision of the training hot-key hook. Ctrl+Shift+F9, F11 or F12
// pressed gives the Record command (record flag 1) or the Play command (any other flag).
// Ctrl and Shift are followed from the key events the hook has seen (CModifierKeys) and
// checked against the key state when a hot key goes down, since a key-up on the secure
// desktop never reaches the hook.
// OnKey runs on the hook's input thread only; the record flag may be set from any thread.
#include "framework/CModifierKeys.h"
#include "framework/CString.h"

#include <atomic>

class CTrainingHotKeys
{
public:
    explicit CTrainingHotKeys(CModifierKeys::KeyStateSource keyState = CModifierKeys::IsKeyDownNow)
        : m_modifiers(std::move(keyState))
    {
    }
    // Follows one key event of the hook; the WM_COMMAND id it gives, 0 for none.
    WORD OnKey(WPARAM message, DWORD virtualKey);
    // Stores the low byte of flag and returns it.
    BYTE SetRecordFlag(int flag);
    // Forgets the modifiers seen (a new hook starts with none held).
    void ForgetKeys() { m_modifiers.Reset(); }

    // Starts the hot keys' hook through start, which gives false with the system's code in
    // GetLastError when the hook cannot run. S_OK, or the failure as an HRESULT with a
    // full-sentence reason in *error.
    static HRESULT Install(const std::function<bool()>& start, CString* error);

private:
    CModifierKeys m_modifiers;
    std::atomic<BYTE> m_recordFlag{1};
};
