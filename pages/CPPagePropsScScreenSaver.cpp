/*
 * Edits the screen-saver record's working copy: the picture's name and the unique-name and
 * make-current flags, all shown by RecordToControls and stored by ReadControls. Check accepts the
 * copy only when ValidateFileName accepts the name, and shows that function's error text
 * otherwise.
 */
#include "pages/CPPagePropsScScreenSaver.h"

#include "Info/InfoScScreenSaver.h"
#include "pages/PagesIds.h"
#include "common/PathValidation.h"

CPPagePropsScScreenSaver::CPPagePropsScScreenSaver(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_SCREENSAVER, SP_SC_SCREENSAVER, 0, PART_MAIN, false)
{
}

void CPPagePropsScScreenSaver::InitControls()
{
    LimitText(IDC_SAVER_NAME, 256);
}

void CPPagePropsScScreenSaver::RecordToControls()
{
    auto& record = CopyAs<InfoScScreenSaver>();
    SetText(IDC_SAVER_NAME, record.Name);
    SetCheck(IDC_SAVER_UNIQUE, record.Unique);
    SetCheck(IDC_SAVER_CURRENT, record.MakeCurrent);
}

void CPPagePropsScScreenSaver::ReadControls()
{
    auto& record = CopyAs<InfoScScreenSaver>();
    record.Name = GetText(IDC_SAVER_NAME);
    record.Unique = GetCheck(IDC_SAVER_UNIQUE);
    record.MakeCurrent = GetCheck(IDC_SAVER_CURRENT);
}

bool CPPagePropsScScreenSaver::Check()
{
    CString error;
    // The name is taken from the copy, not from the edit.
    if (!ValidateFileName(CopyAs<InfoScScreenSaver>().Name, error))
        return FailCheck(error, MB_ICONEXCLAMATION, IDC_SAVER_NAME);
    return true;
}
