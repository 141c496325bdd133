#include "VellWizSchTask/CWizTaskFinish.h"

#include "VellWizSchTask/TaskFinish.h"
#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/WizardChecks.h"
#include "common/PathHelpers.h"
#include "framework/CWaitCursor.h"

CWizTaskFinish::CWizTaskFinish(const WizardWay& way, WizardTask& task, CTaskScheduler& scheduler, bool newTask)
    : CWizTaskPage(way, IDD_WIZ_FINISH, 0, 0), m_task(task), m_scheduler(scheduler), m_newTask(newTask)
{
}

bool CWizTaskFinish::OnSetActive()
{
    SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    const WizardChoices choices = m_task.Choices();
    const int kind = choices.captureKind;
    const bool record = FindCaptureKind(kind) && !IsPlayingOperation(ChosenOperation(choices));
    SetItemText(IDC_FINISH_NAME, m_task.named.name);
    SetItemText(IDC_FINISH_OPERATION, OperationSentence(kind, record));
    SetItemText(IDC_FINISH_SCHEDULE, ScheduleSentence(m_task.ScheduleRecord().trigger));
    return CPropertyPage::OnSetActive();
}

bool CWizTaskFinish::OnWizardFinish()
{
    return Finish();
}

bool CWizTaskFinish::Finish()
{
    CWaitCursor wait;
    CTaskRecord rec = m_task.ScheduleRecord();
    rec.name = m_task.named.name;
    rec.comment = m_task.named.comment;
    rec.user = m_task.user;
    rec.password = m_task.password;
    rec.application = GetModuleDirectory() + L"\\VellRunJobs.exe";
    rec.parameters = m_task.JobLine();
    // Until the task is written, the record's opened task is the task the wizard was
    // opened on.
    if (!WriteWizardTask(m_scheduler, rec, m_newTask, GetSheetWindow(), m_task.opened.name))
        return false;
    m_task.opened = rec;
    return true;
}
