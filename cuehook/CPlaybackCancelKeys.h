#pragma once
// CPlaybackCancelKeys: cancels a playback from the keyboard. Input played through
// SendInput gets no cancel from the system (a journal playback ends on Ctrl+Esc or
// Ctrl+Alt+Del, with WM_CANCELJOURNAL), so while a playback runs a low-level keyboard
// hook watches for a press of Ctrl+Break or Esc on the real keyboard; the keys the
// playback itself injects never cancel it. The hook runs on an input thread of its own
// and posts the cancel to the thread that started the watch.
#include "framework/CRelayedInputHooks.h"

class CPlaybackCancelKeys
{
public:
    using CancelHandler = void (*)();

    CPlaybackCancelKeys();
    ~CPlaybackCancelKeys() { Stop(); }
    CPlaybackCancelKeys(const CPlaybackCancelKeys&) = delete;
    CPlaybackCancelKeys& operator=(const CPlaybackCancelKeys&) = delete;

    // One watch per process at a time; onCancel runs on the calling thread. False with the
    // system's code in GetLastError when the hook cannot be installed.
    bool Start(CancelHandler onCancel);
    void Stop();

    // Whether a low-level key event is the press of a cancel key on the real keyboard.
    static bool IsCancelPress(WPARAM message, const KBDLLHOOKSTRUCT& key);

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);

    // Set before the input thread starts, cleared after it ended.
    static CPlaybackCancelKeys* s_started;
    CancelHandler m_onCancel = nullptr;
    CRelayedInputHooks<DWORD> m_hooks;
};
