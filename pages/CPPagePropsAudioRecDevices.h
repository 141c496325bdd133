#pragma once
// CPPagePropsAudioRecDevices: the input of an audio recording: capture device, its
// input pin and the capture format, and whether the input is heard while recording.
#include "pagekit/CAudioInputLists.h"
#include "pages/CPPagePropsCaptureRecord.h"

class CPPagePropsAudioRecDevices : public CPPagePropsCaptureRecord<InfoAudioRecording>
{
public:
    explicit CPPagePropsAudioRecDevices(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    void OnDestroyWindow() override { m_lists.Release(); }

private:
    CAudioInputLists m_lists;
};
