#pragma once
// CJobAudioManager: the audio manager of an unattended job. It shows no dialog (a record
// that asks for one starts nothing, and the failure says why), reports to no window (the
// end of a playback posts WM_QUIT, which ends the job's wait) and stops a timed
// recording or playback with its own step timer.
#include "capture/audio/CAudioManager.h"
#include "runjobs/CRecordingStop.h"

class CJobAudioManager : public CAudioManager
{
public:
    CJobAudioManager() = default;

    // DR_DONE when started; otherwise DR_FAILED or DR_NOTHING_DONE with the error text set.
    DestinationResult StartRecording();
    DestinationResult StartPlaying();
    // The job stops a recording when its duration has passed: the recording takes the
    // duration's last samples first. False, with the error text, when its file could not
    // be completed or take its place, also when the step timer stopped it first.
    bool StopRecording();
    // The step timer's end: a recording's stop is kept for the job's stop.
    void StopStep() override;

private:
    // The refusal of a record that asks for its dialog.
    DestinationResult Refused(DestinationResult result, const wchar_t* whose) const;

    CRecordingStop m_stop;
};
