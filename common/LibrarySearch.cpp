#include "common/LibrarySearch.h"

#include "common/ProcAddress.h"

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
    // Looked up rather than imported: Windows 7 has the call only with an update, and a
    // missing import would keep the program from starting.
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto setDefault = GetProcAddressAs<SetDefaultDllDirectoriesFunction>(kernel, "SetDefaultDllDirectories");
    return setDefault && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
}
