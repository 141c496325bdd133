#include "common/LibrarySearch.h"

#include "framework/Handles.h"
#include "testing/CStringPrinter.h"
#include "testing/PlantedLibrary.h"
#include "testing/TestChild.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>

namespace
{
// The program started again as a process whose library search is restricted:
//     --restricted-search <folder>
// In folder as its current folder, which holds planted copies VellPlantedBefore.dll and
// VellPlantedAfter.dll, it loads by bare name the first, restricts the search, then the
// second, the planted library of its own folder and the fax client of the system folder.
// Its exit code names the first load that went otherwise than it should.
const wchar_t kChildSwitch[] = L"--restricted-search";
enum RestrictedSearchResult : DWORD
{
    kAsExpected,
    kBadArguments,
    kCurrentFolderNotSearchedBefore,
    kNotRestricted,
    kCurrentFolderSearchedAfter,
    kProgramFolderNotSearched,
    kSystemFolderNotSearched,
};

DWORD RunRestrictedSearch(int argc, wchar_t** argv)
{
    if (argc != 3 || !SetCurrentDirectoryW(argv[2]))
        return kBadArguments;
    if (!LoadLibraryW(L"VellPlantedBefore.dll"))
        return kCurrentFolderNotSearchedBefore;
    if (!RestrictLibrarySearch())
        return kNotRestricted;
    if (LoadLibraryW(L"VellPlantedAfter.dll"))
        return kCurrentFolderSearchedAfter;
    if (!LoadLibraryW(L"VellPlantedLibrary.dll"))
        return kProgramFolderNotSearched;
    if (!LoadLibraryW(L"winfax.dll"))
        return kSystemFolderNotSearched;
    return kAsExpected;
}
[[maybe_unused]] const bool s_restrictedSearchChild = RegisterTestChild(kChildSwitch, RunRestrictedSearch);

// The folder of a loaded module, with its trailing separator.
CString ModuleFolder(HMODULE module)
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(module, path, MAX_PATH);
    CString folder(path);
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}

// Runs with a current folder of its own, which holds planted libraries.
class LibrarySearchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetCurrentDirectoryW(MAX_PATH, m_previousFolder);
        ASSERT_TRUE(SetCurrentDirectoryW(m_current.Path()));
        ForgetPlantedLibraryLoads();
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(m_previousFolder);
        ForgetPlantedLibraryLoads();
    }

    TestFolder m_current;
    wchar_t m_previousFolder[MAX_PATH] = L"";
};
} // namespace

TEST_F(LibrarySearchTest, ASystemLibraryComesFromTheSystemFolderOnly)
{
    ASSERT_TRUE(PlantLibrary(m_current.Path(), L"VellPlantedSystem.dll"));
    ASSERT_TRUE(PlantLibrary(m_current.Path(), L"hhctrl.ocx"));

    EXPECT_EQ(LoadSystemLibrary(L"VellPlantedSystem.dll"), nullptr);
    EXPECT_FALSE(IsSystemLibraryPresent(L"VellPlantedSystem.dll"));
    EXPECT_TRUE(IsSystemLibraryPresent(L"hhctrl.ocx"));
    const CModuleHandle help(LoadSystemLibrary(L"hhctrl.ocx"));
    ASSERT_TRUE(help.IsValid());
    wchar_t system[MAX_PATH] = L"";
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(ModuleFolder(help).MakeLower(), (CString(system) + L"\\").MakeLower());
    EXPECT_EQ(PlantedLibraryLoaded(), L"");
}

TEST_F(LibrarySearchTest, AfterTheRestrictionOnlyTheSystemAndProgramFoldersAreSearched)
{
    ASSERT_TRUE(PlantLibrary(m_current.Path(), L"VellPlantedBefore.dll"));
    ASSERT_TRUE(PlantLibrary(m_current.Path(), L"VellPlantedAfter.dll"));
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(StartTestChild(kChildSwitch, L"\"" + m_current.Path().str() + L"\"", process));
    CloseHandle(process.hThread);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD result = kBadArguments;
    GetExitCodeProcess(process.hProcess, &result);
    CloseHandle(process.hProcess);
    EXPECT_EQ(result, static_cast<DWORD>(kAsExpected));
}
