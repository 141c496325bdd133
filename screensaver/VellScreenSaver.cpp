// VellScreenSaver.scr: the program Windows starts as the screen saver.
#include "common/LibrarySearch.h"
#include "framework/CWinApp.h"
#include "screensaver/CVellScreenSaverApp.h"

#include <commctrl.h>

namespace
{
// The application object that wWinMain runs between the framework's init and term calls.
CVellScreenSaverApp theApp;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    // Called first, before the common controls or the framework are set up.
    RestrictLibrarySearch();
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // Returns 1 when the framework fails to start; otherwise Run's code is returned after
    // AppWinTerm.
    if (!AppWinInit(instance, previous, commandLine, show))
        return 1;
    const int code = theApp.Run();
    AppWinTerm();
    return code;
}
