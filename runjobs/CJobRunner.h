#pragma once
// CJobRunner: runs the one capture job a checked command line describes. It starts
// the manager of the job's kind, keeps the thread's messages flowing until the job
// has ended, and stops what still runs. A failure is thrown as a CString: the kind's
// words ("Screen  ", "Audio  Recording: ", ...) and the manager's error text.
//
// While it runs, a hidden top-level window hears the end of the session (logoff,
// shutdown): the job stops there as its own end would stop it, so that its files are
// complete, and the failure's text goes to the session handler before the window answers,
// since Windows ends the process soon after. While a recording runs, the session's query
// names it as the reason Windows shows.
#include "runjobs/CCmdLine.h"

#include <functional>
#include <memory>

class CJobRunner
{
public:
    // Called on the end of the session while the job runs, once the job has stopped, with
    // the failure's text ("Movie  Recording: The Windows session ended ..."). The process is
    // ended soon after it returns: the handler reports the failure and ends the process with
    // the job's exit code itself.
    using SessionEndHandler = std::function<void(const CString& failure)>;

    // The line is not owned; it must outlive the runner.
    CJobRunner(CCmdLine& cmdLine, SessionEndHandler sessionEnded)
        : m_cmdLine(cmdLine), m_sessionEnded(std::move(sessionEnded))
    {
    }

    // Runs the job of the line's kind; throws CString on failure. A type word that
    // names no job does nothing.
    void Run();

    // Waits milliseconds while dispatching the thread's messages, or, for kInfinite,
    // until the message loop is told to quit. True when WM_QUIT ended the wait.
    static bool Wait(DWORD milliseconds);
    static const DWORD kInfinite = 0xFFFFFFFF;

private:
    // What the end of the session stops while the job runs: the start of the failure's text,
    // what runs ("recording", "playing", "timed capture"), whether it writes a recording, and
    // the stop, false with the reason.
    struct RunningJob
    {
        CString prefix;
        const wchar_t* what;
        bool records;
        std::function<bool(CString& error)> stop;
    };

    // Runs the job's wait with the job marked running.
    void WhileRunning(RunningJob job, const std::function<void()>& wait);
    // The kind of the recording that runs ("Movie"); empty when none does.
    CString RecordingKind() const;
    // The end of the session: stops the running job and hands its failure on.
    void OnSessionEnd();

    void RunScreenJob();
    void RunTrainingJob();
    void RunMovieJob();
    // Starts the recording or the playing the line asks for, waits for its duration
    // (seconds; 0 until the thread is told to quit) and stops it.
    template <class Manager>
    void RunMediaJob(Manager& manager, unsigned int recordingSeconds, unsigned int playingSeconds);
    // The failure of a start: the kind's and step's words and the manager's error
    // text; for a movie recording whose one frame failed, that frame's event text.
    template <class Manager>
    CString StartFailure(Manager& manager);
    CString StartFailure(CJobPresentationManager& manager);
    // The words before the screen manager's error text: "Recording " for a timed
    // capture, then the first enabled destination's label.
    CString ScreenCaption();

    CCmdLine& m_cmdLine;
    SessionEndHandler m_sessionEnded;
    // The job that runs now, else null.
    std::unique_ptr<RunningJob> m_running;
};
