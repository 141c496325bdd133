/*
 * Fills and reads a movie recording's second page: the duration as hours, minutes and seconds, the
 * frame-capture frequency and the frame rate. RecordToControls and ReadControls both end in
 * UpdateEnabling. UpdateEnabling enables the mode buttons only for a duration of 1 or more, and
 * the frequency edit only in the "each" mode. A stored frequency of 1 or more selects "each", and
 * anything lower selects "Manual" and shows 0.
 */
#include "pages/CPPagePropsPresentationRecordingDuration.h"

#include "pages/MediaPagesIds.h"

namespace
{
const CPPagePropsCaptureBase::DurationItems kDuration = {IDC_MOVIE_REC_HOURS, IDC_MOVIE_REC_MINUTES,
                                                         IDC_MOVIE_REC_SECONDS};
}

CPPagePropsPresentationRecordingDuration::CPPagePropsPresentationRecordingDuration(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_MOVIE_REC_DURATION, SP_PRESENTATION_RECORDING, 1, PART_SECOND_PAGE, true)
{
}

void CPPagePropsPresentationRecordingDuration::InitControls()
{
    BindDuration(m_duration, kDuration);
    BindNumber(m_frequency, IDC_MOVIE_FREQ, 0, 999);
    // Links the spin to the frequency edit so that its arrows step that edit's value.
    SendMessageW(GetDlgItem(IDC_MOVIE_FREQ_SPIN), UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(IDC_MOVIE_FREQ)),
                 0);
    BindCount(m_frameRate, IDC_MOVIE_FRAME_RATE, IDC_MOVIE_FRAME_RATE_SPIN, 1, 999, Copy().RecFramesRate);
}

void CPPagePropsPresentationRecordingDuration::RecordToControls()
{
    // The cast hands the stored signed duration to ShowDuration as unsigned seconds.
    ShowDuration(kDuration, static_cast<unsigned int>(Copy().RecDuration));
    SetNumber(IDC_MOVIE_FRAME_RATE, Copy().RecFramesRate);
    // Example: RecFreq 5 shows "each" with 5, and RecFreq 0 or -1 shows "Manual" with 0.
    const bool each = Copy().RecFreq >= 1;
    ShowFrequencyMode(each, each ? Copy().RecFreq : 0);
    UpdateEnabling();
}

void CPPagePropsPresentationRecordingDuration::ReadControls()
{
    Copy().RecDuration = static_cast<int>(ReadDuration(kDuration));
    Copy().RecFreq = GetNumber(IDC_MOVIE_FREQ);
    Copy().RecFramesRate = GetNumber(IDC_MOVIE_FRAME_RATE);
    UpdateEnabling();
}

bool CPPagePropsPresentationRecordingDuration::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == BN_CLICKED && (id == IDC_MOVIE_EACH || id == IDC_MOVIE_MANUAL))
    {
        const bool each = id == IDC_MOVIE_EACH;
        // Switching mode resets the shown frequency to 1 for "each" or 0 for "Manual". The copy
        // only gets it at the next ReadControls.
        ShowFrequencyMode(each, each ? 1 : 0);
        UpdateEnabling();
        return true;
    }
    return CPPagePropsCaptureRecord::OnCommand(code, id, control);
}

void CPPagePropsPresentationRecordingDuration::ShowFrequencyMode(bool each, int value)
{
    SetCheck(IDC_MOVIE_EACH, each);
    SetCheck(IDC_MOVIE_MANUAL, !each);
    // The edit's minimum follows the mode, so "each" cannot be left at 0.
    m_frequency.SetMin(each ? 1 : 0);
    SetSpin(IDC_MOVIE_FREQ_SPIN, each ? 1 : 0, 999, value);
    SetNumber(IDC_MOVIE_FREQ, value);
}

void CPPagePropsPresentationRecordingDuration::UpdateEnabling()
{
    const bool timed = Copy().RecDuration >= 1;
    // Example: with a duration of 0, timed is false, so the frequency edit stays disabled even
    // with "each" checked.
    const bool each = timed && GetCheck(IDC_MOVIE_EACH);
    EnableItems({IDC_MOVIE_FREQ_LABEL, IDC_MOVIE_EACH, IDC_MOVIE_MANUAL}, timed);
    EnableItems({IDC_MOVIE_FREQ, IDC_MOVIE_FREQ_SPIN, IDC_MOVIE_FREQ_UNIT}, each);
}
