#include "runjobs/CJobRunner.h"

#include "Info/DestinationTable.h"
#include "framework/AppMessageLoop.h"
#include "runjobs/CJobSessionWindow.h"
#include "runjobs/CJobStepBound.h"
#include "runjobs/JobConsole.h"

#include <optional>

namespace
{
// The order in which the destination whose name starts a failure is chosen.
constexpr auto kCaptionOrder = DestinationOrder(&DestinationRanks::caption);

DWORD SecondsToWait(unsigned int seconds)
{
    return seconds ? seconds * 1000 : CJobRunner::kInfinite;
}

const wchar_t* StepWord(bool record)
{
    return record ? L"recording" : L"playing";
}

// How long a media job's start or stop (its graph's release with it) may take.
const DWORD kStepBoundSeconds = 30;
} // namespace

void CJobRunner::Run()
{
    CJobSessionWindow session(JobTitle(),
                              CSessionEndGuard([this] { return RecordingKind(); },
                                               [this](CSessionEndGuard::Cause cause) { OnSessionEnd(cause); }),
                              [this](DWORD controlType) { OnConsoleStop(controlType); });
    switch (m_cmdLine.GetKind())
    {
    case JobKind::Screen:
        return RunScreenJob();
    case JobKind::Training:
        return RunTrainingJob();
    case JobKind::Audio:
        return RunMediaJob(*m_cmdLine.m_audioManager, m_cmdLine.m_audioManager->GetRecording().RecDuration,
                           m_cmdLine.m_audioManager->GetPlaying().PlayDuration);
    case JobKind::Video:
        return RunMediaJob(*m_cmdLine.m_videoManager, m_cmdLine.m_videoManager->GetRecording().RecDuration,
                           m_cmdLine.m_videoManager->GetPlaying().PlayDuration);
    case JobKind::Movie:
        return RunMovieJob();
    case JobKind::None:
        return;
    }
}

void CJobRunner::RunScreenJob()
{
    if (!m_cmdLine.IsRecord())
        return;
    CJobScreenCaptureManager& manager = *m_cmdLine.m_screenManager;
    manager.SetSelection(m_cmdLine.GetSelectionPoints(),
                         static_cast<EnumScreenCaptureType>(m_cmdLine.GetSelectionType()),
                         m_cmdLine.GetSelectionText());
    manager.SetCaptureCursor(m_cmdLine.GetCaptureCursor());
    if (manager.Start() != DR_DONE)
    {
        const CString captureFailure = manager.TakeCaptureFailure();
        throw captureFailure.IsEmpty() ? JobKindPrefix(JobKind::Screen) + ScreenCaption() + manager.GetErrorText()
                                       : captureFailure;
    }
    // The timer window posts the quit message when the duration has passed.
    WhileRunning({JobKindPrefix(JobKind::Screen) + ScreenCaption(), L"timed capture", false,
                  [&manager](CString&) { return manager.Stop(); }},
                 [] { Wait(kInfinite); });
    if (manager.IsCaptureInProgress())
        manager.Stop();
}

void CJobRunner::RunTrainingJob()
{
    // Record and Play run their own loop and return when the recording or playing has ended.
    CJobCBTManager& manager = *m_cmdLine.m_cbtManager;
    const bool record = m_cmdLine.IsRecord();
    const auto stop = [&manager, record](CString& error) {
        if (record)
            return manager.StopRecording(true, error); // saves the events taken so far
        manager.StopPlaying(true);
        return true;
    };
    CString error;
    int result = 0;
    WhileRunning({JobStepPrefix(JobKind::Training, record), StepWord(record), record, stop},
                 [&] { result = record ? manager.Record(error) : manager.Play(error); });
    if (result == 0)
        throw JobStepPrefix(JobKind::Training, record) + error;
}

