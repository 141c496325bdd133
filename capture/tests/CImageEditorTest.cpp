/*
 * Tests the image editor destination, which grabs a painted window, writes the picture into an
 * Editor folder under the image directory and starts a configured program with that picture's
 * path. The program named as editor here writes its arguments, one per line, to the file that the
 * VELL_ARGS_RECORD variable names. The fixture sets that variable for each test, and
 * RecordedArguments reads the record back and deletes it, so each launch must be read before the
 * next one. SetUp and TearDown remove the Editor folder so each test starts without it. A last
 * test checks which fields SetInfo copies for each part number.
 */
#include "capture/destinations/CImageEditor.h"

#include "Info/InfoGlobalFunctions.h"
#include "capture/tests/CaptureTestSupport.h"
#include "capture/tests/FolderRemoval.h"
#include "common/PathHelpers.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace capture_test;
using screen_test::ColourWindow;

namespace
{
// The test editor built beside this program; it records its arguments.
CString RecorderPath()
{
    // The file name holds a blank, which the first test relies on to check that the path is passed
    // as one quoted argument.
    return GetModuleDirectory() + L"\\Args Recorder.exe";
}

CString EditorFolder()
{
    // The destination creates this folder on demand, so the tests remove it to begin and end
    // without it.
    return InfoGlobalFunctions::GetScImageDirectory() + L"\\Editor";
}

// The first call measures the length in wide characters and the second fills the buffer. Empty
// input gives size 0, skips the fill and returns an empty string.
CString FromUtf8(const std::string& bytes)
{
    int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(size), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), &text[0], size);
    return CString(text.c_str());
}

class CImageEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Grabbing needs the painted window on screen; otherwise the picture's colour checks would
        // mean nothing.
        ASSERT_TRUE(m_window.IsShown());
        // Without the recorder, launches would fail for a reason no test is about, so the test
        // stops here and prints the path it looked for.
        ASSERT_TRUE(Exists(RecorderPath())) << RecorderPath().ToAnsi();
        // As on a fresh installation: no Editor folder yet.
        RemoveFolderTree(EditorFolder());
        // The record goes in the per-test folder, and the variable tells the recorder where to
        // write it.
        m_record = m_folder / L"args.txt";
        SetEnvironmentVariableW(L"VELL_ARGS_RECORD", m_record);
    }
    void TearDown() override
    {
        // Cleared so that a later test, or a program it starts, does not inherit this test's
        // record path.
        SetEnvironmentVariableW(L"VELL_ARGS_RECORD", nullptr);
        RemoveFolderTree(EditorFolder());
    }

    DestinationResult Run(const CString& editor, EnumFileType type)
    {
        // Each run replaces the settings with the given editor and file type, then grabs the
        // window through ProcessWindow.
        m_destination.UseInfo(InfoScEditor(editor, type, false, 0, 1));
        return m_destination.ProcessWindow(m_window.Handle());
    }

    // The arguments the test editor recorded, waiting for it to start and write
    // them; the record is removed for the next run.
    std::vector<CString> RecordedArguments()
    {
        std::string bytes;
        // Polls until the file can be read or 30000 ms pass. EXPECT rather than ASSERT lets a
        // timeout go on with empty bytes, which yields no arguments and fails the size checks
        // instead.
        EXPECT_TRUE(PumpUntil([this, &bytes] { return ReadFileBytes(m_record, bytes); }, 30000))
            << "The editor did not record its arguments within 30 s.";
        // Removing the record makes the next call wait for a fresh write rather than read this one
        // again.
        EXPECT_TRUE(DeleteFileW(m_record)) << "The record of the arguments could not be removed.";
        std::vector<CString> arguments;
        // Splits on '\n' and drops text after the last newline, so every argument must end with
        // one: "a\nb\n" gives two arguments, "a\nb" only one.
        for (size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            arguments.push_back(FromUtf8(bytes.substr(start, end - start)));
        return arguments;
    }

    // The window is painted with kPaint over kPaintRect; the checks on size and centre colour
    // compare against these.
    ColourWindow m_window{kPaintRect, kPaint};
    TestFolder m_folder;
    CString m_record;
    CImageEditor m_destination;
};
} // namespace

