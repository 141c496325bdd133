#include "Info/InfoScIcq.h"
#include "Info/RecordFields.h"

InfoScIcq::InfoScIcq() : InfoScIcq(L"", L"", 0, 0, FT_BMP, false, 0, 1) {}

InfoScIcq::InfoScIcq(const CString& firstName, const CString& lastName, int uid, int ip, EnumFileType fType,
                     bool showDlg, int duration, int frequence)
    : FirstName(firstName), LastName(lastName), UID(uid), IP(ip), FType(fType), ShowDlg(showDlg), Duration(duration),
      Frequence(frequence)
{
}

InfoScIcq::InfoScIcq(const InfoScIcq& other) = default;
InfoScIcq& InfoScIcq::operator=(const InfoScIcq& other) = default;
InfoScIcq::~InfoScIcq() = default;

const RecordFields<InfoScIcq>& InfoScIcq::Fields()
{
    static const RecordFields<InfoScIcq> fields{
        FieldOf<&InfoScIcq::FirstName>(L"FirstName", {2}, {L"firstname", 1}),
        FieldOf<&InfoScIcq::LastName>(L"LastName", {2}, {L"lastname", 2}),
        FieldOf<&InfoScIcq::UID>(L"UID", {2}, {L"uin", 3}),
        FieldOf<&InfoScIcq::IP>(L"IP", {2}, {L"ip", 4}),
        FieldOf<&InfoScIcq::FType>(L"FType", {2}, {L"filetype", 5, 0, FT_PNG}),
        FieldOf<&InfoScIcq::ShowDlg>(L"ShowDlg", {1}, {L"showdlg", 6}),
        FieldOf<&InfoScIcq::Duration>(L"Duration", {3}, {L"duration", 7, 0}),
        FieldOf<&InfoScIcq::Frequence>(L"Frequence", {3}, {L"frequency", 8, 0}),
    };
    return fields;
}
