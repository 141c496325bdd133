#pragma once
// CCmdLine: the job runner's capture job, read from its arguments as a job line
// (CJobLine: parsed, and checked unless validate is off), with the manager of the job's
// kind made and given the job's record: for a screen job also its one destination's
// settings, its selection and cursor switch, for a movie recording its selection. Any
// error of the line throws, as CJobLine does, before a manager is made.
//
// Only the manager of the job's kind is made, seen through the one interface the runner
// runs every kind by (IJobCapture); a type word that names no job has none.
#include "joblines/CJobLine.h"
#include "runjobs/IJobCapture.h"

#include <memory>

class CCmdLine : public CJobLine
{
public:
    // argv[0] is the program. Throws CString on any error of the line.
    CCmdLine(int argc, const wchar_t* const* argv, bool validate = true);
    ~CCmdLine() override;

    // The job's kind as the runner runs it; null for a type word that names no job.
    IJobCapture* GetJob() const { return m_job.get(); }
    // Lets the job go, its manager and a media graph with it; GetJob is null from then on.
    void ReleaseJob() { m_job.reset(); }

private:
    std::unique_ptr<IJobCapture> m_job;
};
