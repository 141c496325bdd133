// The playback driver's timer when the player throws: the playback ends, the key it
// pressed is released, and the failure is reported.
#include "cuehook/CPlaybackDriver.h"
#include "framework/AppFailure.h"
#include "testing/TestInput.h"
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
const BYTE kHeldKey = VK_F22;
int s_nextCalls = 0;
std::vector<CString> s_reports;

void Record(const CString& text)
{
    s_reports.push_back(text);
}

// Hands out a key press, then throws when asked for the next event.
LRESULT PressThenThrow(int code, LPARAM event)
{
    if (code != HC_GETNEXT)
        return 0;
    if (++s_nextCalls > 1)
        throw std::runtime_error("event store gone");
    EVENTMSG& next = *reinterpret_cast<EVENTMSG*>(event);
    next.message = WM_KEYDOWN;
    next.paramL = kHeldKey | (MapVirtualKeyW(kHeldKey, MAPVK_VK_TO_VSC) << 8);
    next.paramH = 1;
    return 0;
}

bool IsKeyDown(BYTE key)
{
    return GetAsyncKeyState(key) < 0;
}
} // namespace

TEST(PlaybackDriverTest, APlayerThatThrowsEndsThePlaybackAndReleasesItsKeys)
{
    s_nextCalls = 0;
    s_reports.clear();
    const AppFailureReporter previous = AppSetFailureReporter(&Record);
    CPlaybackDriver driver;
    driver.Start(PressThenThrow, nullptr, 0);
    ASSERT_TRUE(PumpUntil([] { return s_nextCalls > 1; }));
    ASSERT_TRUE(InputSettled());
    const bool running = driver.IsRunning();
    const bool held = IsKeyDown(kHeldKey);
    AppSetFailureReporter(previous);
    driver.Stop();
    EXPECT_FALSE(running) << "The playback went on without a next event.";
    EXPECT_FALSE(held) << "The key the playback pressed stayed down.";
    ASSERT_EQ(1u, s_reports.size());
    EXPECT_NE(-1, s_reports[0].Find(L"training playback timer failed with event store gone"));
}
