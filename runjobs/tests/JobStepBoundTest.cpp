// The bound of a job's step: a step that does not end in time has its failure handed to the
// handler, on the bound's own thread while the step still runs; a step that ends in time
// hands nothing on, then or later.
#include "runjobs/CJobStepBound.h"
#include "framework/Handles.h"
#include "testing/CStringPrinter.h"

#include <gtest/gtest.h>

namespace
{
const CString kFailure = L"Audio  Recording: The recording's stop did not end within 30 seconds, so the job was ended.";

// What the handler was given, and when, seen from the step's thread.
struct Expiry
{
    CKernelHandle handed{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    CString failure;
    DWORD thread = 0;
    int calls = 0;

    CJobStepBound::ExpiryHandler Handler()
    {
        return [this](const CString& text) {
            failure = text;
            thread = GetCurrentThreadId();
            ++calls;
            SetEvent(handed);
        };
    }
};
} // namespace

TEST(JobStepBoundTest, AStepPastItsBoundHandsItsFailureOnWhileItRuns)
{
    Expiry expiry;
    {
        const CJobStepBound bound(50, kFailure, expiry.Handler());
        // The step that hangs: it waits for the handler, far longer than the bound.
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(expiry.handed, 30000));
    }
    EXPECT_EQ(1, expiry.calls);
    EXPECT_EQ(kFailure, expiry.failure);
    EXPECT_NE(GetCurrentThreadId(), expiry.thread);
}

TEST(JobStepBoundTest, AStepThatEndsInTimeHandsNothingOn)
{
    Expiry expiry;
    {
        const CJobStepBound bound(100, kFailure, expiry.Handler());
    }
    // Well past the bound: a watcher left running would have handed the failure on by now.
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(expiry.handed, 500));
    EXPECT_EQ(0, expiry.calls);
}
