#include "framework/AppGuardedHandler.h"

#include <exception>

CString AppCurrentExceptionReason()
{
    try
    {
        throw;
    }
    catch (const std::exception& failure)
    {
        return CString(failure.what());
    }
    catch (...)
    {
        return CString(L"an unknown exception");
    }
}
