#pragma once
// CPlaybackDriver: plays the training where the system does not call the journal-playback
// hook (Wine never does; current Windows refuses the hook). It walks the same protocol
// the system would, on a timer of the thread that installed the player:
//   HC_GETNEXT -> the event and the delay before it; wait the delay; inject the event
//   (CInputInjector); HC_SKIP -> move on; again.
// Each turn plays every event that is due by then, a bounded number at a time: while
// more are due the driver goes on at once through a message posted to a window of its
// own, so the thread's other posted messages (the cancel keys' events, the caller's own)
// still come in between, and only a wait for a later event takes the timer (at least
// USER_TIMER_MINIMUM). Input for this thread's own windows is taken only after posted
// messages: every few turns ahead of such input, the driver lets it in and goes on by
// the timer. A turn of empty events only goes on by the timer as well. Events recorded
// at one instant go out together. Delays are counted from the first event played (of the
// playback, of a pass, after a pause), so waiting for the timer does not add up over a
// playback. Each key and button carries the time it was due as its message time: on a
// busy machine the timer fires late, and the played input still keeps the recorded
// spacing (a double click recorded stays one, two clicks recorded apart stay two).
//
// The dispatcher may end the playback from inside a call (the training manager stops on
// the end of its events); the driver notices and does nothing more. When HC_SKIP itself
// reports the end (-1) the driver stops. When the system turns out to call the hook
// after all, the driver stands down. Whenever it stops, when the playback is stopped
// while the hook stays, and when a new pass starts, the keys and buttons it pressed are
// released.
//
// While the playback is paused the driver asks nothing and plays nothing: the event it
// waits for stays pending and goes out once when the playback resumes, and the delays
// count afresh from it.
#include "cuehook/CInputInjector.h"
#include "framework/CInputRelayWindow.h"
#include <windows.h>

class CPlaybackDriver
{
public:
    // The player's dispatcher: the code and the EVENTMSG pointer of a journal call.
    using Dispatcher = LRESULT (*)(int code, LPARAM event);
    // True while the playback is paused.
    using PauseQuery = bool (*)();

    CPlaybackDriver();
    ~CPlaybackDriver();
    CPlaybackDriver(const CPlaybackDriver&) = delete;
    CPlaybackDriver& operator=(const CPlaybackDriver&) = delete;

    // Starts driving on the calling thread after graceMs (time for the system to show
    // that it calls the hook itself); one driver runs per process at a time.
    void Start(Dispatcher dispatch, PauseQuery isPaused, UINT graceMs);
    void Stop();
    // The playback stopped while the hook stays: releases what the driver holds pressed.
    void ReleaseHeldInput() { m_injector.ReleaseHeld(); }
    bool IsRunning() const { return m_running; }
    // The system has called the playback hook itself.
    void OnSystemPlayback();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
    void OnContinue();
    void GuardedStep();
    void Step();
    void WaitForResume();
    bool InjectAndSkip();
    bool FetchNext();
    void Schedule();
    void Continue();

    static CPlaybackDriver* s_running;
    Dispatcher m_dispatch = nullptr;
    PauseQuery m_isPaused = nullptr;
    CInputInjector m_injector;
    bool m_running = false;
    UINT m_session = 0; // changes whenever the playback starts or stops
    UINT_PTR m_timer = 0;
    CInputRelayWindow m_continuation; // on the thread that started the driver
    int m_turnsAtOnce = 0;            // turns gone on at once since the last timer turn
    EVENTMSG m_event{};
    bool m_hasEvent = false;
    DWORD m_due = 0;        // tick count at which m_event goes out
    bool m_restart = false; // the schedule starts again with the next event that plays
};
