/*
 * Second page of an audio recording. CAudioInputLists fills, selects and reads the device, format
 * and pin combos from the record copy, and is released when the window is destroyed. The audition
 * box is the only control handled directly. Check passes the three values and their control ids to
 * CheckAudioInput, so a failure can point at the faulty combo.
 */
#include "pages/CPPagePropsAudioRecDevices.h"

#include "pages/MediaPagesIds.h"

CPPagePropsAudioRecDevices::CPPagePropsAudioRecDevices(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_AUDIO_REC_DEVICES, SP_AUDIO_RECORDING, 1, PART_SECOND_PAGE, true),
      m_lists({IDC_AUDIO_DEVICE, IDC_AUDIO_FORMAT, IDC_AUDIO_PIN, 0, 0, 0})
{
}

void CPPagePropsAudioRecDevices::InitControls()
{
    // The lists are filled once, with the record's current device, format and pin.
    m_lists.Fill(GetSafeHwnd(), Copy().RecInputDevice, Copy().RecInputFormat, Copy().RecInputPinName);
}

void CPPagePropsAudioRecDevices::RecordToControls()
{
    m_lists.Select(Copy().RecInputDevice, Copy().RecInputFormat, Copy().RecInputPinName);
    SetCheck(IDC_AUDIO_AUDITION, Copy().RecAudition);
}

void CPPagePropsAudioRecDevices::ReadControls()
{
    Copy().RecInputDevice = m_lists.Device();
    Copy().RecInputFormat = m_lists.Format();
    Copy().RecInputPinName = m_lists.Pin();
    Copy().RecAudition = GetCheck(IDC_AUDIO_AUDITION);
}

bool CPPagePropsAudioRecDevices::Check()
{
    return CheckAudioInput(Copy().RecInputDevice, Copy().RecInputFormat, Copy().RecInputPinName, true,
                           {IDC_AUDIO_DEVICE, IDC_AUDIO_FORMAT, IDC_AUDIO_PIN});
}

bool CPPagePropsAudioRecDevices::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_AUDIO_DEVICE && code == CBN_SELCHANGE)
        m_lists.OnDeviceChanged();
    else if (id == IDC_AUDIO_AUDITION && code == BN_CLICKED)
        Copy().RecAudition = GetCheck(IDC_AUDIO_AUDITION);
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    return true;
}
