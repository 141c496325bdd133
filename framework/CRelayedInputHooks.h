#pragma once
// CRelayedInputHooks: low-level hooks on their own input thread (CInputHookThread) whose
// events reach the thread that started them through a relay (CInputEventRelay). The hook
// procedures only Post a copy of their event; the receiver gets it on the starting
// thread, in order, after the hook has returned.
#include "framework/CInputEventRelay.h"
#include "framework/CInputHookThread.h"

template <class Event> class CRelayedInputHooks
{
public:
    explicit CRelayedInputHooks(typename CInputEventRelay<Event>::Receiver receiver) : m_relay(std::move(receiver)) {}
    ~CRelayedInputHooks() { Stop(); }
    CRelayedInputHooks(const CRelayedInputHooks&) = delete;
    CRelayedInputHooks& operator=(const CRelayedInputHooks&) = delete;

    // The calling thread becomes the receiving one. All or nothing: false with the
    // system's code in GetLastError.
    bool Start(HINSTANCE module, std::vector<CInputHookThread::Hook> hooks)
    {
        Stop();
        if (!m_relay.Open())
            return false;
        if (m_hookThread.Start(module, std::move(hooks)))
            return true;
        const DWORD failure = GetLastError();
        m_relay.Close();
        SetLastError(failure);
        return false;
    }
    // The hooks are gone when it returns; the events not received yet are dropped. The
    // receiver may call it.
    void Stop()
    {
        m_hookThread.Stop();
        m_relay.Close();
    }
    // The hooks are gone when it returns, and the events they took before were handed to
    // the receiver, in order, on this thread. The receiver may call Stop meanwhile, which
    // drops the rest.
    void Finish()
    {
        m_hookThread.Stop();
        m_relay.DeliverPending();
        m_relay.Close();
    }
    bool IsRunning() const { return m_hookThread.IsRunning(); }
    // From the hook procedures.
    void Post(const Event& event) { m_relay.Post(event); }

private:
    CInputEventRelay<Event> m_relay;
    CInputHookThread m_hookThread;
};
