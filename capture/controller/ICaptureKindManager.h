#pragma once
// ICaptureKindManager: one capture kind's manager as the controller drives it, the same
// for every kind. Each kind records (screen capture captures) and may play; each side
// (the recorder, the player) is running, paused or idle, and a failed operation leaves
// its reason in GetErrorText. What a kind does not do it says here: screen capture plays
// nothing (its player side is always idle and a start of it does nothing), training is
// not paused by the controller and runs its recording or playing inside the start.
#include "capture/destinations/CImageBase.h"
#include "framework/CString.h"

class ICaptureStepTarget;
struct SendParam;

class ICaptureKindManager
{
public:
    virtual ~ICaptureKindManager() = default;

    // Loads the recording and playing records from the registry; a kind whose manager
    // loads its own records does nothing.
    virtual void LoadFromRegistry() = 0;
    // The live recording (recorder true) or playing record that the manager's next start
    // uses; null when the manager keeps none (the registry then holds the settings).
    virtual SendParam* GetLiveRecord(bool recorder) { return nullptr; }
    // The object whose StopStep ends a timed step of the manager.
    virtual void SetStepTarget(ICaptureStepTarget* target) = 0;
    // The user chose whether the kind records (true) or plays; only a kind whose hot key
    // starts either follows it.
    virtual void SetRecordChoice(bool record) {}

    // Whether the controller's Pause/Resume acts on the kind.
    virtual bool Pauses() { return true; }
    // Whether a start returns only once what it started has ended (the manager runs its
    // own message loop meanwhile), rather than at once with it running. Such a start
    // while the side runs stops it, and a stop ends the side whatever its result.
    virtual bool RunsInsideStart() { return false; }
    // Whether what a recording start began runs until it is stopped, so that its time is
    // counted; a screen capture without a duration is over at once.
    virtual bool CountsTime() { return true; }
    // Whether what the kind records is a file that its stop completes (the end of the
    // session stops it); a timed screen capture writes each picture whole.
    virtual bool RecordsToFile() { return true; }
    // Whether its recorder and player are windows that a change of the capture type
    // closes even with nothing running in them; without, the side that runs stops.
    virtual bool HasWindows() { return false; }

    virtual bool IsRecording() = 0;
    virtual bool IsRecordingPaused() = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsPlayingPaused() = 0;

    // DR_DONE started, DR_NOTHING_DONE nothing started (a dialog was cancelled),
    // DR_FAILED with the reason. repeat: the repeat of the last selection of a kind that
    // selects (screen, movie); the other kinds ignore it.
    virtual DestinationResult StartRecording(bool repeat) = 0;
    virtual bool StopRecording() = 0;
    virtual bool PauseRecording() = 0;
    virtual bool ResumeRecording() = 0;
    virtual DestinationResult StartPlaying() = 0;
    virtual bool StopPlaying() = 0;
    virtual bool PausePlaying() = 0;
    virtual bool ResumePlaying() = 0;
    // Closes the recorder's (recorder true) or the player's window, ending what it runs.
    virtual bool CloseWindow(bool recorder) = 0;
    // Whether the window was this manager's player, closed by its user; false for a
    // manager without a player window.
    virtual bool IsClosedPlayer(HWND) { return false; }
    // Whether the last capture succeeded; false for a kind that captures no pictures.
    virtual bool WasLastCaptureSuccessful() { return false; }
    // The reason of the last failure of the recorder's or the player's side.
    virtual CString GetErrorText(bool recorder) = 0;
};
