/*
 * Checks the vocabulary against its tables: record-type range edges, image names, extensions and
 * formats, the installed GDI+ encoders, other kinds' names and base names, extension matching, and
 * unique file naming in a temporary folder. Each table test loops over cases and streams the
 * case's key into failures, so a broken row can be identified.
 */
#include "vocabulary/CaptureVocabulary.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "common/PathHelpers.h"
#include "framework/CImage.h"
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <vector>

TEST(CaptureTablesTest, RecordTypeRangesAreHalfOpen)
{
    struct Case
    {
        bool (*test)(int);
        int first;
        int end;
    };
    // Each range is [first, end): screen destinations run from 7 through 17, so 6 and 18 must be
    // rejected and 7 and 17 accepted.
    const Case cases[] = {{IsCaptureGroupType, 1, 7}, {IsScreenDestinationType, 7, 18},
                          {IsTrainingType, 18, 20},   {IsAudioType, 20, 22},
                          {IsVideoType, 22, 24},      {IsMovieType, 24, 26}};
    for (const Case& c : cases)
    {
        // Probing both sides of each edge catches an off-by-one at either end; neighbouring ranges
        // meet, so the end of one is the first of the next.
        EXPECT_FALSE(c.test(c.first - 1)) << c.first;
        EXPECT_TRUE(c.test(c.first)) << c.first;
        EXPECT_TRUE(c.test(c.end - 1)) << c.first;
        EXPECT_FALSE(c.test(c.end)) << c.first;
    }
}

TEST(CaptureTablesTest, ImageTypesHaveTheirExtensionNamesAndFormats)
{
    struct Case
    {
        int type;
        const wchar_t* extension;
        const wchar_t* shortName;
        const wchar_t* longName;
    };
    // Types 5 and -1 lie outside the image table: they have no names, while the extension lookup
    // still gives ".bmp" for them.
    const Case cases[] = {
        {0, L".bmp", L"BMP", L"Windows Bitmap (BMP)"},
        {1, L".dib", L"DIB", L"Device Independent Bitmap (DIB)"},
        {2, L".jpg", L"JPG", L"Joint Photographic Experts Group (JPG)"},
        {3, L".gif", L"GIF", L"Graphics Interchange Format (GIF)"},
        {4, L".png", L"PNG", L"Portable Network Graphics (PNG)"},
        {5, L".bmp", L"", L""},
        {-1, L".bmp", L"", L""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CString(c.extension), GetOutputFileExtension(c.type, OFK_IMAGE)) << c.type;
        EXPECT_EQ(CString(c.shortName), GetImageTypeName(c.type, true)) << c.type;
        EXPECT_EQ(CString(c.longName), GetImageTypeName(c.type, false)) << c.type;
    }
    EXPECT_TRUE(IsEqualGUID(GUID_NULL, GetImageEncoderClsid(5)));
}

TEST(CaptureTablesTest, EncoderFormatsAreTheInstalledEncodersOfTheirTypes)
{
    // GDI+ must be started before its encoder list can be read.
    ASSERT_TRUE(AppGdiplusInit());
    UINT count = 0, size = 0;
    // The size is in bytes and covers the ImageCodecInfo array plus the strings it points into, so
    // the buffer is sized in bytes rather than entries.
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GetImageEncodersSize(&count, &size));
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GetImageEncoders(count, size, codecs));

    const struct
    {
        int type;
        const wchar_t* mimeType;
    } cases[] = {{0, L"image/bmp"}, {2, L"image/jpeg"}, {3, L"image/gif"}, {4, L"image/png"}};
    for (const auto& c : cases)
    {
        bool found = false;
        // found ends as the MIME check of the last encoder with the type's format, and stays false
        // when no encoder has it.
        for (UINT i = 0; i < count; ++i)
            if (IsEqualGUID(codecs[i].FormatID, GetImageEncoderClsid(c.type)))
                found = CString(codecs[i].MimeType) == c.mimeType;
        EXPECT_TRUE(found) << c.type;
    }
}

