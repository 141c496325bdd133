#include "framework/CDeferredDelete.h"

void CDeferredDelete::DeleteAfterMessage()
{
    if (m_handlerDepth == 0)
        delete this;
    else
        m_deletePending = true;
}

CDeferredDelete::HandlerScope::HandlerScope(CDeferredDelete& object) : m_object(object)
{
    ++m_object.m_handlerDepth;
}

CDeferredDelete::HandlerScope::~HandlerScope()
{
    if (--m_object.m_handlerDepth == 0 && m_object.m_deletePending)
    {
        // What the deletion itself brings back here (a window's destructor destroys its
        // window, whose messages reach the object again) must not delete it again.
        m_object.m_deletePending = false;
        delete &m_object;
    }
}
