#pragma once
// InfoCBTPlaying: how a training capture is played back, optionally after starting an
// application in a given window rectangle.
#include "Info/FieldRecord.h"

class INFO_API InfoCBTPlaying : public FieldRecord<InfoCBTPlaying>
{
public:
    InfoCBTPlaying();
    InfoCBTPlaying(const CString& playFName, bool playSound, int playRepeat, bool playSkipMouse, bool playSkipKeyboard,
                   unsigned int playDuration, bool playShowDlg, const CString& playAppFileName,
                   const CString& playCmdLine, int playDelayTime, int playWndLeft, int playWndTop, int playWndWidth,
                   int playWndHeight);
    InfoCBTPlaying(const InfoCBTPlaying& other);
    InfoCBTPlaying& operator=(const InfoCBTPlaying& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoCBTPlaying>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"CBTCapture";
    ~InfoCBTPlaying() override;

    EnumSendParam GetType() const override { return SP_CBT_PLAYING; }
    bool IsDisplayFlagOn() const override { return PlayShowDlg; }

    CString PlayFName;
    bool PlaySound;
    int PlayRepeat;
    bool PlaySkipMouse;
    bool PlaySkipKeyboard;
    unsigned int PlayDuration;
    bool PlayShowDlg;
    CString PlayAppFileName;
    CString PlayCmdLine;
    int PlayDelayTime;
    int PlayWndLeft;
    int PlayWndTop;
    int PlayWndWidth;
    int PlayWndHeight;
};
