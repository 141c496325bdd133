#include "pagekit/CIcqApiLibrary.h"

#include "testing/CStringPrinter.h"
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
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    CString besideProgram(program);
    besideProgram = besideProgram.Left(besideProgram.ReverseFind(L'\\') + 1) + kIcqApiLibraryName;

    EXPECT_EQ(CIcqApiLibrary::FindLibrary(kIcqApiLibraryName), besideProgram);
    EXPECT_TRUE(CIcqApiLibrary(kIcqApiLibraryName).IsLoaded());
}
