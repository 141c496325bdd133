#pragma once
// CJobStepBound: ends an unattended job whose step does not end in time. A step of a job (a
// device's start, a recording's stop and the release of its graph) waits on drivers and on
// the platform's filter graph, which may never return, and nobody is there to end the job.
// While the bound lives, a thread of its own waits for it to go; when the time passes first,
// that thread hands the failure's text to the handler, which reports it and ends the process
// with the job's exit code (the job's thread is still inside the step). A step that ends in
// time calls nothing. Without a thread (the system refused one) the step runs unbounded.
#include "framework/CString.h"
#include "framework/Handles.h"

#include <functional>

class CJobStepBound
{
public:
    using ExpiryHandler = std::function<void(const CString& failure)>;

    CJobStepBound(DWORD milliseconds, const CString& failure, ExpiryHandler expired);
    // Waits for the watching thread, which has called the handler or never will.
    ~CJobStepBound();
    CJobStepBound(const CJobStepBound&) = delete;
    CJobStepBound& operator=(const CJobStepBound&) = delete;

private:
    static DWORD WINAPI Watch(void* self);

    const DWORD m_milliseconds;
    const CString m_failure;
    const ExpiryHandler m_expired;
    CKernelHandle m_ended;
    CKernelHandle m_watcher;
};
