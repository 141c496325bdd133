#include "VellWizSchTask/CWizTaskPresentationSelectionType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/CaptureKindTable.h"

CWizTaskPresentationSelectionType::CWizTaskPresentationSelectionType(CWizTaskPropSheet& sheet)
    : CWizTaskScSelectionType(sheet, IDD_WIZ_PRESENTATION_SELECTION, CT_MOVIE)
{
}
