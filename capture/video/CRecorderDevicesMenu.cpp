#include "capture/video/CRecorderDevicesMenu.h"

#include "capture/video/VideoRecorderIds.h"

void CRecorderDevicesMenu::RefreshDeviceMenu(HMENU menu, bool capturing, const InfoVideoRecording* record)
{
    if (m_filled)
        return;
    m_filled = true;
    if (!ClearDeviceMenu(menu))
        return m_window.ReportFailure(L"Error cleaning devices menu,", false);
    ComPtr<ICreateDevEnum> enumerator;
    HRESULT hr = CCaptureDeviceList::CreateEnumerator(enumerator);
    if (FAILED(hr))
        return m_window.ReportHr(L"Error creating the device enumerator. Error: %s", hr, true);
    hr = m_videoDevices.Enumerate(enumerator.Get(), CLSID_VideoInputDeviceCategory);
    if (hr != S_OK)
        m_window.ReportHr(L"Error creating the video device class enumerator. Error: %s", hr, true);
    AppendItems(menu, m_videoDevices, ID_RECORDER_VIDEO_DEVICE_FIRST, m_currentVideo.Get(), capturing);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    m_audioDevices.Enumerate(enumerator.Get(), CLSID_AudioInputDeviceCategory);
    AppendItems(menu, m_audioDevices, ID_RECORDER_AUDIO_DEVICE_FIRST, m_currentAudio.Get(), capturing);
    if (record)
    {
        MatchDeviceName(m_videoDevices, record->RecVideoDevice, m_configuredVideo);
        MatchDeviceName(m_audioDevices, record->RecAudioInputDevice, m_configuredAudio);
    }
}

bool CRecorderDevicesMenu::ClearDeviceMenu(HMENU menu)
{
    m_videoDevices.Clear();
    m_audioDevices.Clear();
    const int count = GetMenuItemCount(menu);
    for (int i = count - 1; i >= 0; --i)
        RemoveMenu(menu, i, MF_BYPOSITION);
    return count >= 0;
}

void CRecorderDevicesMenu::MatchDeviceName(const CCaptureDeviceList& devices, const CString& name,
                                           ComPtr<IMoniker>& match)
{
    if (!match)
        match = devices.Find(name);
}

// A nameless device has no item but keeps its id.
void CRecorderDevicesMenu::AppendItems(HMENU menu, const CCaptureDeviceList& devices, UINT firstId,
                                       IMoniker* current, bool capturing)
{
    for (int i = 0; i < devices.Count(); ++i)
    {
        IMoniker* device = devices.Device(i);
        if (!device)
            continue;
        AppendMenuW(menu, MF_STRING, firstId + i, devices.Name(i));
        CheckMenuItem(menu, firstId + i,
                      MF_BYCOMMAND | (CCaptureDeviceList::SameDevice(device, current) ? MF_CHECKED : 0));
        if (capturing)
            EnableMenuItem(menu, firstId + i, MF_BYCOMMAND | MF_GRAYED);
    }
}

bool CRecorderDevicesMenu::TakeConfigured(ComPtr<IMoniker>& video, ComPtr<IMoniker>& audio)
{
    if (!m_configuredVideo && m_videoDevices.Count() > 0)
        m_configuredVideo = m_videoDevices.Device(0);
    if (!m_configuredAudio && m_audioDevices.Device(0))
        m_configuredAudio = m_audioDevices.Device(0);
    video = m_configuredVideo;
    audio = m_configuredAudio;
    m_configuredVideo.Reset();
    m_configuredAudio.Reset();
    return video != nullptr;
}

// A pair without audio device differs from any pair, one without audio too included.
bool CRecorderDevicesMenu::Choose(HMENU menu, IMoniker* video, IMoniker* audio)
{
    const bool other = !CCaptureDeviceList::SameDevice(video, m_currentVideo.Get()) ||
                       !CCaptureDeviceList::SameDevice(audio, m_currentAudio.Get()) ||
                       (!audio) != (!m_currentAudio);
    if (other)
    {
        m_currentVideo = video;
        m_currentAudio = audio;
    }
    CheckCurrent(menu, m_videoDevices, ID_RECORDER_VIDEO_DEVICE_FIRST, m_currentVideo.Get());
    CheckCurrent(menu, m_audioDevices, ID_RECORDER_AUDIO_DEVICE_FIRST, m_currentAudio.Get());
    return other;
}

void CRecorderDevicesMenu::CheckCurrent(HMENU menu, const CCaptureDeviceList& devices, UINT firstId,
                                        IMoniker* current)
{
    for (int i = 0; i < kRecorderDeviceSlots && devices.Device(i); ++i)
        CheckMenuItem(menu, firstId + i,
                      MF_BYCOMMAND |
                          (CCaptureDeviceList::SameDevice(devices.Device(i), current) ? MF_CHECKED : MF_UNCHECKED));
}

IMoniker* CRecorderDevicesMenu::VideoDeviceOf(UINT id) const
{
    return m_videoDevices.Device(static_cast<int>(id) - ID_RECORDER_VIDEO_DEVICE_FIRST);
}

IMoniker* CRecorderDevicesMenu::AudioDeviceOf(UINT id) const
{
    return m_audioDevices.Device(static_cast<int>(id) - ID_RECORDER_AUDIO_DEVICE_FIRST);
}

void CRecorderDevicesMenu::ReleaseDeviceMonikers()
{
    m_currentVideo.Reset();
    m_currentAudio.Reset();
    m_configuredVideo.Reset();
    m_configuredAudio.Reset();
    m_videoDevices.Clear();
    m_audioDevices.Clear();
}
