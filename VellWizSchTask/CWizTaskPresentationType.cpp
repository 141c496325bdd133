/*
 * Sets up the movie's type page on the shared type page; the chosen recording or playing goes into
 * choice.
 */
#include "VellWizSchTask/CWizTaskPresentationType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskPresentationType::CWizTaskPresentationType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_PRESENTATION_TYPE, IDS_WIZ_PRESENTATION_TYPE_TITLE,
                       IDS_WIZ_PRESENTATION_TYPE_SUBTITLE, IDC_PRESENTATION_TYPE_LIST, CT_MOVIE, choice)
{
}
