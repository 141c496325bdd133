/*
 * Edits the recipient part of the fax record's working copy: the fax server, chosen from a combo
 * filled with network servers, and the recipient's name, number, company and department.
 * ToShownValues turns an empty server name into "(local)" so the combo has an item to select, and
 * ReadControls stores the selected item's text back. Check requires a selected server, a name and
 * a number.
 */
#include "pages/CPPagePropsScFaxRecipient.h"

#include "Info/InfoScFax.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"

CPPagePropsScFaxRecipient::CPPagePropsScFaxRecipient(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_FAX_RECIPIENT, SP_SC_FAX, 0, PART_FIRST_OF_TWO, true)
{
}

void CPPagePropsScFaxRecipient::InitControls()
{
    FillNetworkServerCombo(GetDlgItem(IDC_PAGE_COMBO), CopyAs<InfoScFax>().SvrName);
    LimitText(IDC_FAX_RECIPIENT_NAME, 40);
    LimitText(IDC_FAX_NUMBER, 20);
    LimitText(IDC_FAX_COMPANY, 100);
    LimitText(IDC_FAX_DEPARTMENT, 100);
}

void CPPagePropsScFaxRecipient::RecordToControls()
{
    auto& record = CopyAs<InfoScFax>();
    SelectNetworkServer(GetDlgItem(IDC_PAGE_COMBO), record.SvrName);
    SetText(IDC_FAX_RECIPIENT_NAME, record.RecName);
    SetText(IDC_FAX_NUMBER, record.RecNumber);
    SetText(IDC_FAX_COMPANY, record.RecCompany);
    SetText(IDC_FAX_DEPARTMENT, record.RecDepartment);
}

void CPPagePropsScFaxRecipient::ReadControls()
{
    auto& record = CopyAs<InfoScFax>();
    // The selected item's text is stored, found through the combo's current index.
    record.SvrName = GetComboText(IDC_PAGE_COMBO, GetComboIndex(IDC_PAGE_COMBO));
    record.RecName = GetText(IDC_FAX_RECIPIENT_NAME);
    record.RecNumber = GetText(IDC_FAX_NUMBER);
    record.RecCompany = GetText(IDC_FAX_COMPANY);
    record.RecDepartment = GetText(IDC_FAX_DEPARTMENT);
}

void CPPagePropsScFaxRecipient::ToShownValues(SendParam& live) const
{
    // A record without a server shows "(local)".
    auto& record = static_cast<InfoScFax&>(live);
    if (record.SvrName.IsEmpty())
        record.SvrName = L"(local)";
}

bool CPPagePropsScFaxRecipient::Check()
{
    // The server combo's text is its selected item's: empty when nothing is selected.
    return CheckRequiredTexts({{IDC_PAGE_COMBO, LoadText(IDS_PAGE_FAX_SERVER_INVALID)},
                               {IDC_FAX_RECIPIENT_NAME, LoadText(IDS_PAGE_RECIPIENT_NAME_MISSING)},
                               {IDC_FAX_NUMBER, LoadText(IDS_PAGE_FAX_NUMBER_MISSING)}},
                              MB_ICONINFORMATION);
}
