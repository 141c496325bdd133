#pragma once
// CWizTaskAudioType: the wizard page that chooses recording or playing sound.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskAudioType : public CWizTaskTypePage
{
public:
    // choice: the recording or playing chosen.
    CWizTaskAudioType(const WizardWay& way, int& choice);
};
