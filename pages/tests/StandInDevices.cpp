/*
 * Stands in for the system's capture devices so the settings pages list the test's own audio
 * devices, pins, formats and cameras. The constructor hands the device source four member
 * functions bound to this object and keeps the source they replace, which the destructor puts
 * back, so the object must outlive every page that fills through it. Device items each carry a
 * heap-allocated counted object, and a counter shared by all of them lets a test check through
 * HeldDevices that the combos released what was added.
 */
#include "pages/tests/StandInDevices.h"

#include "audio/AudioComboHelpers.h"
#include "audio/AudioErrorText.h"
#include "audio/AudioFormats.h"
#include "common/DirectShowHelpers.h"
#include "standins/audio/TestAudioIds.h"

const wchar_t kStandInFormat[] = L"0,176400,4,2,44100,16,1";
const wchar_t kStandInCamera[] = L"Test Camera";

namespace
{
// Count of CountedDevice objects made and not yet deleted, shared by every StandInDevices and
// never reset, so a test compares it before and after.
long g_held = 0;

// What a device item holds: an object that counts the references to it.
class CountedDevice final : public IUnknown
{
public:
    CountedDevice() { ++g_held; }
    // Only IUnknown is answered; the pointer handed out carries its own added reference, and any
    // other id gets a null pointer and E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown)
            return *out = nullptr, E_NOINTERFACE;
        AddRef();
        *out = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // An object starts at one reference, the one its combo item owns, so a single Release per
        // item brings it to zero, deletes it and lowers g_held.
        const ULONG left = --m_references;
        if (left == 0)
        {
            --g_held;
            delete this;
        }
        return left;
    }

private:
    ULONG m_references = 1;
};

// Lists the names, each item holding a new counted device; "<< No entries >>" for none.
void AddDevices(HWND combo, const std::vector<std::wstring>& names)
{
    EmptyDeviceCombo(combo);
    for (const std::wstring& name : names)
    {
        // CB_ADDSTRING returns the index the string actually landed at, which may differ from the
        // loop position in a sorted combo, so the data is attached at that index.
        const LRESULT item = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(new CountedDevice));
    }
    if (names.empty())
        AddDeviceNamesToCombo(nullptr, combo);
}
} // namespace

// The audio list starts as one device whose pins are the kTestAudioInputCount entries from
// kTestAudioInputs; kStandInFormat is the first format.
StandInDevices::StandInDevices()
    : audio{{kTestAudioDeviceName, {kTestAudioInputs, kTestAudioInputs + kTestAudioInputCount}}},
      formats{kStandInFormat, L"0,22050,1,1,22050,8,1"}, cameras{kStandInCamera}
{
    using namespace std::placeholders;
    // The bound functions capture this, so copying the object is deleted; the replaced source is
    // kept in m_previous until the destructor.
    m_previous = SetCaptureDeviceSource(
        {std::bind(&StandInDevices::FillAudioDevices, this, _1, _2, _3, _4),
         std::bind(&StandInDevices::FillAudioPins, this, _1, _2, _3, _4),
         std::bind(&StandInDevices::FillAudioFormats, this, _1, _2),
         std::bind(&StandInDevices::FillVideoDevices, this, _1)});
}

StandInDevices::~StandInDevices()
{
    SetCaptureDeviceSource(m_previous);
}

long StandInDevices::HeldDevices()
{
    return g_held;
}

HRESULT StandInDevices::FillAudioDevices(HWND devices, HWND pins, const CString& device, const CString& pin)
{
    // Cleared first so that a successful fill leaves no failure sentence from an earlier call.
    ClearAudioErrorText();
    if (FAILED(audioResult))
        return SetAudioFailure(L"Failure enumerating the audio input devices installed in system. Error:  %s",
                               audioResult);
    std::vector<std::wstring> names;
    for (const AudioDevice& each : audio)
        names.push_back(each.name);
    AddDevices(devices, names);
    // Index 0 is selected before the text match so the selection has a starting point when the
    // saved device name is tried.
    SendMessageW(devices, CB_SETCURSEL, 0, 0);
    SelectComboItemByText(devices, device);
    // The pins follow whichever device is current after the selection above.
    return FillAudioPins(devices, pins, static_cast<int>(SendMessageW(devices, CB_GETCURSEL, 0, 0)), pin);
}

HRESULT StandInDevices::FillAudioPins(HWND devices, HWND pins, int index, const CString& pin)
{
    // An item whose data is zero, one that holds no counted device, leaves the pins untouched and
    // returns S_FALSE.
    if (SendMessageW(devices, CB_GETITEMDATA, static_cast<WPARAM>(index), 0) == 0)
        return S_FALSE;
    // The index only decides whether to go on; the pins come from the selected item's text, and
    // every device of that name adds its pins.
    const CString name = GetComboSelectedText(devices);
    SendMessageW(pins, CB_RESETCONTENT, 0, 0);
    for (const AudioDevice& each : audio)
        if (name == each.name.c_str())
            for (const std::wstring& input : each.pins)
                SendMessageW(pins, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(input.c_str()));
    SelectComboItemByText(pins, pin);
    return S_OK;
}

HRESULT StandInDevices::FillAudioFormats(HWND combo, const CString& format)
{
    // Each item shows the display text of the parsed format but holds a new CString with the raw
    // format text, which the stored format is then matched against.
    EmptyDataStringCombo(combo);
    for (const std::wstring& text : formats)
    {
        WAVEFORMATEX parsed;
        ParseAudioFormat(text.c_str(), &parsed);
        const LRESULT item = SendMessageW(combo, CB_ADDSTRING, 0,
                                          reinterpret_cast<LPARAM>(AudioFormatDisplayText(parsed).GetString()));
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(new CString(text.c_str())));
    }
    SelectComboItemByData(combo, format);
    return S_OK;
}

HRESULT StandInDevices::FillVideoDevices(HWND combo)
{
    // A failure returns before the combo is touched, so it keeps whatever it held.
    if (FAILED(cameraResult))
        return cameraResult;
    AddDevices(combo, cameras);
    return S_OK;
}
