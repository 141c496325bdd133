// The waker advises the clock a graph synchronises to, and nothing when there is none.
#include "common/CGraphClockWaker.h"
#include "framework/ComPtr.h"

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

ComPtr<IMediaFilter> GraphWithClock(bool withClock)
{
    ComPtr<IMediaFilter> graph;
    ComPtr<IReferenceClock> clock;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IMediaFilter,
                                reinterpret_cast<void**>(graph.GetAddressOf()))))
    {
        ADD_FAILURE() << "No filter graph could be made.";
        return graph;
    }
    if (withClock)
    {
        EXPECT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_SystemClock, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IReferenceClock,
                                                  reinterpret_cast<void**>(clock.GetAddressOf())));
    }
    EXPECT_HRESULT_SUCCEEDED(graph->SetSyncSource(clock.Get()));
    return graph;
}
} // namespace

TEST_F(CGraphClockWakerTest, AdvisesTheGraphsClockOnly)
{
    {
        ComPtr<IMediaFilter> graph = GraphWithClock(true);
        ASSERT_TRUE(graph);
        const CGraphClockWaker waker(graph.Get());
        EXPECT_TRUE(waker.IsAdvised());
        graph.Reset(); // the graph and its clock go while the waker lives
    }
    ComPtr<IMediaFilter> unclocked = GraphWithClock(false);
    ASSERT_TRUE(unclocked);
    EXPECT_FALSE(CGraphClockWaker(unclocked.Get()).IsAdvised());
    EXPECT_FALSE(CGraphClockWaker(nullptr).IsAdvised());
}
