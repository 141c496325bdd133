/*
 * Selects the input of an audio capture filter by pin name and reads the mixer settings of a named
 * input pin. SelectCaptureInput first checks that the filter's pins can be listed and then hands
 * the choice to FindPinByName, giving each failure its own message format. FindInputMixer walks
 * the input pins by index, matches names with HasName and asks the matching pin for
 * IAMAudioInputMixer. ReadInputMixer then reads each setting through the Read template.
 */
#include "audio/AudioInputMixer.h"

#include "common/DirectShowHelpers.h"
#include <vfwmsgs.h>

namespace
{
// One template serves both the BOOL and the double getters by calling through a member pointer; a
// zero target skips the call, and the getter's result is not checked.
template <class Value> void Read(HRESULT (STDMETHODCALLTYPE IAMAudioInputMixer::*get)(Value*), IAMAudioInputMixer* mixer,
                                 UINT_PTR target)
{
    if (target)
        (mixer->*get)(reinterpret_cast<Value*>(target));
}

bool HasName(IPin* pin, const CString& name)
{
    PIN_INFO info = {};
    if (FAILED(pin->QueryPinInfo(&info)))
        return false;
    // owner takes the filter reference that QueryPinInfo put in info.pFilter, so it is released
    // when the function returns.
    ComPtr<IBaseFilter> owner = Adopt(info.pFilter);
    return name.CompareNoCase(info.achName) == 0;
}
} // namespace

HRESULT SelectCaptureInput(IBaseFilter* filter, const CString& pinName, const wchar_t*& failureFormat)
{
    if (pinName.IsEmpty())
        return S_FALSE;
    // Listing the pins here only proves that they can be listed, so that this failure gets its own
    // text before FindPinByName runs.
    ComPtr<IEnumPins> pins;
    HRESULT hr = filter->EnumPins(&pins);
    if (FAILED(hr))
    {
        failureFormat = L"Failure enumerating the system audio input pins. Error:  %s";
        return hr;
    }
    hr = FindPinByName(filter, pinName);
    if (FAILED(hr))
        failureFormat = L"Failure selecting the capture input pin. Error:  %s";
    return hr;
}

HRESULT FindInputMixer(IBaseFilter* filter, const CString& name, ComPtr<IAMAudioInputMixer>& mixer)
{
    // A null filter counts as zero inputs, so the loop is skipped and the result is
    // VFW_E_NOT_FOUND.
    const int inputs = filter ? CountPins(filter, PINDIR_INPUT) : 0;
    for (int index = 0; index < inputs; ++index)
    {
        ComPtr<IPin> pin;
        // The first input pin that has the name and yields a mixer wins; ReleaseAndGetAddressOf
        // drops any mixer the caller's pointer already held.
        if (SUCCEEDED(GetPin(filter, PINDIR_INPUT, index, &pin)) && HasName(pin.Get(), name) &&
            SUCCEEDED(pin->QueryInterface(IID_IAMAudioInputMixer,
                                          reinterpret_cast<void**>(mixer.ReleaseAndGetAddressOf()))))
            return S_OK;
    }
    return VFW_E_NOT_FOUND;
}

void ReadInputMixer(IAMAudioInputMixer* mixer, const UINT_PTR (&values)[9])
{
    Read(&IAMAudioInputMixer::get_Enable, mixer, values[0]);
    Read(&IAMAudioInputMixer::get_Mono, mixer, values[1]);
    Read(&IAMAudioInputMixer::get_MixLevel, mixer, values[2]);
    Read(&IAMAudioInputMixer::get_Pan, mixer, values[3]);
    Read(&IAMAudioInputMixer::get_Loudness, mixer, values[4]);
    Read(&IAMAudioInputMixer::get_Treble, mixer, values[5]);
    Read(&IAMAudioInputMixer::get_TrebleRange, mixer, values[6]);
    Read(&IAMAudioInputMixer::get_Bass, mixer, values[7]);
    Read(&IAMAudioInputMixer::get_BassRange, mixer, values[8]);
}
