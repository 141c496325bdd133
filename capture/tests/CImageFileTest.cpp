/*
 * Tests the file destination CImageFile. It covers each file type's signature and pixels, numbered
 * free names beside existing files, overwriting, and the error texts when replacing, writing or
 * making folders fails. Run hands a grab of the painted window to the destination with InfoScFile
 * settings, and ProcessAgain writes the last picture again without a new grab. FailingReplacements
 * makes the replacement step fail, while HeldFile and HeldAtCommit keep files open during a run so
 * the commit of the new picture meets them. SizedFile exposes GetPictureByteSize to check the room
 * asked of the disk.
 */
#include "capture/destinations/CImageFile.h"
#include "capture/tests/CaptureTestSupport.h"
#include "common/SystemHelpers.h"
#include "testing/FailingReplacements.h"
#include "testing/HeldFileCase.h"
#include <memory>
#include <gtest/gtest.h>

using namespace capture_test;
using screen_test::ColourWindow;

namespace
{
class CImageFileTest : public ::testing::Test
{
protected:
    // The grab needs the painted window on screen.
    void SetUp() override { ASSERT_TRUE(m_window.IsShown()); }

    // Runs the file destination on a grab of the painted window.
    DestinationResult Run(const CString& folder, const CString& name, int type, bool overwrite)
    {
        // The type arrives as int so a case can pass a value that is not one of the EnumFileType
        // names. The fourth setting is the overwrite flag.
        m_destination.UseInfo(InfoScFile(name, folder, static_cast<EnumFileType>(type), overwrite, false, 0, 1));
        return m_destination.ProcessWindow(m_window.Handle());
    }

    ColourWindow m_window{kPaintRect, kPaint};
    TestFolder m_folder;
    CImageFile m_destination;
};

// Exposes the room the destination asks of the disk.
class SizedFile : public CImageFile
{
public:
    using CImageFile::GetPictureByteSize;
};
} // namespace

TEST_F(CImageFileTest, WritesEachTypeWithItsSignatureAndThePaintedPixels)
{
    const struct
    {
        int type;
        const wchar_t* fileName;
        const char* signature;
        // JPG is lossy, so its centre colour may differ by up to 12; the other types must match
        // exactly.
        int tolerance;
    } cases[] = {
        {FT_BMP, L"shot.bmp", "BM", 0},
        {FT_DIB, L"shot.dib", "BM", 0},
        {FT_JPG, L"shot.jpg", "\xFF\xD8\xFF", 12},
        {FT_GIF, L"shot.gif", "GIF8", 0},
        {FT_PNG, L"shot.png", "\x89PNG\r\n\x1A\n", 0},
        {9, L"shot.bmp", "BM", 0}, // unknown type: a ".bmp" name through that extension's encoder
    };
    for (const auto& c : cases)
    {
        CString path = m_folder / c.fileName;
        // The BMP case and the unknown type both write shot.bmp without overwrite, so the old file
        // is deleted first to keep the second one from moving to shot1.bmp.
        DeleteFileW(path);
        ASSERT_EQ(DR_DONE, Run(m_folder.Path(), L"shot", c.type, false)) << c.type;
        EXPECT_TRUE(StartsWith(ReadBytes(path), c.signature)) << c.type;
        DecodedImage image = Decode(path);
        ASSERT_TRUE(image.ok) << c.type;
        EXPECT_EQ(kPaintWidth, image.width) << c.type;
        EXPECT_EQ(kPaintHeight, image.height) << c.type;
        // On failure, the centre colour is printed in hex.
        EXPECT_TRUE(ColourNear(kPaint, image.centre, c.tolerance)) << c.type << " " << std::hex << image.centre;
    }
}

TEST_F(CImageFileTest, ExistingFileIsKeptAndTheNextFreeNumberIsWritten)
{
    // shot.jpg and shot1.jpg are taken by files, and shot2.jpg by a folder, so the first free name
    // is shot3.jpg.
    WriteBytes(m_folder / L"shot.jpg", "old");
    WriteBytes(m_folder / L"shot1.jpg", "old");
    // A folder takes its name as a file does.
    ASSERT_TRUE(CreateDirectoryW(m_folder / L"shot2.jpg", nullptr));

    ASSERT_EQ(DR_DONE, Run(m_folder.Path(), L"shot", FT_JPG, false)) << m_destination.GetErrorText().GetString();
    // Existing files keep their contents when overwrite is off.
    EXPECT_EQ("old", ReadBytes(m_folder / L"shot.jpg"));
    EXPECT_EQ("old", ReadBytes(m_folder / L"shot1.jpg"));
    EXPECT_TRUE(StartsWith(ReadBytes(m_folder / L"shot3.jpg"), "\xFF\xD8\xFF"));

    // The same picture again, without a new grab.
    ASSERT_EQ(DR_DONE, m_destination.ProcessAgain(nullptr));
    // shot3.jpg is now taken too, so the repeat goes to shot4.jpg.
    EXPECT_TRUE(Exists(m_folder / L"shot4.jpg"));
}

