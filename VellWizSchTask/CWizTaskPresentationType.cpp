#include "VellWizSchTask/CWizTaskPresentationType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskPresentationType::CWizTaskPresentationType(CWizTaskPropSheet& sheet)
    : CWizTaskTypePage(sheet, IDD_WIZ_PRESENTATION_TYPE, IDS_WIZ_PRESENTATION_TYPE_TITLE,
                       IDS_WIZ_PRESENTATION_TYPE_SUBTITLE, IDC_PRESENTATION_TYPE_LIST, CT_MOVIE,
                       SP_PRESENTATION_RECORDING)
{
}
