/*
 * Holds the video-recording settings: the output file, the capture device and frame rate, the
 * preview window and the audio input. They are stored under VideoCapture. The static field table
 * groups the members by save part: PART_FIRST_PAGE for the file and duration, PART_SECOND_PAGE for
 * the device and preview window, PART_THIRD_PAGE for audio, and PART_SHOW_DIALOG for the dialog
 * flag. A save with one part writes only that group. GetFullPathFileName joins the folder, the
 * name and the extension of the file type.
 */
#include "Info/InfoVideoRecording.h"
#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// Default record: named after the video capture kind's base name, in the video directory, AVI,
// overwrite on, duration 0 and no video device named. It records 14 frames per second with preview
// on, in a 320 by 240 window at (100, 100). Audio is on, with no input device, format or pin
// named, and no dialog.
InfoVideoRecording::InfoVideoRecording()
    : InfoVideoRecording(CaptureKindOf(CT_VIDEO).baseName, InfoGlobalFunctions::GetVideoDirectory(), VFT_AVI, true, 0,
                         L"", 14, true, 100, 100, 320, 240, true, L"", L"", L"", false)
{
}

InfoVideoRecording::InfoVideoRecording(const CString& recFName, const CString& recPath, EnumVideoFileType recFType,
                                       bool recOverwrite, unsigned int recDuration, const CString& recVideoDevice,
                                       int recFramesRate, bool recPreview, int recWndLeft, int recWndTop,
                                       int recWndWidth, int recWndHeight, bool recAudio,
                                       const CString& recAudioInputDevice, const CString& recAudioInputFormat,
                                       const CString& recAudioInputPinName, bool recShowDlg)
    : RecFName(recFName), RecPath(recPath), RecFType(recFType), RecOverwrite(recOverwrite), RecDuration(recDuration),
      RecVideoDevice(recVideoDevice), RecFramesRate(recFramesRate), RecPreview(recPreview), RecWndLeft(recWndLeft),
      RecWndTop(recWndTop), RecWndWidth(recWndWidth), RecWndHeight(recWndHeight), RecAudio(recAudio),
      RecAudioInputDevice(recAudioInputDevice), RecAudioInputFormat(recAudioInputFormat),
      RecAudioInputPinName(recAudioInputPinName), RecShowDlg(recShowDlg)
{
}

InfoVideoRecording::InfoVideoRecording(const InfoVideoRecording& other) = default;
InfoVideoRecording& InfoVideoRecording::operator=(const InfoVideoRecording& other) = default;
InfoVideoRecording::~InfoVideoRecording() = default;

bool InfoVideoRecording::operator==(const InfoVideoRecording& o) const
{
    return Fields().Equal(*this, o);
}

// Listed in load order, which is not the order of the fields.
const RecordFields<InfoVideoRecording>& InfoVideoRecording::Fields()
{
    // The registry indexes run 1 to 4, 14 to 16, 5, 13, 17, then 6 to 12, following this listing
    // rather than the member order. RecFType's range starts and ends at VFT_AVI, so it spans one
    // value.
    static const RecordFields<InfoVideoRecording> fields{
        FieldOf<&InfoVideoRecording::RecFName>(L"RecFName", {PART_FIRST_PAGE}, {L"filename", 1}),
        FieldOf<&InfoVideoRecording::RecPath>(L"RecPath", {PART_FIRST_PAGE}, {L"path", 2}),
        FieldOf<&InfoVideoRecording::RecFType>(L"RecFType", {PART_FIRST_PAGE}, {L"filetype", 3, VFT_AVI, VFT_AVI}),
        FieldOf<&InfoVideoRecording::RecOverwrite>(L"RecOverwrite", {PART_FIRST_PAGE}, {L"overwrite", 4}),
        FieldOf<&InfoVideoRecording::RecAudioInputDevice>(L"RecAudioInputDevice", {PART_THIRD_PAGE},
                                                          {L"sounddevice", 14}),
        FieldOf<&InfoVideoRecording::RecAudioInputFormat>(L"RecAudioInputFormat", {PART_THIRD_PAGE},
                                                          {L"soundformat", 15}),
        FieldOf<&InfoVideoRecording::RecAudioInputPinName>(L"RecAudioInputPinName", {PART_THIRD_PAGE},
                                                           {L"soundpinname", 16}),
        FieldOf<&InfoVideoRecording::RecDuration>(L"RecDuration", {PART_FIRST_PAGE}, {L"duration", 5, 0}),
        FieldOf<&InfoVideoRecording::RecAudio>(L"RecAudio", {PART_THIRD_PAGE}, {L"audio", 13}),
        FieldOf<&InfoVideoRecording::RecShowDlg>(L"RecShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 17}),
        FieldOf<&InfoVideoRecording::RecVideoDevice>(L"RecVideoDevice", {PART_SECOND_PAGE}, {L"videodevice", 6}),
        FieldOf<&InfoVideoRecording::RecFramesRate>(L"RecFramesRate", {PART_SECOND_PAGE}, {L"framerate", 7, 0}),
        FieldOf<&InfoVideoRecording::RecPreview>(L"RecPreview", {PART_SECOND_PAGE}, {L"preview", 8}),
        FieldOf<&InfoVideoRecording::RecWndLeft>(L"RecWndLeft", {PART_SECOND_PAGE}, {L"wndleft", 9}),
        FieldOf<&InfoVideoRecording::RecWndTop>(L"RecWndTop", {PART_SECOND_PAGE}, {L"wndtop", 10}),
        FieldOf<&InfoVideoRecording::RecWndWidth>(L"RecWndWidth", {PART_SECOND_PAGE}, {L"wndwidth", 11, 0}),
        FieldOf<&InfoVideoRecording::RecWndHeight>(L"RecWndHeight", {PART_SECOND_PAGE}, {L"wndheight", 12, 0}),
    };
    return fields;
}

RegistryValues InfoVideoRecording::Values()
{
    return Fields().Values(L"VideoCapture", *this);
}

bool InfoVideoRecording::LoadFromRegistry()
{
    // Returns Load's result; unlike InfoScWeb, no trailing separator is added to RecPath after
    // loading.
    return Values().Load();
}

bool InfoVideoRecording::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

CString InfoVideoRecording::GetFullPathFileName() const
{
    // The extension comes from RecFType, never from RecFName.
    return InfoPaths::JoinFileName(RecPath, RecFName, InfoGlobalFunctions::GetVideoFileExtension(RecFType));
}
