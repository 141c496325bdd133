#include "VellWizSchTask/CWizTaskCaptureType.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskCaptureType::CWizTaskCaptureType(CWizTaskPropSheet& sheet)
    : CWizTaskTypePage(sheet, IDD_WIZ_CAPTURE_TYPE, IDS_WIZ_CAPTURE_TYPE_TITLE, IDS_WIZ_CAPTURE_TYPE_SUBTITLE,
                       IDC_WZ_CAPTURE_TYPE_LIST, 0, CT_SCREEN)
{
}

LRESULT CWizTaskCaptureType::OnWizardBack()
{
    // The page before it in the sheet: the introduction.
    return 0;
}
