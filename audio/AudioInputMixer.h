#pragma once
// The audio mixer of one input pin of an audio capture filter.
#include "framework/CString.h"
#include "framework/ComPtr.h"
#include <strmif.h>

// Switches the capture filter's input named pinName on and its other inputs off
// (FindPinByName); an empty name leaves the inputs as they are (S_FALSE). When the pins
// cannot be listed or no input is named so, nothing is switched and failureFormat gets
// the text of the failure, its "%s" for the system's text of the result.
HRESULT SelectCaptureInput(IBaseFilter* filter, const CString& pinName, const wchar_t*& failureFormat);

// The mixer of filter's input pin named name (case ignored); VFW_E_NOT_FOUND when no
// input pin of that name has one.
HRESULT FindInputMixer(IBaseFilter* filter, const CString& name, ComPtr<IAMAudioInputMixer>& mixer);

// Reads the mixer's settings into the variables values point at, in the order Enable,
// Mono, MixLevel, Pan, Loudness, Treble, TrebleRange, Bass, BassRange (BOOL for the
// switches, double for the levels); a null value is skipped, as is a setting the mixer
// cannot give.
void ReadInputMixer(IAMAudioInputMixer* mixer, const UINT_PTR (&values)[9]);
