/*
 * Answers the capture engine's lookups of record types, file types and output files from small
 * constant tables. Index tables give image and selection names, the capture-kind and destination
 * tables classify record types and name them, and an output-file table maps each kind to a base
 * name and an extension function. MakeUniqueFileName chains these: it picks the base name, strips
 * it to its file name, and asks for a free name with the kind's extension.
 */
#include "vocabulary/CaptureVocabulary.h"

#include "Info/InfoGlobalFunctions.h"
#include "Info/DestinationTable.h"
#include "common/PathHelpers.h"

#include <initializer_list>

namespace
{
// The image-file-format identifiers of the image codec library, and the one of
// a DIB.
const GUID kFormatBmp = {0xB96B3CAB, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID kFormatJpeg = {0xB96B3CAE, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID kFormatGif = {0xB96B3CB0, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID kFormatPng = {0xB96B3CAF, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID kFormatDib = {0x4BBB001F, 0x1CBD, 0x4F93, {0x8B, 0x2C, 0x0F, 0x1F, 0xDA, 0xB5, 0x7D, 0x4F}};

struct ImageType
{
    const wchar_t* shortName;
    const wchar_t* longName;
    const GUID* format;
};

// Indexed by image file type: 0 BMP, 1 DIB, 2 JPG, 3 GIF, 4 PNG. The tests check this order
// against names and extensions, so rows must not be reordered.
const ImageType kImageTypes[] = {
    {L"BMP", L"Windows Bitmap (BMP)", &kFormatBmp},
    {L"DIB", L"Device Independent Bitmap (DIB)", &kFormatDib},
    {L"JPG", L"Joint Photographic Experts Group (JPG)", &kFormatJpeg},
    {L"GIF", L"Graphics Interchange Format (GIF)", &kFormatGif},
    {L"PNG", L"Portable Network Graphics (PNG)", &kFormatPng},
};

// Indexed by selection type 0 to 6; any other type is past the table and gives empty text.
const wchar_t* const kSelectionTypes[] = {L"Free Hand", L"Polygon",       L"Rectangle", L"Ellipse",
                                          L"Window",    L"Active Window", L"Desktop"};

// Adapters sharing one signature so OutputFile can hold any kind's extension lookup; each casts
// the int to that kind's file-type enumeration.
CString ImageFileExtension(int fileType)
{
    return InfoGlobalFunctions::GetFileExtension(static_cast<EnumFileType>(fileType));
}

// The file type is ignored here, so training always gets the same extension; the tests get ".vtf"
// even when passing FT_PNG.
CString TrainingFileExtension(int)
{
    return InfoGlobalFunctions::GetTrainingFileExtension();
}

CString AudioFileExtension(int fileType)
{
    return InfoGlobalFunctions::GetAudioFileExtension(static_cast<EnumAudioFileType>(fileType));
}

CString VideoFileExtension(int fileType)
{
    return InfoGlobalFunctions::GetVideoFileExtension(static_cast<EnumVideoFileType>(fileType));
}

CString MovieFileExtension(int fileType)
{
    return InfoGlobalFunctions::GetPresentationFileExtension(static_cast<EnumPresentationFileType>(fileType));
}

CString RegistryFileExtension(int)
{
    return InfoGlobalFunctions::GetRegistryFileExtension();
}

// The files of an output kind: their default base name and the extension of a file type.
struct OutputFile
{
    int kind;
    const wchar_t* baseName;
    CString (*extension)(int fileType);
};

// Each capture kind's files, one entry per row of the capture-kind table, with the row's base name.
constexpr OutputFile kKindOutputFiles[] = {
    {OFK_IMAGE, CaptureKindOf(CT_SCREEN).baseName, &ImageFileExtension},
    {OFK_TRAINING, CaptureKindOf(CT_TRAINING).baseName, &TrainingFileExtension},
    {OFK_AUDIO, CaptureKindOf(CT_AUDIO).baseName, &AudioFileExtension},
    {OFK_VIDEO, CaptureKindOf(CT_VIDEO).baseName, &VideoFileExtension},
    {OFK_MOVIE, CaptureKindOf(CT_MOVIE).baseName, &MovieFileExtension},
};
// Checked at compile time, so a capture kind added to the kind table without an entry here stops
// the build.
static_assert(FollowsCaptureKindRows(kKindOutputFiles), "a capture kind lacks its output files");

// The registry recording's files, which belong to no capture kind.
constexpr OutputFile kRegistryOutputFile = {OFK_REGISTRY, InfoGlobalFunctions::kRegistryFileBaseName,
                                            &RegistryFileExtension};

// The files of the output kind; null for a number that names none.
const OutputFile* FindOutputFile(int kind)
{
    // The registry has no capture-kind row, so it is matched before the table lookup; kinds such
    // as 0 or 7 give null, and callers turn that into empty text.
    return kind == OFK_REGISTRY ? &kRegistryOutputFile : CaptureKindEntryIn(kKindOutputFiles, kind);
}

template <class T, size_t N> const T* Lookup(const T (&table)[N], int index)
{
    // Negative indices are rejected before the cast to size_t; an index equal to N, such as 5 in
    // kImageTypes, is past the end and also gives null.
    return index >= 0 && static_cast<size_t>(index) < N ? &table[index] : nullptr;
}

// The lowered extension of the path, with its dot.
CString LowerExtension(const CString& path)
{
    CString name, extension, folder;
    SplitPath(path, name, extension, folder);
    // MakeLower lowers in place and returns the string, which is copied out, so ".MP3" comes back
    // as ".mp3".
    return extension.MakeLower();
}

bool IsOneOf(const CString& text, std::initializer_list<const wchar_t*> choices)
{
    // Matches exactly against each choice; callers lower the extension first so that case does not
    // matter.
    for (const wchar_t* choice : choices)
        if (text == choice)
            return true;
    return false;
}
} // namespace

bool IsCaptureGroupType(int type)
{
    return FindCaptureKind(type) || type == CT_NONE;
}
bool IsScreenDestinationType(int type)
{
    return FindDestination(type) != nullptr;
}
bool IsTrainingType(int type)
{
    // A recording or playing type belongs to one kind; the kind owning its operation is compared
    // by address with that kind's row.
    return FindKindOfOperation(type) == &CaptureKindOf(CT_TRAINING);
}
bool IsAudioType(int type)
{
    return FindKindOfOperation(type) == &CaptureKindOf(CT_AUDIO);
}
bool IsVideoType(int type)
{
    return FindKindOfOperation(type) == &CaptureKindOf(CT_VIDEO);
}
bool IsMovieType(int type)
{
    return FindKindOfOperation(type) == &CaptureKindOf(CT_MOVIE);
}

CString GetImageTypeName(int type, bool shortName)
{
    const ImageType* found = Lookup(kImageTypes, type);
    if (!found)
        return CString();
    return shortName ? found->shortName : found->longName;
}

CString GetAudioTypeName(int type, bool shortName)
{
    // Only the WAV audio type and the AVI video type below have names; any other value gives empty
    // text.
    if (type != AFT_WAV)
        return CString();
    return shortName ? L"WAV" : L"Waveform-Audio (WAV)";
}

CString GetVideoTypeName(int type, bool shortName)
{
    if (type != VFT_AVI)
        return CString();
    return shortName ? L"AVI" : L"Microsoft Audio-Video (AVI)";
}

CString GetSelectionTypeName(int type)
{
    const wchar_t* const* found = Lookup(kSelectionTypes, type);
    return found ? *found : L"";
}

CString GetOutputFileExtension(int fileType, int kind)
{
    const OutputFile* files = FindOutputFile(kind);
    // An unknown kind gives empty text without calling any extension function.
    return files ? files->extension(fileType) : CString();
}

CString GetDefaultBaseName(int kind)
{
    const OutputFile* files = FindOutputFile(kind);
    return files ? files->baseName : L"";
}

GUID GetImageEncoderClsid(int type)
{
    const ImageType* found = Lookup(kImageTypes, type);
    // Returns the format identifier stored for the type, which the tests compare with installed
    // encoders' FormatID.
    return found ? *found->format : GUID_NULL;
}

CString GetCaptureTypeFullName(int type)
{
    // Destinations are checked first and named under the screen kind, e.g. 7 gives "Screen Capture
    // - File"; otherwise the operation is named under its owning kind, e.g. 21 gives "Audio
    // Capture - Playing".
    if (const DestinationEntry* destination = FindDestination(type))
        return CString(CaptureKindOf(CT_SCREEN).name) + L" - " + destination->name;
    if (const KindOperation* operation = FindKindOperation(type))
        return CString(FindKindOfOperation(type)->name) + L" - " + operation->name;
    return CString();
}

bool IsAudioFileExtension(const CString& path, bool wavOnly)
{
    CString extension = LowerExtension(path);
    // With the flag only ".wav" passes, so "SONG.MP3" is rejected though it is in the wider list.
    if (wavOnly)
        return extension == L".wav";
    return IsOneOf(extension, {L".wav", L".mpa", L".mp2", L".mp3", L".au", L".aif", L".aiff", L".snd"});
}

bool IsVideoFileExtension(const CString& path, bool aviOnly)
{
    CString extension = LowerExtension(path);
    if (aviOnly)
        return extension == L".avi";
    return IsOneOf(extension, {L".avi", L".gt", L".mov", L".mpg", L".mpeg", L".m1v"});
}

CString MakeUniqueFileName(const CString& folder, const CString& baseName, int fileType, int kind)
{
    // An empty base name falls back to the kind's default, e.g. "VellAudio" for audio.
    CString base = baseName.IsEmpty() ? GetDefaultBaseName(kind) : baseName;
    CString name, extension, baseFolder;
    // Only the file-name part is kept, so "D:\elsewhere\pic.gif" becomes "pic"; if splitting
    // leaves no name, the base is used as given.
    SplitPath(base, name, extension, baseFolder);
    if (!name.IsEmpty())
        base = name;

    CString directory = folder;
    // An empty folder stays empty and one ending in "/" gets no extra separator; MakeFreeFileName
    // then adds a number when the plain name is taken.
    AddTrailingSlash(directory);
    return MakeFreeFileName(directory, base, GetOutputFileExtension(fileType, kind));
}
