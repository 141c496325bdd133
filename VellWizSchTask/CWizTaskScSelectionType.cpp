#include "VellWizSchTask/CWizTaskScSelectionType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/WizardChecks.h"
#include "Info/CaptureKindTable.h"
#include "common/ScreenCaptureTypes.h"
#include "pagekit/CaptureUiHelpers.h"

namespace
{
const UINT kLabels[] = {IDS_WIZ_SELECTION_LABEL_FREE,    IDS_WIZ_SELECTION_LABEL_POLYGON,
                        IDS_WIZ_SELECTION_LABEL_RECT,    IDS_WIZ_SELECTION_LABEL_ELLIPSE,
                        IDS_WIZ_SELECTION_LABEL_WINDOW,  IDS_WIZ_SELECTION_LABEL_ACTIVE,
                        IDS_WIZ_SELECTION_LABEL_DESKTOP};
} // namespace

CWizTaskScSelectionType::CWizTaskScSelectionType(const WizardWay& way, WizardSelection& selection)
    : CWizTaskScSelectionType(way, selection, IDD_WIZ_SC_SELECTION, CT_SCREEN)
{
}

CWizTaskScSelectionType::CWizTaskScSelectionType(const WizardWay& way, WizardSelection& selection, UINT templateId,
                                                 int ownerKind)
    : CWizTaskPage(way, templateId, ownerKind == CT_MOVIE ? IDS_WIZ_MOVIE_RECORDING_TITLE : IDS_WIZ_SELECTION_TITLE,
                   IDS_WIZ_SELECTION_SUBTITLE),
      m_selection(selection), m_ownerKind(ownerKind)
{
}

BOOL CWizTaskScSelectionType::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    FillSelectionTypeCombo(GetDlgItem(IDC_SELECTION_TYPE), m_selection.selectionType, false);
    SetItemText(IDC_SELECTION_TEXT, m_selection.selectionText);
    UpdateDataControls();
    CheckItem(IDC_SELECTION_CURSOR, m_selection.captureCursor);
    return TRUE;
}

bool CWizTaskScSelectionType::OnSetActive()
{
    SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

// The label, the data edit and the mouse controls follow the selection type.
void CWizTaskScSelectionType::UpdateDataControls()
{
    if (m_selection.selectionType < SCT_FREE_HAND || m_selection.selectionType >= kScreenCaptureTypeCount)
        return;
    CString label;
    label.LoadString(kLabels[m_selection.selectionType]);
    SetItemText(IDC_SELECTION_LABEL, label);
    const bool needsText = m_selection.selectionType < SCT_ACTIVE_WINDOW;
    EnableItem(IDC_SELECTION_TEXT, needsText);
    if (!needsText)
        SetItemText(IDC_SELECTION_TEXT, L"");
    const bool drawn = m_selection.selectionType < SCT_WINDOW;
    EnableItem(IDC_SELECTION_MOUSE, drawn);
    EnableItem(IDC_SELECTION_HIDE, drawn);
}

void CWizTaskScSelectionType::OnUseMouse()
{
    m_overlay.reset();
    HWND sheet = GetSheetWindow();
    HWND owner = GetWindow(sheet, GW_OWNER);
    const bool hide = IsItemChecked(IDC_SELECTION_HIDE) && IsWindowVisible(sheet) && !IsIconic(sheet);
    if (hide)
    {
        ShowWindow(sheet, SW_HIDE);
        if (owner)
            ShowWindow(owner, SW_MINIMIZE);
    }
    m_overlay =
        std::make_unique<CWndTransparentScSelection>(static_cast<EnumScreenCaptureType>(m_selection.selectionType));
    m_overlay->Create(owner, sheet, GetDlgItem(IDC_SELECTION_TEXT), hide && owner, hide);
}

bool CWizTaskScSelectionType::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_SELECTION_TYPE && code == CBN_SELCHANGE)
    {
        m_selection.selectionType = static_cast<int>(SendMessageW(GetDlgItem(IDC_SELECTION_TYPE), CB_GETCURSEL, 0, 0));
        UpdateDataControls();
        return true;
    }
    if (id == IDC_SELECTION_TEXT && code == EN_CHANGE)
    {
        if (m_selection.selectionType < SCT_ACTIVE_WINDOW)
            m_selection.selectionText = GetItemText(IDC_SELECTION_TEXT);
        return true;
    }
    if (id == IDC_SELECTION_CURSOR && code == BN_CLICKED)
    {
        m_selection.captureCursor = IsItemChecked(IDC_SELECTION_CURSOR);
        return true;
    }
    if (id == IDC_SELECTION_MOUSE && code == BN_CLICKED)
    {
        OnUseMouse();
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskScSelectionType::CheckNext()
{
    m_selection.selectionText = GetItemText(IDC_SELECTION_TEXT);
    CString message;
    return CheckSelection(m_selection.selectionType, m_selection.selectionText, message) ||
           Refuse(message, IDC_SELECTION_TEXT);
}
