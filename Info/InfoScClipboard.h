#pragma once
// InfoScClipboard: the clipboard destination; FType chooses the clipboard format
// (0 a device-dependent bitmap, 1 a device-independent one).
#include "Info/FieldRecord.h"

class INFO_API InfoScClipboard : public FieldRecord<InfoScClipboard>
{
public:
    InfoScClipboard();
    InfoScClipboard(EnumFileType fType, bool showDlg, int duration, int frequence);
    InfoScClipboard(const InfoScClipboard& other);
    InfoScClipboard& operator=(const InfoScClipboard& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScClipboard>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\Clipboard";
    ~InfoScClipboard() override;

    EnumSendParam GetType() const override { return SP_SC_CLIPBOARD; }
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    EnumFileType FType;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
