#include "common/LibrarySearch.h"

HMODULE LoadSystemLibrary(const wchar_t* name)
{
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

bool IsSystemLibraryPresent(const wchar_t* name)
{
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    wchar_t found[MAX_PATH];
    return SearchPathW(system, name, nullptr, MAX_PATH, found, nullptr) != 0;
}

bool RestrictLibrarySearch()
{
    // The current folder leaves the search of libraries and of SearchPath; everything else
    // stays, PATH too, where outside components (ODBC drivers, codecs, capture filters,
    // mail providers) find the libraries they load for themselves. The safe search mode
    // cannot be turned off again: a second call finds it set for good.
    const bool dllSearch = SetDllDirectoryW(L"") != FALSE;
    const bool safeMode = SetSearchPathMode(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT) ||
                          GetLastError() == ERROR_ACCESS_DENIED;
    return dllSearch && safeMode;
}
