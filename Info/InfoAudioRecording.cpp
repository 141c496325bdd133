/*
 * Holds the settings of an audio recording and keeps them through one shared field table. Fields
 * lists every member once with its value name and save part. operator== compares through that
 * table, and Values binds the same table to this object under the "AudioCapture" name, so
 * LoadFromRegistry and SaveToRegistry both go through it. The default constructor gets its folder
 * from the writability check in InfoGlobalFunctions, so the first default object in a process may
 * touch the file system. GetFullPathFileName joins the folder, the name and the audio extension.
 */
#include "Info/InfoAudioRecording.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// Defaults are the audio kind's base name in the audio folder, WAV, overwrite on, no input device,
// format or pin name, duration 0, and audition and dialog off.
InfoAudioRecording::InfoAudioRecording()
    : InfoAudioRecording(CaptureKindOf(CT_AUDIO).baseName, InfoGlobalFunctions::GetAudioDirectory(), AFT_WAV, true, L"",
                         L"", L"", 0, false, false)
{
}

InfoAudioRecording::InfoAudioRecording(const CString& recFName, const CString& recPath, EnumAudioFileType recFType,
                                       bool recOverwrite, const CString& recInputDevice, const CString& recInputFormat,
                                       const CString& recInputPinName, unsigned int recDuration, bool recAudition,
                                       bool recShowDlg)
    : RecFName(recFName), RecPath(recPath), RecFType(recFType), RecOverwrite(recOverwrite),
      RecInputDevice(recInputDevice), RecInputFormat(recInputFormat), RecInputPinName(recInputPinName),
      RecDuration(recDuration), RecAudition(recAudition), RecShowDlg(recShowDlg)
{
}

InfoAudioRecording::InfoAudioRecording(const InfoAudioRecording& other) = default;
InfoAudioRecording& InfoAudioRecording::operator=(const InfoAudioRecording& other) = default;
InfoAudioRecording::~InfoAudioRecording() = default;

// Equality goes field by field over the Fields table, so a member that is left out of that table
// is never compared.
bool InfoAudioRecording::operator==(const InfoAudioRecording& o) const
{
    return Fields().Equal(*this, o);
}

// The table is built once, on the first call, and every instance shares it. RecShowDlg alone
// belongs to PART_SHOW_DIALOG. The input device, format, pin name and audition belong to
// PART_SECOND_PAGE, and the rest belong to PART_FIRST_PAGE.
const RecordFields<InfoAudioRecording>& InfoAudioRecording::Fields()
{
    static const RecordFields<InfoAudioRecording> fields{
        FieldOf<&InfoAudioRecording::RecFName>(L"RecFName", {PART_FIRST_PAGE}, {L"filename", 1}),
        FieldOf<&InfoAudioRecording::RecPath>(L"RecPath", {PART_FIRST_PAGE}, {L"path", 2}),
        FieldOf<&InfoAudioRecording::RecFType>(L"RecFType", {PART_FIRST_PAGE}, {L"filetype", 3, AFT_WAV, AFT_WAV}),
        FieldOf<&InfoAudioRecording::RecOverwrite>(L"RecOverwrite", {PART_FIRST_PAGE}, {L"overwrite", 4}),
        FieldOf<&InfoAudioRecording::RecInputDevice>(L"RecInputDevice", {PART_SECOND_PAGE}, {L"sounddevice", 6}),
        FieldOf<&InfoAudioRecording::RecInputFormat>(L"RecInputFormat", {PART_SECOND_PAGE}, {L"soundformat", 7}),
        FieldOf<&InfoAudioRecording::RecInputPinName>(L"RecInputPinName", {PART_SECOND_PAGE}, {L"soundpinname", 8}),
        FieldOf<&InfoAudioRecording::RecDuration>(L"RecDuration", {PART_FIRST_PAGE}, {L"duration", 5, 0}),
        FieldOf<&InfoAudioRecording::RecAudition>(L"RecAudition", {PART_SECOND_PAGE}, {L"audition", 9}),
        FieldOf<&InfoAudioRecording::RecShowDlg>(L"RecShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 10}),
    };
    return fields;
}

RegistryValues InfoAudioRecording::Values()
{
    return Fields().Values(L"AudioCapture", *this);
}

bool InfoAudioRecording::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoAudioRecording::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

// GetAudioFileExtension returns ".wav" whatever RecFType holds, so the file always ends in ".wav".
CString InfoAudioRecording::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(RecPath, RecFName, InfoGlobalFunctions::GetAudioFileExtension(RecFType));
}