TEST_F(CImageEditorTest, OpensEachCaptureInTheEditorAsANewImageFile)
{
    // On failure the destination's error text is printed to show why.
    ASSERT_EQ(DR_DONE, Run(RecorderPath(), FT_PNG)) << m_destination.GetErrorText().ToAnsi();
    std::vector<CString> first = RecordedArguments();
    // Exactly two arguments: the program's own path and the picture's path.
    ASSERT_EQ(2u, first.size());
    // The program path holds a blank and still arrives as one argument.
    EXPECT_EQ(RecorderPath(), first[0]);
    // The picture is named VellImage with the extension of the chosen type.
    EXPECT_EQ(EditorFolder() + L"\\VellImage.png", first[1]);
    // The file must begin with the PNG signature, not just have a .png name.
    EXPECT_TRUE(StartsWith(ReadBytes(first[1]), "\x89PNG"));
    DecodedImage image = Decode(first[1]);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(kPaintWidth, image.width);
    EXPECT_EQ(kPaintHeight, image.height);
    EXPECT_EQ(kPaint, image.centre);

    // The same picture again: a file of its own, the first one kept for the
    // editor that may still hold it.
    ASSERT_EQ(DR_DONE, m_destination.ProcessAgain(nullptr)) << m_destination.GetErrorText().ToAnsi();
    // The second launch writes a second record, read the same way.
    std::vector<CString> second = RecordedArguments();
    ASSERT_EQ(2u, second.size());
    // The taken name moves the picture to the next number, VellImage1.
    EXPECT_EQ(EditorFolder() + L"\\VellImage1.png", second[1]);
    // The first picture is not removed or overwritten by the second run.
    EXPECT_TRUE(Exists(first[1]));
    EXPECT_EQ(kPaint, Decode(second[1]).centre);
}

TEST_F(CImageEditorTest, EditorThatCannotBeStartedFailsWithTheLaunchText)
{
    // A path in the test folder that is never created.
    CString missing = m_folder / L"No Such Editor.exe";
    ASSERT_EQ(DR_FAILED, Run(missing, FT_BMP));
    CString image = EditorFolder() + L"\\VellImage.bmp";
    // The text quotes both program and picture as the command line was built. System error 2 is
    // the Windows code for a file that is not found.
    EXPECT_EQ(L"There was a failure launching the application '\"" + missing + L"\" \"" + image +
                  L"\"' calling CreateProcess system function. System error: 2.",
              m_destination.GetErrorText());
    // The picture was written before the launch was tried.
    EXPECT_EQ(kPaint, Decode(image).centre);
}

TEST_F(CImageEditorTest, PictureWhoseFolderCannotBeMadeFailsWithTheFoldersText)
{
    // A file where the Editor folder belongs: the folder cannot be made.
    CreateDirectoryW(InfoGlobalFunctions::GetScImageDirectory(), nullptr);
    // A plain file at the Editor folder's path, after the image directory is made, blocks the
    // folder's creation.
    WriteBytes(EditorFolder(), "x");

    ASSERT_EQ(DR_FAILED, Run(RecorderPath(), FT_JPG));
    // Only the prefix is compared, because the system error that follows can vary.
    CString prefix = L"The specified directory (" + EditorFolder() + L"\\) cannot be created. System error: ";
    EXPECT_EQ(prefix, m_destination.GetErrorText().Left(prefix.GetLength())) << m_destination.GetErrorText().ToAnsi();
}

TEST_F(CImageEditorTest, WithoutAPictureNothingIsStarted)
{
    // A destination that has never grabbed has no picture, so Execute must fail before it makes
    // the folder or starts anything.
    CImageEditor fresh;
    fresh.UseInfo(InfoScEditor(RecorderPath(), FT_BMP, false, 0, 1));
    EXPECT_EQ(DR_FAILED, fresh.Execute());
    EXPECT_FALSE(Exists(EditorFolder()));
}

TEST(CImageEditorInfoTest, EachPartCopiesItsFields)
{
    // Part 0 copies every field of blank first, so each case begins from the same known values.
    const InfoScEditor blank(L"", FT_BMP, false, 0, 1);
    const InfoScEditor source(L"C:\\Tools\\paint.exe", FT_GIF, true, 7, 3);
    const struct
    {
        unsigned int part;
        InfoScEditor expected;
    } cases[] = {
        {1, InfoScEditor(L"", FT_BMP, true, 0, 1)},
        {2, InfoScEditor(L"C:\\Tools\\paint.exe", FT_GIF, false, 0, 1)},
        {3, InfoScEditor(L"", FT_BMP, false, 7, 3)},
        {4, InfoScEditor(L"", FT_BMP, false, 0, 1)},
    };
    for (const auto& c : cases)
    {
        CImageEditor destination;
        destination.SetInfo(&blank, 0);
        destination.SetInfo(&source, c.part);
        // Compares with InfoScEditor's operator== and names the failing part number.
        EXPECT_TRUE(c.expected == *static_cast<InfoScEditor*>(destination.GetInfo())) << c.part;
    }
}
