#include "framework/CClassRegistrationRefusal.h"

namespace
{
thread_local bool t_refused = false;
} // namespace

CClassRegistrationRefusal::CClassRegistrationRefusal() : m_before(t_refused)
{
    t_refused = true;
}

CClassRegistrationRefusal::~CClassRegistrationRefusal()
{
    t_refused = m_before;
}

bool CClassRegistrationRefusal::IsOn()
{
    return t_refused;
}
