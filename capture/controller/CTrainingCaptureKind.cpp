#include "capture/controller/CTrainingCaptureKind.h"

DestinationResult CTrainingCaptureKind::StartRecording(bool)
{
    return Started(m_manager->Record(NewError(true)));
}

bool CTrainingCaptureKind::StopRecording()
{
    return m_manager->StopRecording(NewError(true));
}

DestinationResult CTrainingCaptureKind::StartPlaying()
{
    return Started(m_manager->Play(NewError(false)));
}

bool CTrainingCaptureKind::StopPlaying()
{
    m_manager->StopPlaying();
    return true;
}

CString& CTrainingCaptureKind::NewError(bool recorder)
{
    CString& error = m_errors[recorder ? 0 : 1];
    error.Empty();
    return error;
}