void CJobRunner::RunMovieJob()
{
    CJobPresentationManager& manager = *m_cmdLine.m_presentationManager;
    if (m_cmdLine.IsRecord())
        manager.SetSelection(m_cmdLine.GetSelectionPoints(),
                             static_cast<EnumScreenCaptureType>(m_cmdLine.GetSelectionType()),
                             m_cmdLine.GetSelectionText(), m_cmdLine.GetCaptureCursor());
    // The recording's timer window ends the job.
    RunMediaJob(manager, 0, 0);
}

CString CJobRunner::ScreenCaption()
{
    CJobScreenCaptureManager& manager = *m_cmdLine.m_screenManager;
    CString caption;
    if (manager.IsCaptureInProgress() && manager.GetDuration() >= 1)
        caption = L"Recording ";
    const InfoScSettings& settings = manager.GetSettings();
    for (EnumSendParam type : kCaptionOrder)
    {
        const DestinationEntry& destination = DestinationOf(type);
        if (settings.*destination.flag)
            return caption + destination.name + L": ";
    }
    return caption;
}

template <class Manager>
void CJobRunner::RunMediaJob(Manager& manager, unsigned int recordingSeconds, unsigned int playingSeconds)
{
    const bool record = m_cmdLine.IsRecord();
    std::optional<CJobStepBound> bound(std::in_place, kStepBoundSeconds * 1000, StepBoundFailure(L"start"),
                                       m_interrupted);
    const DestinationResult started = record ? manager.StartRecording() : manager.StartPlaying();
    bound.reset();
    if (started != DR_DONE)
        throw StartFailure(manager);
    const auto stop = [&manager, record] { return record ? manager.StopRecording() : manager.StopPlaying(); };
    WhileRunning({JobStepPrefix(m_cmdLine.GetKind(), record), StepWord(record), record,
                  [&](CString& error) {
                      if (stop())
                          return true;
                      error = manager.GetErrorText();
                      return false;
                  }},
                 [&] { Wait(SecondsToWait(record ? recordingSeconds : playingSeconds)); });
    bound.emplace(kStepBoundSeconds * 1000, StepBoundFailure(L"stop"), m_interrupted);
    // A recording whose file could not be completed or take its place fails the job.
    if (!stop() && record)
        throw JobStepPrefix(m_cmdLine.GetKind(), record) + manager.GetErrorText();
}

CString CJobRunner::StepBoundFailure(const wchar_t* step) const
{
    CString failure;
    failure.Format(L"The %s's %s did not end within %lu seconds, so the job was ended.", StepWord(m_cmdLine.IsRecord()),
                   step, kStepBoundSeconds);
    return JobStepPrefix(m_cmdLine.GetKind(), m_cmdLine.IsRecord()) + failure;
}

template <class Manager> CString CJobRunner::StartFailure(Manager& manager)
{
    return JobStepPrefix(m_cmdLine.GetKind(), m_cmdLine.IsRecord()) + manager.GetErrorText();
}

CString CJobRunner::StartFailure(CJobPresentationManager& manager)
{
    const CString captureFailure = manager.TakeCaptureFailure();
    return captureFailure.IsEmpty() ? StartFailure<CJobPresentationManager>(manager) : captureFailure;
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
    const JobKind kind = m_cmdLine.GetKind();
    if (kind == JobKind::None)
        return L"Vellumor job";
    const wchar_t* what = kind == JobKind::Screen ? L"capture" : StepWord(m_cmdLine.IsRecord());
    return L"Vellumor job: " + CString(JobKindName(kind)) + L" " + what;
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
        m_cmdLine.m_cbtManager->StopStep(); // as the hooks' Ctrl+Break: saved once the loop has ended
    else if (Interrupt(L"The job was interrupted at its console (" + CString(ConsoleEventWords(controlType)) + L")"))
        return;
    ConsoleStopDone();
}

bool CJobRunner::Interrupt(const CString& cause)
{
    if (!m_running)
        return false; // the job has ended already
    const std::unique_ptr<RunningJob> job = std::move(m_running);
    CString error;
    const bool stopped = job->stop(error);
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
