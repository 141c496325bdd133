/*
 * Holds the file destination of a screen capture: folder, base name, image type, overwrite flag,
 * dialog flag and timing. These are mapped onto "ScreenCapture\File" by one static field table
 * shared by equality, loading and saving. GetFullPathFileName builds the target path from the
 * folder, the name and the extension of the image type.
 */
#include "Info/InfoScFile.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// The default name is the base name of the screen capture kind, and the default folder is the
// "File" subfolder of the capture image directory. The image type is bitmap, overwriting is off
// and the dialog is shown.
InfoScFile::InfoScFile()
    : InfoScFile(CaptureKindOf(CT_SCREEN).baseName, InfoGlobalFunctions::GetScImageDirectory() + L"\\File", FT_BMP,
                 false, true, 0, 1)
{
}

InfoScFile::InfoScFile(const CString& fName, const CString& fPath, EnumFileType fType, bool overwrite, bool showDlg,
                       int duration, int frequence)
    : FName(fName), FPath(fPath), FType(fType), Overwrite(overwrite), ShowDlg(showDlg), Duration(duration),
      Frequence(frequence)
{
}

InfoScFile::InfoScFile(const InfoScFile& other) = default;
InfoScFile& InfoScFile::operator=(const InfoScFile& other) = default;
InfoScFile::~InfoScFile() = default;

bool InfoScFile::operator==(const InfoScFile& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScFile>& InfoScFile::Fields()
{
    static const RecordFields<InfoScFile> fields{
        FieldOf<&InfoScFile::FName>(L"FName", {PART_MAIN}, {L"filename", 1}),
        FieldOf<&InfoScFile::FPath>(L"FPath", {PART_MAIN}, {L"path", 2}),
        FieldOf<&InfoScFile::FType>(L"FType", {PART_MAIN}, {L"filetype", 3, 0, FT_PNG}),
        FieldOf<&InfoScFile::Overwrite>(L"Overwrite", {PART_MAIN}, {L"overwrite", 4}),
        FieldOf<&InfoScFile::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 5}),
        FieldOf<&InfoScFile::Duration>(L"Duration", {PART_TIMING}, {L"duration", 6, 0}),
        FieldOf<&InfoScFile::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 7, 0}),
    };
    return fields;
}

RegistryValues InfoScFile::Values()
{
    return Fields().Values(L"ScreenCapture\\File", *this);
}

bool InfoScFile::LoadFromRegistry()
{
    if (!Values().Load())
        return false;
    // Only a successful load passes FPath through InfoPaths::AppendSeparator. On failure, false is
    // returned before this step.
    InfoPaths::AppendSeparator(FPath);
    return true;
}

bool InfoScFile::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

CString InfoScFile::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(FPath, FName, InfoGlobalFunctions::GetFileExtension(FType));
}
