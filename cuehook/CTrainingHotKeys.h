#pragma once
// CTrainingHotKeys: the decision of the training hot-key hook. Ctrl+Shift+F9, F11 or F12
// pressed gives the Record command (record flag 1) or the Play command (any other flag).
// Ctrl and Shift are followed from the key events the hook has seen (CModifierKeys).
// OnKey runs on the hook's input thread only; the record flag may be set from any thread.
#include "framework/CModifierKeys.h"

#include <atomic>

class CTrainingHotKeys
{
public:
    // Follows one key event of the hook; the WM_COMMAND id it gives, 0 for none.
    WORD OnKey(WPARAM message, DWORD virtualKey);
    // Stores the low byte of flag and returns it.
    BYTE SetRecordFlag(int flag);
    // Forgets the modifiers seen (a new hook starts with none held).
    void ForgetKeys() { m_modifiers.Reset(); }

private:
    CModifierKeys m_modifiers;
    std::atomic<BYTE> m_recordFlag{1};
};
