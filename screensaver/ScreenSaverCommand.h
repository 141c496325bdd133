#pragma once
// What the system asks of a screen saver through its command line.
#include <windows.h>

enum ScreenSaverCommand
{
    SSC_RUN = 0,       // full screen
    SSC_CONFIGURE = 1, // the settings dialog
    SSC_PREVIEW = 2,   // a child of the given window
    SSC_PASSWORD = 3,  // change the password
    SSC_NOTHING = 4
};

// Decodes the command line (without the program's name), in the forms Windows passes:
// "/s", "-s", "/p 123", "/p:123", "/c:123", "/c", "/a". Leading blanks and a "/" or "-"
// are skipped; the next letter, in any case, selects S run, C configure, P preview or A
// change password; any other letter does nothing. No argument at all (none, or blanks
// only: Explorer's "Configure" on the file) asks for the settings, as "/c" does. A window handle may
// follow the letter after a ":" or blanks, as an unsigned decimal number (the preview's
// parent, the dialog's owner); window is null when none follows.
ScreenSaverCommand ParseScreenSaverCommand(const wchar_t* line, HWND& window);
