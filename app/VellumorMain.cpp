// Vellumor: the main program. One instance runs per session; it shows the main window
// until the user exits, and ends with 0 (or 1 when the main window could not be made).
#include "app/CVellumorApp.h"
#include "common/CInstanceCop.h"
#include "common/LibrarySearch.h"
#include "framework/AppMessageBox.h"
#include "framework/AppMessageLoop.h"

#include <exception>

namespace
{
CVellumorApp theApp;
// The guard of the single instance and the message by which a second start finds the first.
const UINT s_instanceQuery = CInstanceCop::RegisterGuardName(L"Vellumor-{57D48F99-94DB-4c7c-9DE8-59D6853CA6A2}");

const int kExitNoWindow = 1;

int Run()
{
    if (!theApp.InitInstance())
        return kExitNoWindow;
    return AppRunMessageLoop();
}
} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show)
{
    RestrictLibrarySearch();
    theApp.SetStartValues(instance, commandLine, show);
    int exitCode = kExitNoWindow;
    try
    {
        exitCode = Run();
    }
    catch (const std::exception& failure)
    {
        AppMessageBox(L"Vellumor stopped on an unexpected error: " + CString(failure.what()), MB_OK | MB_ICONERROR);
    }
    theApp.ExitInstance();
    AppWinTerm();
    return exitCode;
}
