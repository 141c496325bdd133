#pragma once
// CPPagePropsCbtRecSound: the sound track of a training recording: whether sound is
// recorded, and its capture device, input pin and format.
#include "pagekit/CAudioInputLists.h"
#include "pages/CPPagePropsCaptureRecord.h"

class CPPagePropsCbtRecSound : public CPPagePropsCaptureRecord<InfoCBTRecording>
{
public:
    explicit CPPagePropsCbtRecSound(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    void OnDestroyWindow() override { m_lists.Release(); }

private:
    // The lists and their labels are usable exactly while "Record Sound" is checked.
    CAudioInputLists m_lists;
};
