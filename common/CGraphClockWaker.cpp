#include "common/CGraphClockWaker.h"

namespace
{
const REFERENCE_TIME kWakePeriod = 50 * 10000; // 50 ms in 100 ns units

ComPtr<IReferenceClock> SyncSourceOf(IUnknown* graph)
{
    ComPtr<IMediaFilter> filter;
    ComPtr<IReferenceClock> clock;
    if (graph && SUCCEEDED(graph->QueryInterface(IID_IMediaFilter, reinterpret_cast<void**>(filter.GetAddressOf()))))
        filter->GetSyncSource(clock.GetAddressOf());
    return clock;
}
} // namespace

CGraphClockWaker::CGraphClockWaker(IUnknown* graph) : m_ticks(CreateSemaphoreW(nullptr, 0, MAXLONG, nullptr))
{
    ComPtr<IReferenceClock> clock = SyncSourceOf(graph);
    REFERENCE_TIME now = 0;
    if (m_ticks && clock && SUCCEEDED(clock->GetTime(&now)) &&
        SUCCEEDED(clock->AdvisePeriodic(now, kWakePeriod, reinterpret_cast<HSEMAPHORE>(m_ticks.Get()), &m_cookie)))
        m_clock = clock;
}

// The count AddRef returns tells whether another holder keeps the clock: exactly 2 is the
// waker's reference and the probe's. Any other count (another holder, or a clock whose count
// says nothing) takes the advice back before the semaphore closes; the last reference lets
// the clock go while it still wakes.
CGraphClockWaker::~CGraphClockWaker()
{
    if (!m_clock)
        return;
    const ULONG holders = m_clock->AddRef();
    m_clock->Release();
    if (holders != 2)
        m_clock->Unadvise(m_cookie);
    m_clock.Reset();
}
