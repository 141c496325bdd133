// The release of input left held in the desktop, which every test program makes first.
#include "testing/TestInput.h"
#include <gtest/gtest.h>

namespace
{
INPUT ButtonDown(DWORD flags, DWORD data = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    return input;
}

bool Held(int key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}
} // namespace

TEST(TestInput, HeldKeysAndButtonsAreReleased)
{
    const INPUT presses[] = {KeyStroke(VK_CONTROL, false), KeyStroke(VK_LSHIFT, false), KeyStroke('Q', false),
                             ButtonDown(MOUSEEVENTF_RIGHTDOWN), ButtonDown(MOUSEEVENTF_XDOWN, XBUTTON2)};
    ASSERT_TRUE(SendInputSettled(presses, static_cast<UINT>(std::size(presses))));
    const int keys[] = {VK_CONTROL, VK_LSHIFT, 'Q', VK_RBUTTON, VK_XBUTTON2};
    for (int key : keys)
        ASSERT_TRUE(Held(key)) << "key " << key << " was not pressed";

    EXPECT_TRUE(ReleaseHeldInput());
    for (int key : keys)
        EXPECT_FALSE(Held(key)) << "key " << key << " is still held";
    EXPECT_FALSE(Held(VK_SHIFT));
}
