#pragma once
// CPPagePropsCbtPlaying: the training file to play, how long and how many times, its
// sound, and which events are left out.
#include "pages/CPPagePropsCaptureRecord.h"

class CPPagePropsCbtPlaying : public CPPagePropsCaptureRecord<InfoCBTPlaying>
{
public:
    explicit CPPagePropsCbtPlaying(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;

private:
    CTtEdit m_file;
    CNumberEdit m_duration[3];
    CNumberEdit m_repeat;
};
