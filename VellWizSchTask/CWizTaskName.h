#pragma once
// CWizTaskName: the task's name, comment and how often it runs (daily, weekly, monthly,
// one time only), which decides the schedule page that follows. Next refuses a name
// that cannot be a file name. A name too long for its edit shows whole in a title tip.
#include "VellWizSchTask/CTaskRecord.h"
#include "VellWizSchTask/CWizTaskPage.h"
#include "framework/CTtEdit.h"

class CWizTaskName : public CWizTaskPage
{
public:
    // opened: the task the wizard was opened on, which the page starts from when it
    // opens; record: the task's name, comment and schedule type the page edits.
    CWizTaskName(const WizardWay& way, const CTaskRecord& opened, CTaskRecord& record);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    bool CheckNext() override;

private:
    const CTaskRecord& m_opened;
    CTaskRecord& m_record;
    CTtEdit m_nameEdit;
};
