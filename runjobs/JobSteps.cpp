/*
 * Helpers the job managers share: refusal and step texts, an error text read once, and a timer
 * start that takes a single capture at once.
 */
#include "runjobs/JobSteps.h"

CString DialogRefusalText(const wchar_t* whose)
{
    return L"The " + CString(whose) + L" settings ask for a dialog, which an unattended job cannot show.";
}

DestinationResult StartJobTimer(CWndTimer& timer, UINT duration, UINT frequency,
                                const std::function<void(CWndTimer& timer, UINT period)>& setUp, CString& failure)
{
    const bool single = CWndTimer::IsSingleCapture(duration, frequency);
    setUp(timer, single ? 0 : frequency);
    timer.Start(duration);
    return single ? timer.CaptureNow(failure) : DR_DONE;
}

const wchar_t* JobStepWord(bool record)
{
    return record ? L"recording" : L"playing";
}

CString TakeErrorText(CString& pending)
{
    CString text = pending;
    pending.Empty();
    // The pending text is emptied before returning, so a second call with nothing new gives the
    // fallback text.
    return text.IsEmpty() ? CString(L"Unknown error.") : text;
}
