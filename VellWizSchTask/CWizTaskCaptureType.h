#pragma once
// CWizTaskCaptureType: the wizard page that chooses the capture kind: screen, training, audio, video or movie. Back
// leads to the introduction.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskCaptureType : public CWizTaskTypePage
{
public:
    // choice: the capture kind chosen.
    CWizTaskCaptureType(const WizardWay& way, int& choice);

protected:
    LRESULT OnWizardBack() override;
};
