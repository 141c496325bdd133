/*
 * Loads the fax client library in the constructor and looks up its two exported functions by name;
 * a missing library or export leaves that pointer null. CompleteJobParams clears both outputs
 * first and calls through only when both functions were found, so FreeBuffer can release anything
 * it hands out.
 */
#include "common/CFaxClientLibrary.h"

#include "common/LibrarySearch.h"

namespace
{
template <class Function> Function GetFunction(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
} // namespace

// A system library is looked for in the system folder only, never beside the program.
CFaxClientLibrary::CFaxClientLibrary() : m_module(LoadSystemLibrary(kFaxClientLibraryName))
{
    m_completeJobParams = GetFunction<PFAXCOMPLETEJOBPARAMSW>(m_module, "FaxCompleteJobParamsW");
    m_freeBuffer = GetFunction<PFAXFREEBUFFER>(m_module, "FaxFreeBuffer");
}

bool CFaxClientLibrary::CompleteJobParams(FAX_JOB_PARAMW** jobParams, FAX_COVERPAGE_INFOW** coverpageInfo) const
{
    *jobParams = nullptr;
    *coverpageInfo = nullptr;
    return m_completeJobParams && m_freeBuffer && m_completeJobParams(jobParams, coverpageInfo);
}

void CFaxClientLibrary::FreeBuffer(void* buffer) const
{
    if (m_freeBuffer && buffer)
        m_freeBuffer(buffer);
}