TEST_F(CImageFileTest, OverwriteReplacesTheFileOfThatName)
{
    WriteBytes(m_folder / L"shot.png", "old");
    ASSERT_EQ(DR_DONE, Run(m_folder.Path(), L"shot", FT_PNG, true));
    EXPECT_TRUE(StartsWith(ReadBytes(m_folder / L"shot.png"), "\x89PNG"));
    // Overwriting uses the exact name and never falls back to a numbered one.
    EXPECT_FALSE(Exists(m_folder / L"shot1.png"));
}

TEST_F(CImageFileTest, OverwriteThatFailsAfterTheOldFileExistsKeepsItByteForByte)
{
    const struct
    {
        int type;
        const wchar_t* fileName;
        const char* signature;
    } cases[] = {
        {FT_PNG, L"shot.png", "\x89PNG"},
        {FT_DIB, L"shot.dib", "BM"},
        {9, L"shot.bmp", "BM"}, // through the encoder of the name's extension
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CString path = m_folder / c.fileName;
        WriteBytes(path, "old picture");
        {
            // The new picture is whole when its replace of the old file fails.
            FailingReplacements failing;
            // Inside this scope the replacement of the old file fails, so the run must report
            // failure.
            EXPECT_EQ(DR_FAILED, Run(m_folder.Path(), L"shot", c.type, true));
            // Exactly one file, the new picture, was written before the replacement failed.
            EXPECT_EQ(1u, failing.WrittenFiles().size());
        }
        // The old contents survive byte for byte.
        EXPECT_EQ("old picture", ReadBytes(path));
        // Only the original name remains, so the new picture's written file was not left behind.
        EXPECT_EQ(FolderNameList{c.fileName}, FolderNames(m_folder.Path()));
        // The text carries the system text for ERROR_DISK_FULL, the error the failing replacement
        // reports.
        EXPECT_EQ(L"The existing file, '" + path + L"', cannot be deleted. System error: " +
                      GetSystemErrorText(ERROR_DISK_FULL),
                  m_destination.GetErrorText());

        // Without the failure the same overwrite replaces it.
        ASSERT_EQ(DR_DONE, Run(m_folder.Path(), L"shot", c.type, true)) << m_destination.GetErrorText().GetString();
        // Once the failure is gone, the same settings replace the file with a real picture.
        EXPECT_TRUE(StartsWith(ReadBytes(path), c.signature));
        EXPECT_EQ(FolderNameList{c.fileName}, FolderNames(m_folder.Path()));
        // Removed so the next case starts from its own old file.
        DeleteFileW(path);
    }
}

