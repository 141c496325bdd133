#pragma once
// CWizTaskCBTType: the wizard page that chooses recording or playing a training session.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskCBTType : public CWizTaskTypePage
{
public:
    // choice: the recording or playing chosen.
    CWizTaskCBTType(const WizardWay& way, int& choice);
};
