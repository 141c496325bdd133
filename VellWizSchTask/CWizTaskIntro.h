#pragma once
// CWizTaskIntro: the wizard's first page, without header: what the wizard will do, for
// a new task or for a task to modify. It offers Next only.
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskIntro : public CWizTaskPage
{
public:
    // newTask: the wizard makes a new task, else it changes one.
    CWizTaskIntro(const WizardWay& way, bool newTask);

protected:
    BOOL OnInitDialog() override;
    bool OnSetActive() override;

private:
    bool m_newTask;
};