// Other programs hold the older picture or the new one (a viewer, an indexer, a
// scanner): the picture takes the older one's place once they let go within the wait,
// and is kept under the free name, which the text names, when they do not; the older
// picture stays byte for byte as it was.
TEST_F(CImageFileTest, HeldFilesDelayThePictureOrKeepItUnderTheFreeName)
{
    // Sharing read, write and delete lets the holder leave the file open while it is replaced or
    // renamed.
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Each case gives what it is, which file is held and when, its share mode, whether it lets go
    // on a retry, and whether the older picture ends up replaced.
    const HeldFileCase cases[] = {
        {"a viewer holds the older picture", OLDER_FROM_THE_START, FILE_SHARE_READ, HeldFile::HOLDS, false},
        {"a viewer opens the older picture meanwhile", OLDER_AT_THE_COMMIT, FILE_SHARE_READ | FILE_SHARE_WRITE,
         HeldFile::HOLDS, false},
        {"a viewer lets the older picture go", OLDER_AT_THE_COMMIT, FILE_SHARE_READ, HeldFile::LETS_GO_ON_RETRY,
         true},
        {"an indexer reads the new picture", NEW_AT_THE_COMMIT, shareAll, HeldFile::HOLDS, true},
        {"a scanner reads the new picture for a moment", NEW_AT_THE_COMMIT, FILE_SHARE_READ,
         HeldFile::LETS_GO_ON_RETRY, true},
    };
    // FPath ends in "/", which is kept as the separator.
    const CString folder = m_folder.Path() + L"/";
    const CString path = folder + L"shot.bmp";
    const CString freePath = folder + L"shot1.bmp";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts with the same three-byte older picture.
        WriteBytes(path, "old");
        {
            std::unique_ptr<HeldFile> fromTheStart;
            std::unique_ptr<HeldAtCommit> atTheCommit;
            // A holder of the older picture from the start opens it now; the others open the older
            // or the new file at the commit.
            if (c.holder == OLDER_FROM_THE_START)
                fromTheStart = std::make_unique<HeldFile>(path, c.share, c.release);
            else
                atTheCommit = std::make_unique<HeldAtCommit>(
                    c.holder == NEW_AT_THE_COMMIT ? HeldAtCommit::NEW_FILE : HeldAtCommit::OLDER_FILE, c.share,
                    c.release);
            EXPECT_EQ(c.replaced ? DR_DONE : DR_FAILED, Run(folder, L"shot", FT_BMP, true))
                << m_destination.GetErrorText().GetString();
            // Checks that the holder really opened its file, or the case would not have tested
            // holding at all.
            EXPECT_TRUE(fromTheStart ? fromTheStart->WasOpened() : atTheCommit->WasOpened());
        }
        if (c.replaced)
        {
            EXPECT_TRUE(StartsWith(ReadBytes(path), "BM"));
            // On success only shot.bmp remains, so nothing was left under the free name.
            EXPECT_EQ(FolderNameList{L"shot.bmp"}, FolderNames(m_folder.Path()));
            continue;
        }
        // When the older file could not be replaced, it is unchanged and the new picture sits
        // under the free name.
        EXPECT_EQ("old", ReadBytes(path));
        EXPECT_TRUE(StartsWith(ReadBytes(freePath), "BM"));
        EXPECT_EQ((FolderNameList{L"shot.bmp", L"shot1.bmp"}), FolderNames(m_folder.Path()));
        const CString text = m_destination.GetErrorText();
        const CString prefix = L"The existing file, '" + path + L"', cannot be deleted. System error: ";
        const CString kept = L" The new file is kept as '" + freePath + L"'.";
        EXPECT_EQ(prefix, text.Left(prefix.GetLength())) << text.GetString();
        EXPECT_EQ(kept, text.Right(kept.GetLength())) << text.GetString();
        // Something must lie between the prefix and the kept sentence: the system's reason.
        EXPECT_GT(text.GetLength(), prefix.GetLength() + kept.GetLength()) << "The text does not say why.";
        // Clears the free name so the next case finds it free again.
        DeleteFileW(freePath);
    }
}

// A reader holds the new picture for good, without delete sharing: the picture stays
// under its temporary name, which the save text names with what held it, and an older
// picture, which held nothing, is not blamed and stays as it was.
TEST_F(CImageFileTest, PictureWhoseNewFileIsHeldIsNamedWhereItIsKept)
{
    for (const bool older : {false, true})
    {
        SCOPED_TRACE(older ? "over an older picture" : "a new name");
        const CString path = m_folder / L"shot.bmp";
        if (older)
            WriteBytes(path, "old");
        {
            // The holder opens the new file at the commit and keeps it for the whole run without
            // delete sharing.
            HeldAtCommit holder(HeldAtCommit::NEW_FILE, FILE_SHARE_READ, HeldFile::HOLDS);
            EXPECT_EQ(DR_FAILED, Run(m_folder.Path(), L"shot", FT_BMP, true));
            EXPECT_TRUE(holder.WasOpened());
        }
        const FolderNameList names = FolderNames(m_folder.Path());
        // With an older picture there are two entries, otherwise one. The last entry is taken as
        // the kept file, which relies on the order FolderNames returns.
        ASSERT_EQ(older ? 2u : 1u, names.size());
        const CString kept = m_folder / names.back().c_str();
        // The four characters after the folder and its separator mark the temporary name.
        EXPECT_EQ(L"~vel", kept.Mid(m_folder.Path().GetLength() + 1, 4)) << kept.GetString();
        EXPECT_TRUE(StartsWith(ReadBytes(kept), "BM"));
        const CString text = m_destination.GetErrorText();
        const CString prefix = L"Failed to save the image file '" + path + L"'. System error: ";
        // The text ends by naming where the picture is kept and why.
        const CString tail = L" The new file is kept as '" + kept + L"', as another program holds it.";
        EXPECT_EQ(prefix, text.Left(prefix.GetLength())) << text.GetString();
        EXPECT_EQ(tail, text.Right(tail.GetLength())) << text.GetString();
        if (older)
        {
            EXPECT_EQ("old", ReadBytes(path));
        }
        // The kept file can be deleted once the holder has let go, and the loop's next pass needs
        // a clean folder.
        EXPECT_TRUE(DeleteFileW(kept));
        DeleteFileW(path);
    }
}

