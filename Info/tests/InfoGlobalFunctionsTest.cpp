#include "Info/InfoGlobalFunctions.h"
#include "common/PathHelpers.h"
#include <gtest/gtest.h>

#include <vector>

using namespace InfoGlobalFunctions;

namespace
{
CString ProgramFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    return folder.Left(folder.ReverseFind(L'\\'));
}
} // namespace

TEST(InfoGlobalFunctions, FileExtensions)
{
    const wchar_t* expected[] = {L".bmp", L".dib", L".jpg", L".gif", L".png"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], GetFileExtension(static_cast<EnumFileType>(i)));
    EXPECT_EQ(L".bmp", GetFileExtension(static_cast<EnumFileType>(7)));
    EXPECT_EQ(L".wav", GetAudioFileExtension(static_cast<EnumAudioFileType>(3)));
    EXPECT_EQ(L".avi", GetVideoFileExtension(VFT_AVI));
    EXPECT_EQ(L".avi", GetPresentationFileExtension(PFT_AVI));
}

TEST(InfoGlobalFunctions, CaptureFoldersLieBesideTheRunningProgram)
{
    // The program's folder, not the folder of Info.dll or the current directory.
    CString base = ProgramFolder();
    struct
    {
        CString (*get)();
        const wchar_t* name;
    } cases[] = {{GetScImageDirectory, L"Screen Captures"},    {GetCBTDirectory, L"Training Captures"},
                 {GetAudioDirectory, L"Audio Captures"},       {GetVideoDirectory, L"Video Captures"},
                 {GetRegistryDirectory, L"Registry Captures"}, {GetPresentationDirectory, L"Movie Captures"}};
    for (auto& c : cases)
    {
        CString expected = base + L"\\" + c.name;
        bool existed = GetFileAttributesW(expected) != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(expected, c.get());
        // Folders are only named, never created.
        EXPECT_EQ(existed, GetFileAttributesW(expected) != INVALID_FILE_ATTRIBUTES) << expected.ToAnsi();
    }
}

namespace
{
std::vector<CString> s_asked;

// Only a folder named "Registry Captures" can be written, as where an administrator made
// that one folder writable for the users of a program under the system's program folder.
bool OnlyRegistryCapturesWritable(const CString& folder)
{
    s_asked.push_back(folder);
    return folder.Right(18) == L"\\Registry Captures";
}

class CaptureFolderFallback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_made = CreateDirectoryW(m_registry, nullptr) != FALSE;
        s_asked.clear();
        InfoGlobalFunctions::SetFolderWritableCheck(OnlyRegistryCapturesWritable);
    }
    void TearDown() override
    {
        InfoGlobalFunctions::SetFolderWritableCheck(nullptr);
        if (m_made)
            RemoveDirectoryW(m_registry);
    }

    const CString m_registry = ProgramFolder() + L"\\Registry Captures";
    bool m_made = false;
};
} // namespace

// A standard user cannot write a program's folder below the system's program folder: the
// capture folders are then the user's own, except one that exists and can be written.
TEST_F(CaptureFolderFallback, CaptureFoldersAreTheUsersWhereTheProgramsFolderCannotBeWritten)
{
    const CString user = GetUserDataFolder();
    ASSERT_FALSE(user.IsEmpty());
    struct
    {
        CString (*get)();
        const wchar_t* name;
    } moved[] = {{GetScImageDirectory, L"Screen Captures"},
                 {GetCBTDirectory, L"Training Captures"},
                 {GetAudioDirectory, L"Audio Captures"},
                 {GetVideoDirectory, L"Video Captures"},
                 {GetPresentationDirectory, L"Movie Captures"}};
    for (auto& c : moved)
    {
        const CString beside = ProgramFolder() + L"\\" + c.name;
        // A folder that exists is asked about itself; one that does not, about the program's folder.
        const CString asked = GetFileAttributesW(beside) != INVALID_FILE_ATTRIBUTES ? beside : ProgramFolder();
        const bool existed = GetFileAttributesW(user + L"\\" + c.name) != INVALID_FILE_ATTRIBUTES;
        s_asked.clear();
        EXPECT_EQ(user + L"\\" + c.name, c.get());
        EXPECT_EQ(user + L"\\" + c.name, c.get());
        EXPECT_EQ(std::vector<CString>{asked}, s_asked) << "asked once: " << c.name;
        EXPECT_EQ(existed, GetFileAttributesW(user + L"\\" + c.name) != INVALID_FILE_ATTRIBUTES)
            << "named, not created";
    }
    EXPECT_EQ(m_registry, GetRegistryDirectory());

    // A new check is asked again.
    InfoGlobalFunctions::SetFolderWritableCheck(nullptr);
    EXPECT_EQ(ProgramFolder() + L"\\Screen Captures", GetScImageDirectory()) << "this program's folder can be written";
}

// The program's log folder and its default configuration follow the capture folders.
TEST_F(CaptureFolderFallback, TheProgramsOwnFolderAndFileFollowTheSameRule)
{
    const CString user = GetUserDataFolder();
    s_asked.clear();
    EXPECT_EQ(user + L"\\Log", GetWritableFolder(L"Log"));
    EXPECT_EQ(user + L"\\DefaultConfig.xml", GetWritableFilePath(L"DefaultConfig.xml"));
    EXPECT_EQ(user + L"\\Other.xml", GetWritableFilePath(L"Other.xml"));
    const CString log = ProgramFolder() + L"\\Log";
    const CString askedForLog = GetFileAttributesW(log) != INVALID_FILE_ATTRIBUTES ? log : ProgramFolder();
    EXPECT_EQ((std::vector<CString>{askedForLog, ProgramFolder()}), s_asked) << "each asked once";

    InfoGlobalFunctions::SetFolderWritableCheck(nullptr);
    EXPECT_EQ(log, GetWritableFolder(L"Log"));
    EXPECT_EQ(ProgramFolder() + L"\\DefaultConfig.xml", GetWritableFilePath(L"DefaultConfig.xml"));
}

TEST(InfoGlobalFunctions, PaintProgramIsInTheSystemFolder)
{
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(0, GetMsPaintFullPath().CompareNoCase(CString(system) + L"\\MsPaint.exe"));
}

TEST(InfoGlobalFunctions, SplitFullPath)
{
    struct
    {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* ext;
        const wchar_t* folder;
    } cases[] = {
        {L"C:\\a\\b.c.png", L"b.c", L".png", L"C:\\a\\"},
        {L"shot", L"shot", L"", L""},
        {L"/web/img/", L"", L"", L"/web/img/"},
    };
    for (auto& c : cases)
    {
        CString name, ext, folder;
        SplitFullPath(c.path, name, ext, folder);
        EXPECT_EQ(c.name, name) << c.path;
        EXPECT_EQ(c.ext, ext) << c.path;
        EXPECT_EQ(c.folder, folder) << c.path;
    }
    // Only the first 260 characters count, and an overlong path does not overrun.
    CString longPath = CString(L"C:\\") + CString(L'd', 300) + L"\\file.png";
    CString name, ext, folder;
    SplitFullPath(longPath, name, ext, folder);
    EXPECT_EQ(257, name.GetLength());
    EXPECT_EQ(L"C:\\", folder);
    EXPECT_TRUE(ext.IsEmpty());
}
