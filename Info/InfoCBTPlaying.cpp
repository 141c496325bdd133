/*
 * Holds the settings for playing back a training capture: the file, sound, repeats, skipped input,
 * duration, and an optional application to start with a command line, a delay and a window
 * rectangle. Every member appears once in the Fields table. Equality, loading and saving all go
 * through that table, bound to this object under the "CBTCapture" name. The default file is a full
 * path built from the training folder, unlike the recording record, which keeps the folder and the
 * base name apart.
 */
#include "Info/InfoCBTPlaying.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/RecordFields.h"

// Example: with a training folder "C:\P\T" and base name "B", PlayFName starts as "C:\P\T\B.vtf".
// Sound is on, repeat is 0, nothing is skipped, the duration and delay are 0, no application is
// set and the window rectangle is all zeros.
InfoCBTPlaying::InfoCBTPlaying()
    : InfoCBTPlaying(InfoGlobalFunctions::GetCBTDirectory() + L"\\" + CaptureKindOf(CT_TRAINING).baseName +
                         InfoGlobalFunctions::GetTrainingFileExtension(),
                     true, 0, false, false, 0, false, L"", L"", 0, 0, 0, 0, 0)
{
}

InfoCBTPlaying::InfoCBTPlaying(const CString& playFName, bool playSound, int playRepeat, bool playSkipMouse,
                               bool playSkipKeyboard, unsigned int playDuration, bool playShowDlg,
                               const CString& playAppFileName, const CString& playCmdLine, int playDelayTime,
                               int playWndLeft, int playWndTop, int playWndWidth, int playWndHeight)
    : PlayFName(playFName), PlaySound(playSound), PlayRepeat(playRepeat), PlaySkipMouse(playSkipMouse),
      PlaySkipKeyboard(playSkipKeyboard), PlayDuration(playDuration), PlayShowDlg(playShowDlg),
      PlayAppFileName(playAppFileName), PlayCmdLine(playCmdLine), PlayDelayTime(playDelayTime),
      PlayWndLeft(playWndLeft), PlayWndTop(playWndTop), PlayWndWidth(playWndWidth), PlayWndHeight(playWndHeight)
{
}

InfoCBTPlaying::InfoCBTPlaying(const InfoCBTPlaying& other) = default;
InfoCBTPlaying& InfoCBTPlaying::operator=(const InfoCBTPlaying& other) = default;
InfoCBTPlaying::~InfoCBTPlaying() = default;

// Compares only the fields in the table, one by one; all fourteen members are in it.
bool InfoCBTPlaying::operator==(const InfoCBTPlaying& o) const
{
    return Fields().Equal(*this, o);
}

// PlayShowDlg alone is in PART_SHOW_DIALOG. The application, command line, delay and window
// rectangle are in PART_SECOND_PAGE, and the playback options are in PART_FIRST_PAGE.
const RecordFields<InfoCBTPlaying>& InfoCBTPlaying::Fields()
{
    static const RecordFields<InfoCBTPlaying> fields{
        FieldOf<&InfoCBTPlaying::PlayFName>(L"PlayFName", {PART_FIRST_PAGE}, {L"filename", 1}),
        FieldOf<&InfoCBTPlaying::PlaySound>(L"PlaySound", {PART_FIRST_PAGE}, {L"sound", 2}),
        FieldOf<&InfoCBTPlaying::PlayRepeat>(L"PlayRepeat", {PART_FIRST_PAGE}, {L"repeatnumber", 3, -1}),
        FieldOf<&InfoCBTPlaying::PlaySkipMouse>(L"PlaySkipMouse", {PART_FIRST_PAGE}, {L"skipmouse", 4}),
        FieldOf<&InfoCBTPlaying::PlaySkipKeyboard>(L"PlaySkipKeyboard", {PART_FIRST_PAGE}, {L"skipkeyboard", 5}),
        FieldOf<&InfoCBTPlaying::PlayDuration>(L"PlayDuration", {PART_FIRST_PAGE}, {L"duration", 6, 0}),
        FieldOf<&InfoCBTPlaying::PlayShowDlg>(L"PlayShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 14}),
        FieldOf<&InfoCBTPlaying::PlayAppFileName>(L"PlayAppFileName", {PART_SECOND_PAGE}, {L"apptolaunch", 7}),
        FieldOf<&InfoCBTPlaying::PlayCmdLine>(L"PlayCmdLine", {PART_SECOND_PAGE}, {L"cmdline", 8}),
        FieldOf<&InfoCBTPlaying::PlayDelayTime>(L"PlayDelayTime", {PART_SECOND_PAGE}, {L"delaytime", 13, 0}),
        FieldOf<&InfoCBTPlaying::PlayWndLeft>(L"PlayWndLeft", {PART_SECOND_PAGE}, {L"wndleft", 9}),
        FieldOf<&InfoCBTPlaying::PlayWndTop>(L"PlayWndTop", {PART_SECOND_PAGE}, {L"wndtop", 10}),
        FieldOf<&InfoCBTPlaying::PlayWndWidth>(L"PlayWndWidth", {PART_SECOND_PAGE}, {L"wndwidth", 11, 0}),
        FieldOf<&InfoCBTPlaying::PlayWndHeight>(L"PlayWndHeight", {PART_SECOND_PAGE}, {L"wndheight", 12, 0}),
    };
    return fields;
}

// Passes the same "CBTCapture" name that InfoCBTRecording passes; only the value names given in
// each table tell the two records apart.
RegistryValues InfoCBTPlaying::Values()
{
    return Fields().Values(L"CBTCapture", *this);
}

bool InfoCBTPlaying::LoadFromRegistry()
{
    return Values().Load();
}

// The part selects which group of fields Values saves; loading takes no part and reads the whole
// table.
bool InfoCBTPlaying::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
