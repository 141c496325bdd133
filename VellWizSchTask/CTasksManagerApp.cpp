#include "VellWizSchTask/CTasksManagerApp.h"

#include "VellWizSchTask/CDlgTasks.h"
#include "VellWizSchTask/CTaskScheduler.h"
#include "common/CPerUserSetting.h"

const wchar_t kWizSaKey[] = L"Software\\Talvono Software\\Talvono Vellumor\\WizSa";
const wchar_t kWizSaValue[] = L"VellWizSa";

bool CTasksManagerApp::InitInstance()
{
    const CPerUserSetting standAlone(kWizSaKey, kWizSaValue);
    DWORD flag = 0;
    const bool ranAlone = standAlone.GetDWORD(flag) && flag != 0;

    CTaskScheduler scheduler;
    CDlgTasks dialog(scheduler, ranAlone);
    dialog.DoModal();

    CString ignored;
    standAlone.SetDWORD(1, ignored);
    return false;
}
