/*
 * Holds the settings of a movie recording: the folder, base name, file type, overwrite, duration,
 * frame interval, frame rate and dialog flag. The Fields table lists each member once with its
 * save part. Equality, loading and saving all go through it, bound under the "MovieCapture" name.
 * GetFullPathFileName joins the folder and the name with the presentation extension.
 */
#include "Info/InfoPresentationRecording.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// Defaults are the movie kind's base name in the presentation folder, AVI, overwrite on, duration
// 0, one second between frames, one frame per second and the dialog off.
InfoPresentationRecording::InfoPresentationRecording()
    : InfoPresentationRecording(CaptureKindOf(CT_MOVIE).baseName, InfoGlobalFunctions::GetPresentationDirectory(),
                                PFT_AVI, true, 0, 1, 1, false)
{
}

InfoPresentationRecording::InfoPresentationRecording(const CString& recFName, const CString& recPath,
                                                     EnumPresentationFileType recFileType, bool recOverwrite,
                                                     int recDuration, int recFreq, int recFramesRate, bool recShowDlg)
    : RecFName(recFName), RecPath(recPath), RecFileType(recFileType), RecOverwrite(recOverwrite),
      RecDuration(recDuration), RecFreq(recFreq), RecFramesRate(recFramesRate), RecShowDlg(recShowDlg)
{
}

InfoPresentationRecording::InfoPresentationRecording(const InfoPresentationRecording& other) = default;
InfoPresentationRecording& InfoPresentationRecording::operator=(const InfoPresentationRecording& other) = default;
InfoPresentationRecording::~InfoPresentationRecording() = default;

// Compares the eight table fields one by one.
bool InfoPresentationRecording::operator==(const InfoPresentationRecording& o) const
{
    return Fields().Equal(*this, o);
}

// Listed in load order, which is not the order of the fields.
const RecordFields<InfoPresentationRecording>& InfoPresentationRecording::Fields()
{
    // RecShowDlg alone is in PART_SHOW_DIALOG. RecDuration is in PART_SECOND_PAGE with the frame
    // settings, whereas the audio and training records put their duration in PART_FIRST_PAGE.
    static const RecordFields<InfoPresentationRecording> fields{
        FieldOf<&InfoPresentationRecording::RecFName>(L"RecFName", {PART_FIRST_PAGE}, {L"filename", 1}),
        FieldOf<&InfoPresentationRecording::RecPath>(L"RecPath", {PART_FIRST_PAGE}, {L"path", 2}),
        FieldOf<&InfoPresentationRecording::RecFileType>(L"RecFileType", {PART_FIRST_PAGE},
                                                         {L"filetype", 3, PFT_AVI, PFT_AVI}),
        FieldOf<&InfoPresentationRecording::RecOverwrite>(L"RecOverwrite", {PART_FIRST_PAGE}, {L"overwrite", 4}),
        FieldOf<&InfoPresentationRecording::RecFreq>(L"RecFreq", {PART_SECOND_PAGE}, {L"frequency", 6, 0}),
        FieldOf<&InfoPresentationRecording::RecFramesRate>(L"RecFramesRate", {PART_SECOND_PAGE}, {L"framerate", 7, 0}),
        FieldOf<&InfoPresentationRecording::RecShowDlg>(L"RecShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 8}),
        FieldOf<&InfoPresentationRecording::RecDuration>(L"RecDuration", {PART_SECOND_PAGE}, {L"duration", 5, 0}),
    };
    return fields;
}

// This name belongs only to this record in the shown files.
RegistryValues InfoPresentationRecording::Values()
{
    return Fields().Values(L"MovieCapture", *this);
}

bool InfoPresentationRecording::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoPresentationRecording::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

// GetPresentationFileExtension returns ".avi" for any file type, so RecFileType never changes the
// extension.
CString InfoPresentationRecording::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(RecPath, RecFName, InfoGlobalFunctions::GetPresentationFileExtension(RecFileType));
}
