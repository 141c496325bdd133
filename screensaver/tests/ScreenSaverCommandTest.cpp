#include "screensaver/ScreenSaverCommand.h"

#include "framework/CString.h"

#include <gtest/gtest.h>

TEST(ScreenSaverCommand, TheFormsWindowsPassesSelectTheCommandAndItsWindow)
{
    struct Case
    {
        const wchar_t* line;
        ScreenSaverCommand command;
        UINT_PTR window;
    };
    const Case cases[] = {
        {L"/s", SSC_RUN, 0},
        {L"-S", SSC_RUN, 0},
        {L"s", SSC_RUN, 0},
        {L"  /s", SSC_RUN, 0},
        {L"/c", SSC_CONFIGURE, 0},
        {L"/c:3344", SSC_CONFIGURE, 3344},
        {L"-C 3344", SSC_CONFIGURE, 3344},
        {L"/p 1234", SSC_PREVIEW, 1234},
        {L"/p:1234", SSC_PREVIEW, 1234},
        {L"-P   987  ", SSC_PREVIEW, 987},
        // Handles are unsigned: past the signed 32-bit range, and their low 32 bits only.
        {L"/p 4294967295", SSC_PREVIEW, 0xFFFFFFFFu},
        {L"/p:2147483649", SSC_PREVIEW, 0x80000001u},
        {L"/p 4294967297", SSC_PREVIEW, 1},
        {L"/p -5", SSC_PREVIEW, 0},
        {L"/p", SSC_PREVIEW, 0},
        {L"/a", SSC_PASSWORD, 0},
        {L"/a 77", SSC_PASSWORD, 77},
        // No argument at all (Explorer's "Configure" on the file) asks for the settings.
        {L"", SSC_CONFIGURE, 0},
        {L"  ", SSC_CONFIGURE, 0},
        {L"/x", SSC_NOTHING, 0},
        {L"/", SSC_NOTHING, 0},
    };
    for (const Case& c : cases)
    {
        HWND window = reinterpret_cast<HWND>(1);
        EXPECT_EQ(c.command, ParseScreenSaverCommand(c.line, window)) << CString(c.line).ToAnsi();
        EXPECT_EQ(c.window, reinterpret_cast<UINT_PTR>(window)) << CString(c.line).ToAnsi();
    }
    HWND window = reinterpret_cast<HWND>(1);
    EXPECT_EQ(SSC_CONFIGURE, ParseScreenSaverCommand(nullptr, window));
    EXPECT_EQ(nullptr, window);
}