TEST_F(CImageFileTest, PictureThatCannotBeWrittenIsAFailureWithTheSaveText)
{
    // A folder of the file's name stands in the way of the overwrite: nothing can be
    // written there.
    ASSERT_TRUE(CreateDirectoryW(m_folder / L"shot.png", nullptr));
    EXPECT_EQ(DR_FAILED, Run(m_folder.Path(), L"shot", FT_PNG, true));
    // The folder is still the only entry, so no partial file was left.
    EXPECT_EQ(FolderNameList{L"shot.png"}, FolderNames(m_folder.Path()));
    CString prefix = L"Failed to save the image file '" + (m_folder / L"shot.png") + L"'. System error: ";
    EXPECT_EQ(prefix, m_destination.GetErrorText().Left(prefix.GetLength()))
        << m_destination.GetErrorText().GetString();

    // A name the file system refuses.
    EXPECT_EQ(DR_FAILED, Run(m_folder.Path(), L"bad?name", FT_DIB, false));
    // '?' is not allowed in Windows file names, so writing fails and the text names the full path
    // with the extension.
    prefix = L"Failed to save the image file '" + (m_folder / L"bad?name.dib") + L"'. System error: ";
    EXPECT_EQ(prefix, m_destination.GetErrorText().Left(prefix.GetLength()))
        << m_destination.GetErrorText().GetString();
}

TEST_F(CImageFileTest, MissingFoldersAreCreated)
{
    // Two folder levels that do not exist yet.
    CString folder = m_folder / L"new\\deeper";
    ASSERT_EQ(DR_DONE, Run(folder, L"shot", FT_GIF, false)) << m_destination.GetErrorText().GetString();
    EXPECT_TRUE(StartsWith(ReadBytes(folder + L"\\shot.gif"), "GIF8"));
}

TEST_F(CImageFileTest, FolderThatCannotBeCreatedFailsWithTheFolderText)
{
    // A file named blocker makes blocker\sub impossible to create.
    WriteBytes(m_folder / L"blocker", "x");
    EXPECT_EQ(DR_FAILED, Run(m_folder / L"blocker\\sub", L"shot", FT_BMP, false));
    // The failure must carry its own folder text, not the generic one used when there is no
    // picture.
    EXPECT_NE(CString(L"Cannot process the image and the operation is aborted. "
                      L"Unknown error message."),
              m_destination.GetErrorText());
    // Nothing is written when the folder is missing.
    EXPECT_FALSE(Exists(m_folder / L"blocker\\sub\\shot.bmp"));
}

TEST_F(CImageFileTest, WithoutAPictureNothingIsWritten)
{
    // A destination that never grabbed has no picture to write.
    CImageFile fresh;
    fresh.UseInfo(InfoScFile(L"shot", m_folder.Path(), FT_BMP, false, false, 0, 1));
    EXPECT_EQ(DR_FAILED, fresh.Execute());
    // ProcessAgain also fails, since there is no previous picture to repeat.
    EXPECT_EQ(DR_FAILED, fresh.ProcessAgain(nullptr));
    EXPECT_FALSE(Exists(m_folder / L"shot.bmp"));
    // Both calls leave the generic text for having no picture.
    EXPECT_EQ(CString(L"Cannot process the image and the operation is aborted. "
                      L"Unknown error message."),
              fresh.GetErrorText());
}

TEST(CImageFileRoomTest, RoomAskedOfTheDiskIsThePictureSizeInBytes)
{
    SizedFile destination;
    // Before any grab the size is 0.
    EXPECT_EQ(0u, destination.GetPictureByteSize());
    ASSERT_EQ(DR_DONE, destination.GrabRect(kPaintRect));
    HDC screen = GetDC(nullptr);
    // The grab keeps the screen's colour depth, so the expected size uses the screen's bits per
    // pixel.
    DWORD bitsPerPixel = static_cast<DWORD>(GetDeviceCaps(screen, BITSPIXEL));
    ReleaseDC(nullptr, screen);
    // Width × height × bits ÷ 8; for example, 100 × 50 at 32 bits is 20000 bytes.
    EXPECT_EQ(kPaintWidth * kPaintHeight * bitsPerPixel / 8, destination.GetPictureByteSize());
}
