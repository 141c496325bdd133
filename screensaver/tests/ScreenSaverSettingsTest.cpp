// The settings as the saver reads them, in a private HKEY_CURRENT_USER.
#include "screensaver/ScreenSaverSettings.h"
#include "common/PathHelpers.h"
#include "screensaver/CImagePoolFile.h"
#include "testing/CStringPrinter.h"
#include "testing/MachineKey.h"
#include "testing/PrivateUserRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
void WriteNumber(const wchar_t* name, DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kScreenSaverKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
}

class ScreenSaverSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey); }
};
} // namespace

TEST_F(ScreenSaverSettingsTest, EachValueOutsideItsRangeFallsBackAndEachInsideIsKept)
{
    struct Case
    {
        const wchar_t* name;
        DWORD value;
        int ScreenSaverSettings::*field;
        int expected;
    };
    const Case cases[] = {
        {L"Effects", 15, &ScreenSaverSettings::effect, 0},
        {L"Effects", 14, &ScreenSaverSettings::effect, 14},
        {L"Matrix", 3, &ScreenSaverSettings::matrix, 1},
        {L"Matrix", 0, &ScreenSaverSettings::matrix, 0},
        {L"AlphaFire", 4, &ScreenSaverSettings::alphaFire, 30},
        {L"AlphaFire", 100, &ScreenSaverSettings::alphaFire, 100},
        {L"AlphaPlasma", 101, &ScreenSaverSettings::alphaPlasma, 30},
        {L"AlphaPlasma", 5, &ScreenSaverSettings::alphaPlasma, 5},
        {L"FreqWater", 10001, &ScreenSaverSettings::freqWater, 3000},
        {L"FreqWater", 10000, &ScreenSaverSettings::freqWater, 10000},
        {L"FreqDisplay", 2999, &ScreenSaverSettings::freqDisplay, 3000},
        {L"FreqDisplay", 4500, &ScreenSaverSettings::freqDisplay, 4500},
        {L"ImagePoolSlider", 0, &ScreenSaverSettings::poolTime, 10000},
        {L"ImagePoolSlider", 15000, &ScreenSaverSettings::poolTime, 15000},
    };
    for (const Case& c : cases)
    {
        WriteNumber(c.name, c.value);
        ScreenSaverSettings settings;
        settings.*c.field = -1; // a value the check cannot give: the field was read
        settings.Read();
        EXPECT_EQ(c.expected, settings.*c.field) << CString(c.name).ToAnsi() << " " << c.value;
    }
}

TEST_F(ScreenSaverSettingsTest, MissingValuesLeaveTheFieldsAndOnlyOneMeansOriginalSize)
{
    ScreenSaverSettings settings;
    settings.effect = 7;
    settings.origSize = false;
    settings.image = L"kept";
    settings.Read();
    EXPECT_EQ(7, settings.effect);
    EXPECT_FALSE(settings.origSize);
    EXPECT_EQ(CString(L"kept"), settings.image);

    WriteNumber(L"OrigSize", 2);
    settings.origSize = true;
    settings.Read();
    EXPECT_FALSE(settings.origSize);
    WriteNumber(L"OrigSize", 1);
    settings.Read();
    EXPECT_TRUE(settings.origSize);
}

TEST_F(ScreenSaverSettingsTest, WrittenSettingsReadBackWhole)
{
    ScreenSaverSettings written;
    written.image = L"v1.2";
    written.effect = SSE_WATER;
    written.matrix = 2;
    written.origSize = false;
    written.alphaFire = 55;
    written.alphaPlasma = 66;
    written.freqWater = 4000;
    written.freqDisplay = 5000;
    written.pool = true;
    written.poolTime = 12000;
    ASSERT_TRUE(written.Write());

    ScreenSaverSettings read;
    read.Read();
    EXPECT_EQ(written.image, read.image);
    EXPECT_EQ(SSE_WATER, read.effect);
    EXPECT_EQ(2, read.matrix);
    EXPECT_FALSE(read.origSize);
    EXPECT_EQ(55, read.alphaFire);
    EXPECT_EQ(66, read.alphaPlasma);
    EXPECT_EQ(4000, read.freqWater);
    EXPECT_EQ(5000, read.freqDisplay);
    EXPECT_TRUE(read.pool);
    EXPECT_EQ(12000, read.poolTime);
    EXPECT_TRUE(read.poolListNamed);
}

namespace
{
// The picture folder's values of the user and of the machine for one test.
class ScreenSaverFolderTest : public ScreenSaverSettingsTest
{
protected:
    void SetUp() override
    {
        ScreenSaverSettingsTest::SetUp();
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kScreenSaverKey, L"ImgPath");
    }

    static void SetFolder(HKEY root, const wchar_t* folder)
    {
        RegSetKeyValueW(root, kScreenSaverKey, L"ImgPath", REG_SZ, folder,
                        static_cast<DWORD>((wcslen(folder) + 1) * sizeof(wchar_t)));
    }

    MachineKey m_machine{kScreenSaverKey};
};
} // namespace

TEST_F(ScreenSaverFolderTest, TheUsersFolderElseTheMachinesElseTheUsersDefault)
{
    const CString fallback = GetUserDataFolder() + L"\\Screen Captures\\Screen Saver";
    ASSERT_EQ(fallback, DefaultScreenSaverFolder());
    const struct
    {
        const wchar_t* user;    // null: no value
        const wchar_t* machine; // null: no value
        CString folder;
    } cases[] = {
        {L"C:\\user\\", L"C:\\machine", L"C:\\user"},
        {nullptr, L"C:\\machine/", L"C:\\machine"},
        {nullptr, nullptr, fallback},
        {L"", nullptr, fallback},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.user ? c.user : L"(none)") << " / "
                                        << (c.machine ? c.machine : L"(none)"));
        RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey);
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kScreenSaverKey, L"ImgPath");
        if (c.user)
            SetFolder(HKEY_CURRENT_USER, c.user);
        if (c.machine)
            SetFolder(HKEY_LOCAL_MACHINE, c.machine);
        EXPECT_EQ(c.folder, ReadScreenSaverFolder());
    }
}

// Before the main program has ever run, the settings dialog still keeps its pool list:
// the default folder is made, where no folder at all could be made before.
TEST_F(ScreenSaverFolderTest, ThePoolListIsWrittenIntoTheDefaultFolderWhenNoneIsNamed)
{
    const CString folder = ReadScreenSaverFolder();
    ASSERT_EQ(DefaultScreenSaverFolder(), folder);
    // The levels that do not exist yet, deepest first, to be removed again.
    std::vector<CString> made;
    for (CString level = folder; GetFileAttributesW(level) == INVALID_FILE_ATTRIBUTES;
         level = level.Left(level.ReverseFind(L'\\')))
        made.push_back(level);
    const CString file = ImagePoolFilePath(folder);
    const bool fileExisted = GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES;

    EXPECT_EQ(CImagePoolFile::WriteDone, CImagePoolFile::Write(folder, {L"C:\\a.bmp"}));
    std::vector<CString> paths;
    EXPECT_EQ(CImagePoolFile::ReadDone, CImagePoolFile::Read(file, paths));
    EXPECT_EQ(std::vector<CString>{L"C:\\a.bmp"}, paths);

    if (!fileExisted)
        DeleteFileW(file);
    for (const CString& level : made)
        RemoveDirectoryW(level);
}