TEST(CaptureTablesTest, OtherKindsTypesAndNames)
{
    // File types 3 and 2 still give ".wav" and ".avi" for the audio and video kinds.
    EXPECT_EQ(CString(L".wav"), GetOutputFileExtension(3, OFK_AUDIO));
    EXPECT_EQ(CString(L"Waveform-Audio (WAV)"), GetAudioTypeName(0, false));
    EXPECT_EQ(CString(), GetAudioTypeName(1, true));
    EXPECT_EQ(CString(L".avi"), GetOutputFileExtension(2, OFK_VIDEO));
    EXPECT_EQ(CString(L"AVI"), GetVideoTypeName(0, true));
    EXPECT_EQ(CString(), GetVideoTypeName(1, false));

    // Every kind is asked with FT_PNG; the image kind answers ".png" and each other kind its own
    // extension, while 0 and 7 name no kind and give empty text.
    const struct
    {
        int kind;
        const wchar_t* baseName;
        const wchar_t* extension;
    } kinds[] = {{OFK_IMAGE, L"VellImage", L".png"},
                 {OFK_TRAINING, L"VellTraining", L".vtf"},
                 {OFK_AUDIO, L"VellAudio", L".wav"},
                 {OFK_VIDEO, L"VellVideo", L".avi"},
                 {OFK_MOVIE, L"VellPres", L".avi"},
                 {OFK_REGISTRY, L"VellRegistry", L".vrf"},
                 {0, L"", L""},
                 {7, L"", L""}};
    for (const auto& k : kinds)
    {
        EXPECT_EQ(CString(k.baseName), GetDefaultBaseName(k.kind)) << k.kind;
        EXPECT_EQ(CString(k.extension), GetOutputFileExtension(FT_PNG, k.kind)) << k.kind;
    }

    // Selection names run from 0 to 6; 7 is past the end and gives empty text.
    EXPECT_EQ(CString(L"Free Hand"), GetSelectionTypeName(0));
    EXPECT_EQ(CString(L"Desktop"), GetSelectionTypeName(6));
    EXPECT_EQ(CString(), GetSelectionTypeName(7));

    // Types 6 and 26 lie just outside the destination and operation ranges, so they have no full
    // name; 7 and 17 are the first and last destinations.
    const struct
    {
        int type;
        const wchar_t* name;
    } types[] = {{6, L""},
                 {7, L"Screen Capture - File"},
                 {12, L"Screen Capture - Fax"},
                 {17, L"Screen Capture - Web Server"},
                 {18, L"Training Capture - Recording"},
                 {21, L"Audio Capture - Playing"},
                 {22, L"Video Capture - Recording"},
                 {25, L"Movie Capture - Playing"},
                 {26, L""}};
    for (const auto& t : types)
        EXPECT_EQ(CString(t.name), GetCaptureTypeFullName(t.type)) << t.type;
}

TEST(CaptureTablesTest, MediaExtensionsIgnoreCaseAndHonourTheOnlyFlags)
{
    // Extensions are compared after lowering, so upper or mixed case matches; ".avi" is not an
    // audio extension, and a path with no extension matches nothing.
    EXPECT_TRUE(IsAudioFileExtension(L"C:\\music\\SONG.MP3", false));
    EXPECT_FALSE(IsAudioFileExtension(L"C:\\music\\SONG.MP3", true));
    EXPECT_TRUE(IsAudioFileExtension(L"C:\\music\\song.Wav", true));
    EXPECT_TRUE(IsAudioFileExtension(L"a.aiff", false));
    EXPECT_FALSE(IsAudioFileExtension(L"a.avi", false));
    EXPECT_TRUE(IsVideoFileExtension(L"C:\\films\\CLIP.MPEG", false));
    EXPECT_FALSE(IsVideoFileExtension(L"C:\\films\\CLIP.MPEG", true));
    EXPECT_TRUE(IsVideoFileExtension(L"clip.AVI", true));
    EXPECT_FALSE(IsVideoFileExtension(L"clip", false));
}

TEST(CaptureTablesTest, UniqueFileNamesNumberPastExistingFiles)
{
    // A fresh folder, so the first name is free and each written file pushes the next call on to
    // the following number.
    TestFolder folder;
    CString base = folder.Path() + L"\\";
    EXPECT_EQ(base + L"shot.jpg", MakeUniqueFileName(folder.Path(), L"shot", FT_JPG, OFK_IMAGE));

    WriteBytes(base + L"shot.jpg", "x");
    EXPECT_EQ(base + L"shot1.jpg", MakeUniqueFileName(folder.Path(), L"shot", FT_JPG, OFK_IMAGE));
    WriteBytes(base + L"shot1.jpg", "x");
    // Here the folder is passed with its trailing backslash, and no second one is added.
    EXPECT_EQ(base + L"shot2.jpg", MakeUniqueFileName(base, L"shot", FT_JPG, OFK_IMAGE));
    // Another type's file does not count.
    EXPECT_EQ(base + L"shot.png", MakeUniqueFileName(base, L"shot", FT_PNG, OFK_IMAGE));

    // Empty base: the kind's default; a base with folder and extension: its name
    // only.
    EXPECT_EQ(base + L"VellAudio.wav", MakeUniqueFileName(base, L"", 0, OFK_AUDIO));
    // The base's own folder and extension are dropped; the result uses the folder argument and the
    // requested type's ".jpg".
    EXPECT_EQ(base + L"pic.jpg", MakeUniqueFileName(base, L"D:\\elsewhere\\pic.gif", FT_JPG, OFK_IMAGE));
    // A folder ending in "/" gets no further separator; an empty folder gets
    // none.
    EXPECT_EQ(CString(L"C:/pics/VellImage.bmp"), MakeUniqueFileName(L"C:/pics/", L"", FT_BMP, OFK_IMAGE));
    // An empty folder gives a bare file name made of the registry default and its extension.
    EXPECT_EQ(CString(L"VellRegistry.vrf"), MakeUniqueFileName(L"", L"", 0, OFK_REGISTRY));
}
