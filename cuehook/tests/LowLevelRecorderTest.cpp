// The low-level recorder that stands in for the journal-record hook: it hands real input
// to its dispatcher in the journal's form, which the playback injector types back, and
// keeps every event that comes while the installing thread is busy.
#include "cuehook/CInputInjector.h"
#include "cuehook/CLowLevelRecorder.h"
#include "cuehook/EventMessages.h"
#include "cuehook/tests/CuehookTestSupport.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
std::vector<EVENTMSG> g_dispatched;

LRESULT CollectEvent(int code, LPARAM event)
{
    if (code == HC_ACTION)
        g_dispatched.push_back(*reinterpret_cast<const EVENTMSG*>(event));
    return 0;
}
} // namespace

TEST(LowLevelRecorder, RecordsInputInTheJournalFormThatPlaysBack)
{
    CTestWindow& window = TestWindow();
    g_dispatched.clear();
    CLowLevelRecorder recorder;
    ASSERT_TRUE(recorder.Install(CollectEvent));
    TapKey('Q');
    TapKey(VK_RIGHT);
    TapKey('W');
    const POINT click = window.ClickPoint();
    ClickAt(click);
    recorder.Uninstall();
    TapKey('Z'); // after the uninstall: not recorded
    ASSERT_EQ(L"qwz", window.GetText());

    std::vector<UINT> keys;
    for (const EVENTMSG& event : g_dispatched)
    {
        if (event.message == WM_KEYDOWN)
            keys.push_back(LOBYTE(event.paramL));
        if (event.message == WM_LBUTTONDOWN)
        {
            EXPECT_EQ(static_cast<UINT>(click.x), event.paramL);
            EXPECT_EQ(static_cast<UINT>(click.y), event.paramH);
        }
    }
    EXPECT_EQ(std::vector<UINT>({'Q', VK_RIGHT, 'W'}), keys);

    window.ClearText();
    window.Activate();
    CInputInjector injector;
    for (const EVENTMSG& event : g_dispatched)
    {
        injector.Inject(event);
        EXPECT_TRUE(InputSettled());
    }
    EXPECT_EQ(L"qw", window.GetText());
}

