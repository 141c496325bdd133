#include "pagekit/CNetworkServerListReader.h"

#include "framework/Handles.h"

CNetworkServerListReader::CNetworkServerListReader(Source source, HWND notifyWindow)
    : m_source(std::move(source)), m_thread(this, notifyWindow)
{
}

CNetworkServerListReader::~CNetworkServerListReader() = default;

void CNetworkServerListReader::Start()
{
    m_thread.Start();
    m_threadId = ::GetThreadId(m_thread.GetThreadHandle());
}

std::vector<CString> CNetworkServerListReader::TakeNames()
{
    std::vector<CString> names;
    CScopedLock<CMonitor> lock(m_lock);
    names.swap(m_names);
    return names;
}

void CNetworkServerListReader::Run(CRunnableThread* thread)
{
    std::vector<CString> names = m_source();
    {
        CScopedLock<CMonitor> lock(m_lock);
        m_names = std::move(names);
    }
    thread->SetStatus(CRunnableThread::StatusFinished, L"");
}
