#pragma once
// InfoRegistryRecording: how a registry capture is recorded: which root keys of which
// machine, into which file.
#include "Info/FieldRecord.h"

class INFO_API InfoRegistryRecording : public FieldRecord<InfoRegistryRecording>
{
public:
    InfoRegistryRecording();
    InfoRegistryRecording(const InfoRegistryRecording& other);
    InfoRegistryRecording& operator=(const InfoRegistryRecording& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoRegistryRecording>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"RegistryCapture";
    ~InfoRegistryRecording() override;

    EnumSendParam GetType() const override { return SP_REGISTRY_RECORDING; }
    // Writes every value whatever the part.
    bool SaveToRegistry(unsigned int part) override;
    bool IsDisplayFlagOn() const override { return RecShowDlg; }

    // RecPath, one backslash, RecFName and ".vrf".
    CString GetFullPathFileName() const;

    CString RecFName;
    CString RecPath;
    bool RecOverwrite;
    unsigned int RecDuration;
    CString RecDescription;
    CString RecMachine;
    // The root keys recorded.
    bool RecClassRootKey;
    bool RecCurUserKey;
    bool RecLocalMachineKey;
    bool RecUsersKey;
    bool RecCurConfigKey;
    bool RecShowDlg;
};
