#include "framework/AppGuardedHandler.h"

#include <exception>
#include <vector>

namespace
{
// Filled while the module starts, read by the barriers afterwards.
std::vector<AppExceptionDescriber>& Describers()
{
    static std::vector<AppExceptionDescriber> describers;
    return describers;
}

CString DescribedReason()
{
    for (AppExceptionDescriber describer : Describers())
    {
        CString reason = describer();
        if (!reason.IsEmpty())
            return reason;
    }
    return CString(L"an unknown exception");
}
} // namespace

bool AppAddExceptionDescriber(AppExceptionDescriber describer)
{
    Describers().push_back(describer);
    return true;
}

CString AppCurrentExceptionReason()
{
    try
    {
        throw;
    }
    catch (const CString& text)
    {
        return text;
    }
    catch (const wchar_t* text)
    {
        return CString(text);
    }
    catch (const std::exception& failure)
    {
        return CString(failure.what());
    }
    catch (...)
    {
        return DescribedReason();
    }
}
