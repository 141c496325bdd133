#pragma once
// CRecorderDevicesMenu: the video recorder's Devices menu and the pair of devices chosen
// from it. The menu lists the video capture devices, a separator and the audio capture
// devices (CCaptureDeviceList each), with the pair in use checked, and is filled again
// when it opens after a capture device came or went. Failures go to the recorder window.
#include "Info/InfoVideoRecording.h"
#include "capture/video/CCaptureDeviceList.h"
#include "framework/ComPtr.h"
#include "capture/video/IRecorderWindow.h"

#include <dshow.h>

class CRecorderDevicesMenu
{
public:
    explicit CRecorderDevicesMenu(IRecorderWindow& window) : m_window(window) {}

    // Fills the menu afresh unless it is filled and no device came or went since; every
    // item is greyed while capturing. Given the record (the first filling), its devices
    // are looked for by name.
    void RefreshDeviceMenu(HMENU menu, bool capturing, const InfoVideoRecording* record);
    // A capture device came or went: the next RefreshDeviceMenu fills the menu again.
    void MarkStale() { m_filled = false; }

    // The record's devices as the first filling found them, else the first listed; given
    // once. False without a video device.
    bool TakeConfigured(ComPtr<IMoniker>& video, ComPtr<IMoniker>& audio);
    // Makes the pair (audio may be null) the one in use and checks its items; true when
    // it differs from the pair that was.
    bool Choose(HMENU menu, IMoniker* video, IMoniker* audio);
    IMoniker* CurrentVideo() const { return m_currentVideo.Get(); }
    IMoniker* CurrentAudio() const { return m_currentAudio.Get(); }

    // The device of a Devices command id, null for another id or a nameless device.
    IMoniker* VideoDeviceOf(UINT id) const;
    IMoniker* AudioDeviceOf(UINT id) const;
    int VideoDeviceCount() const { return m_videoDevices.Count(); }

    // Lets every device go.
    void ReleaseDeviceMonikers();

private:
    // Empties the menu and the lists; false when the menu cannot be read.
    bool ClearDeviceMenu(HMENU menu);
    // Keeps the first listed device of that name (ignoring case) unless one is kept.
    static void MatchDeviceName(const CCaptureDeviceList& devices, const CString& name, ComPtr<IMoniker>& match);
    void AppendItems(HMENU menu, const CCaptureDeviceList& devices, UINT firstId, IMoniker* current,
                     bool capturing);
    static void CheckCurrent(HMENU menu, const CCaptureDeviceList& devices, UINT firstId, IMoniker* current);

    IRecorderWindow& m_window;
    CCaptureDeviceList m_videoDevices;
    CCaptureDeviceList m_audioDevices;
    ComPtr<IMoniker> m_currentVideo;
    ComPtr<IMoniker> m_currentAudio;
    // The record's devices as first listed, until they are taken.
    ComPtr<IMoniker> m_configuredVideo;
    ComPtr<IMoniker> m_configuredAudio;
    bool m_filled = false;
};
