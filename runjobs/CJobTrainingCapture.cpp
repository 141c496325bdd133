/*
 * Passes the job runner's steps to the owned training manager; Start refills the error text that
 * StartFailure appends to the kind's prefix.
 */
#include "runjobs/CJobTrainingCapture.h"

#include "joblines/JobKind.h"
#include "runjobs/JobSteps.h"

const wchar_t* CJobTrainingCapture::StepName(bool record)
{
    return JobStepWord(record);
}

DestinationResult CJobTrainingCapture::Start(bool record)
{
    m_error.Empty();
    const int result = record ? m_manager->Record(m_error) : m_manager->Play(m_error);
    // A zero result from Record or Play means failure; any other value means done.
    return result == 0 ? DR_FAILED : DR_DONE;
}

CString CJobTrainingCapture::FailurePrefix(bool record)
{
    return JobStepPrefix(JobKind::Training, record);
}

bool CJobTrainingCapture::Stop(bool record, CString& error)
{
    if (record)
        return m_manager->StopRecording(true, error);
    m_manager->StopPlaying(true);
    return true;
}
