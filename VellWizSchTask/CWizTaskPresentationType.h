#pragma once
// CWizTaskPresentationType: the wizard page that chooses recording or playing a movie of the screen.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskPresentationType : public CWizTaskTypePage
{
public:
    // choice: the recording or playing chosen.
    CWizTaskPresentationType(const WizardWay& way, int& choice);
};
