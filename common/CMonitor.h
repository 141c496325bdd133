#pragma once
// CMonitor: a plain lock (one critical section) that classes sharing data between
// threads derive from or hold. The same thread may lock it again; every Lock needs
// its Unlock.
#include "framework/Handles.h"

class CMonitor
{
public:
    CMonitor() = default;
    CMonitor(const CMonitor&) = delete;
    CMonitor& operator=(const CMonitor&) = delete;
    virtual ~CMonitor() = default;

    virtual void Lock();
    virtual void Unlock();

private:
    CCriticalSection m_section;
};
