#include "common/LibrarySearch.h"

#include "common/AppHelp.h"
#include "common/PathHelpers.h"
#include "framework/AppMessageBox.h"
#include "framework/Handles.h"
#include "pagekit/AddressBook.h"
#include "testing/CStringPrinter.h"
#include "testing/PlantedLibrary.h"
#include "testing/TestChild.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace
{
// The program started again as a process whose library search is restricted:
//     --restricted-search <folder> <library>
// In folder as its current folder, which holds planted copies of hhctrl.ocx and
// MAPI32.DLL, it restricts the search; then SearchPath finds the system's hhctrl.ocx
// before the planted one, and bare names still reach the planted library of its own
// folder and the fax client of the system folder, and library, loaded by its full path,
// its dependency in a folder on PATH. Then, with folder searched by bare names before the
// system folder, it opens the help and the address book. Its exit code names the first
// step that went otherwise than it should. (Wine keeps the current folder in the library
// search after an empty DLL directory, where Windows takes it out, so that part is not
// looked at here.)
const wchar_t kChildSwitch[] = L"--restricted-search";
enum RestrictedSearchResult : DWORD
{
    kAsExpected,
    kBadArguments,
    kCurrentFolderNotSearchedFirstBefore,
    kNotRestricted,
    kCurrentFolderSearchedFirstAfter,
    kProgramFolderNotSearched,
    kSystemFolderNotSearched,
    kPathNotSearched,
    kPlantedHelpLoaded,
    kPlantedMapiLoaded,
};

// Whether SearchPath, asked for a bare name, finds the copy in folder first.
bool SearchFindsFirstIn(const CString& folder, const wchar_t* name)
{
    wchar_t found[MAX_PATH] = L"";
    return SearchPathW(nullptr, name, nullptr, MAX_PATH, found, nullptr) &&
           (folder + L"\\" + name).CompareNoCase(found) == 0;
}

DWORD RunRestrictedSearch(int argc, wchar_t** argv)
{
    if (argc != 4 || !SetCurrentDirectoryW(argv[2]))
        return kBadArguments;
    const CString current = argv[2];
    if (!SearchFindsFirstIn(current, L"hhctrl.ocx"))
        return kCurrentFolderNotSearchedFirstBefore;
    if (!RestrictLibrarySearch())
        return kNotRestricted;
    if (SearchFindsFirstIn(current, L"hhctrl.ocx"))
        return kCurrentFolderSearchedFirstAfter;
    if (!LoadLibraryW(L"VellPlantedLibrary.dll"))
        return kProgramFolderNotSearched;
    if (!LoadLibraryW(L"winfax.dll"))
        return kSystemFolderNotSearched;
    if (!LoadLibraryW(argv[3]))
        return kPathNotSearched;

    // A load by bare name would now take the planted copies: the help and the address book
    // take the system's own. Their failures' boxes are not shown.
    if (!SetDllDirectoryW(current))
        return kBadArguments;
    AppSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    ForgetPlantedLibraryLoads();
    ShowHtmlHelp(0, HELP_FINDER, L"no such help.chm");
    if (!PlantedLibraryLoaded().IsEmpty())
        return kPlantedHelpLoaded;
    PickAddressesFromAddressBook(nullptr, 1);
    if (!PlantedLibraryLoaded().IsEmpty())
        return kPlantedMapiLoaded;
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

// A folder put first on this process's PATH, which the helper processes it starts
// inherit; PATH is put back when the object goes.
class FolderOnPath
{
public:
    explicit FolderOnPath(const CString& folder)
    {
        const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
        m_previous.resize(size);
        if (size > 0)
            GetEnvironmentVariableW(L"PATH", &m_previous[0], size);
        SetEnvironmentVariableW(L"PATH", folder + L";" + m_previous.c_str());
    }
    ~FolderOnPath() { SetEnvironmentVariableW(L"PATH", m_previous.c_str()); }

private:
    std::wstring m_previous;
};

// Wine loads its own copy of a library it has built in wherever it finds the library's
// name. While the object lives, this program, started again as a helper, takes the file
// of the name that it finds first instead, as Windows does.
class NativeLibrariesFirst
{
public:
    explicit NativeLibrariesFirst(std::initializer_list<const wchar_t*> libraries)
    {
        const CString program = GetModulePath();
        m_key = L"Software\\Wine\\AppDefaults\\" + program.Mid(program.ReverseFind(L'\\') + 1) + L"\\DllOverrides";
        const wchar_t order[] = L"native,builtin";
        for (const wchar_t* library : libraries)
            RegSetKeyValueW(HKEY_CURRENT_USER, m_key, library, REG_SZ, order, sizeof(order));
    }
    ~NativeLibrariesFirst() { RegDeleteTreeW(HKEY_CURRENT_USER, m_key); }

private:
    CString m_key;
};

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

// The restriction takes the current folder out of the search and leaves the program's
// folder, the system folder and PATH in it; the help and the address book load the
// system's libraries, whatever a bare name would find first.
TEST_F(LibrarySearchTest, AfterTheRestrictionEveryFolderButTheCurrentOneIsSearched)
{
    for (const wchar_t* name : {L"hhctrl.ocx", L"MAPI32.DLL"})
        ASSERT_TRUE(PlantLibrary(m_current.Path(), name)) << CString(name).ToAnsi();
    // A library loaded by its full path from a folder of its own, whose dependency lies
    // in a folder on PATH, as a database driver and its client libraries.
    const CString libraries = GetModuleDirectory() + L"\\pathlibs";
    TestFolder driver;
    ASSERT_TRUE(CopyFileW(libraries + L"\\VellPathUser.dll", driver / L"VellPathUser.dll", FALSE));
    // MAPI is named as present, so the address book loads it.
    wchar_t mapi[16] = L"";
    GetProfileStringW(L"MAIL", L"MAPI", L"", mapi, 16);
    WriteProfileStringW(L"MAIL", L"MAPI", L"1");

    DWORD waited = WAIT_FAILED;
    DWORD result = kBadArguments;
    {
        NativeLibrariesFirst native({L"hhctrl.ocx", L"mapi32"});
        FolderOnPath path(libraries);
        PROCESS_INFORMATION process = {};
        if (StartTestChild(kChildSwitch,
                           (L"\"" + m_current.Path() + L"\" \"" + (driver / L"VellPathUser.dll") + L"\"").GetString(),
                           process))
        {
            CloseHandle(process.hThread);
            waited = WaitForSingleObject(process.hProcess, 60000);
            GetExitCodeProcess(process.hProcess, &result);
            CloseHandle(process.hProcess);
        }
    }
    WriteProfileStringW(L"MAIL", L"MAPI", mapi[0] ? mapi : nullptr);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "The helper did not start or end.";
    EXPECT_EQ(result, static_cast<DWORD>(kAsExpected));
}
