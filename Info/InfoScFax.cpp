/*
 * Holds the fax destination: the server, recipient details, cover page choice, note and subject,
 * plus the dialog flag and timing. These are mapped onto "ScreenCapture\Fax" by one static field
 * table that equality, loading and saving share. No constructor parameter sets FType, so every
 * constructed object starts with FType at 0.
 */
#include "Info/InfoScFax.h"
#include "Info/RecordFields.h"

// The defaults leave the server and recipient empty, fill the note and subject with fixed text,
// and name a fixed cover page path but leave it unused. There is no dialog, duration is 0 and
// frequence is 1.
InfoScFax::InfoScFax()
    : InfoScFax(L"", L"", L"", L"", L"", L"This image was created by Vellumor", L"Image created by Vellumor",
                L"C:\\Documents and Settings\\All Users\\Documents\\My Faxes\\Common Coverpages\\confdent.cov", false,
                false, 0, 1)
{
}

// The parameters take the recipient number before the name, matching the member order, while the
// field table lists the name first. Note and subject come before the cover page among the
// parameters but after it among the members.
InfoScFax::InfoScFax(const CString& svrName, const CString& recNumber, const CString& recName,
                     const CString& recCompany, const CString& recDepartment, const CString& note,
                     const CString& subject, const CString& coverPageName, bool useCoverPage, bool showDlg,
                     int duration, int frequence)
    : SvrName(svrName), RecNumber(recNumber), RecName(recName), RecCompany(recCompany), RecDepartment(recDepartment),
      UseCoverPage(useCoverPage), CoverPageName(coverPageName), Note(note), Subject(subject), FType(0),
      ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScFax::InfoScFax(const InfoScFax& other) = default;
InfoScFax& InfoScFax::operator=(const InfoScFax& other) = default;
InfoScFax::~InfoScFax() = default;

bool InfoScFax::operator==(const InfoScFax& o) const
{
    return Fields().Equal(*this, o);
}

// In load order, which is not the order of the fields; FType is kept in memory only.
const RecordFields<InfoScFax>& InfoScFax::Fields()
{
    // The FType entry is the only one here with a null name and an empty part set.
    static const RecordFields<InfoScFax> fields{
        FieldOf<&InfoScFax::SvrName>(L"SvrName", {PART_FIRST_OF_TWO}, {L"servername", 1}),
        FieldOf<&InfoScFax::RecName>(L"RecName", {PART_FIRST_OF_TWO}, {L"recname", 3}),
        FieldOf<&InfoScFax::RecNumber>(L"RecNumber", {PART_FIRST_OF_TWO}, {L"recnumber", 2}),
        FieldOf<&InfoScFax::RecCompany>(L"RecCompany", {PART_FIRST_OF_TWO}, {L"reccompany", 4}),
        FieldOf<&InfoScFax::RecDepartment>(L"RecDepartment", {PART_FIRST_OF_TWO}, {L"recdept", 5}),
        FieldOf<&InfoScFax::Note>(L"Note", {PART_SECOND_OF_TWO}, {L"note", 8}),
        FieldOf<&InfoScFax::Subject>(L"Subject", {PART_SECOND_OF_TWO}, {L"subject", 9}),
        FieldOf<&InfoScFax::FType>(nullptr, {}, {L"filetype", 10, 0, FT_PNG}),
        FieldOf<&InfoScFax::CoverPageName>(L"CoverPageName", {PART_SECOND_OF_TWO}, {L"coverpagename", 7}),
        FieldOf<&InfoScFax::UseCoverPage>(L"UseCoverPage", {PART_SECOND_OF_TWO}, {L"usecoverpage", 6}),
        FieldOf<&InfoScFax::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 11}),
        FieldOf<&InfoScFax::Duration>(L"Duration", {PART_TIMING}, {L"duration", 12, 0}),
        FieldOf<&InfoScFax::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 13, 0}),
    };
    return fields;
}

RegistryValues InfoScFax::Values()
{
    return Fields().Values(L"ScreenCapture\\Fax", *this);
}

bool InfoScFax::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScFax::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
