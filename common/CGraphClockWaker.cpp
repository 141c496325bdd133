#include "common/CGraphClockWaker.h"
#include "framework/ComPtr.h"

namespace
{
const REFERENCE_TIME kWakePeriod = 50 * 10000; // 50 ms in 100 ns units
} // namespace

CGraphClockWaker::CGraphClockWaker(IUnknown* graph) : m_ticks(CreateSemaphoreW(nullptr, 0, MAXLONG, nullptr))
{
    ComPtr<IMediaFilter> filter;
    ComPtr<IReferenceClock> clock;
    REFERENCE_TIME now = 0;
    DWORD_PTR cookie = 0;
    m_advised = m_ticks && graph &&
                SUCCEEDED(graph->QueryInterface(IID_IMediaFilter, reinterpret_cast<void**>(filter.GetAddressOf()))) &&
                SUCCEEDED(filter->GetSyncSource(clock.GetAddressOf())) && clock && SUCCEEDED(clock->GetTime(&now)) &&
                SUCCEEDED(clock->AdvisePeriodic(now, kWakePeriod, reinterpret_cast<HSEMAPHORE>(m_ticks.Get()), &cookie));
}
