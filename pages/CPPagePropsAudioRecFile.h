#pragma once
// CPPagePropsAudioRecFile: the file of an audio recording.
#include "pages/CPPagePropsRecordingFile.h"

class CPPagePropsAudioRecFile : public CPPagePropsRecordingFile<InfoAudioRecording>
{
public:
    explicit CPPagePropsAudioRecFile(ICapturePageHost& host);
};
