#pragma once
// CGraphClockWaker: keeps the thread of a filter graph's clock waking until the clock is
// gone. Wine's system clock (which its audio renderer's clock is too) looks whether it is
// going only once its thread wakes from a wait: a release that comes while the thread is
// between two waits goes unnoticed, and with nothing left to wait for the thread then
// sleeps for good, while the release waits for it to end, and the graph's release with it.
// A periodic advice wakes the thread every 50 ms. Made before a graph is stopped and
// released, and kept until the graph and its filters are gone.
//
// The waker holds the clock, so the clock's last release is its own: when nothing else
// holds the clock any more, the waker lets it go with the advice in place (the clock drops
// its advice as it goes); when the clock lives on (a graph that is kept), the advice is
// taken back first. Either way the advice never outlives the semaphore it releases: a
// closed handle's value is given to the next object made, which the clock would release.
#include "framework/ComPtr.h"
#include "framework/Handles.h"
#include <strmif.h>

class CGraphClockWaker
{
public:
    // The graph's sync source, if it has one, gets the periodic advice.
    explicit CGraphClockWaker(IUnknown* graph);
    ~CGraphClockWaker();
    CGraphClockWaker(const CGraphClockWaker&) = delete;
    CGraphClockWaker& operator=(const CGraphClockWaker&) = delete;

    // True when the graph's clock was advised.
    bool IsAdvised() const { return m_clock.Get() != nullptr; }

private:
    // Declared first, so that it is closed after the clock is let go.
    CKernelHandle m_ticks;
    ComPtr<IReferenceClock> m_clock;
    DWORD_PTR m_cookie = 0;
};
