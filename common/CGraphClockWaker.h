#pragma once
// CGraphClockWaker: keeps the thread of a filter graph's clock waking until the clock is
// gone. Wine's system clock (which its audio renderer's clock is too) looks whether it is
// going only once its thread wakes from a wait: a release that comes while the thread is
// between two waits goes unnoticed, and with nothing left to wait for the thread then
// sleeps for good, while the release waits for it to end, and the graph's release with it.
// A periodic advice wakes the thread every 50 ms. Made before a graph is stopped and
// released, and kept until the graph and its filters are gone: the advice's semaphore
// outlives the clock.
#include "framework/Handles.h"
#include <strmif.h>

class CGraphClockWaker
{
public:
    // The graph's sync source, if it has one, gets the periodic advice.
    explicit CGraphClockWaker(IUnknown* graph);
    CGraphClockWaker(const CGraphClockWaker&) = delete;
    CGraphClockWaker& operator=(const CGraphClockWaker&) = delete;

    // True when the graph's clock was advised.
    bool IsAdvised() const { return m_advised; }

private:
    CKernelHandle m_ticks;
    bool m_advised = false;
};
