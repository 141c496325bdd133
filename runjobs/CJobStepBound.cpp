/*
 * Watches one step from a thread of its own, which waits on a manual-reset event for up to the
 * bound's time and calls the handler only when that wait times out.
 */
#include "runjobs/CJobStepBound.h"

CJobStepBound::CJobStepBound(DWORD milliseconds, const CString& failure, ExpiryHandler expired)
    : m_milliseconds(milliseconds), m_failure(failure), m_expired(std::move(expired)),
      m_ended(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    if (m_ended)
        m_watcher.Reset(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
}

CJobStepBound::~CJobStepBound()
{
    if (!m_watcher)
        return;
    // Wakes the watcher early so it skips the handler; the join keeps the fields alive while the
    // watcher still reads them.
    SetEvent(m_ended);
    WaitForSingleObject(m_watcher, INFINITE);
}

DWORD WINAPI CJobStepBound::Watch(void* self)
{
    const CJobStepBound& bound = *static_cast<const CJobStepBound*>(self);
    if (WaitForSingleObject(bound.m_ended, bound.m_milliseconds) == WAIT_TIMEOUT)
        bound.m_expired(bound.m_failure);
    return 0;
}
