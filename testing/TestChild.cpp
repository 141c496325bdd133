#include "testing/TestChild.h"
#include "testing/TestProcess.h"
#include <map>
#include <shellapi.h>
#include <vector>

namespace
{
std::map<std::wstring, TestChildMain>& Children()
{
    static std::map<std::wstring, TestChildMain> children;
    return children;
}
} // namespace

bool RegisterTestChild(const wchar_t* switchName, TestChildMain child)
{
    Children()[switchName] = child;
    return true;
}

bool RunTestChildWhenAsked(DWORD& exitCode)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv)
        return false;
    auto found = argc >= 2 ? Children().find(argv[1]) : Children().end();
    const bool asked = found != Children().end();
    if (asked)
        exitCode = found->second(argc, argv);
    LocalFree(argv);
    return asked;
}

bool StartTestChild(const wchar_t* switchName, const std::wstring& arguments, PROCESS_INFORMATION& process)
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" " + switchName;
    if (!arguments.empty())
        commandLine += L" " + arguments;
    return StartTestProcess(commandLine, process);
}

int RunTestsInChild(const wchar_t* filter, DWORD limitMs)
{
    // The child runs every test the filter names: a share given to this program is not its.
    const wchar_t* shardVariables[] = {L"GTEST_SHARD_INDEX", L"GTEST_TOTAL_SHARDS"};
    std::vector<std::wstring> shares;
    for (const wchar_t* name : shardVariables)
    {
        wchar_t value[32] = L"";
        shares.emplace_back(GetEnvironmentVariableW(name, value, 32) ? value : L"");
        SetEnvironmentVariableW(name, nullptr);
    }
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    PROCESS_INFORMATION process = {};
    const bool started =
        StartTestProcess(L"\"" + std::wstring(program) + L"\" --gtest_filter=" + filter, process);
    for (size_t i = 0; i < shares.size(); ++i)
        SetEnvironmentVariableW(shardVariables[i], shares[i].empty() ? nullptr : shares[i].c_str());
    if (!started)
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, limitMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
