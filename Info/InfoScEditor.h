#pragma once
// InfoScEditor: the graphic editor destination; the captured image is opened in FName.
#include "Info/FieldRecord.h"

class INFO_API InfoScEditor : public FieldRecord<InfoScEditor>
{
public:
    InfoScEditor();
    InfoScEditor(const CString& fName, EnumFileType fType, bool showDlg, int duration, int frequence);
    InfoScEditor(const InfoScEditor& other);
    InfoScEditor& operator=(const InfoScEditor& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScEditor>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\Editor";
    ~InfoScEditor() override;

    EnumSendParam GetType() const override { return SP_SC_EDITOR; }
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    CString FName; // the editor program
    EnumFileType FType;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
