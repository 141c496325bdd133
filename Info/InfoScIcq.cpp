/*
 * Holds the ICQ destination: the contact's names, its UID and IP as integers, the image type,
 * dialog flag and timing. These are mapped onto "ScreenCapture\ICQ" by one static field table
 * shared by equality, loading and saving.
 */
#include "Info/InfoScIcq.h"
#include "Info/RecordFields.h"

// The defaults are empty names, UID and IP both 0, bitmap type, no dialog, duration 0 and
// frequence 1.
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

bool InfoScIcq::operator==(const InfoScIcq& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScIcq>& InfoScIcq::Fields()
{
    // All five contact and format entries belong to PART_MAIN. UID is the one member whose second
    // name, "uin", does not spell its own.
    static const RecordFields<InfoScIcq> fields{
        FieldOf<&InfoScIcq::FirstName>(L"FirstName", {PART_MAIN}, {L"firstname", 1}),
        FieldOf<&InfoScIcq::LastName>(L"LastName", {PART_MAIN}, {L"lastname", 2}),
        FieldOf<&InfoScIcq::UID>(L"UID", {PART_MAIN}, {L"uin", 3}),
        FieldOf<&InfoScIcq::IP>(L"IP", {PART_MAIN}, {L"ip", 4}),
        FieldOf<&InfoScIcq::FType>(L"FType", {PART_MAIN}, {L"filetype", 5, 0, FT_PNG}),
        FieldOf<&InfoScIcq::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 6}),
        FieldOf<&InfoScIcq::Duration>(L"Duration", {PART_TIMING}, {L"duration", 7, 0}),
        FieldOf<&InfoScIcq::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 8, 0}),
    };
    return fields;
}

RegistryValues InfoScIcq::Values()
{
    return Fields().Values(L"ScreenCapture\\ICQ", *this);
}

bool InfoScIcq::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScIcq::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
