/*
 * Fills the audio pages' combo boxes with DirectShow capture devices, their input pins and the
 * formats the default DirectSound capture device accepts, and checks that device. Each entry point
 * clears the shared audio error text first and, on failure, leaves a sentence there and returns
 * the HRESULT. FillAudioDeviceCombo ends by calling FillAudioInputPinCombo for the device it
 * selected.
 */
#include "audio/AudioDeviceLists.h"

#include "audio/AudioComboHelpers.h"
#include "audio/AudioErrorText.h"
#include "audio/AudioFormats.h"
#include "common/DirectShowHelpers.h"
#include "framework/ComPtr.h"
#include "framework/Handles.h"

#include <dsound.h>
#include <uuids.h>

namespace
{
const wchar_t* const kComFailure = L"Cannot initializing the COM. Error:  %s";
const wchar_t* const kCaptureObjectFailure = L"Failure creating the DirectSoundCapture object. Error:  %s";
const wchar_t* const kNoCaptureDriver =
    L"Failure creating the DirectSoundCapture object. Possible cause: the audio device is missing or it does not "
    L"work properly. Please open the system's Control Panel where you can add a new hardware device or fix an "
    L"already installed one.";

HRESULT InitializeCom()
{
    const HRESULT hr = CComApartment::EnterForThread();
    // RPC_E_CHANGED_MODE reports a thread already in COM under another apartment mode; COM is
    // usable there, so it counts as success.
    return hr == RPC_E_CHANGED_MODE ? S_OK : hr;
}

// The default capture device with the table of its formats filled.
HRESULT OpenCaptureDevice(ComPtr<IDirectSoundCapture>& capture)
{
    // A null device GUID opens the default capture device; the format table is probed only after
    // it opened.
    const HRESULT hr = DirectSoundCaptureCreate(nullptr, &capture, nullptr);
    if (SUCCEEDED(hr))
        InitAudioInputFormats(capture.Get());
    return hr;
}
} // namespace

HRESULT FillAudioDeviceCombo(HWND deviceCombo, HWND pinCombo, const CString& selectedDevice,
                             const CString& selectedPin)
{
    ClearAudioErrorText();
    HRESULT hr = InitializeCom();
    if (FAILED(hr))
        return SetAudioFailure(kComFailure, hr);
    EmptyDeviceCombo(deviceCombo);
    if (FAILED(hr = FillDeviceCombo(deviceCombo, CLSID_AudioInputDeviceCategory)))
        return SetAudioFailure(L"Failure enumerating the audio input devices installed in system. Error:  %s", hr);
    // With no devices listed, the pin combo is left as it was and the call still succeeds.
    if (SendMessageW(deviceCombo, CB_GETCOUNT, 0, 0) <= 0)
        return S_OK;
    // Item 0 is chosen first, so an empty or unknown selectedDevice falls back to the first
    // device.
    SendMessageW(deviceCombo, CB_SETCURSEL, 0, 0);
    SelectComboItemByText(deviceCombo, selectedDevice);
    const int device = static_cast<int>(SendMessageW(deviceCombo, CB_GETCURSEL, 0, 0));
    return FillAudioInputPinCombo(deviceCombo, pinCombo, device, selectedPin);
}

HRESULT FillAudioInputPinCombo(HWND deviceCombo, HWND pinCombo, int deviceIndex, const CString& selectedPin)
{
    ClearAudioErrorText();
    const LRESULT data = SendMessageW(deviceCombo, CB_GETITEMDATA, deviceIndex, 0);
    if (data == CB_ERR || data == 0)
        return S_FALSE;
    ComPtr<IBaseFilter> filter;
    // The item's data is the device's moniker; binding it creates the device filter, which filter
    // releases on return after its pins are listed.
    const HRESULT hr = reinterpret_cast<IMoniker*>(data)->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                                                        reinterpret_cast<void**>(filter.GetAddressOf()));
    if (FAILED(hr))
        return SetAudioFailure(L"Failure obtaining the audio input device. Error:  %s", hr);
    FillPinCombo(pinCombo, filter.Get(), PINDIR_INPUT);
    SelectComboItemByText(pinCombo, selectedPin);
    return S_OK;
}

HRESULT FillAudioFormatCombo(HWND formatCombo, const CString& selectedFormat)
{
    ClearAudioErrorText();
    HRESULT hr = InitializeCom();
    if (FAILED(hr))
        return SetAudioFailure(kComFailure, hr);
    ComPtr<IDirectSoundCapture> capture;
    if (FAILED(hr = OpenCaptureDevice(capture)))
        return SetAudioFailure(kCaptureObjectFailure, hr);
    // Freeing the old data strings first keeps a refill from leaking them; the new ones belong to
    // the combo until it is emptied again.
    EmptyDataStringCombo(formatCombo);
    for (int index = 0; index < kAudioFormatCount; ++index)
    {
        if (!IsAudioInputFormatSupported(index))
            continue;
        WAVEFORMATEX format;
        AudioFormatFromIndex(index, &format);
        const LRESULT item = SendMessageW(formatCombo, CB_ADDSTRING, 0,
                                          reinterpret_cast<LPARAM>(AudioFormatDisplayText(format).GetString()));
        // CB_ADDSTRING returns the index the item landed at, so the data reaches the right item
        // even in a sorted combo.
        SendMessageW(formatCombo, CB_SETITEMDATA, item, reinterpret_cast<LPARAM>(new CString(AudioFormatString(format))));
    }
    SelectComboItemByData(formatCombo, selectedFormat);
    return S_OK;
}

bool CheckAudioCaptureDevice()
{
    ClearAudioErrorText();
    HRESULT hr = InitializeCom();
    // The comma operator records the failure and still returns true, counting the device unusable.
    if (FAILED(hr))
        return SetAudioFailure(kComFailure, hr), true;
    ComPtr<IDirectSoundCapture> capture;
    hr = OpenCaptureDevice(capture);
    // A missing driver gets the plain advice sentence, without an error code text.
    if (hr == DSERR_NODRIVER)
        SetAudioErrorText(kNoCaptureDriver);
    else if (FAILED(hr))
        SetAudioFailure(kCaptureObjectFailure, hr);
    return FAILED(hr);
}
