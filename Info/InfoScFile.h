#pragma once
// InfoScFile: the file destination of a screen capture.
#include "Info/FieldRecord.h"

class INFO_API InfoScFile : public FieldRecord<InfoScFile>
{
public:
    InfoScFile();
    InfoScFile(const CString& fName, const CString& fPath, EnumFileType fType, bool overwrite, bool showDlg,
               int duration, int frequence);
    InfoScFile(const InfoScFile& other);
    InfoScFile& operator=(const InfoScFile& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScFile>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\File";
    ~InfoScFile() override;

    EnumSendParam GetType() const override { return SP_SC_FILE; }
    bool LoadFromRegistry() override;
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    EnumFileType GetFileType() const { return FType; }
    // FPath, one backslash, FName and the extension of FType.
    CString GetFullPathFileName() const;

    CString FName;
    CString FPath;
    EnumFileType FType;
    bool Overwrite;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
