/*
 * Tests the image pool file's round trip through CImagePoolFile: Write stores the paths and Read
 * returns them in order, with Join folding them into one string. Older files are checked too,
 * whether they are UTF-8 without a mark or in the ANSI code page, and so are missing files and
 * folders that cannot be made. A failing write is checked to leave the earlier list as it was.
 */
#include "screensaver/CImagePoolFile.h"
#include "screensaver/ScreenSaverSettings.h"
#include "testing/CStringPrinter.h"
#include "testing/FailingReplacements.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"

#include <gtest/gtest.h>

TEST(ImagePoolFile, PathsOutsideTheAnsiCodePageSurviveAWriteAndARead)
{
    TestFolder folder;
    const CString pool = folder / L"new pool";
    const std::vector<CString> paths = {L"C:\\Bilder\\\x00C7a \x00E9t\x00E9.bmp", L"D:\\\x65E5\x672C\\v1.2.bmp",
                                        L"\\\\server\\share\\\x0416.png"};
    ASSERT_EQ(CImagePoolFile::WriteDone, CImagePoolFile::Write(pool, paths)); // the folder is made
    // The file is found through ImagePoolFilePath, so Write names the list inside the given
    // folder.
    const std::string bytes = ReadBytes(ImagePoolFilePath(pool));
    EXPECT_TRUE(StartsWith(bytes, "\xEF\xBB\xBF"));
    // Paths are separated by CRLF, so the end of the second path is followed directly by the
    // third.
    EXPECT_NE(std::string::npos, bytes.find("v1.2.bmp\r\n\\\\server"));

    std::vector<CString> read;
    ASSERT_EQ(CImagePoolFile::ReadDone, CImagePoolFile::Read(ImagePoolFilePath(pool), read));
    EXPECT_EQ(paths, read);
    // Join puts the "%&?" marker after every path, the last one included.
    EXPECT_EQ(CString(L"C:\\Bilder\\\x00C7a \x00E9t\x00E9.bmp%&?D:\\\x65E5\x672C\\v1.2.bmp%&?\\\\server\\share\\"
                      L"\x0416.png%&?"),
              CImagePoolFile::Join(read));
}

TEST(ImagePoolFile, OlderFilesReadAsUtf8WithoutAMarkOrInTheAnsiCodePageAndSkipEmptyLines)
{
    TestFolder folder;
    struct Case
    {
        std::string bytes;
        std::vector<CString> paths;
    };
    const Case cases[] = {
        {"C:\\a.bmp\n\nC:\\b c.bmp\r\n\r\n", {L"C:\\a.bmp", L"C:\\b c.bmp"}},
        {"C:\\\xC3\xA9.bmp\n", {L"C:\\\x00E9.bmp"}},          // UTF-8 without a mark
        {"C:\\caf\xE9.bmp\n", {CString("C:\\caf\xE9.bmp")}}, // not UTF-8: the ANSI code page
        {"", {}},
    };
    for (const Case& c : cases)
    {
        WriteBytes(folder / L"pool.txt", c.bytes);
        // The vector starts non-empty so each case shows that Read replaces its contents rather
        // than appending.
        std::vector<CString> read = {L"left over"};
        ASSERT_EQ(CImagePoolFile::ReadDone, CImagePoolFile::Read(folder / L"pool.txt", read));
        EXPECT_EQ(c.paths, read) << c.bytes;
    }
    std::vector<CString> kept = {L"kept"};
    EXPECT_EQ(CImagePoolFile::ReadNotOpened, CImagePoolFile::Read(folder / L"none.txt", kept));
    // A file that cannot be opened leaves the caller's vector untouched.
    EXPECT_EQ(std::vector<CString>{L"kept"}, kept);
}

TEST(ImagePoolFile, AFolderThatCannotBeMadeIsReported)
{
    TestFolder folder;
    WriteBytes(folder / L"file", "x");
    EXPECT_EQ(CImagePoolFile::WriteNoFolder, CImagePoolFile::Write(folder / L"file\\sub", {L"C:\\a.bmp"}));
    // An empty folder path is reported the same way as a blocked one.
    EXPECT_EQ(CImagePoolFile::WriteNoFolder, CImagePoolFile::Write(L"", {L"C:\\a.bmp"}));
}

// The list is replaced whole: a write that fails (a full disk) leaves the older list as
// it was, and a saver reading it meanwhile never finds half a list.
TEST(ImagePoolFile, AWriteThatFailsLeavesTheOlderListWhole)
{
    TestFolder folder;
    const CString list = ImagePoolFilePath(folder.Path());
    ASSERT_EQ(CImagePoolFile::WriteDone, CImagePoolFile::Write(folder.Path(), {L"C:\\old.bmp"}));
    const std::string older = ReadBytes(list);
    {
        FailingReplacements failing;
        EXPECT_EQ(CImagePoolFile::WriteFailed, CImagePoolFile::Write(folder.Path(), {L"C:\\new.bmp", L"C:\\more.bmp"}));
        EXPECT_EQ(1u, failing.WrittenFiles().size());
    }
    EXPECT_EQ(older, ReadBytes(list));
    // Only the list's own name remains in the folder, so the failed write left no other file
    // behind.
    EXPECT_EQ(FolderNameList{list.Mid(list.ReverseFind(L'\\') + 1).GetString()}, FolderNames(folder.Path()));
}
