#pragma once
// IJobCapture: one capture kind's job manager as the job runner runs it, the same for
// every kind. The runner starts the job's recording (screen capture: its timed capture)
// or playing, waits while it runs and stops it; the kind says how: whether the start
// returns only once the job has ended (training runs its own message loop), whether its
// start and stop may hang and so run within a bound (the media graphs), how long the
// runner waits, and the words of its failures. A kind that does not play says so by
// Runs. All calls come on the job's main thread.
#include "capture/destinations/CImageBase.h"
#include "framework/CString.h"

class IJobCapture
{
public:
    virtual ~IJobCapture() = default;

    // Whether a job that records (record) or plays does anything: a screen job that
    // plays does nothing.
    virtual bool Runs(bool record) = 0;
    // The job's step in its window's title: "capture", "recording", "playing".
    virtual const wchar_t* StepName(bool record) = 0;
    // What the end of the session stops while it runs: "timed capture", "recording",
    // "playing".
    virtual const wchar_t* RunningName(bool record) = 0;
    // Whether it writes a recording, which the session's end names as the reason to wait.
    virtual bool RecordsToFile(bool record) = 0;
    // Whether the start returns only once the job has ended.
    virtual bool RunsInsideStart() = 0;
    // Whether the start and the stop run within the runner's bound.
    virtual bool BoundsSteps() = 0;

    // Starts the job: DR_DONE when started (or, running inside its start, done).
    virtual DestinationResult Start(bool record) = 0;
    // The failure of a start that did not give DR_DONE, with the kind's and step's words.
    virtual CString StartFailure(bool record) = 0;
    // The start of the texts of what stops the running job ("Audio  Recording: ").
    virtual CString FailurePrefix(bool record) = 0;
    // How long the runner waits once it has started: seconds, 0 until the thread is told
    // to quit (the kind's own timer or player ends the job then).
    virtual unsigned int WaitSeconds(bool record) = 0;
    // Stops the running job early (the end of the session, the console); false with the
    // reason.
    virtual bool Stop(bool record, CString& error) = 0;
    // Stops what still runs once the wait has ended; the failure's text, empty when none.
    virtual CString Finish(bool record) = 0;
    // The end of a step as the kind's own end would come (a training recording's
    // Ctrl+Break): its loop ends, and its file is saved.
    virtual void StopStep() = 0;
};
