#include "framework/CInputHookThread.h"
#include "framework/AppGuardedHandler.h"

namespace
{
// Waits for the handles while answering what other threads send to this one: an input
// event on its way through the hooks may pass from the input thread's hook on to a hook
// of this thread (CallNextHookEx), and that call must not wait for this wait to end.
void WaitAnsweringSent(DWORD count, const HANDLE* handles)
{
    while (MsgWaitForMultipleObjectsEx(count, handles, INFINITE, QS_SENDMESSAGE, 0) == WAIT_OBJECT_0 + count)
    {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void WaitAnsweringSent(HANDLE handle)
{
    WaitAnsweringSent(1, &handle);
}
} // namespace

bool CInputHookThread::Start(HINSTANCE module, std::vector<Hook> hooks)
{
    Stop();
    m_module = module;
    m_hooks = std::move(hooks);
    m_failure = 0;
    m_ready.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!m_ready)
        return false;
    // The thread holds its module while it runs (see ThreadProc): this reference passes to
    // the thread once it is made.
    CModuleHandle self;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&CInputHookThread::ThreadProc),
                       self.Receive());
    m_thread.Reset(CreateThread(nullptr, 0, &CInputHookThread::ThreadProc, this, 0, &m_threadId));
    if (!m_thread)
    {
        const DWORD failure = GetLastError();
        self.Reset();
        CloseHandles();
        SetLastError(failure);
        return false;
    }
    self.Release();
    // The thread's end also wakes the wait: it reports a failure before it ends.
    const HANDLE waits[] = {m_ready, m_thread};
    WaitAnsweringSent(ARRAYSIZE(waits), waits);
    // A thread that ended without a word has failed (its body threw).
    const DWORD failure = WaitForSingleObject(m_ready, 0) == WAIT_OBJECT_0 ? m_failure : kAppThreadFailed;
    if (!failure)
        return true;
    WaitAnsweringSent(m_thread);
    CloseHandles();
    SetLastError(failure);
    return false;
}

void CInputHookThread::Stop()
{
    if (!m_thread)
        return;
    PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    WaitAnsweringSent(m_thread);
    CloseHandles();
}

void CInputHookThread::CloseHandles()
{
    m_thread.Reset();
    m_ready.Reset();
    m_threadId = 0;
}

// A library whose hook thread still runs is not unloaded: the thread lets its module go
// only as it ends. So a library never has to wait for the thread while it is unloaded,
// which would wait for ever (the thread's end needs the loader, which the unloading holds).
DWORD WINAPI CInputHookThread::ThreadProc(void* parameter)
{
    const DWORD exitCode = AppGuardedThread(L"input hook", [parameter] {
        static_cast<CInputHookThread*>(parameter)->Run();
        return DWORD{0};
    });
    HMODULE self = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&CInputHookThread::ThreadProc), &self))
        FreeLibraryAndExitThread(self, exitCode);
    return exitCode;
}

void CInputHookThread::Run()
{
    // The hooks are called only while this thread waits for messages: it must answer fast.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    MSG message;
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE); // the queue for Stop's WM_QUIT
    const bool installed = InstallHooks();
    if (!installed)
        m_failure = GetLastError() ? GetLastError() : ERROR_HOOK_NOT_INSTALLED;
    SetEvent(m_ready);
    if (!installed)
        return;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    RemoveHooks();
}

bool CInputHookThread::InstallHooks()
{
    for (const Hook& hook : m_hooks)
    {
        HHOOK installed = SetWindowsHookExW(hook.kind, hook.procedure, m_module, 0);
        if (!installed)
        {
            const DWORD failure = GetLastError();
            RemoveHooks();
            SetLastError(failure);
            return false;
        }
        m_installed.push_back(installed);
    }
    return true;
}

void CInputHookThread::RemoveHooks()
{
    for (HHOOK hook : m_installed)
        UnhookWindowsHookEx(hook);
    m_installed.clear();
}
