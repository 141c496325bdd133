#pragma once
// InfoScIcq: the ICQ destination; the image is sent to the contact UID at address IP.
#include "Info/FieldRecord.h"

class INFO_API InfoScIcq : public FieldRecord<InfoScIcq>
{
public:
    InfoScIcq();
    InfoScIcq(const CString& firstName, const CString& lastName, int uid, int ip, EnumFileType fType, bool showDlg,
              int duration, int frequence);
    InfoScIcq(const InfoScIcq& other);
    InfoScIcq& operator=(const InfoScIcq& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScIcq>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\ICQ";
    ~InfoScIcq() override;

    EnumSendParam GetType() const override { return SP_SC_ICQ; }
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    CString FirstName;
    CString LastName;
    int UID;
    int IP;
    EnumFileType FType;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
