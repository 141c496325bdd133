/*
 * Declares a tuner filter whose only working tuner calls are put_Channel, get_Channel and
 * ChannelMinMax. The IAMTVTuner methods declared inline all return E_NOTIMPL, and so do Logon and
 * Logout. Its pins go through CKitFilter's PinCount and PinAt, which expose the single analogue
 * video output. The channel it is set to is kept in m_channel.
 */
#pragma once
// CTestTvTuner: the TV tuner that feeds the test crossbar's tuner input when the test
// camera's crossbar switch is on. It keeps the channel it is set to (2 to 69) and
// answers nothing else of a tuner; its one output is analogue video. It offers the
// camera's property page.
#include "standins/camera/CAnalogPins.h"
#include "common/filterkit/CKitFilter.h"

class CTestTvTuner final : public CKitFilter, public IAMTVTuner, public ISpecifyPropertyPages
{
public:
    CTestTvTuner();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE put_Channel(LONG channel, LONG video, LONG audio) override;
    HRESULT STDMETHODCALLTYPE get_Channel(LONG* channel, LONG* video, LONG* audio) override;
    HRESULT STDMETHODCALLTYPE ChannelMinMax(LONG* min, LONG* max) override;
    // Every inline tuner method from here through get_AudioFrequency returns E_NOTIMPL, so a
    // caller that asks for the country, tuning space, mode, formats, input connections or
    // frequencies gets a failure rather than a default value.
    HRESULT STDMETHODCALLTYPE put_CountryCode(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_CountryCode(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_TuningSpace(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TuningSpace(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Logon(HANDLE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Logout() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SignalPresent(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Mode(AMTunerModeType) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Mode(AMTunerModeType*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAvailableModes(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RegisterNotificationCallBack(IAMTunerNotification*, LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnRegisterNotificationCallBack(IAMTunerNotification*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AvailableTVFormats(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TVFormat(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AutoTune(LONG, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE StoreAutoTune() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_NumInputConnections(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_InputType(LONG, TunerInputType) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_InputType(LONG, TunerInputType*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_ConnectInput(LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_ConnectInput(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_VideoFrequency(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_AudioFrequency(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) override;

    // The filter has exactly one pin.
    int PinCount() override { return 1; }
    // Index 0 is the output pin; any other index, negative ones included, gives null.
    CKitPin* PinAt(int index) override { return index == 0 ? &m_output : nullptr; }
    // Direct access to the same pin that PinAt(0) returns, without going through the index.
    CAnalogOutputPin& Output() { return m_output; }

protected:
    HRESULT QueryFilterInterface(REFIID interfaceId, void** object) override;

private:
    CAnalogOutputPin m_output;
    // A new tuner starts on channel 2, the lowest of the 2 to 69 range given above.
    LONG m_channel = 2;
};
