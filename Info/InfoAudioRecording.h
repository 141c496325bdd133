#pragma once
// InfoAudioRecording: how an audio capture is recorded.
#include "Info/FieldRecord.h"

class INFO_API InfoAudioRecording : public FieldRecord<InfoAudioRecording>
{
public:
    InfoAudioRecording();
    InfoAudioRecording(const CString& recFName, const CString& recPath, EnumAudioFileType recFType, bool recOverwrite,
                       const CString& recInputDevice, const CString& recInputFormat, const CString& recInputPinName,
                       unsigned int recDuration, bool recAudition, bool recShowDlg);
    InfoAudioRecording(const InfoAudioRecording& other);
    InfoAudioRecording& operator=(const InfoAudioRecording& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoAudioRecording>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"AudioCapture";
    ~InfoAudioRecording() override;

    EnumSendParam GetType() const override { return SP_AUDIO_RECORDING; }
    bool IsDisplayFlagOn() const override { return RecShowDlg; }

    EnumAudioFileType GetFileType() const { return RecFType; }
    // RecPath, one backslash, RecFName and the extension of RecFType.
    CString GetFullPathFileName() const;

    CString RecFName;
    CString RecPath;
    EnumAudioFileType RecFType;
    bool RecOverwrite;
    CString RecInputDevice;
    CString RecInputFormat;
    CString RecInputPinName;
    unsigned int RecDuration;
    bool RecAudition;
    bool RecShowDlg;
};
