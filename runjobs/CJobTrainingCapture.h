#pragma once
// CJobTrainingCapture: the training job as the job runner runs it (IJobCapture). It owns
// the job's training manager, whose Record and Play run their own loop and return when
// the recording or playing has ended: the whole job runs inside the start.
#include "runjobs/CJobCBTManager.h"
#include "runjobs/IJobCapture.h"

#include <memory>

class CJobTrainingCapture : public IJobCapture
{
public:
    explicit CJobTrainingCapture(std::unique_ptr<CJobCBTManager> manager) : m_manager(std::move(manager)) {}

    CJobCBTManager& GetManager() { return *m_manager; }

    bool Runs(bool) override { return true; }
    const wchar_t* StepName(bool record) override;
    const wchar_t* RunningName(bool record) override { return StepName(record); }
    bool RecordsToFile(bool record) override { return record; }
    bool RunsInsideStart() override { return true; }
    bool BoundsSteps() override { return false; }

    DestinationResult Start(bool record) override;
    CString StartFailure(bool record) override { return FailurePrefix(record) + m_error; }
    CString FailurePrefix(bool record) override;
    unsigned int WaitSeconds(bool) override { return 0; }
    // A recording's stop saves the events taken so far.
    bool Stop(bool record, CString& error) override;
    CString Finish(bool) override { return CString(); }
    void StopStep() override { m_manager->StopStep(); }

private:
    std::unique_ptr<CJobCBTManager> m_manager;
    // The reason of the start's failure.
    CString m_error;
};
