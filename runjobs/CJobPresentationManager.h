#pragma once
// CJobPresentationManager: the movie manager of an unattended job, the program's movie
// manager run without dialogs. A recording appends a frame of the job's selection to
// an AVI file every "frequency" seconds and ends the job (posts the quit message) when
// the duration has passed; a playing plays the movie in a player window without owner,
// which ends the job after its last repeat, or the duration's end stops it.
//
// All calls come on the job's main thread.
#include "capture/movie/CPresentationManager.h"
#include "framework/CArray.h"
#include "runjobs/CRecordingStop.h"

class CJobPresentationManager : public ICaptureStepTarget
{
public:
    CJobPresentationManager() { m_engine.SetStepTarget(this); }
    CJobPresentationManager(const CJobPresentationManager&) = delete;
    CJobPresentationManager& operator=(const CJobPresentationManager&) = delete;

    // The records the next recording and playing use.
    InfoPresentationRecording& GetRecording() { return m_engine.GetRecordingRecord(); }
    InfoPresentationPlaying& GetPlaying() { return m_engine.GetPlayingRecord(); }

    // The selection every frame takes (see CJobScreenCaptureManager::SetSelection).
    void SetSelection(const CArray<POINT>& points, EnumScreenCaptureType type, const CString& text, bool captureCursor);

    // DR_DONE when the recording or playing runs; DR_FAILED with the error text set when
    // the record asks for a dialog or the start fails, or when the one frame of a
    // recording that takes only one failed (TakeCaptureFailure says how).
    DestinationResult StartRecording();
    DestinationResult StartPlaying();
    // Ends the recording: the timer window closes and the AVI file is completed. False,
    // with the error text, when the file could not be completed or take its place, also
    // when the end of the duration stopped the recording first.
    bool StopRecording();
    bool StopPlaying() { return m_engine.StopPlaying(); }
    // The end of the duration: the recording's stop is kept for the job's stop, and the
    // job's wait ends.
    void StopStep() override;

    bool IsRecording() { return m_engine.IsRecording(); }
    // The text of the last failure, read once; "Unknown error." when there is none.
    CString GetErrorText();
    // The event text ("Task  Movie  ...") of the failed one frame of the last start,
    // read once; empty when there was none.
    CString TakeCaptureFailure() { return m_engine.TakeCaptureFailure(); }

private:
    // DR_DONE, or DR_FAILED with a refusal's text when the record asked for a dialog.
    DestinationResult Started(DestinationResult result);

    CPresentationManager m_engine{nullptr};
    CString m_errorText;
    bool m_recording = false;
    CRecordingStop m_stop;
};
