/*
 * Holds the settings of a training recording: the target folder and base name, overwrite, sound
 * with its device, format and pin, skipped mouse or keyboard input, duration and the dialog flag.
 * The Fields table lists each member once with its save part. Equality, loading and saving go
 * through it, bound under the "CBTCapture" name. GetFullPathFileName joins the folder and the name
 * with the training extension.
 */
#include "Info/InfoCBTRecording.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// Defaults are the training kind's base name in the training folder. Overwrite is off here, unlike
// the audio, movie and registry records. Sound is on with no device, format or pin, nothing is
// skipped, the duration is 0 and the dialog is off.
InfoCBTRecording::InfoCBTRecording()
    : InfoCBTRecording(CaptureKindOf(CT_TRAINING).baseName, InfoGlobalFunctions::GetCBTDirectory(), false, true, L"",
                       L"", L"", false, false, 0, false)
{
}

InfoCBTRecording::InfoCBTRecording(const CString& recFName, const CString& recPath, bool recOverwrite, bool recSound,
                                   const CString& recSoundDevice, const CString& recSoundFormat,
                                   const CString& recInputPinName, bool recSkipMouse, bool recSkipKeyboard,
                                   unsigned int recDuration, bool recShowDlg)
    : RecFName(recFName), RecPath(recPath), RecOverwrite(recOverwrite), RecSound(recSound),
      RecSoundDevice(recSoundDevice), RecSoundFormat(recSoundFormat), RecInputPinName(recInputPinName),
      RecSkipMouse(recSkipMouse), RecSkipKeyboard(recSkipKeyboard), RecDuration(recDuration), RecShowDlg(recShowDlg)
{
}

InfoCBTRecording::InfoCBTRecording(const InfoCBTRecording& other) = default;
InfoCBTRecording& InfoCBTRecording::operator=(const InfoCBTRecording& other) = default;
InfoCBTRecording::~InfoCBTRecording() = default;

// Field-by-field comparison over the table; all eleven members are in it.
bool InfoCBTRecording::operator==(const InfoCBTRecording& o) const
{
    return Fields().Equal(*this, o);
}

// RecShowDlg alone is in PART_SHOW_DIALOG, and the sound settings are in PART_SECOND_PAGE. The
// name, folder, overwrite, skip flags and duration are in PART_FIRST_PAGE.
const RecordFields<InfoCBTRecording>& InfoCBTRecording::Fields()
{
    static const RecordFields<InfoCBTRecording> fields{
        FieldOf<&InfoCBTRecording::RecFName>(L"RecFName", {PART_FIRST_PAGE}, {L"filename", 1}),
        FieldOf<&InfoCBTRecording::RecPath>(L"RecPath", {PART_FIRST_PAGE}, {L"path", 2}),
        FieldOf<&InfoCBTRecording::RecOverwrite>(L"RecOverwrite", {PART_FIRST_PAGE}, {L"overwrite", 3}),
        FieldOf<&InfoCBTRecording::RecSound>(L"RecSound", {PART_SECOND_PAGE}, {L"sound", 4}),
        FieldOf<&InfoCBTRecording::RecSoundDevice>(L"RecSoundDevice", {PART_SECOND_PAGE}, {L"sounddevice", 5}),
        FieldOf<&InfoCBTRecording::RecSoundFormat>(L"RecSoundFormat", {PART_SECOND_PAGE}, {L"soundformat", 6}),
        FieldOf<&InfoCBTRecording::RecInputPinName>(L"RecInputPinName", {PART_SECOND_PAGE}, {L"soundpinname", 7}),
        FieldOf<&InfoCBTRecording::RecSkipMouse>(L"RecSkipMouse", {PART_FIRST_PAGE}, {L"skipmouse", 8}),
        FieldOf<&InfoCBTRecording::RecSkipKeyboard>(L"RecSkipKeyboard", {PART_FIRST_PAGE}, {L"skipkeyboard", 9}),
        FieldOf<&InfoCBTRecording::RecDuration>(L"RecDuration", {PART_FIRST_PAGE}, {L"duration", 10, 0}),
        FieldOf<&InfoCBTRecording::RecShowDlg>(L"RecShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 11}),
    };
    return fields;
}

// This is the same name InfoCBTPlaying passes, so both records use it.
RegistryValues InfoCBTRecording::Values()
{
    return Fields().Values(L"CBTCapture", *this);
}

bool InfoCBTRecording::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoCBTRecording::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

// Example: RecPath "C:\P\T" and RecFName "B" give "C:\P\T\B.vtf". The extension never depends on
// any field.
CString InfoCBTRecording::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(RecPath, RecFName, InfoGlobalFunctions::GetTrainingFileExtension());
}
