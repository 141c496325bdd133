// VellRunJobs: performs the one capture job its command line describes and ends. The
// Task Scheduler starts it; it shows no window of its own, reports every failure to
// the event log (source "VellumorJob") and ends with exit code 0 (the job ran or the
// type word named no job), 1 (the framework could not start) or 2 (the job failed, or the
// end of the session or its console (Ctrl+C, Ctrl+Break, the console closed) stopped it, and
// the failure was reported). Ctrl+Break at its console ends a training recording as its
// normal end, as in any other window.
#include "capture/timing/JobFailureReport.h"
#include "common/LibrarySearch.h"
#include "runjobs/CJobRunner.h"
#include "runjobs/CVellumorJobApp.h"
#include "runjobs/JobConsole.h"

#include <cstdio>
#include <exception>

namespace
{
CVellumorJobApp theApp;

const int kExitDone = 0;
const int kExitNoFramework = 1;
const int kExitFailed = 2;

// Reports the failure to the event log and, for a user who started the job by hand,
// to the console.
int Fail(const CString& message)
{
    fwprintf(stderr, L"%ls\n", JobFailureText(message).GetString());
    ReportJobFailure(message);
    return kExitFailed;
}

// The end of the session or the console has stopped the job and completed its files. Windows
// ends the process soon after, with a code of its own: the job ends here, with its failure
// reported and its own exit code, and without unloading the media libraries, whose threads
// may still run.
void EndInterrupted(const CString& failure)
{
    Fail(failure);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), kExitFailed);
}

int RunJob(int argc, wchar_t** argv)
{
    try
    {
        CCmdLine cmdLine(argc, argv);
        CJobRunner runner(cmdLine, EndInterrupted);
        runner.Run();
        return kExitDone;
    }
    catch (const CString& message)
    {
        return Fail(message);
    }
    catch (const std::exception& error)
    {
        return Fail(L"The job stopped on an unexpected error: " + CString(error.what()) + L".");
    }
    catch (...)
    {
        return Fail(L"The job stopped on an unexpected error.");
    }
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    RestrictLibrarySearch();
    ReleaseOwnConsole();
    InstallConsoleStop();
    if (!AppWinInit(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), 0))
    {
        fputs("Fatal Error: MFC initialization failed\n", stdout);
        return kExitNoFramework;
    }
    const int code = RunJob(argc, argv);
    AppWinTerm();
    return code;
}
