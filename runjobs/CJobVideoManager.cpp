/*
 * Adapts the video manager to a job. It keeps which side was started, so StopStep and GetErrorText
 * act on that side. Every recording stop, including the step timer's, goes through one
 * CRecordingStop.
 */
#include "runjobs/CJobVideoManager.h"

#include "capture/video/CWndVideoRecorder.h"

namespace
{
// The job's recorder: no owner, no dialogs (so no frame-rate command), hidden unless
// the record wants a preview.
std::unique_ptr<IVideoRecorder> MakeJobRecorder(const InfoVideoRecording& recording, HWND)
{
    return std::make_unique<CWndVideoRecorder>(&recording, nullptr, nullptr);
}
} // namespace

CJobVideoManager::CJobVideoManager() : CVideoManager(nullptr, &MakeJobRecorder) {}

DestinationResult CJobVideoManager::StartRecording()
{
    m_recording = true;
    // Clears the previous stop's result, so the first stop of this recording runs the base stop
    // and each later stop returns that same result.
    m_stop.Start();
    return CVideoManager::StartRecording();
}

bool CJobVideoManager::StopRecording()
{
    return m_stop.Stop([this] { return CVideoManager::StopRecording(); });
}

void CJobVideoManager::StopStep()
{
    if (m_recording)
        StopRecording();
    else
        CVideoManager::StopStep();
}

DestinationResult CJobVideoManager::StartPlaying()
{
    m_recording = false;
    return CVideoManager::StartPlaying();
}

CString CJobVideoManager::GetErrorText()
{
    return CVideoManager::GetErrorText(m_recording);
}
