#pragma once
// CInputEventRelay: hands events taken on one thread (a low-level hook on its input
// thread) to the thread that opened the relay (the user-interface thread), after the hook
// has returned. The hook only copies its event into the queue; one message posted to the
// relay's window at a time asks the receiving thread to take the oldest event, so the
// thread's queue never fills (it holds at most 10,000 posted messages) however long the
// receiver is busy, and a receiver that pumps messages meanwhile gets the later events in
// turn, in order. The queue is shared under a lock; nothing else is.
#include "framework/CInputRelayWindow.h"
#include "framework/Handles.h"

#include <deque>

template <class Event> class CInputEventRelay
{
public:
    // Gets each event in the order of the input; the record lives during the call, and the
    // receiver may close the relay.
    using Receiver = std::function<void(const Event& event)>;

    explicit CInputEventRelay(Receiver receiver)
        : m_receiver(std::move(receiver)), m_window([this] { DeliverNext(); })
    {
    }
    ~CInputEventRelay() { Close(); }
    CInputEventRelay(const CInputEventRelay&) = delete;
    CInputEventRelay& operator=(const CInputEventRelay&) = delete;

    // Makes the relay's window on the calling thread, the receiving one.
    bool Open()
    {
        Close();
        if (!m_window.Open())
            return false;
        CSectionLock lock(m_lock);
        m_target = m_window.GetWindow();
        return true;
    }
    // Hands the events not handed on yet to the receiver now, in order, on the calling
    // thread (the receiving one). The receiver may close the relay meanwhile, which drops
    // the rest.
    void DeliverPending()
    {
        while (TakeNext())
        {
        }
    }
    // Drops the events not handed on yet.
    void Close()
    {
        {
            CSectionLock lock(m_lock);
            m_target = nullptr;
            m_pending.clear();
            m_waking = false;
        }
        m_window.Close();
    }
    // From any thread. When the receiver has long stopped taking events and the queue is
    // full, the event is dropped.
    void Post(const Event& event)
    {
        CSectionLock lock(m_lock);
        if (!m_target || m_pending.size() >= kCapacity)
            return;
        m_pending.push_back(event);
        WakeLocked();
    }

private:
    static const size_t kCapacity = 100000;

    void WakeLocked()
    {
        if (!m_waking && !m_pending.empty())
            m_waking = CInputRelayWindow::Wake(m_target);
    }

    void DeliverNext()
    {
        {
            CSectionLock lock(m_lock);
            m_waking = false;
        }
        TakeNext();
    }

    // Hands the oldest event to the receiver; false when there was none.
    bool TakeNext()
    {
        Event next{};
        {
            CSectionLock lock(m_lock);
            if (m_pending.empty())
                return false;
            next = m_pending.front();
            m_pending.pop_front();
            WakeLocked(); // for the rest, before the receiver may pump
        }
        m_receiver(next);
        return true;
    }

    CCriticalSection m_lock;
    Receiver m_receiver;
    CInputRelayWindow m_window;
    HWND m_target = nullptr;
    std::deque<Event> m_pending;
    bool m_waking = false;
};
