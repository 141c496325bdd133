/*
 * Declares the settings record for a training recording: the SendParam overrides, the Fields table
 * and the public members that the table persists.
 */
#pragma once
// InfoCBTRecording: how a training capture is recorded.
#include "Info/SendParam.h"

// Only declared here; the .cpp includes RecordFields.h, where the full types live.
class RegistryValues;
template <class R> class RecordFields;

class INFO_API InfoCBTRecording : public SendParam
{
public:
    InfoCBTRecording();
    // Arguments follow the member order one for one.
    InfoCBTRecording(const CString& recFName, const CString& recPath, bool recOverwrite, bool recSound,
                     const CString& recSoundDevice, const CString& recSoundFormat, const CString& recInputPinName,
                     bool recSkipMouse, bool recSkipKeyboard, unsigned int recDuration, bool recShowDlg);
    InfoCBTRecording(const InfoCBTRecording& other);
    InfoCBTRecording& operator=(const InfoCBTRecording& other);
    bool operator==(const InfoCBTRecording& other) const;
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoCBTRecording>& Fields();
    ~InfoCBTRecording() override;

    // This fixed code is what tells a SendParam apart as a training recording.
    EnumSendParam GetType() const override { return SP_CBT_RECORDING; }
    bool LoadFromRegistry() override;
    bool SaveToRegistry(unsigned int part) override;
    // The base class's display flag is RecShowDlg.
    bool IsDisplayFlagOn() const override { return RecShowDlg; }

    // RecPath, one backslash, RecFName and ".vtf".
    CString GetFullPathFileName() const;

    // Base name only; GetFullPathFileName adds RecPath and the extension.
    CString RecFName;
    CString RecPath;
    bool RecOverwrite;
    bool RecSound;
    CString RecSoundDevice;
    CString RecSoundFormat;
    CString RecInputPinName;
    bool RecSkipMouse;
    bool RecSkipKeyboard;
    // Left at 0 by the default constructor.
    unsigned int RecDuration;
    bool RecShowDlg;

private:
    // Rebuilt on every load or save; holds no state between calls.
    RegistryValues Values();
};
