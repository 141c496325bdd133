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
