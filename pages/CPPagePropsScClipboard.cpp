/*
 * Shows and reads the clipboard destination's image type through one combo, whose index is cast
 * straight to EnumFileType.
 */
#include "pages/CPPagePropsScClipboard.h"

#include "Info/InfoScClipboard.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"

// readOnApply false: the combo reaches the copy only when IsModified, Validate or GetRecord reads
// the controls.
CPPagePropsScClipboard::CPPagePropsScClipboard(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_CLIPBOARD, SP_SC_CLIPBOARD, 0, PART_MAIN, false)
{
}

void CPPagePropsScClipboard::InitControls()
{
    FillImageTypeCombo(GetDlgItem(IDC_CLIPBOARD_FORMAT), CopyAs<InfoScClipboard>().FType, false, true);
}

void CPPagePropsScClipboard::RecordToControls()
{
    SetComboIndex(IDC_CLIPBOARD_FORMAT, CopyAs<InfoScClipboard>().FType);
}

void CPPagePropsScClipboard::ReadControls()
{
    CopyAs<InfoScClipboard>().FType = static_cast<EnumFileType>(GetComboIndex(IDC_CLIPBOARD_FORMAT));
}
