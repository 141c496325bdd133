#include "VellWizSchTask/CWizTaskFrequenceDaily.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskFrequenceDaily::CWizTaskFrequenceDaily(const WizardWay& way, const CTaskRecord& opened, CTaskRecord& record)
    : CWizTaskSchedulePage(way, opened, record, IDD_WIZ_DAILY, IDS_WIZ_DAILY_TITLE, IDS_WIZ_DAILY_SUBTITLE,
                           IDC_DAILY_TIME, IDC_DAILY_DATE, TASK_TIME_TRIGGER_DAILY, TASK_TIME_TRIGGER_DAILY)
{
    m_record.trigger.TriggerType = TASK_TIME_TRIGGER_DAILY;
    m_record.trigger.Type.Daily.DaysInterval = 1;
}

BOOL CWizTaskFrequenceDaily::OnInitDialog()
{
    CWizTaskSchedulePage::OnInitDialog();
    const int interval = m_record.trigger.Type.Daily.DaysInterval;
    SetUpSpin(IDC_DAILY_SPIN, IDC_DAILY_INTERVAL, 2, 365, interval >= 3 ? interval : 2);
    // 0 and 1 typed choose the weekdays and every day schedules.
    BindNumber(IDC_DAILY_INTERVAL, 0, 365);
    ShowMode();
    return TRUE;
}

// The mode follows the interval: 1 every day, 0 weekdays, more every N days.
void CWizTaskFrequenceDaily::ShowMode()
{
    const int interval = m_record.trigger.Type.Daily.DaysInterval;
    CheckItem(IDC_DAILY_EVERY_DAY, interval == 1);
    CheckItem(IDC_DAILY_WEEKDAYS, interval == 0);
    CheckItem(IDC_DAILY_EVERY, interval >= 2);
    for (UINT id : {IDC_DAILY_INTERVAL, IDC_DAILY_SPIN, IDC_DAILY_DAYS_LABEL})
        EnableItem(id, interval >= 2);
}

bool CWizTaskFrequenceDaily::OnCommand(UINT code, UINT id, HWND control)
{
    WORD& interval = m_record.trigger.Type.Daily.DaysInterval;
    if (code == BN_CLICKED && (id == IDC_DAILY_EVERY_DAY || id == IDC_DAILY_WEEKDAYS || id == IDC_DAILY_EVERY))
    {
        interval = static_cast<WORD>(id == IDC_DAILY_EVERY_DAY ? 1 : id == IDC_DAILY_WEEKDAYS ? 0
                                                                                             : GetItemInt(IDC_DAILY_INTERVAL));
        ShowMode();
        return true;
    }
    if (code == EN_CHANGE && id == IDC_DAILY_INTERVAL && IsItemChecked(IDC_DAILY_EVERY))
    {
        // Stored as typed: 0 becomes the weekdays schedule at the finish.
        interval = static_cast<WORD>(GetItemInt(IDC_DAILY_INTERVAL));
        return true;
    }
    return CWizTaskSchedulePage::OnCommand(code, id, control);
}
