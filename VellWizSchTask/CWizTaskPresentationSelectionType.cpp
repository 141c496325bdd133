/*
 * Sets up the movie's screen selection page on the shared selection page, using the movie template
 * and capture kind.
 */
#include "VellWizSchTask/CWizTaskPresentationSelectionType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/CaptureKindTable.h"

CWizTaskPresentationSelectionType::CWizTaskPresentationSelectionType(const WizardWay& way,
                                                                     WizardSelection& selection)
    : CWizTaskScSelectionType(way, selection, IDD_WIZ_PRESENTATION_SELECTION, CT_MOVIE)
{
}
