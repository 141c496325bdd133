#pragma once
// CCmdLine: the job runner's capture job, read from its arguments as a job line
// (CJobLine: parsed, and checked unless validate is off), with the manager of the job's
// kind made and given the job's record: for a screen job also its one destination's
// settings, its selection and cursor switch. Any error of the line throws, as
// CJobLine does, before a manager is made.
//
// Only the manager of the job's kind is made; the others stay null. The job runner
// reads the fields directly.
#include "joblines/CJobLine.h"
#include "runjobs/CJobManagers.h"
#include "runjobs/CJobScreenCaptureManager.h"

#include <memory>

class CCmdLine : public CJobLine
{
public:
    // argv[0] is the program. Throws CString on any error of the line.
    CCmdLine(int argc, const wchar_t* const* argv, bool validate = true);
    ~CCmdLine() override;

    std::unique_ptr<CJobScreenCaptureManager> m_screenManager;
    std::unique_ptr<CJobCBTManager> m_cbtManager;
    std::unique_ptr<CJobAudioManager> m_audioManager;
    std::unique_ptr<CJobVideoManager> m_videoManager;
    std::unique_ptr<CJobPresentationManager> m_presentationManager;

private:
    void MakeManager();
    void MakeScreenManager();
};
