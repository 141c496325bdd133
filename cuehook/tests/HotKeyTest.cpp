// The training hot keys: Ctrl+Shift+F9, F11 and F12 post Record or Play to the notify
// window, F10 posts nothing, keys go on to the window, and a second install does not
// double the commands. The modifiers are followed from the hook's own key events and
// checked against the key state when a hot key goes down; the hook, on its input thread,
// misses no key while the window's thread is busy, and an install that fails is reported.
#include "cuehook/CTrainingHotKeys.h"
#include "cuehook/CuehookApi.h"
#include "cuehook/tests/CuehookTestSupport.h"
#include "framework/CFile.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class HotKeyTest : public ::testing::Test
{
protected:
    // The keys go to the top-level window: Shift+F10 in the edit would open its menu.
    void SetUp() override
    {
        SetFocus(m_window.GetWindow());
        ASSERT_TRUE(PumpUntil([this] { return GetFocus() == m_window.GetWindow(); }));
    }

    void TearDown() override
    {
        HookCBTKeyboard::UnInstallKeyboardProc();
        HkSetRecordFlag(1);
        PumpFor(20);
    }

    // Presses Ctrl+Shift+key; the WM_COMMAND ids posted to the test window meanwhile.
    // Commands are picked up from the message queue, so a sent command is not counted.
    std::vector<WPARAM> PressWithControlShift(WORD key)
    {
        std::vector<WPARAM> commands;
        m_keyReachedWindow = false;
        auto seen = [this, key, &commands](const MSG& message) {
            if (message.message == WM_COMMAND && message.hwnd == m_window.GetWindow())
                commands.push_back(message.wParam);
            if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && message.wParam == key)
                m_keyReachedWindow = true;
        };
        for (WORD modifier : {VK_CONTROL, VK_SHIFT})
            SendKey(modifier, false, seen);
        TapKey(key, seen);
        for (WORD modifier : {VK_SHIFT, VK_CONTROL})
            SendKey(modifier, true, seen);
        PumpFor(30, seen); // time for a second command that must not come
        return commands;
    }

    CTestWindow& m_window = TestWindow();
    bool m_keyReachedWindow = false;
};
} // namespace

TEST_F(HotKeyTest, HotKeysPostRecordOrPlayByTheRecordFlag)
{
    struct Case
    {
        WORD key;
        int recordFlag;
        std::vector<WPARAM> commands;
    } cases[] = {
        {VK_F9, 1, {kHotKeyRecordCommand}},
        {VK_F11, 1, {kHotKeyRecordCommand}},
        {VK_F12, 1, {kHotKeyRecordCommand}},
        {VK_F9, 0, {kHotKeyPlayCommand}},
        {VK_F12, 0x102, {kHotKeyPlayCommand}},
        {VK_F11, 0x201, {kHotKeyRecordCommand}}, // only the low byte counts
        {VK_F10, 1, {}},
        {'A', 1, {}},
    };
    HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetWindow());
    for (const Case& c : cases)
    {
        EXPECT_EQ(LOBYTE(c.recordFlag), HkSetRecordFlag(c.recordFlag));
        EXPECT_EQ(c.commands, PressWithControlShift(c.key)) << "key " << c.key << " flag " << c.recordFlag;
        EXPECT_TRUE(m_keyReachedWindow) << "key " << c.key;
    }
}

TEST_F(HotKeyTest, WithoutBothModifiersNothingIsPosted)
{
    HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetWindow());
    std::vector<WPARAM> commands;
    auto seen = [&commands](const MSG& message) {
        if (message.message == WM_COMMAND)
            commands.push_back(message.wParam);
    };
    for (WORD modifier : {static_cast<WORD>(0), static_cast<WORD>(VK_CONTROL), static_cast<WORD>(VK_SHIFT)})
    {
        if (modifier)
            SendKey(modifier, false, seen);
        TapKey(VK_F9, seen);
        if (modifier)
            SendKey(modifier, true, seen);
        PumpFor(30, seen); // time for a command that must not come
    }
    EXPECT_TRUE(commands.empty());
}

