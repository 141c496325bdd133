#pragma once
// InfoScScreenSaver: the screen-saver destination; the image is added to the pictures
// of the product's screen saver.
#include "Info/FieldRecord.h"

class INFO_API InfoScScreenSaver : public FieldRecord<InfoScScreenSaver>
{
public:
    InfoScScreenSaver();
    InfoScScreenSaver(const CString& name, bool unique, bool makeCurrent, bool showDlg, int duration, int frequence);
    InfoScScreenSaver(const InfoScScreenSaver& other);
    InfoScScreenSaver& operator=(const InfoScScreenSaver& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScScreenSaver>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\ScreenSaver";
    ~InfoScScreenSaver() override;

    EnumSendParam GetType() const override { return SP_SC_SCREENSAVER; }
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    CString Name; // the picture's name
    bool Unique;
    bool MakeCurrent;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
