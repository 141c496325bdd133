/*
 * Shows and takes back the movie recording's duration, frame interval and frame rate. OnInitDialog
 * writes the record into the edits and spins and binds them as number fields. CheckNext runs after
 * the base page's range checks and stores the rate and the interval, then the duration.
 */
#include "VellWizSchTask/CWizTaskPresentationRecordingDuration.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "pagekit/CaptureUiHelpers.h"

CWizTaskPresentationRecordingDuration::CWizTaskPresentationRecordingDuration(const WizardWay& way,
                                                                             InfoPresentationRecording& record)
    : CWizTaskPage(way, IDD_WIZ_MOVIE_DURATION, IDS_WIZ_MOVIE_RECORDING_TITLE, IDS_WIZ_MOVIE_DURATION_SUBTITLE),
      m_record(record)
{
}

BOOL CWizTaskPresentationRecordingDuration::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    SetDurationEditTexts(m_record.RecDuration, GetDlgItem(IDC_MOVIE_HOURS), GetDlgItem(IDC_MOVIE_MINUTES),
                         GetDlgItem(IDC_MOVIE_SECONDS));
    BindDuration(IDC_MOVIE_HOURS, IDC_MOVIE_MINUTES, IDC_MOVIE_SECONDS);
    SetUpSpin(IDC_WZ_MOVIE_FREQ_SPIN, IDC_WZ_MOVIE_FREQ, 0, 999, m_record.RecFreq);
    BindNumber(IDC_WZ_MOVIE_FREQ, 1, 999);
    SetUpSpin(IDC_WZ_MOVIE_FRAME_RATE_SPIN, IDC_WZ_MOVIE_FRAME_RATE, 1, 999, m_record.RecFramesRate);
    BindNumber(IDC_WZ_MOVIE_FRAME_RATE, 1, 999);
    return TRUE;
}

bool CWizTaskPresentationRecordingDuration::CheckNext()
{
    // The rate and the interval are stored even when a zero duration keeps the page open.
    m_record.RecFramesRate = GetItemInt(IDC_WZ_MOVIE_FRAME_RATE);
    m_record.RecFreq = GetItemInt(IDC_WZ_MOVIE_FREQ);
    return TakeRequiredDuration(IDC_MOVIE_HOURS, IDC_MOVIE_MINUTES, IDC_MOVIE_SECONDS, m_record.RecDuration);
}
