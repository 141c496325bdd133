#pragma once
// CJobRunner: runs the one capture job a checked command line describes. It starts
// the manager of the job's kind, through the interface every kind's job has
// (IJobCapture), keeps the thread's messages flowing until the job has ended, and stops
// what still runs. A failure is thrown as a CString: the kind's words ("Screen  ",
// "Audio  Recording: ", ...) and the manager's error text.
//
// While it runs, a hidden top-level window titled with the job hears the end of the session
// (logoff, shutdown, or an installer that has the job closed) and the stops of its console
// (Ctrl+C, Ctrl+Break, the console window closed): the job stops there as its own end would
// stop it, so that its files are complete, and the failure's text goes to the interruption
// handler, which ends the process. Ctrl+Break is a training recording's normal end instead,
// as it is in any other window. The end of the session and the close of the console stop
// it as a quick finish (CQuickFinish), since Windows ends the process within seconds. While a
// recording runs, the session's query names it as the reason Windows shows.
#include "common/CSessionEndGuard.h"
#include "runjobs/CCmdLine.h"
#include "runjobs/CJobStepBound.h"

#include <functional>
#include <memory>
#include <optional>

class CJobRunner
{
public:
    // Called when the end of the session or the console has stopped the running job, once
    // it has stopped, with the failure's text ("Movie  Recording: The Windows session ended
    // ..."). The handler reports the failure and ends the process with the job's exit code
    // itself: Windows ends it soon after in any case.
    using InterruptionHandler = std::function<void(const CString& failure)>;

    // How long a media job's start, its stop (an interrupting one too) and the release of
    // its graph may each take.
    static const DWORD kStepBoundMs = 30000;

    // The line is not owned; it must outlive the runner.
    CJobRunner(CCmdLine& cmdLine, InterruptionHandler interrupted, DWORD stepBoundMs = kStepBoundMs)
        : m_cmdLine(cmdLine), m_interrupted(std::move(interrupted)), m_stepBoundMs(stepBoundMs)
    {
    }

    // Runs the job of the line's kind; throws CString on failure. A job that is started and
    // then stopped (its manager, a media graph with it) is let go before the run returns or
    // throws, within the bound of its last step. A type word that names no job does nothing.
    void Run();

    // Waits milliseconds while dispatching the thread's messages, or, for kInfinite,
    // until the message loop is told to quit. True when WM_QUIT ended the wait.
    static bool Wait(DWORD milliseconds);
    static const DWORD kInfinite = 0xFFFFFFFF;

private:
    // What the end of the session stops while the job runs: the start of the failure's text,
    // what runs ("recording", "playing", "timed capture"), whether it writes a recording,
    // whether its stop runs within the bound, and the stop, false with the reason.
    struct RunningJob
    {
        CString prefix;
        const wchar_t* what;
        bool records;
        bool bounded;
        std::function<bool(CString& error)> stop;
    };
    using OptionalBound = std::optional<CJobStepBound>;

    // Runs the job's wait with the job marked running.
    void WhileRunning(RunningJob job, const std::function<void()>& wait);
    // The kind of the recording that runs ("Movie"); empty when none does.
    CString RecordingKind() const;
    // The title of the job's window: "Vellumor job: Movie recording".
    CString JobTitle() const;
    // The end of the session, and a console's control event.
    void OnSessionEnd(CSessionEndGuard::Cause cause);
    void OnConsoleStop(DWORD controlType);
    // Stops the running job and hands its failure on: the cause ("The Windows session ended
    // (logoff, shutdown or restart)") and what was stopped. False when no job ran.
    bool Interrupt(const CString& cause);

    // Starts the recording or the playing the line asks for, waits while it runs and
    // stops what still runs. A start or a stop of a kind that bounds them that does not
    // end within its bound ends the job through the interruption handler.
    void RunJob(IJobCapture& job);
    // The same for a kind whose start returns once the job has ended.
    void RunInsideStart(IJobCapture& job);
    // What the end of the session or the console stops while the job runs.
    RunningJob Running(IJobCapture& job) const;
    // Puts the step that follows within the bound, when the job bounds its steps: failure is
    // the text handed on when the step does not end in time.
    void Bound(OptionalBound& bound, bool bounded, const CString& failure) const;
    // "The recording's stop did not end within 30 seconds, so the job was ended."
    CString StepBoundSentence(const wchar_t* step) const;

    CCmdLine& m_cmdLine;
    InterruptionHandler m_interrupted;
    const DWORD m_stepBoundMs;
    // The job that runs now, else null.
    std::unique_ptr<RunningJob> m_running;
};
