/*
 * Models a crossbar with four fixed inputs (composite, S-Video, tuner video, tuner audio),
 * optional extra composite inputs, and two outputs feeding a video and an audio decoder. Inputs
 * are indexed first and outputs after them, both for IAMCrossbar and for the filter's pin list.
 * Routing is allowed only from a video input to the video output or from an audio input to the
 * audio output. Route records the chosen input for each output.
 */
#include "standins/camera/CTestCrossbar.h"

#include "standins/camera/CCameraPropertyPage.h"
#include "standins/camera/TestCameraIds.h"

#include <uuids.h>

namespace
{
// Connector types and related pins, by index: inputs then outputs.
const long kInputTypes[] = {PhysConn_Video_Composite, PhysConn_Video_SVideo, PhysConn_Video_Tuner,
                            PhysConn_Audio_Tuner};
// Related pins pair tuner video (2) with tuner audio (3), and the two outputs with each other; -1
// means no related pin.
const long kInputRelated[] = {-1, -1, 3, 2};
const long kOutputTypes[] = {PhysConn_Video_VideoDecoder, PhysConn_Audio_AudioDecoder};
const long kOutputRelated[] = {1, 0};

bool IsAudio(long type)
{
    // The platform's connector types number audio connectors from PhysConn_Audio_Tuner upward and
    // video connectors below it.
    return type >= PhysConn_Audio_Tuner;
}
} // namespace

CTestCrossbar::CTestCrossbar(DWORD extraInputs)
    : CKitFilter(GUID_NULL),
      m_inputs{{this, L"Video Composite", MEDIATYPE_AnalogVideo},
               {this, L"Video SVideo", MEDIATYPE_AnalogVideo},
               {this, L"Video Tuner", MEDIATYPE_AnalogVideo},
               {this, L"Audio Tuner", MEDIATYPE_AnalogAudio}},
      m_outputs{{this, L"Video Decoder", MEDIATYPE_AnalogVideo}, {this, L"Audio Decoder", MEDIATYPE_AnalogAudio}}
{
    // Every extra input is a composite video input with the same name; extras take indexes from 4
    // onward.
    for (DWORD i = 0; i < extraInputs; ++i)
        m_extraInputs.emplace_back(new CAnalogInputPin(this, L"Video Composite", MEDIATYPE_AnalogVideo));
}

CAnalogInputPin* CTestCrossbar::Input(long index)
{
    if (index >= 0 && index < kInputs)
        return &m_inputs[index];
    // With two extra inputs, index 5 gives m_extraInputs[1]; an index below zero or at InputCount
    // or beyond gives null.
    return index >= kInputs && index < InputCount() ? m_extraInputs[index - kInputs].get() : nullptr;
}

long CTestCrossbar::InputType(long index) const
{
    // Extra inputs report composite. The index must already be in range, because callers check it.
    return index < kInputs ? kInputTypes[index] : static_cast<long>(PhysConn_Video_Composite);
}

HRESULT CTestCrossbar::QueryInterface(REFIID interfaceId, void** object)
{
    return CKitFilter::QueryInterface(interfaceId, object);
}

ULONG CTestCrossbar::AddRef()
{
    return CKitFilter::AddRef();
}

ULONG CTestCrossbar::Release()
{
    return CKitFilter::Release();
}

HRESULT CTestCrossbar::QueryFilterInterface(REFIID interfaceId, void** object)
{
    if (interfaceId == IID_IAMCrossbar)
        *object = static_cast<IAMCrossbar*>(this);
    else if (interfaceId == IID_ISpecifyPropertyPages)
        *object = static_cast<ISpecifyPropertyPages*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT CTestCrossbar::get_PinCounts(long* outputs, long* inputs)
{
    if (!outputs || !inputs)
        return E_POINTER;
    *outputs = kOutputs;
    *inputs = InputCount();
    return S_OK;
}

HRESULT CTestCrossbar::CanRoute(long output, long input)
{
    if (output < 0 || output >= kOutputs || input < 0 || input >= InputCount())
        return E_INVALIDARG;
    // Video output 0 accepts inputs 0, 1, 2 and every extra input; audio output 1 accepts only
    // input 3. A mismatch gives S_FALSE, not an error.
    return IsAudio(kOutputTypes[output]) == IsAudio(InputType(input)) ? S_OK : S_FALSE;
}

HRESULT CTestCrossbar::Route(long output, long input)
{
    const HRESULT result = CanRoute(output, input);
    if (result != S_OK)
        return result == S_FALSE ? E_FAIL : result;
    m_routed[output] = input;
    return S_OK;
}

HRESULT CTestCrossbar::get_IsRoutedTo(long output, long* input)
{
    if (!input)
        return E_POINTER;
    if (output < 0 || output >= kOutputs)
        return E_INVALIDARG;
    *input = m_routed[output];
    return S_OK;
}

HRESULT CTestCrossbar::get_CrossbarPinInfo(BOOL isInput, long index, long* related, long* type)
{
    if (!related || !type)
        return E_POINTER;
    if (index < 0 || index >= (isInput ? InputCount() : kOutputs))
        return E_INVALIDARG;
    *related = isInput ? (index < kInputs ? kInputRelated[index] : -1) : kOutputRelated[index];
    *type = isInput ? InputType(index) : kOutputTypes[index];
    return S_OK;
}

HRESULT CTestCrossbar::GetPages(CAUUID* pages)
{
    return CCameraPropertyPage::GetPages(pages);
}

int CTestCrossbar::PinCount()
{
    return InputCount() + kOutputs;
}

CKitPin* CTestCrossbar::PinAt(int index)
{
    if (index < InputCount())
        return Input(index);
    // Outputs follow the inputs: with no extras, index 4 is the video decoder, 5 is the audio
    // decoder and 6 gives null.
    return index < InputCount() + kOutputs ? &m_outputs[index - InputCount()] : nullptr;
}
