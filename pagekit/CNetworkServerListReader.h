#pragma once
// CNetworkServerListReader: the job that reads the network's server names once on a
// worker thread of its own (a CRunnableThread whose end message goes to the window
// given). The names are kept under the job's lock until the window's thread takes them.
// Deleting the job waits for its worker to end.
#include "common/CMonitor.h"
#include "common/CRunnableThread.h"
#include "common/IRunnable.h"
#include "framework/CString.h"

#include <functional>
#include <vector>

class CNetworkServerListReader : public IRunnable
{
public:
    using Source = std::function<std::vector<CString>()>;

    CNetworkServerListReader(Source source, HWND notifyWindow);
    ~CNetworkServerListReader() override;

    // Starts the worker; throws the worker's int code when it cannot.
    void Start();
    DWORD GetThreadId() const { return m_threadId; }
    // The names read (none before the worker has read them); they are handed over once.
    std::vector<CString> TakeNames();

    void Run(CRunnableThread* thread) override;

private:
    Source m_source;
    CMonitor m_lock;
    std::vector<CString> m_names;
    DWORD m_threadId = 0;
    CRunnableThread m_thread; // last: it ends, waiting for the worker, before the job's data go
};
