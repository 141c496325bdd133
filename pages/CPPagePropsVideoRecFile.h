#pragma once
// CPPagePropsVideoRecFile: the file of a video recording.
#include "pages/CPPagePropsRecordingFile.h"

class CPPagePropsVideoRecFile : public CPPagePropsRecordingFile<InfoVideoRecording>
{
public:
    explicit CPPagePropsVideoRecFile(ICapturePageHost& host);
};
