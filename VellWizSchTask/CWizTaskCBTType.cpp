#include "VellWizSchTask/CWizTaskCBTType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskCBTType::CWizTaskCBTType(CWizTaskPropSheet& sheet)
    : CWizTaskTypePage(sheet, IDD_WIZ_CBT_TYPE, IDS_WIZ_CBT_TYPE_TITLE, IDS_WIZ_CBT_TYPE_SUBTITLE, IDC_CBT_TYPE_LIST,
                       CT_TRAINING, SP_CBT_RECORDING)
{
}
