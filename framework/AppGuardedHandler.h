#pragma once
// The barrier at every entry that the system calls: window, subclass and hook procedures,
// timer procedures and thread bodies. No exception leaves one into the system: one that
// the body throws is reported through AppReportFailure, and the entry returns its safe
// result instead. Header and AppGuardedHandler.cpp need only the failure reporter and
// CString, so the hook libraries that other programs load stay small.
#include "framework/AppFailure.h"
#include "framework/CString.h"

#include <windows.h>

// The exit code of a thread whose body threw: the system's ERROR_UNHANDLED_EXCEPTION,
// which the MinGW headers lack.
const DWORD kAppThreadFailed = 574;

// The exception being handled, in words for a text: a thrown CString's or wide text's own
// text, a standard exception's what(), the text a describer added below gives, or "an
// unknown exception". Call only inside a catch block.
CString AppCurrentExceptionReason();

// Tells the text of an exception of a type that a library above the framework throws. Called
// inside a catch block; empty for an exception of any other type.
using AppExceptionDescriber = CString (*)();
// Adds a describer that AppCurrentExceptionReason asks. Each module keeps its own list: the
// file that throws a type adds its describer as the module starts, through a constant made
// from this call (which returns true).
bool AppAddExceptionDescriber(AppExceptionDescriber describer);

// The describer of a thrown Thrown: describe(thrown) gives its text.
template <class Thrown, CString (*describe)(const Thrown&)> CString AppDescribeThrown()
{
    try
    {
        throw;
    }
    catch (const Thrown& thrown)
    {
        return describe(thrown);
    }
    catch (...)
    {
        return CString();
    }
}

// A code of a type thrown as a number, and what it means.
struct AppCodeMeaning
{
    int code;
    const wchar_t* meaning;
};

// "<whose> error <code> (<meaning>)" for a code the table holds; empty for any other.
template <size_t count> CString AppDescribeCode(const wchar_t* whose, int code, const AppCodeMeaning (&meanings)[count])
{
    CString text;
    for (const AppCodeMeaning& row : meanings)
        if (row.code == code)
            text.Format(L"%s error %d (%s)", whose, code, row.meaning);
    return text;
}

// Runs body(); when it throws, reports describe(reason) and returns fallback() instead.
template <class Body, class Fallback, class Describe>
auto AppGuardedCall(Body body, Fallback fallback, Describe describe) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (...)
    {
        AppReportFailure(describe(AppCurrentExceptionReason()));
    }
    return fallback();
}

// A window's handler of a message (windowKind: "window", "control"); fallback gives the
// default handling.
template <class Handler, class Fallback>
LRESULT AppGuardedHandler(const wchar_t* windowKind, UINT message, Handler handler, Fallback fallback)
{
    return AppGuardedCall(handler, fallback, [&](const CString& reason) {
        CString text;
        text.Format(L"A %s's handler of message 0x%04X failed with %s; the message got the default handling.",
                    windowKind, message, reason.GetString());
        return text;
    });
}

// A hook procedure's body (hookName: "training hot key"). When it throws, the event goes
// on to the next hook as though this hook had not seen it: input keeps flowing.
template <class Body>
LRESULT AppGuardedHook(const wchar_t* hookName, int code, WPARAM wParam, LPARAM lParam, Body body)
{
    return AppGuardedCall(
        body, [&] { return CallNextHookEx(nullptr, code, wParam, lParam); },
        [&](const CString& reason) {
            CString text;
            text.Format(L"The %s hook failed with %s at code %d; the event was passed on.", hookName,
                        reason.GetString(), code);
            return text;
        });
}

// A timer procedure's body; when it throws, stop() ends what the timer drives.
template <class Body, class Stop>
void AppGuardedTimer(const wchar_t* timerName, Body body, Stop stop)
{
    AppGuardedCall(body, stop, [&](const CString& reason) {
        CString text;
        text.Format(L"The %s timer failed with %s; it was stopped.", timerName, reason.GetString());
        return text;
    });
}

// A thread body returning its exit code; kAppThreadFailed when it throws.
template <class Body>
DWORD AppGuardedThread(const wchar_t* threadName, Body body)
{
    return AppGuardedCall(
        [&]() -> DWORD { return body(); }, [] { return kAppThreadFailed; },
        [&](const CString& reason) {
            CString text;
            text.Format(L"The %s thread failed with %s; it ended with code %lu.", threadName, reason.GetString(),
                        kAppThreadFailed);
            return text;
        });
}
