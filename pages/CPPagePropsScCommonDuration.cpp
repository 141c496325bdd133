/*
 * Shares one timing page among all destination types. It sits at index 2 for e-mail, ICQ, fax and
 * web, and at 1 otherwise. Frequency and duration are reached through the destination's ops, so
 * the same code serves every record type. Both transfer directions end in UpdateEnabling.
 * ToShownValues gives IsModified the same lower bound of 1 that the page shows.
 */
#include "pages/CPPagePropsScCommonDuration.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"

#include <commctrl.h>

CPPagePropsScCommonDuration::CPPagePropsScCommonDuration(ICapturePageHost& host, EnumSendParam type)
    : CPPagePropsScBase(host, IDD_PROPS_SC_DURATION, type, PageIndexOf(type), PART_TIMING, false)
{
}

int CPPagePropsScCommonDuration::PageIndexOf(EnumSendParam type)
{
    switch (type)
    {
    case SP_SC_EMAIL:
    case SP_SC_ICQ:
    case SP_SC_FAX:
    case SP_SC_WEB:
        return 2;
    default:
        return 1;
    }
}

void CPPagePropsScCommonDuration::InitControls()
{
    BindNumber(m_hours, IDC_DURATION_HOURS, 0, 999);
    BindNumber(m_minutes, IDC_DURATION_MINUTES, 0, 59);
    BindNumber(m_seconds, IDC_DURATION_SECONDS, 0, 59);
    // Frequency runs from 1 to 999; minutes and seconds stop at 59 and hours at 999.
    BindNumber(m_frequence, IDC_FREQUENCE, 1, 999);
    SendMessageW(GetDlgItem(IDC_FREQUENCE_SPIN), UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(IDC_FREQUENCE)), 0);
}

void CPPagePropsScCommonDuration::RecordToControls()
{
    // Example: a stored 0 or 1 shows as 1, and 7 shows as 7.
    const int shown = ShownFrequence(Ops().frequence(Copy()));
    HWND spin = GetDlgItem(IDC_FREQUENCE_SPIN);
    SendMessageW(spin, UDM_SETRANGE32, 1, 999);
    SendMessageW(spin, UDM_SETPOS32, 0, shown);
    SetNumber(IDC_FREQUENCE, shown);
    SetDurationEditTexts(Ops().duration(Copy()), GetDlgItem(IDC_DURATION_HOURS), GetDlgItem(IDC_DURATION_MINUTES),
                         GetDlgItem(IDC_DURATION_SECONDS));
    UpdateEnabling();
}

void CPPagePropsScCommonDuration::ReadControls()
{
    // Reading back stores what the edit shows, so a stored 0 becomes 1 once the controls are read.
    Ops().frequence(Copy()) = GetNumber(IDC_FREQUENCE);
    Ops().duration(Copy()) = GetDurationFromEdits(GetDlgItem(IDC_DURATION_HOURS), GetDlgItem(IDC_DURATION_MINUTES),
                                                  GetDlgItem(IDC_DURATION_SECONDS));
    UpdateEnabling();
}

void CPPagePropsScCommonDuration::UpdateEnabling()
{
    // The duration comes from the copy, so the enabling follows the last value read or shown, not
    // the edits' live text.
    const bool timed = Ops().duration(Copy()) > 0;
    for (UINT id : {IDC_FREQUENCE_LABEL, IDC_FREQUENCE_EVERY, IDC_FREQUENCE, IDC_FREQUENCE_SPIN, IDC_FREQUENCE_UNIT})
        EnableItem(id, timed);
}

void CPPagePropsScCommonDuration::ToShownValues(SendParam& record) const
{
    Ops().frequence(record) = ShownFrequence(Ops().frequence(record));
}

bool CPPagePropsScCommonDuration::Check()
{
    const int duration = Ops().duration(Copy());
    // Example: duration 10 with frequency 10 fails, and 11 with 10 passes; a duration of 0 skips
    // the check.
    if (duration >= 1 && duration <= Ops().frequence(Copy()))
        return FailCheck(LoadText(IDS_PAGE_DURATION_FREQUENCE), 0, IDC_FREQUENCE);
    return true;
}
