#include "VellWizSchTask/CWizTaskCBTType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskCBTType::CWizTaskCBTType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_CBT_TYPE, IDS_WIZ_CBT_TYPE_TITLE, IDS_WIZ_CBT_TYPE_SUBTITLE, IDC_CBT_TYPE_LIST,
                       CT_TRAINING, choice)
{
}
