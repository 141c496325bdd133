#pragma once
// CInputHookThread: a thread that owns low-level input hooks and does nothing else.
// Windows calls a low-level hook on the thread that installed it, from inside that
// thread's message retrieval, and silently removes a hook that keeps overrunning its
// time-out (LowLevelHooksTimeout, at most a second). A busy user-interface thread would
// lose its hooks that way, so the hooks live here: the thread installs them, retrieves
// messages until it is told to stop, then removes them.
//
// Protocol: Start runs on the owner's thread and waits until the new thread has installed
// the hooks (all or none) and reported the result. Stop posts WM_QUIT to the thread and
// waits for it to end. Both waits answer messages sent to the owner's thread meanwhile,
// and nothing else. The hook procedures run on this thread: they read only what the
// owner set before Start or what is shared under a lock or atomically, and hand their
// events to the owner by posting (CInputEventRelay).
#include "framework/Handles.h"

#include <windows.h>

#include <vector>

class CInputHookThread
{
public:
    struct Hook
    {
        int kind; // WH_KEYBOARD_LL or WH_MOUSE_LL
        HOOKPROC procedure;
    };

    CInputHookThread() = default;
    ~CInputHookThread() { Stop(); }
    CInputHookThread(const CInputHookThread&) = delete;
    CInputHookThread& operator=(const CInputHookThread&) = delete;

    // Stops a running thread first. False with the system's code in GetLastError when the
    // thread cannot start or a hook cannot be installed; nothing runs then.
    bool Start(HINSTANCE module, std::vector<Hook> hooks);
    void Stop();
    bool IsRunning() const { return m_thread != nullptr; }

private:
    static DWORD WINAPI ThreadProc(void* parameter);
    bool InstallHooks();
    void RemoveHooks();
    void Run();
    void CloseHandles();

    HINSTANCE m_module = nullptr;
    std::vector<Hook> m_hooks;
    std::vector<HHOOK> m_installed;
    CKernelHandle m_thread;
    DWORD m_threadId = 0;
    CKernelHandle m_ready;
    DWORD m_failure = 0;
};