TEST_F(HotKeyTest, InstallingAgainReplacesTheHookAndUninstallEndsIt)
{
    CString error = L"stale";
    EXPECT_EQ(S_OK, HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetWindow(), &error));
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(S_OK, HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetWindow(), &error));
    EXPECT_EQ(std::vector<WPARAM>({kHotKeyRecordCommand}), PressWithControlShift(VK_F9));
    HookCBTKeyboard::UnInstallKeyboardProc();
    EXPECT_TRUE(PressWithControlShift(VK_F9).empty());
}

TEST_F(HotKeyTest, NoHotKeyIsLostWhileTheWindowsThreadIsBusy)
{
    HookCBTKeyboard::InstallGlobalKeyboardProc(m_window.GetWindow());
    std::vector<INPUT> inputs;
    for (WORD key : {VK_F9, VK_F11, VK_F12})
        for (auto [virtualKey, up] : {std::pair<WORD, bool>{VK_CONTROL, false},
                                      {VK_SHIFT, false},
                                      {key, false},
                                      {key, true},
                                      {VK_SHIFT, true},
                                      {VK_CONTROL, true}})
            inputs.push_back(KeyStroke(virtualKey, up));
    ASSERT_TRUE(SendInputWhileThisThreadIsBusy(inputs, 2000));
    std::vector<WPARAM> commands;
    auto seen = [this, &commands](const MSG& message) {
        if (message.message == WM_COMMAND && message.hwnd == m_window.GetWindow())
            commands.push_back(message.wParam);
    };
    EXPECT_TRUE(PumpUntil([&commands] { return commands.size() >= 3; }, kTestGiveUpMs, seen));
    PumpFor(30, seen); // time for a command that must not come
    EXPECT_EQ(std::vector<WPARAM>(3, kHotKeyRecordCommand), commands);
}

namespace
{
struct Key
{
    WPARAM message;
    DWORD virtualKey;
};
const Key ctrl{WM_KEYDOWN, VK_CONTROL}, shift{WM_KEYDOWN, VK_SHIFT}, f9{WM_KEYDOWN, VK_F9};

// The command of the last key.
WORD Press(CTrainingHotKeys& hotKeys, const std::vector<Key>& keys)
{
    WORD command = 0;
    for (const Key& key : keys)
        command = hotKeys.OnKey(key.message, key.virtualKey);
    return command;
}

bool Contains(const std::vector<int>& keys, int virtualKey)
{
    return std::find(keys.begin(), keys.end(), virtualKey) != keys.end();
}

// A key state in which the keys of the set are down.
CModifierKeys::KeyStateSource KeysDown(std::vector<int> down)
{
    return [down](int virtualKey) { return Contains(down, virtualKey); };
}
} // namespace

