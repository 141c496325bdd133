/*
 * Lets the user pick the program a capture opens in and the image type it is saved as. The path
 * edit is filled by hand, through an executable-file dialog, or from FindCompanyEditor. That
 * search also decides whether its button and text are enabled, both at InitControls and at each
 * click. Check requires the path to name an existing file, and a combo change writes the type to
 * the copy at once.
 */
#include "pages/CPPagePropsScEditor.h"

#include "Info/InfoScEditor.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pagekit/CompanyEditor.h"
#include "pages/PagesIds.h"
#include "common/PathHelpers.h"
#include "framework/AppFileDialog.h"

CPPagePropsScEditor::CPPagePropsScEditor(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_EDITOR, SP_SC_EDITOR, 0, PART_MAIN, false)
{
}

void CPPagePropsScEditor::InitControls()
{
    BindPath(m_location, IDC_EDITOR_LOCATION, 260);
    FillImageTypeCombo(GetDlgItem(IDC_FILE_TYPE), CopyAs<InfoScEditor>().FType, false, false);
    // An empty result means nothing was found, which disables the select button and its text.
    const bool found = !FindCompanyEditor().IsEmpty();
    EnableItem(IDC_EDITOR_SELECT, found);
    EnableItem(IDC_EDITOR_SELECT_TEXT, found);
}

void CPPagePropsScEditor::RecordToControls()
{
    SetText(IDC_EDITOR_LOCATION, CopyAs<InfoScEditor>().FName);
    SetComboIndex(IDC_FILE_TYPE, CopyAs<InfoScEditor>().FType);
}

void CPPagePropsScEditor::ReadControls()
{
    CopyAs<InfoScEditor>().FName = GetText(IDC_EDITOR_LOCATION);
    CopyAs<InfoScEditor>().FType = static_cast<EnumFileType>(GetComboIndex(IDC_FILE_TYPE));
}

bool CPPagePropsScEditor::Check()
{
    if (!FileExists(CopyAs<InfoScEditor>().FName))
        return FailCheck(LoadText(IDS_PAGE_EDITOR_MISSING), MB_ICONINFORMATION, IDC_EDITOR_LOCATION);
    return true;
}

bool CPPagePropsScEditor::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_EDITOR_BROWSE && code == BN_CLICKED)
    {
        FileDialogRequest request;
        request.initialPath = GetText(IDC_EDITOR_LOCATION);
        request.filter = L"Executable Files (*.exe)|*.exe||";
        // OFN_FILEMUSTEXIST makes the dialog accept only an existing file.
        request.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
        request.owner = GetSafeHwnd();
        FileDialogResult result = AppFileDialog(request);
        // Cancel or an empty result leaves the edit unchanged; only the first path is used.
        if (result.chosen && !result.paths.empty())
            SetText(IDC_EDITOR_LOCATION, result.paths.front());
        return true;
    }
    if (id == IDC_EDITOR_SELECT && code == BN_CLICKED)
    {
        // Searched again on each click, so the enabled state follows the current result.
        CString found = FindCompanyEditor();
        EnableItem(IDC_EDITOR_SELECT, !found.IsEmpty());
        EnableItem(IDC_EDITOR_SELECT_TEXT, !found.IsEmpty());
        if (!found.IsEmpty())
            SetText(IDC_EDITOR_LOCATION, found);
        return true;
    }
    if (id == IDC_FILE_TYPE && code == CBN_SELCHANGE)
    {
        CopyAs<InfoScEditor>().FType = static_cast<EnumFileType>(GetComboIndex(IDC_FILE_TYPE));
        return true;
    }
    return CPPagePropsScBase::OnCommand(code, id, control);
}
