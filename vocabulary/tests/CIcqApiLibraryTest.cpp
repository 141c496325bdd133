#include "vocabulary/CIcqApiLibrary.h"

#include "common/PathHelpers.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"
#include "testing/PlantedLibrary.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>

namespace
{
const wchar_t kPlantedName[] = L"VellPlantedIcqApi.dll";

// Runs in a current folder of its own that holds a planted library of the name asked
// for; no client is registered for the user unless a test registers one.
class CIcqApiLibraryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetCurrentDirectoryW(MAX_PATH, m_previousFolder);
        ASSERT_TRUE(PlantLibrary(m_current.Path(), kPlantedName));
        ASSERT_TRUE(SetCurrentDirectoryW(m_current.Path()));
        ForgetPlantedLibraryLoads();
        RegDeleteKeyW(HKEY_CURRENT_USER, kIcqClientAppPathKey);
    }
    void TearDown() override
    {
        RegDeleteKeyW(HKEY_CURRENT_USER, kIcqClientAppPathKey);
        SetCurrentDirectoryW(m_previousFolder);
        ForgetPlantedLibraryLoads();
    }

    static void RegisterClient(const CString& program)
    {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kIcqClientAppPathKey, nullptr, REG_SZ, program.GetString(),
                                  (program.GetLength() + 1) * sizeof(wchar_t)),
                  ERROR_SUCCESS);
    }

    TestFolder m_current;
    wchar_t m_previousFolder[MAX_PATH] = L"";
};
} // namespace

TEST_F(CIcqApiLibraryTest, ALibraryOnlyInTheCurrentFolderIsNeverLoaded)
{
    CIcqApiLibrary api(kPlantedName);

    EXPECT_FALSE(api.IsLoaded());
    EXPECT_EQ(PlantedLibraryLoaded(), L"");
    EXPECT_EQ(CIcqApiLibrary::FindLibrary(kPlantedName), L"");
}

TEST_F(CIcqApiLibraryTest, TheLibraryComesFromTheFolderTheClientRegisters)
{
    TestFolder client;
    ASSERT_TRUE(PlantLibrary(client.Path(), kPlantedName));
    // The registered program's path, quoted as some installers write it.
    RegisterClient(L"\"" + (client / L"ICQ.exe") + L"\"");

    EXPECT_EQ(CIcqApiLibrary::FindLibrary(kPlantedName), client / kPlantedName);
    CIcqApiLibrary api(kPlantedName);
    EXPECT_EQ(PlantedLibraryLoaded(), client / kPlantedName);
    EXPECT_FALSE(api.IsLoaded()) << "a library without the API's calls counts as none";
}

TEST_F(CIcqApiLibraryTest, WithoutItInTheRegisteredFolderTheOneBesideTheProgramIsLoaded)
{
    TestFolder client;
    RegisterClient(client / L"ICQ.exe");
    // A copy beside this program (in the folder its runner made for this run alone),
    // removed when the test ends.
    struct BesideProgram
    {
        CString path;
        ~BesideProgram() { DeleteFileW(path); }
    } beside{GetModuleDirectory() + L"\\" + kPlantedName};
    ASSERT_TRUE(PlantLibrary(GetModuleDirectory(), kPlantedName));

    EXPECT_EQ(CIcqApiLibrary::FindLibrary(kPlantedName), beside.path);
    CIcqApiLibrary api(kPlantedName);
    EXPECT_EQ(PlantedLibraryLoaded(), beside.path);
    EXPECT_FALSE(api.IsLoaded()) << "a library without the API's calls counts as none";
}

// The test command installs the stand-in as a client installs its library: in the
// client's folder, with the client registered for the machine. Nothing of it lies
// beside the programs, where a shipped program would take it for the real one.
TEST_F(CIcqApiLibraryTest, TheStandInIsReachedThroughTheClientItsInstallationRegisters)
{
    wchar_t registered[MAX_PATH] = L"";
    DWORD size = sizeof(registered);
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, kIcqClientAppPathKey, nullptr, RRF_RT_REG_SZ, nullptr, registered, &size),
              ERROR_SUCCESS);
    CString folder(registered);
    folder = folder.Left(folder.ReverseFind(L'\\') + 1);

    EXPECT_FALSE(Exists(GetModuleDirectory() + L"\\" + kIcqApiLibraryName));
    EXPECT_EQ(CIcqApiLibrary::FindLibrary(kIcqApiLibraryName), folder + kIcqApiLibraryName);
    EXPECT_TRUE(CIcqApiLibrary(kIcqApiLibraryName).IsLoaded());
}
