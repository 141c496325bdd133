#pragma once
// CWizTaskCaptureType: the wizard page that chooses the capture kind: screen, training, audio, video or movie. Back
// leads to the introduction.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskCaptureType : public CWizTaskTypePage
{
public:
    explicit CWizTaskCaptureType(CWizTaskPropSheet& sheet);

protected:
    LRESULT OnWizardBack() override;
};
