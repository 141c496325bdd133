#pragma once
// CPPagePropsPresentationRecordingFile: the file of a movie recording: name, type,
// folder and whether an existing file is overwritten.
#include "pages/CPPagePropsCaptureRecord.h"

class CPPagePropsPresentationRecordingFile : public CPPagePropsCaptureRecord<InfoPresentationRecording>
{
public:
    explicit CPPagePropsPresentationRecordingFile(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;

private:
    CTtEdit m_name, m_path;
};
