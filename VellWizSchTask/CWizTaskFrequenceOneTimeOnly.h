#pragma once
// CWizTaskFrequenceOneTimeOnly: a task that runs once, at a start time and date.
#include "VellWizSchTask/CWizTaskSchedulePage.h"

class CWizTaskFrequenceOneTimeOnly : public CWizTaskSchedulePage
{
public:
    CWizTaskFrequenceOneTimeOnly(const WizardWay& way, const CTaskRecord& opened, CTaskRecord& record);

protected:
    bool OnSetActive() override;
};