TEST(LowLevelRecorder, NoEventIsLostWhileTheInstallingThreadIsBusy)
{
    CTestWindow& window = TestWindow();
    g_dispatched.clear();
    CLowLevelRecorder recorder;
    ASSERT_TRUE(recorder.Install(CollectEvent));
    const WORD keys[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    std::vector<INPUT> inputs;
    for (WORD key : keys)
    {
        inputs.push_back(KeyStroke(key, false));
        inputs.push_back(KeyStroke(key, true));
    }
    ASSERT_TRUE(SendInputWhileThisThreadIsBusy(inputs, 2000));
    EXPECT_TRUE(g_dispatched.empty()) << "The events reach the dispatcher on the installing thread only.";
    const auto keysRecorded = [] {
        return std::count_if(g_dispatched.begin(), g_dispatched.end(),
                             [](const EVENTMSG& event) { return IsKeyboardMessage(event.message); });
    };
    const auto expected = static_cast<std::ptrdiff_t>(inputs.size());
    EXPECT_TRUE(PumpUntil([&] { return keysRecorded() >= expected; }));
    recorder.Uninstall();

    // Every key, in the order it was sent. The pointer is left out: the desktop may move it
    // meanwhile (Wine moves it when a window comes up under it), and the recorder rightly
    // records that too.
    std::vector<std::pair<UINT, UINT>> sent, recorded;
    for (const INPUT& input : inputs)
        sent.emplace_back((input.ki.dwFlags & KEYEVENTF_KEYUP) ? WM_KEYUP : WM_KEYDOWN, input.ki.wVk);
    for (const EVENTMSG& event : g_dispatched)
        if (IsKeyboardMessage(event.message))
            recorded.emplace_back(event.message, LOBYTE(event.paramL));
    EXPECT_EQ(sent, recorded);
    window.ClearText();
}

namespace
{
CLowLevelRecorder* g_stoppedAtCancel = nullptr;

// Ends the recording at Ctrl+Break's key, from inside the dispatcher, as the library does.
LRESULT CollectUntilCancel(int code, LPARAM event)
{
    CollectEvent(code, event);
    const EVENTMSG* taken = reinterpret_cast<const EVENTMSG*>(event);
    if (taken->message == WM_KEYDOWN && LOBYTE(taken->paramL) == VK_CANCEL && g_stoppedAtCancel)
        g_stoppedAtCancel->Uninstall();
    return 0;
}
} // namespace

// A stop keeps what the hooks took before it, even when the installing thread has not come
// to dispatch it yet; Ctrl+Break, a stop from inside the dispatcher, ends at its own key.
TEST(LowLevelRecorder, AStopKeepsTheEventsTakenBeforeIt)
{
    CTestWindow& window = TestWindow();
    const WORD keys[] = {'A', 'B', VK_CANCEL, 'C', 'D'};
    std::vector<INPUT> inputs;
    for (WORD key : keys)
    {
        inputs.push_back(KeyStroke(key, false));
        inputs.push_back(KeyStroke(key, true));
    }
    for (bool byCancel : {false, true})
    {
        SCOPED_TRACE(byCancel ? "stopped by the dispatcher at Ctrl+Break" : "stopped from outside");
        g_dispatched.clear();
        CLowLevelRecorder recorder;
        g_stoppedAtCancel = byCancel ? &recorder : nullptr;
        ASSERT_TRUE(recorder.Install(CollectUntilCancel));
        ASSERT_TRUE(SendInputWhileThisThreadIsBusy(inputs, 500));
        recorder.Uninstall(); // no message of this thread was retrieved since the input
        g_stoppedAtCancel = nullptr;

        std::vector<UINT> pressed;
        for (const EVENTMSG& event : g_dispatched)
            if (event.message == WM_KEYDOWN)
                pressed.push_back(LOBYTE(event.paramL));
        const std::vector<UINT> all(std::begin(keys), std::end(keys));
        EXPECT_EQ(byCancel ? std::vector<UINT>(all.begin(), all.begin() + 3) : all, pressed);
        EXPECT_TRUE(InputSettled());
        window.ClearText();
    }
}

// Stored times follow the order the events happened in: a stamp far ahead of the moment
// the hook took the event becomes that moment, and none goes back before the one stored
// before it, across a wrap of the tick count too.
TEST(LowLevelRecorder, StoredTimesNeverRunAheadOrGoBack)
{
    struct Case
    {
        const char* what;
        DWORD stamped, received, previous, expected;
    };
    const Case cases[] = {
        {"in order", 1000, 1010, 990, 1000},
        {"ahead within a tick step", 1030, 1010, 990, 1030},
        {"ahead by half a second", 1510, 1010, 990, 1010},
        {"before the one stored before", 980, 1010, 990, 990},
        {"ahead across the wrap", 600, 0xFFFFFF00u, 0xFFFFFE00u, 0xFFFFFF00u},
        {"behind across the wrap", 0xFFFFFFF0u, 20, 10, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CLowLevelRecorder::OrderedTime(c.stamped, c.received, c.previous)) << c.what;
}

// Real input stamped ahead of its time (as Wine stamps some pointer moves) is stored at
// the moment it came, so the keys after it keep their own times and their order.
TEST(LowLevelRecorder, InputStampedAheadIsStoredWhenItCame)
{
    CTestWindow& window = TestWindow();
    window.Activate();
    g_dispatched.clear();
    CLowLevelRecorder recorder;
    ASSERT_TRUE(recorder.Install(CollectEvent));
    INPUT ahead = KeyStroke(VK_SHIFT, false);
    ahead.ki.time = GetTickCount() + 600;
    INPUT inputs[] = {ahead, KeyStroke('H', false), KeyStroke('H', true), KeyStroke(VK_SHIFT, true)};
    const DWORD before = GetTickCount();
    ASSERT_EQ(std::size(inputs), SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT)));
    const DWORD after = GetTickCount();
    EXPECT_TRUE(PumpUntil([] {
        return std::count_if(g_dispatched.begin(), g_dispatched.end(),
                             [](const EVENTMSG& event) { return IsKeyboardMessage(event.message); }) >= 4;
    }));
    recorder.Uninstall();

    std::vector<EVENTMSG> keys;
    std::copy_if(g_dispatched.begin(), g_dispatched.end(), std::back_inserter(keys),
                 [](const EVENTMSG& event) { return IsKeyboardMessage(event.message); });
    ASSERT_EQ(4u, keys.size());
    EXPECT_EQ(static_cast<UINT>(VK_SHIFT), LOBYTE(keys[0].paramL));
    EXPECT_LE(static_cast<LONG>(keys[0].time - after), 32) << "The shifted stamp was stored as it came.";
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_GE(static_cast<LONG>(keys[i].time - keys[i - 1].time), 0) << "event " << i;
    EXPECT_GE(static_cast<LONG>(keys[3].time - before), -32);
    window.ClearText();
}
