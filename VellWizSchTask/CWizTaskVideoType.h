#pragma once
// CWizTaskVideoType: the wizard page that chooses recording or playing a video.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskVideoType : public CWizTaskTypePage
{
public:
    // choice: the recording or playing chosen.
    CWizTaskVideoType(const WizardWay& way, int& choice);
};
