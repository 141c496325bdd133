// The screen saver's picture folder that the main program names at its start, as a
// standard user sees it: the machine's key read-only and, where the program lies below
// the system's program folder, the program's folder too.
#include "app/ScreenSaverFolder.h"
#include "Info/InfoGlobalFunctions.h"
#include "common/CPerUserSetting.h"
#include "common/PathHelpers.h"
#include "testing/MachineKey.h"
#include "testing/PrivateUserRegistry.h"

#include <gtest/gtest.h>

namespace
{
const wchar_t kScreenSaverKey[] = L"Software\\Talvono Software\\Talvono Vellumor\\ScreenSaver";

// A folder check that answers no for every folder, so that WriteScreenSaverFolder cannot use the
// program's folder and has to use the user's own data folder.
bool NothingWritable(const CString&)
{
    return false;
}

class ScreenSaverFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_user.SetUp();
        // The machine's key gets its own ImgPath before it is made read-only, so each test can
        // show that this value is still C:\machine afterwards.
        m_machine.SetString(L"ImgPath", L"C:\\machine");
        ASSERT_TRUE(m_machine.MakeReadOnly()) << "the machine's key must refuse writing for this test to mean anything";
    }
    void TearDown() override
    {
        // The check is reset before the private registry goes, so a later test sees the default
        // check of writable folders again.
        InfoGlobalFunctions::SetFolderWritableCheck(nullptr);
        m_user.TearDown();
    }

    static CString UserFolder()
    {
        wchar_t text[1024] = {};
        // RegGetValueW takes a size in bytes: sizeof gives 2048 here, not the 1024 characters of
        // the buffer.
        DWORD size = sizeof text;
        RegGetValueW(HKEY_CURRENT_USER, kScreenSaverKey, L"ImgPath", RRF_RT_REG_SZ, nullptr, text, &size);
        return text;
    }

    PrivateUserRegistry m_user;
    MachineKey m_machine{kScreenSaverKey};
};
} // namespace

TEST_F(ScreenSaverFolderTest, TheProgramsCaptureFolderIsNamedForTheUserWhereItCanBeWritten)
{
    WriteScreenSaverFolder();
    EXPECT_EQ(GetModuleDirectory() + L"\\Screen Captures\\Screen Saver", UserFolder());
    EXPECT_EQ(CString(L"C:\\machine"), m_machine.GetString(L"ImgPath"));
}

TEST_F(ScreenSaverFolderTest, TheUsersOwnCaptureFolderIsNamedWhereTheProgramsCannotBeWritten)
{
    InfoGlobalFunctions::SetFolderWritableCheck(NothingWritable);
    WriteScreenSaverFolder();
    const CString folder = GetUserDataFolder() + L"\\Screen Captures\\Screen Saver";
    EXPECT_EQ(folder, UserFolder());
    EXPECT_EQ(folder, InfoGlobalFunctions::GetScImageDirectory() + L"\\Screen Saver")
        << "the screen-saver destination writes where the saver looks";
    // The user's value is written. The machine's value, which could not be written, is unchanged.
    EXPECT_EQ(CString(L"C:\\machine"), m_machine.GetString(L"ImgPath"));

    CString read;
    ASSERT_TRUE(CPerUserSetting(kScreenSaverKey, L"ImgPath").GetString(read));
    EXPECT_EQ(folder, read) << "the user's folder is read over the machine's";
}
