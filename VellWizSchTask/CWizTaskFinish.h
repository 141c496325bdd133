#pragma once
// CWizTaskFinish: the wizard's last page, without header: a summary of the task (name,
// what it does, when it first runs). Finish assembles the task from the wizard's task
// record and writes it into the Task Scheduler; the wizard closes only when the task was
// written.
#include "VellWizSchTask/CTaskRecord.h"
#include "VellWizSchTask/CWizTaskPage.h"
#include "VellWizSchTask/WizardTask.h"

class CTaskScheduler;

class CWizTaskFinish : public CWizTaskPage
{
public:
    // task: the record the pages filled, whose opened task becomes the task written;
    // newTask: the wizard makes a new task, else it changes the opened one.
    CWizTaskFinish(const WizardWay& way, WizardTask& task, CTaskScheduler& scheduler, bool newTask);

protected:
    bool OnSetActive() override;
    bool OnWizardFinish() override;

private:
    bool Finish();

    WizardTask& m_task;
    CTaskScheduler& m_scheduler;
    bool m_newTask;
};
