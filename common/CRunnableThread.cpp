#include "common/CRunnableThread.h"
#include "common/IRunnable.h"
#include "framework/AppGuardedHandler.h"
#include "framework/Handles.h"

#include <process.h>

namespace
{
// The worker's exit code when it could not even report that it runs.
const unsigned kExitNotStarted = 10;

// What each code the worker throws means.
const AppCodeMeaning kErrorMeanings[] = {
    {CRunnableThread::ErrorAlreadyStarted, L"it was started a second time"},
    {CRunnableThread::ErrorCreateThread, L"its thread could not be created"},
    {CRunnableThread::ErrorNotStarted, L"it was used before it was started"},
    {CRunnableThread::ErrorWait, L"its running state could not be read"},
    {CRunnableThread::ErrorSetEvent, L"its stop could not be signalled"},
    {CRunnableThread::ErrorResetEvent, L"its events could not be reset"},
    {CRunnableThread::ErrorCreateEvent, L"its events could not be created"},
};

// The worker's code in words for the exception barriers; an int of another meaning is
// left to them.
CString DescribeErrorCode(const int& code)
{
    return AppDescribeCode(L"the worker thread's", code, kErrorMeanings);
}

[[maybe_unused]] const bool kErrorCodeDescribed = AppAddExceptionDescriber(&AppDescribeThrown<int, &DescribeErrorCode>);
} // namespace

CRunnableThread::CRunnableThread(IRunnable* runnable, HWND notifyWindow)
    : m_runnable(runnable), m_notifyWindow(notifyWindow && IsWindow(notifyWindow) ? notifyWindow : nullptr)
{
    m_runningEvent.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    m_stopEvent.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!m_runningEvent || !m_stopEvent)
        throw static_cast<int>(ErrorCreateEvent);
}

CRunnableThread::~CRunnableThread()
{
    if (m_thread)
    {
        SetEvent(m_stopEvent);
        WaitForWorker();
    }
}

// Waits for the worker to end while delivering the messages that other threads send to
// this one: a job that sends to a window of the owner's thread must not wait forever.
void CRunnableThread::WaitForWorker()
{
    const HANDLE thread = m_thread;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
    {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void CRunnableThread::Start()
{
    CSectionLock lock(m_lock);
    if (m_thread)
        throw static_cast<int>(ErrorAlreadyStarted);
    if (!ResetEvent(m_runningEvent) || !ResetEvent(m_stopEvent))
        throw static_cast<int>(ErrorResetEvent);
    HANDLE thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadProc, this, CREATE_SUSPENDED, nullptr));
    if (!thread)
        throw static_cast<int>(ErrorCreateThread);
    SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
    m_thread.Reset(thread);
    m_status = StatusRunning;
    m_statusText.Empty();
    ResumeThread(thread);
}

void CRunnableThread::CheckStarted() const
{
    if (!m_thread)
        throw static_cast<int>(ErrorNotStarted);
}

void CRunnableThread::RequestStop()
{
    CheckStarted();
    if (!SetEvent(m_stopEvent))
        throw static_cast<int>(ErrorSetEvent);
}

HANDLE CRunnableThread::GetStopEvent() const
{
    CheckStarted();
    return m_stopEvent;
}

bool CRunnableThread::IsRunning() const
{
    CheckStarted();
    switch (WaitForSingleObject(m_runningEvent, 0))
    {
    case WAIT_OBJECT_0:
        return true;
    case WAIT_TIMEOUT:
        return false;
    default:
        throw static_cast<int>(ErrorWait);
    }
}

HANDLE CRunnableThread::GetThreadHandle() const
{
    CheckStarted();
    return m_thread;
}

void CRunnableThread::SetStatus(int code, const wchar_t* text)
{
    CSectionLock lock(m_lock);
    m_status = code;
    m_statusText = text ? text : L"";
}

void CRunnableThread::GetStatus(int& code, CString& text) const
{
    CSectionLock lock(m_lock);
    code = m_status;
    text = m_statusText;
}

unsigned __stdcall CRunnableThread::ThreadProc(void* self)
{
    return AppGuardedThread(L"worker", [self] { return static_cast<CRunnableThread*>(self)->Work(); });
}

unsigned CRunnableThread::Work()
{
    WPARAM threadId = GetCurrentThreadId();
    if (!SetEvent(m_runningEvent))
    {
        if (m_notifyWindow && IsWindow(m_notifyWindow))
            PostMessageW(m_notifyWindow, WM_RUNNABLE_FAILED, threadId, 0);
        return kExitNotStarted;
    }
    RunJob();
    if (m_notifyWindow && IsWindow(m_notifyWindow))
        PostMessageW(m_notifyWindow, EndMessage(), threadId, 0);
    return ResetEvent(m_runningEvent) ? 0 : ErrorResetEvent;
}

// A job that throws has failed; the failure is reported and the worker ends normally.
void CRunnableThread::RunJob()
{
    AppGuardedCall([this] { m_runnable->Run(this); },
                   [this] { SetStatus(StatusFailed, L"The job ended with an unexpected error."); },
                   [](const CString& reason) {
                       CString text;
                       text.Format(L"A worker's job failed with %s; it ended as failed.", reason.GetString());
                       return text;
                   });
}

UINT CRunnableThread::EndMessage()
{
    int code = StatusRunning;
    CString text;
    GetStatus(code, text);
    switch (code)
    {
    case StatusFailed:
        return WM_RUNNABLE_FAILED;
    case StatusStopped:
        return WM_RUNNABLE_STOPPED;
    case StatusFinished:
    case StatusDone:
        return WM_RUNNABLE_FINISHED;
    default:
        return WaitForSingleObject(m_stopEvent, 0) == WAIT_OBJECT_0 ? WM_RUNNABLE_STOPPED : WM_RUNNABLE_FINISHED;
    }
}
