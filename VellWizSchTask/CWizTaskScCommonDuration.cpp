/*
 * Edits a capture's duration and frequence, both held by reference in the caller. At init the spin
 * and the edits are filled and bound. The frequence controls are enabled only while the three
 * duration edits give more than zero, and each EN_CHANGE in those edits checks this again.
 * CheckNext reads both values into the references before checking, so they are stored even when
 * the check refuses.
 */
#include "VellWizSchTask/CWizTaskScCommonDuration.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/WizardChecks.h"
#include "pagekit/CaptureUiHelpers.h"

CWizTaskScCommonDuration::CWizTaskScCommonDuration(const WizardWay& way, int& duration, int& frequence)
    : CWizTaskPage(way, IDD_WIZ_SC_DURATION, IDS_WIZ_DURATION_TITLE, IDS_WIZ_DURATION_SUBTITLE), m_duration(duration),
      m_frequence(frequence)
{
}

BOOL CWizTaskScCommonDuration::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    // The spin and the edit binding both limit the frequence to 1..999.
    SetUpSpin(IDC_DURATION_FREQ_SPIN, IDC_DURATION_FREQ, 1, 999, m_frequence);
    BindNumber(IDC_DURATION_FREQ, 1, 999);
    SetDurationEditTexts(m_duration, GetDlgItem(IDC_WZ_DURATION_HOURS), GetDlgItem(IDC_WZ_DURATION_MINUTES),
                         GetDlgItem(IDC_WZ_DURATION_SECONDS));
    BindDuration(IDC_WZ_DURATION_HOURS, IDC_WZ_DURATION_MINUTES, IDC_WZ_DURATION_SECONDS);
    EnableFrequence();
    return TRUE;
}

int CWizTaskScCommonDuration::DurationInEdits() const
{
    return GetDurationFromEdits(GetDlgItem(IDC_WZ_DURATION_HOURS), GetDlgItem(IDC_WZ_DURATION_MINUTES),
                                GetDlgItem(IDC_WZ_DURATION_SECONDS));
}

void CWizTaskScCommonDuration::EnableFrequence() const
{
    // A duration of zero or less disables the frequence, its spin and its three labels.
    const bool enabled = DurationInEdits() > 0;
    for (UINT id : {IDC_DURATION_FREQ, IDC_DURATION_FREQ_SPIN, IDC_DURATION_LABEL1, IDC_DURATION_LABEL2,
                    IDC_DURATION_LABEL3})
        EnableItem(id, enabled);
}

bool CWizTaskScCommonDuration::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == EN_CHANGE && (id == IDC_WZ_DURATION_HOURS || id == IDC_WZ_DURATION_MINUTES || id == IDC_WZ_DURATION_SECONDS))
    {
        EnableFrequence();
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskScCommonDuration::CheckNext()
{
    m_frequence = GetItemInt(IDC_DURATION_FREQ);
    m_duration = DurationInEdits();
    CString message;
    if (!CheckDuration(m_duration, m_frequence, message))
        return Refuse(message, m_duration <= 0 ? IDC_WZ_DURATION_SECONDS : IDC_DURATION_FREQ, 0);
    return true;
}
