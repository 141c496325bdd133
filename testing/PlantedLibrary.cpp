#include "testing/PlantedLibrary.h"

namespace
{
const wchar_t kLoadedVariable[] = L"VELL_PLANTED_LIBRARY_LOADED";
} // namespace

bool PlantLibrary(const CString& folder, const wchar_t* name)
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    CString source(program);
    source = source.Left(source.ReverseFind(L'\\') + 1) + L"VellPlantedLibrary.dll";
    return CopyFileW(source, folder + L"\\" + name, FALSE) != FALSE;
}

CString PlantedLibraryLoaded()
{
    wchar_t path[MAX_PATH] = L"";
    GetEnvironmentVariableW(kLoadedVariable, path, MAX_PATH);
    return path;
}

void ForgetPlantedLibraryLoads()
{
    SetEnvironmentVariableW(kLoadedVariable, nullptr);
}
