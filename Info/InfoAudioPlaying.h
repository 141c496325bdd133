#pragma once
// InfoAudioPlaying: how an audio capture is played back.
#include "Info/FieldRecord.h"

class INFO_API InfoAudioPlaying : public FieldRecord<InfoAudioPlaying>
{
public:
    InfoAudioPlaying();
    InfoAudioPlaying(const CString& playFName, unsigned int playDuration, int playRepeat, bool playShowDlg);
    InfoAudioPlaying(const InfoAudioPlaying& other);
    InfoAudioPlaying& operator=(const InfoAudioPlaying& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoAudioPlaying>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"AudioCapture";
    ~InfoAudioPlaying() override;

    EnumSendParam GetType() const override { return SP_AUDIO_PLAYING; }
    bool IsDisplayFlagOn() const override { return PlayShowDlg; }

    CString PlayFName; // full path of the file played
    unsigned int PlayDuration;
    int PlayRepeat;
    bool PlayShowDlg;
};
