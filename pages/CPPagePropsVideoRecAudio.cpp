/*
 * Keeps the audio part of a video recording's page copy in step with its controls. InitControls
 * fills the device, format and pin lists from the copy's stored choices, RecordToControls selects
 * them and sets the "record audio" box, and ReadControls takes all four back. Check validates the
 * copy, not the controls, so it sees a choice only after ReadControls has stored it. Ticking the
 * box writes the copy at once and enables or disables the lists.
 */
#include "pages/CPPagePropsVideoRecAudio.h"

#include "pages/MediaPagesIds.h"

CPPagePropsVideoRecAudio::CPPagePropsVideoRecAudio(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_VIDEO_REC_AUDIO, SP_VIDEO_RECORDING, 2, PART_THIRD_PAGE, false),
      m_lists({IDC_VIDEO_AUDIO_DEVICE, IDC_VIDEO_AUDIO_FORMAT, IDC_VIDEO_AUDIO_PIN, IDC_VIDEO_AUDIO_DEVICE_LABEL,
               IDC_VIDEO_AUDIO_FORMAT_LABEL, IDC_VIDEO_AUDIO_PIN_LABEL})
{
}

void CPPagePropsVideoRecAudio::InitControls()
{
    m_lists.Fill(GetSafeHwnd(), Copy().RecAudioInputDevice, Copy().RecAudioInputFormat, Copy().RecAudioInputPinName);
}

void CPPagePropsVideoRecAudio::RecordToControls()
{
    m_lists.Select(Copy().RecAudioInputDevice, Copy().RecAudioInputFormat, Copy().RecAudioInputPinName);
    SetCheck(IDC_VIDEO_AUDIO, Copy().RecAudio);
    m_lists.Enable(GetCheck(IDC_VIDEO_AUDIO));
}

void CPPagePropsVideoRecAudio::ReadControls()
{
    Copy().RecAudio = GetCheck(IDC_VIDEO_AUDIO);
    Copy().RecAudioInputDevice = m_lists.Device();
    Copy().RecAudioInputFormat = m_lists.Format();
    Copy().RecAudioInputPinName = m_lists.Pin();
}

bool CPPagePropsVideoRecAudio::Check()
{
    // The input is checked also while no audio is recorded.
    return CheckAudioInput(Copy().RecAudioInputDevice, Copy().RecAudioInputFormat, Copy().RecAudioInputPinName, true,
                           {IDC_VIDEO_AUDIO_DEVICE, IDC_VIDEO_AUDIO_FORMAT, IDC_VIDEO_AUDIO_PIN});
}

bool CPPagePropsVideoRecAudio::OnCommand(UINT code, UINT id, HWND control)
{
    // Only a device change is passed on to the lists; format and pin changes are read later by
    // ReadControls.
    if (id == IDC_VIDEO_AUDIO_DEVICE && code == CBN_SELCHANGE)
        m_lists.OnDeviceChanged();
    else if (id == IDC_VIDEO_AUDIO && code == BN_CLICKED)
    {
        // The box goes into the copy at once, not only in ReadControls, so the copy matches the
        // enabling.
        Copy().RecAudio = GetCheck(IDC_VIDEO_AUDIO);
        m_lists.Enable(GetCheck(IDC_VIDEO_AUDIO));
    }
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    return true;
}
