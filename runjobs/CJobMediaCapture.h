#pragma once
// CJobMediaCapture<Manager>: an audio, video or movie job as the job runner runs it
// (IJobCapture). It owns the job's manager. The start and the stop run within the
// runner's bound, as a media graph may hang in either; the runner waits for the
// record's duration (a movie's own timer window or player ends the job instead), and a
// recording whose file could not be completed or take its place fails the job.
#include "joblines/JobKind.h"
#include "runjobs/CJobManagers.h"
#include "runjobs/IJobCapture.h"
#include "runjobs/JobSteps.h"

#include <memory>

template <class Manager> class CJobMediaCapture : public IJobCapture
{
public:
    CJobMediaCapture(JobKind kind, std::unique_ptr<Manager> manager) : m_kind(kind), m_manager(std::move(manager)) {}

    Manager& GetManager() { return *m_manager; }

    bool Runs(bool) override { return true; }
    const wchar_t* StepName(bool record) override { return JobStepWord(record); }
    const wchar_t* RunningName(bool record) override { return JobStepWord(record); }
    bool RecordsToFile(bool record) override { return record; }
    bool RunsInsideStart() override { return false; }
    bool BoundsSteps() override { return true; }

    DestinationResult Start(bool record) override
    {
        return record ? m_manager->StartRecording() : m_manager->StartPlaying();
    }
    CString StartFailure(bool record) override { return FailurePrefix(record) + m_manager->GetErrorText(); }
    CString FailurePrefix(bool record) override { return JobStepPrefix(m_kind, record); }
    unsigned int WaitSeconds(bool record) override
    {
        return record ? m_manager->GetRecording().RecDuration : m_manager->GetPlaying().PlayDuration;
    }
    bool Stop(bool record, CString& error) override
    {
        if (StopSide(record))
            return true;
        error = m_manager->GetErrorText();
        return false;
    }
    CString Finish(bool record) override
    {
        return StopSide(record) || !record ? CString() : FailurePrefix(record) + m_manager->GetErrorText();
    }
    void StopStep() override { m_manager->StopStep(); }

private:
    bool StopSide(bool record) { return record ? m_manager->StopRecording() : m_manager->StopPlaying(); }

    JobKind m_kind;
    std::unique_ptr<Manager> m_manager;
};

// A movie recording whose one frame failed fails with that frame's event text.
template <> inline CString CJobMediaCapture<CJobPresentationManager>::StartFailure(bool record)
{
    const CString captureFailure = m_manager->TakeCaptureFailure();
    return captureFailure.IsEmpty() ? FailurePrefix(record) + m_manager->GetErrorText() : captureFailure;
}

// The movie's recording timer window, or its player after its last repeat, ends the job.
template <> inline unsigned int CJobMediaCapture<CJobPresentationManager>::WaitSeconds(bool)
{
    return 0;
}
