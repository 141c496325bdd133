/*
 * Edits the subject, body, attachment image type and attach-or-embed choice of the e-mail record's
 * working copy, reached through CopyAs<InfoScEmail>(). Subject and body reach the copy only in
 * ReadControls, while the image type and the attach/embed pair are written by OnCommand the moment
 * they change. The body is cut to kMaxBody both when it is shown and when it is read back.
 */
#include "pages/CPPagePropsScEmailFile.h"

#include "Info/InfoScEmail.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"

namespace
{
const int kMaxBody = 500;
}

CPPagePropsScEmailFile::CPPagePropsScEmailFile(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_EMAIL_FILE, SP_SC_EMAIL, 1, PART_SECOND_OF_TWO, true)
{
}

void CPPagePropsScEmailFile::InitControls()
{
    LimitText(IDC_MAIL_SUBJECT, 100);
    LimitText(IDC_MAIL_BODY, kMaxBody);
    FillImageTypeCombo(GetDlgItem(IDC_MAIL_FILE_TYPE), CopyAs<InfoScEmail>().FType, false, false);
}

void CPPagePropsScEmailFile::RecordToControls()
{
    auto& record = CopyAs<InfoScEmail>();
    SetText(IDC_MAIL_SUBJECT, record.Subject);
    // The edit limit only stops typing, so a longer stored body is cut here to fit it.
    SetText(IDC_MAIL_BODY, record.Body.Left(kMaxBody));
    SetComboIndex(IDC_MAIL_FILE_TYPE, record.FType);
    // Without IIS the copy itself is switched to attached before the buttons are set, so the pair
    // never shows embed as chosen.
    const bool canEmbed = InfoScEmail::IsIISInstalled();
    if (!canEmbed)
        record.Attached = true;
    EnableItem(IDC_MAIL_EMBED, canEmbed);
    SetCheck(IDC_MAIL_ATTACH, record.Attached);
    SetCheck(IDC_MAIL_EMBED, !record.Attached);
}

void CPPagePropsScEmailFile::ReadControls()
{
    auto& record = CopyAs<InfoScEmail>();
    record.Subject = GetText(IDC_MAIL_SUBJECT);
    record.Body = GetText(IDC_MAIL_BODY).Left(kMaxBody);
}

bool CPPagePropsScEmailFile::Check()
{
    return true;
}

bool CPPagePropsScEmailFile::OnCommand(UINT code, UINT id, HWND control)
{
    auto& record = CopyAs<InfoScEmail>();
    if ((id == IDC_MAIL_ATTACH || id == IDC_MAIL_EMBED) && code == BN_CLICKED)
    {
        // The two buttons act as a pair: exactly one is checked, and it matches Attached.
        record.Attached = id == IDC_MAIL_ATTACH;
        SetCheck(IDC_MAIL_ATTACH, record.Attached);
        SetCheck(IDC_MAIL_EMBED, !record.Attached);
        return true;
    }
    if (id == IDC_MAIL_FILE_TYPE && code == CBN_SELCHANGE)
    {
        // The combo index is taken as the EnumFileType value, the same mapping RecordToControls
        // uses with SetComboIndex.
        record.FType = static_cast<EnumFileType>(GetComboIndex(id));
        return true;
    }
    return CPPagePropsScBase::OnCommand(code, id, control);
}
