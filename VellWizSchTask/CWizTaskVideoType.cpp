#include "VellWizSchTask/CWizTaskVideoType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskVideoType::CWizTaskVideoType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_VIDEO_TYPE, IDS_WIZ_VIDEO_TYPE_TITLE, IDS_WIZ_VIDEO_TYPE_SUBTITLE,
                       IDC_VIDEO_TYPE_LIST, CT_VIDEO, choice)
{
}
