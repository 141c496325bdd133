#include "Info/InfoCBTRecording.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

InfoCBTRecording::InfoCBTRecording()
    : InfoCBTRecording(L"VellTraining", InfoGlobalFunctions::GetCBTDirectory(), false, true, L"", L"", L"", false,
                       false, 0, false)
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

const RecordFields<InfoCBTRecording>& InfoCBTRecording::Fields()
{
    static const RecordFields<InfoCBTRecording> fields{
        FieldOf<&InfoCBTRecording::RecFName>(L"RecFName", {2}, {L"filename", 1}),
        FieldOf<&InfoCBTRecording::RecPath>(L"RecPath", {2}, {L"path", 2}),
        FieldOf<&InfoCBTRecording::RecOverwrite>(L"RecOverwrite", {2}, {L"overwrite", 3}),
        FieldOf<&InfoCBTRecording::RecSound>(L"RecSound", {3}, {L"sound", 4}),
        FieldOf<&InfoCBTRecording::RecSoundDevice>(L"RecSoundDevice", {3}, {L"sounddevice", 5}),
        FieldOf<&InfoCBTRecording::RecSoundFormat>(L"RecSoundFormat", {3}, {L"soundformat", 6}),
        FieldOf<&InfoCBTRecording::RecInputPinName>(L"RecInputPinName", {3}, {L"soundpinname", 7}),
        FieldOf<&InfoCBTRecording::RecSkipMouse>(L"RecSkipMouse", {2}, {L"skipmouse", 8}),
        FieldOf<&InfoCBTRecording::RecSkipKeyboard>(L"RecSkipKeyboard", {2}, {L"skipkeyboard", 9}),
        FieldOf<&InfoCBTRecording::RecDuration>(L"RecDuration", {2}, {L"duration", 10, 0}),
        FieldOf<&InfoCBTRecording::RecShowDlg>(L"RecShowDlg", {1}, {L"showdlg", 11}),
    };
    return fields;
}

CString InfoCBTRecording::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(RecPath, RecFName, L".vtf");
}
