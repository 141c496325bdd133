/*
 * Edits the second part of the training recording record: whether sound is recorded, and its
 * device, format and pin, held in m_lists. The lists are usable only while the box is checked, and
 * the wait cursor shows while they are filled.
 */
#include "pages/CPPagePropsCbtRecSound.h"

#include "pages/MediaPagesIds.h"

// This is page 1, holding the second part, with the wait cursor. m_lists gets the three lists
// first, then their three labels.
CPPagePropsCbtRecSound::CPPagePropsCbtRecSound(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_CBT_REC_SOUND, SP_CBT_RECORDING, 1, PART_SECOND_PAGE, true),
      m_lists({IDC_CBT_SOUND_DEVICE, IDC_CBT_SOUND_FORMAT, IDC_CBT_SOUND_PIN, IDC_CBT_SOUND_DEVICE_LABEL,
               IDC_CBT_SOUND_FORMAT_LABEL, IDC_CBT_SOUND_PIN_LABEL})
{
}

void CPPagePropsCbtRecSound::InitControls()
{
    // The lists are filled once with the copy's values, and RecordToControls then selects those
    // values.
    m_lists.Fill(GetSafeHwnd(), Copy().RecSoundDevice, Copy().RecSoundFormat, Copy().RecInputPinName);
}

void CPPagePropsCbtRecSound::RecordToControls()
{
    m_lists.Select(Copy().RecSoundDevice, Copy().RecSoundFormat, Copy().RecInputPinName);
    SetCheck(IDC_CBT_SOUND, Copy().RecSound);
    m_lists.Enable(GetCheck(IDC_CBT_SOUND));
}

void CPPagePropsCbtRecSound::ReadControls()
{
    Copy().RecSound = GetCheck(IDC_CBT_SOUND);
    Copy().RecSoundDevice = m_lists.Device();
    Copy().RecSoundFormat = m_lists.Format();
    Copy().RecInputPinName = m_lists.Pin();
}

bool CPPagePropsCbtRecSound::Check()
{
    // Device and format are required only when sound is recorded, but the pin always is, so sound
    // off with an empty pin still fails.
    return CheckAudioInput(Copy().RecSoundDevice, Copy().RecSoundFormat, Copy().RecInputPinName, Copy().RecSound,
                           {IDC_CBT_SOUND_DEVICE, IDC_CBT_SOUND_FORMAT, IDC_CBT_SOUND_PIN});
}

bool CPPagePropsCbtRecSound::OnCommand(UINT code, UINT id, HWND control)
{
    // A new device is handed to the lists; a click on the box updates the copy and the lists'
    // enabling at once.
    if (id == IDC_CBT_SOUND_DEVICE && code == CBN_SELCHANGE)
        m_lists.OnDeviceChanged();
    else if (id == IDC_CBT_SOUND && code == BN_CLICKED)
    {
        Copy().RecSound = GetCheck(IDC_CBT_SOUND);
        m_lists.Enable(GetCheck(IDC_CBT_SOUND));
    }
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    return true;
}
