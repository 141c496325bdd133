#pragma once
// CLowLevelRecorder: records input through the low-level keyboard and mouse hooks where
// the journal-record hook cannot be installed. Each keystroke and mouse action becomes
// the EVENTMSG the journal-record hook would have received and goes to the same
// dispatcher as HC_ACTION. Like the journal hook, it never swallows input.
//
// The hooks run on an input thread of their own, which only copies each event and posts
// it (CRelayedInputHooks): the dispatcher gets the events in order on
// the installing thread, when that thread next dispatches its messages. So a busy
// installing thread neither loses events nor makes Windows drop the hooks.
#include "framework/CRelayedInputHooks.h"
#include "framework/CString.h"

class CLowLevelRecorder
{
public:
    // The recorder's dispatcher: the hook code and the EVENTMSG pointer.
    using Dispatcher = LRESULT (*)(int code, LPARAM event);

    CLowLevelRecorder();
    ~CLowLevelRecorder();
    CLowLevelRecorder(const CLowLevelRecorder&) = delete;
    CLowLevelRecorder& operator=(const CLowLevelRecorder&) = delete;

    // One recorder is installed per process at a time, from the thread that is to get the
    // events. False with the system's code in GetLastError when a hook cannot be installed
    // (nothing stays installed then).
    bool Install(Dispatcher dispatch);
    // The hooks are gone when it returns. Called from outside the dispatcher (a Stop, the
    // end of a duration), it first dispatches the events the hooks took before: they
    // happened before the stop. Called by the dispatcher (Ctrl+Break), the recording ends
    // at the event being dispatched and the later ones are dropped.
    void Uninstall();
    bool IsInstalled() const { return m_hooks.IsRunning(); }

    // The journal form of a low-level event: a key holds its virtual-key code, scan code
    // and extended flag as the journal-record hook reports them; a mouse event its
    // screen position.
    static EVENTMSG FromKeyboard(WPARAM message, const KBDLLHOOKSTRUCT& key);
    static EVENTMSG FromMouse(WPARAM message, const MSLLHOOKSTRUCT& mouse);
    // The time an event is stored with: its stamp, but never more than two steps of the
    // tick count (32 ms) after the moment the hook received it (such a stamp becomes that
    // moment) nor earlier than the event stored before it, so that stored times follow
    // the order the events happened in (tick counts compared across a wrap).
    // Under Wine a pointer move can be stamped by the display's clock, up to a second
    // ahead of the keys around it: stored as stamped, its playback would wait that long
    // and then send the keys that came meanwhile in one burst, without their spacing.
    static DWORD OrderedTime(DWORD stamped, DWORD received, DWORD previous);

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
    void Dispatch(const EVENTMSG& event);
    // Posts the event to the installing thread with its ordered time; input thread only.
    void Take(EVENTMSG event);

    // Set before the input thread starts, cleared after it ended.
    static CLowLevelRecorder* s_installed;
    Dispatcher m_dispatch = nullptr;
    bool m_dispatching = false;
    DWORD m_lastTime = 0; // the time of the last event taken; input thread only
    CRelayedInputHooks<EVENTMSG> m_hooks;
};
