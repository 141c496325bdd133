#include "VellWizSchTask/CWizTaskCaptureType.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskCaptureType::CWizTaskCaptureType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_CAPTURE_TYPE, IDS_WIZ_CAPTURE_TYPE_TITLE, IDS_WIZ_CAPTURE_TYPE_SUBTITLE,
                       IDC_WZ_CAPTURE_TYPE_LIST, 0, choice)
{
}

LRESULT CWizTaskCaptureType::OnWizardBack()
{
    // The page before it in the sheet: the introduction.
    return 0;
}