TEST(TrainingHotKeys, CtrlAndShiftAreFollowedFromTheKeyEventsSeen)
{
    // The key state agrees with every event: the events alone decide.
    const auto allDown = KeysDown({VK_CONTROL, VK_SHIFT});
    struct Case
    {
        const char* name;
        std::vector<Key> keys; // the last one is the key whose command is checked
        WORD command;
    } cases[] = {
        {"generic keys", {ctrl, shift, f9}, kHotKeyRecordCommand},
        {"left keys", {{WM_KEYDOWN, VK_LSHIFT}, {WM_KEYDOWN, VK_LCONTROL}, {WM_KEYDOWN, VK_F11}}, kHotKeyRecordCommand},
        {"right keys",
         {{WM_KEYDOWN, VK_RCONTROL}, {WM_KEYDOWN, VK_RSHIFT}, {WM_KEYDOWN, VK_F12}},
         kHotKeyRecordCommand},
        {"held with Alt", {{WM_SYSKEYDOWN, VK_LCONTROL}, {WM_SYSKEYDOWN, VK_LSHIFT}, f9}, kHotKeyRecordCommand},
        {"no modifier", {f9}, 0},
        {"Ctrl only", {ctrl, f9}, 0},
        {"Shift released", {ctrl, shift, {WM_KEYUP, VK_SHIFT}, f9}, 0},
        {"Shift released with Alt", {ctrl, shift, {WM_SYSKEYUP, VK_LSHIFT}, f9}, 0},
        {"the other Ctrl still held",
         {{WM_KEYDOWN, VK_LCONTROL}, {WM_KEYDOWN, VK_RCONTROL}, {WM_KEYUP, VK_LCONTROL}, shift, f9},
         kHotKeyRecordCommand},
        {"the release of F9", {ctrl, shift, {WM_KEYUP, VK_F9}}, 0},
        {"F10", {ctrl, shift, {WM_KEYDOWN, VK_F10}}, 0},
    };
    for (const Case& c : cases)
    {
        CTrainingHotKeys hotKeys(allDown);
        EXPECT_EQ(c.command, Press(hotKeys, c.keys)) << c.name;
    }
    CTrainingHotKeys play(allDown);
    play.SetRecordFlag(0);
    for (const Key& key : {ctrl, shift})
        play.OnKey(key.message, key.virtualKey);
    EXPECT_EQ(kHotKeyPlayCommand, play.OnKey(f9.message, f9.virtualKey));
    play.ForgetKeys();
    EXPECT_EQ(0, play.OnKey(f9.message, f9.virtualKey)) << "after the keys were forgotten";
}

TEST(TrainingHotKeys, AModifierReleasedWhereTheHookCannotSeeItIsLetGo)
{
    // The hook saw Ctrl and Shift go down; their key-ups may have happened on the secure
    // desktop. The key state decides when F9 goes down.
    struct Case
    {
        const char* name;
        std::vector<int> down;
        WORD command;
    } cases[] = {
        {"both still down", {VK_CONTROL, VK_SHIFT}, kHotKeyRecordCommand},
        {"Shift released", {VK_CONTROL}, 0},
        {"Ctrl released", {VK_SHIFT}, 0},
        {"both released", {}, 0},
    };
    for (const Case& c : cases)
    {
        CTrainingHotKeys hotKeys(KeysDown(c.down));
        EXPECT_EQ(c.command, Press(hotKeys, {ctrl, shift, f9})) << c.name;
    }

    // Shift+F9 alone after the stuck Ctrl was let go, and Ctrl pressed again counts again.
    std::vector<int> down = {VK_SHIFT};
    CTrainingHotKeys hotKeys([&down](int virtualKey) { return Contains(down, virtualKey); });
    EXPECT_EQ(0, Press(hotKeys, {ctrl, shift, f9}));
    EXPECT_EQ(0, Press(hotKeys, {{WM_KEYUP, VK_F9}, f9})) << "Shift+F9 alone";
    down.push_back(VK_CONTROL);
    EXPECT_EQ(kHotKeyRecordCommand, Press(hotKeys, {{WM_KEYUP, VK_F9}, ctrl, f9}));
}

TEST(TrainingHotKeys, AnInstallThatFailsIsReported)
{
    CString error = L"stale";
    const HRESULT result = CTrainingHotKeys::Install(
        [] {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return false;
        },
        &error);
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY), result);
    const CString reason = CFile::FormatSystemError(ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(L"The training hot keys cannot be used because the keyboard hook could not be installed. " + reason,
              error);

    EXPECT_TRUE(FAILED(CTrainingHotKeys::Install(
        [] {
            SetLastError(0);
            return false;
        },
        nullptr)))
        << "a failure without a system code";
    EXPECT_EQ(S_OK, CTrainingHotKeys::Install([] { return true; }, &error));
    EXPECT_TRUE(error.IsEmpty());
}
