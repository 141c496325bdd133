#pragma once
// The training hot keys of this process (the low-level keyboard hook of HookCBTKeyboard).
#include <windows.h>

// Stores the low byte of flag as the record flag (1: the hot keys mean Record, anything
// else: Play) and returns it.
BYTE SetTrainingRecordFlag(int flag);

// The window the training hot keys were last bound to, also while a training has the
// hook removed; null before any install and once that window is gone.
HWND GetTrainingHotKeyWindow();
