#pragma once
// CWizTaskScType: the wizard page that chooses the destination of a screen capture.
// Next on ICQ asks first, and stays when the ICQ client is absent.
#include "VellWizSchTask/CWizTaskTypePage.h"

class CWizTaskScType : public CWizTaskTypePage
{
public:
    // choice: the screen destination chosen.
    CWizTaskScType(const WizardWay& way, int& choice);

protected:
    bool CheckNext() override;
};
