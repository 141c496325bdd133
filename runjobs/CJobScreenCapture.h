#pragma once
// CJobScreenCapture: the screen job as the job runner runs it (IJobCapture). It owns the
// job's screen manager. Only a recording runs: the timed capture, whose timer window ends
// the job; a job that plays does nothing. Its failures start with the first enabled
// destination's label.
#include "runjobs/CJobScreenCaptureManager.h"
#include "runjobs/IJobCapture.h"

#include <memory>

class CJobScreenCapture : public IJobCapture
{
public:
    explicit CJobScreenCapture(std::unique_ptr<CJobScreenCaptureManager> manager) : m_manager(std::move(manager)) {}

    CJobScreenCaptureManager& GetManager() { return *m_manager; }

    bool Runs(bool record) override { return record; }
    const wchar_t* StepName(bool) override { return L"capture"; }
    const wchar_t* RunningName(bool) override { return L"timed capture"; }
    bool RecordsToFile(bool) override { return false; }
    bool RunsInsideStart() override { return false; }
    bool BoundsSteps() override { return false; }

    DestinationResult Start(bool) override { return m_manager->Start(); }
    CString StartFailure(bool record) override;
    // "Screen  ", then "Recording " for a timed capture that runs, then the first
    // enabled destination's label.
    CString FailurePrefix(bool record) override;
    unsigned int WaitSeconds(bool) override { return 0; }
    bool Stop(bool, CString&) override { return m_manager->Stop(); }
    CString Finish(bool record) override;
    void StopStep() override { m_manager->StopStep(); }

private:
    std::unique_ptr<CJobScreenCaptureManager> m_manager;
};
