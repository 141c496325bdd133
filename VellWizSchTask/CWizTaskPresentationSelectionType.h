#pragma once
// CWizTaskPresentationSelectionType: what part of the screen a scheduled movie recording
// takes (IDD_WIZ_PRESENTATION_SELECTION): the screen path's selection page under the
// movie recording's header, reached from the movie's duration page.
#include "VellWizSchTask/CWizTaskScSelectionType.h"

class CWizTaskPresentationSelectionType : public CWizTaskScSelectionType
{
public:
    CWizTaskPresentationSelectionType(const WizardWay& way, WizardSelection& selection);
};
