#include "runjobs/CJobRunner.h"

#include "framework/AppMessageLoop.h"
#include "runjobs/CJobSessionWindow.h"
#include "runjobs/JobConsole.h"
#include "runjobs/JobSteps.h"

namespace
{
DWORD SecondsToWait(unsigned int seconds)
{
    return seconds ? seconds * 1000 : CJobRunner::kInfinite;
}
} // namespace

void CJobRunner::Run()
{
    CJobSessionWindow session(JobTitle(),
                              CSessionEndGuard([this] { return RecordingKind(); },
                                               [this](CSessionEndGuard::Cause cause) { OnSessionEnd(cause); }),
                              [this](DWORD controlType) { OnConsoleStop(controlType); });
    if (IJobCapture* job = m_cmdLine.GetJob())
        RunJob(*job);
}

void CJobRunner::RunJob(IJobCapture& job)
{
    const bool record = m_cmdLine.IsRecord();
    if (!job.Runs(record))
        return;
    if (job.RunsInsideStart())
        return RunInsideStart(job);
    const CString prefix = job.FailurePrefix(record);
    const bool bounded = job.BoundsSteps();
    OptionalBound bound;
    Bound(bound, bounded, prefix + StepBoundSentence(L"start"));
    CString failure;
    if (job.Start(record) != DR_DONE)
        failure = job.StartFailure(record);
    else
    {
        bound.reset();
        WhileRunning(Running(job), [&] { Wait(SecondsToWait(job.WaitSeconds(record))); });
        Bound(bound, bounded, prefix + StepBoundSentence(L"stop"));
        failure = job.Finish(record);
    }
    // The graph's release may hang as its stop may: it goes within the same bound, before the
    // failure is told.
    m_cmdLine.ReleaseJob();
    bound.reset();
    if (!failure.IsEmpty())
        throw failure;
}

void CJobRunner::RunInsideStart(IJobCapture& job)
{
    const bool record = m_cmdLine.IsRecord();
    DestinationResult started = DR_FAILED;
    WhileRunning(Running(job), [&] { started = job.Start(record); });
    if (started != DR_DONE)
        throw job.StartFailure(record);
}

CJobRunner::RunningJob CJobRunner::Running(IJobCapture& job) const
{
    const bool record = m_cmdLine.IsRecord();
    return {job.FailurePrefix(record), job.RunningName(record), job.RecordsToFile(record), job.BoundsSteps(),
            [&job, record](CString& error) { return job.Stop(record, error); }};
}

void CJobRunner::Bound(OptionalBound& bound, bool bounded, const CString& failure) const
{
    bound.reset();
    if (bounded)
        bound.emplace(m_stepBoundMs, failure, m_interrupted);
}

CString CJobRunner::StepBoundSentence(const wchar_t* step) const
{
    CString sentence;
    sentence.Format(L"The %s's %s did not end within %lu seconds, so the job was ended.",
                    JobStepWord(m_cmdLine.IsRecord()), step, m_stepBoundMs / 1000);
    return sentence;
}

void CJobRunner::WhileRunning(RunningJob job, const std::function<void()>& wait)
{
    m_running = std::make_unique<RunningJob>(std::move(job));
    wait();
    m_running.reset();
}

CString CJobRunner::RecordingKind() const
{
    return m_running && m_running->records ? CString(JobKindName(m_cmdLine.GetKind())) : CString();
}

CString CJobRunner::JobTitle() const
{
    IJobCapture* job = m_cmdLine.GetJob();
    if (!job)
        return L"Vellumor job";
    return L"Vellumor job: " + CString(JobKindName(m_cmdLine.GetKind())) + L" " + job->StepName(m_cmdLine.IsRecord());
}

void CJobRunner::OnSessionEnd(CSessionEndGuard::Cause cause)
{
    // The guard stops as a quick finish already.
    Interrupt(cause == CSessionEndGuard::Cause::InstallerClose
                  ? L"Windows closed the job for an installer (to update files it uses)"
                  : L"The Windows session ended (logoff, shutdown or restart)");
}

void CJobRunner::OnConsoleStop(DWORD controlType)
{
    // The console's handler makes a close a quick finish itself.
    if (m_running && IsConsoleEnd(controlType, m_cmdLine.GetKind(), m_cmdLine.IsRecord()))
        m_cmdLine.GetJob()->StopStep(); // as the hooks' Ctrl+Break: saved once the loop has ended
    else if (Interrupt(L"The job was interrupted at its console (" + CString(ConsoleEventWords(controlType)) + L")"))
        return;
    ConsoleStopDone(controlType);
}

bool CJobRunner::Interrupt(const CString& cause)
{
    if (!m_running)
        return false; // the job has ended already
    const std::unique_ptr<RunningJob> job = std::move(m_running);
    OptionalBound bound;
    Bound(bound, job->bounded, job->prefix + cause + L" before the job's end. " + StepBoundSentence(L"stop"));
    CString error;
    const bool stopped = job->stop(error);
    bound.reset();
    CString failure = job->prefix + cause + L" before the job's end, so the " + job->what + L" was stopped.";
    if (!stopped)
        failure += L" " + error;
    else if (job->records)
        failure += L" Its file keeps what was recorded until then.";
    m_interrupted(failure);
    return true;
}

bool CJobRunner::Wait(DWORD milliseconds)
{
    AppPumpUntil([] { return false; }, milliseconds == kInfinite ? INFINITE : milliseconds);
    // The quit that ended the wait is the job's; it goes no further.
    MSG quit;
    return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}
