#include "common/CMonitor.h"

void CMonitor::Lock()
{
    m_section.Lock();
}

void CMonitor::Unlock()
{
    m_section.Unlock();
}
