// The waker's advice never outlives its semaphore: a clock that lives on after the waker
// releases no handle value the waker had, and a clock that goes with the waker goes while
// it is still advised (what keeps Wine's clock thread waking through its release).
#include "common/CGraphClockWaker.h"
#include "framework/ComPtr.h"
#include "framework/Handles.h"

#include <uuids.h>
#include <gtest/gtest.h>

namespace
{
// COM for the test's thread.
class CGraphClockWakerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override { CoUninitialize(); }
};

ComPtr<IMediaFilter> GraphWithClock(IReferenceClock* clock)
{
    ComPtr<IMediaFilter> graph;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IMediaFilter,
                                reinterpret_cast<void**>(graph.GetAddressOf()))))
    {
        ADD_FAILURE() << "No filter graph could be made.";
        return graph;
    }
    EXPECT_HRESULT_SUCCEEDED(graph->SetSyncSource(clock));
    return graph;
}

ComPtr<IReferenceClock> SystemClock()
{
    ComPtr<IReferenceClock> clock;
    EXPECT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_SystemClock, nullptr, CLSCTX_INPROC_SERVER, IID_IReferenceClock,
                                              reinterpret_cast<void**>(clock.GetAddressOf())));
    return clock;
}

// A clock that tells whether it was still advised when its last reference went.
class CRecordingClock final : public IReferenceClock
{
public:
    explicit CRecordingClock(bool& advisedAtEnd) : m_advisedAtEnd(advisedAtEnd) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id != IID_IUnknown && id != IID_IReferenceClock)
            return *object = nullptr, E_NOINTERFACE;
        *object = static_cast<IReferenceClock*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        if (--m_refs)
            return m_refs;
        m_advisedAtEnd = m_advised;
        delete this;
        return 0;
    }
    HRESULT STDMETHODCALLTYPE GetTime(REFERENCE_TIME* time) override { return *time = 10000000, S_OK; }
    HRESULT STDMETHODCALLTYPE AdviseTime(REFERENCE_TIME, REFERENCE_TIME, HEVENT, DWORD_PTR*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE AdvisePeriodic(REFERENCE_TIME, REFERENCE_TIME, HSEMAPHORE, DWORD_PTR* cookie) override
    {
        m_advised = true;
        return *cookie = 1, S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD_PTR cookie) override
    {
        const bool known = m_advised && cookie == 1;
        m_advised = false;
        return known ? S_OK : S_FALSE;
    }

private:
    ULONG m_refs = 1;
    bool m_advised = false;
    bool& m_advisedAtEnd;
};
} // namespace

// The capture graph that the recorder keeps between preview and capture keeps its clock: the
// semaphores made after the waker has gone, which may take its handle's value, are never
// released by that clock.
TEST_F(CGraphClockWakerTest, LeavesNoAdviceOnAClockThatLivesOn)
{
    ComPtr<IReferenceClock> clock = SystemClock();
    ASSERT_TRUE(clock);
    ComPtr<IMediaFilter> graph = GraphWithClock(clock.Get());
    ASSERT_TRUE(graph);
    {
        const CGraphClockWaker waker(graph.Get());
        ASSERT_TRUE(waker.IsAdvised());
    }
    CKernelHandle semaphores[4];
    HANDLE waits[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        semaphores[i].Reset(CreateSemaphoreW(nullptr, 0, MAXLONG, nullptr));
        ASSERT_TRUE(semaphores[i].IsValid());
        waits[i] = semaphores[i];
    }
    // Ten periods of the advice: a semaphore it reached would be released within them.
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForMultipleObjects(4, waits, FALSE, 500))
        << "A semaphore made after the waker has gone was released by the clock that lives on.";
}

// The released graph's clock goes with the waker, still advised; a graph without a clock
// gets no advice.
TEST_F(CGraphClockWakerTest, LetsTheLastClockGoWhileAdvised)
{
    bool advisedAtEnd = false;
    {
        ComPtr<IReferenceClock> clock = Adopt<IReferenceClock>(new CRecordingClock(advisedAtEnd));
        ComPtr<IMediaFilter> graph = GraphWithClock(clock.Get());
        ASSERT_TRUE(graph);
        clock.Reset();
        const CGraphClockWaker waker(graph.Get());
        EXPECT_TRUE(waker.IsAdvised());
        graph.Reset(); // the graph goes while the waker lives; the waker holds the clock's last reference
    }
    EXPECT_TRUE(advisedAtEnd) << "The clock's advice was taken back before its last release.";

    ComPtr<IMediaFilter> unclocked = GraphWithClock(nullptr);
    ASSERT_TRUE(unclocked);
    EXPECT_FALSE(CGraphClockWaker(unclocked.Get()).IsAdvised());
    EXPECT_FALSE(CGraphClockWaker(nullptr).IsAdvised());
}
