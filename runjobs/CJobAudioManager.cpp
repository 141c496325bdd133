#include "runjobs/CJobAudioManager.h"

#include "audio/AudioErrorText.h"
#include "runjobs/JobSteps.h"

DestinationResult CJobAudioManager::StartRecording()
{
    m_stop.Start();
    return Refused(CAudioManager::StartRecording(), L"audio recording's");
}

bool CJobAudioManager::StopRecording()
{
    return m_stop.Stop([this] { return FinishRecording(); });
}

void CJobAudioManager::StopStep()
{
    if (IsRecording() || IsRecordingPaused())
        StopRecording();
    else
        CAudioManager::StopStep();
}

DestinationResult CJobAudioManager::StartPlaying()
{
    return Refused(CAudioManager::StartPlaying(), L"audio playing's");
}

DestinationResult CJobAudioManager::Refused(DestinationResult result, const wchar_t* whose) const
{
    if (result == DR_NOTHING_DONE)
        SetAudioErrorText(DialogRefusalText(whose));
    return result;
}
