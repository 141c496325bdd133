#pragma once
// CLocalController: the one object through which the main window drives every capture
// kind. It owns one manager per kind (screen, training, audio, video, movie), each seen
// through the one capture-kind interface (ICaptureKindManager) and kept in the order of
// the capture-kind table's rows, and the output window's options, keeps the current
// capture type and the record/play choices (CControllerSettings), and turns the main
// window's Record, Play, Pause/Resume and Stop commands into calls on the current type's
// manager, keeping the elapsed-time display and the Time/Action page in step. What a
// kind does not do (screen capture plays nothing, training pauses only through its
// hooks) its manager says through that interface.
//
// A manager that this build does not have yet is null: its commands show a box saying
// so, and every query answers as for an idle manager. Failures of a manager are shown
// in a box with its own text and leave the display and the page as they were.
//
// It is also the step timers' target: the end of a timed step runs Stop. Stop only ever
// stops the current type's recording (running or paused), else its playing, else
// nothing; it never starts anything. At the end of the session the recordings of every
// kind stop the same way, and their failures come back as texts rather than boxes.
// User-interface thread only.
#include "capture/controller/CControllerSettings.h"
#include "capture/controller/ICaptureKindManager.h"
#include "capture/controller/IMovieCaptureManager.h"
#include "capture/controller/ITrainingCaptureManager.h"
#include "capture/selection/CScreenCaptureManager.h"
#include "capture/timing/CElapsedTimeDisplay.h"
#include "capture/timing/CGlobalOptions.h"
#include "capture/timing/ICaptureStepTarget.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class IControllerHost;
class ICaptureOwner;

// A recording whose stop failed: its kind ("Training", "Audio", "Video", "Movie") and the
// manager's reason.
struct RecordingStopFailure
{
    const wchar_t* kind;
    CString error;
};

// The managers a controller takes over; any of them may be null (not in this build).
struct CaptureManagers
{
    std::unique_ptr<CScreenCaptureManager> screen;
    std::unique_ptr<ITrainingCaptureManager> training;
    std::unique_ptr<ICaptureKindManager> audio;
    std::unique_ptr<ICaptureKindManager> video;
    std::unique_ptr<IMovieCaptureManager> movie;
};

class CLocalController;

// The process-wide controller: the one the program made with its main window (the first
// controller made that still lives); null while there is none.
CLocalController* GetLocalController();

class CLocalController : public ICaptureStepTarget
{
public:
    // Takes the managers, loads their records, the options and the "Common" values,
    // switches the ICQ destination off when the ICQ API cannot be set up, and gives the
    // movie manager the screen manager's selection settings. The first controller made is
    // the process-wide one until it goes.
    explicit CLocalController(CaptureManagers managers);
    ~CLocalController() override;
    CLocalController(const CLocalController&) = delete;
    CLocalController& operator=(const CLocalController&) = delete;

    // The main window's pages and hooks; null leaves them alone.
    void SetHost(IControllerHost* host) { m_host = host; }
    void SetScreenManagerOwner(ICaptureOwner* owner);
    void SetPresentationManagerOwner(ICaptureOwner* owner);

    int GetCaptureType() const { return m_settings.GetCaptureType(); }
    void SetCaptureType(int type) { m_settings.SetCaptureType(type); }
    bool IsRecActive(int type) const { return m_settings.IsRecActive(type); }
    void SetRecActive(int type, bool record);
    int GetCBTHotKeys() const { return m_settings.GetCBTHotKeys(); }
    void SetCBTHotKeys(int index) { m_settings.SetCBTHotKeys(index); }
    // The length in seconds of what the current type will play; -1 when none.
    int GetTotalToPlay() const { return m_totalToPlay; }
    void SetTotalToPlay(int seconds) { m_totalToPlay = seconds; }

    // The state of the current type.
    bool IsRecording();
    bool IsPlaying();
    bool IsPaused();
    // Whether the last capture of the screen (type 1) or movie (type 5) manager succeeded.
    bool WasLastCaptureSuccessful(int type);

    // The Time/Action page's windows, and every timer of the main window.
    void AttachTimePage(HWND labelWindow, HWND timeWindow, bool running);
    void OnTimeTimer(UINT_PTR id) { m_display.OnTimer(id); }
    const CElapsedTimeDisplay& GetTimeDisplay() const { return m_display; }

    // The main window's commands.
    void Record();
    void Play();
    void PauseResume();
    void Stop();
    // Ends whatever runs in any kind (the capture type is about to change).
    void StopAll();
    // The kind of the first training, audio, video or movie recording that runs or is
    // paused ("Movie"); empty when none does.
    CString RecordingKind();
    // The session ends: every such recording stops as Stop stops it, its files complete.
    // Nobody could answer a box now: the stops that failed are returned instead.
    std::vector<RecordingStopFailure> StopRecordings();
    // Replaces the settings (opening a configuration): what runs ends under the settings
    // it started with, apply runs, and the host arms its hooks again for the capture
    // type now current, with the watch told the screen settings. apply's result.
    bool ReplaceSettings(const std::function<bool()>& apply);

    // The managers' messages to the main window.
    // A player window that its user closed: the video or movie manager that owns it
    // deletes it.
    void OnPlayerClosed(HWND player);
    void OnStarted();
    void OnPaused();
    void OnResumed();
    void OnStopped();

    // Starts a screen capture (a repeat of the last one with repeat), or stops the one
    // that runs. DR_DONE started or stopped, DR_NOTHING_DONE nothing started, DR_FAILED.
    DestinationResult ToggleScreenRecording(bool repeat);
    // The same for a movie recording.
    DestinationResult ToggleMovieRecording(bool repeat);

    // The toggles of one kind: start its recording or playing, or stop the one that runs
    // (the training ones return when the training has ended). A kind this build lacks is
    // told to the user and nothing runs.
    void ToggleTrainingRecording() { ToggleAvailable(CT_TRAINING, true); }
    void ToggleTrainingPlaying() { ToggleAvailable(CT_TRAINING, false); }
    DestinationResult ToggleAudioRecording() { return ToggleAvailable(CT_AUDIO, true); }
    DestinationResult ToggleVideoRecording() { return ToggleAvailable(CT_VIDEO, true); }
    DestinationResult ToggleAudioPlaying() { return ToggleAvailable(CT_AUDIO, false); }
    DestinationResult ToggleVideoPlaying() { return ToggleAvailable(CT_VIDEO, false); }
    DestinationResult ToggleMoviePlaying() { return ToggleAvailable(CT_MOVIE, false); }
    // The pause toggles: resume the kind's side when it is paused, else pause it.
    void ToggleAudioRecordingPause() { ToggleAvailablePause(CT_AUDIO, true); }
    void ToggleAudioPlayingPause() { ToggleAvailablePause(CT_AUDIO, false); }
    void ToggleVideoRecordingPause() { ToggleAvailablePause(CT_VIDEO, true); }
    void ToggleVideoPlayingPause() { ToggleAvailablePause(CT_VIDEO, false); }
    void ToggleMovieRecordingPause() { ToggleAvailablePause(CT_MOVIE, true); }
    void ToggleMoviePlayingPause() { ToggleAvailablePause(CT_MOVIE, false); }

    // The end of a timed step.
    void StopStep() override { Stop(); }

    CScreenCaptureManager* GetScreenManager() const { return m_screen; }
    ITrainingCaptureManager* GetTrainingManager() const { return m_training; }
    ICaptureKindManager* GetAudioManager() const { return Kind(CT_AUDIO); }
    ICaptureKindManager* GetVideoManager() const { return Kind(CT_VIDEO); }
    IMovieCaptureManager* GetMovieManager() const { return m_movie; }
    // The live record of the recording or playing side of the kind's manager; null for
    // screen capture and without the manager.
    SendParam* GetLiveRecord(int type, bool recorder) const;
    CGlobalOptions& GetGlobalOptions() { return m_options; }
    // The screen settings changed: the movie manager's copies of the selection type,
    // hold time, size label and cursor flag take the screen manager's values, and the
    // host's watch the repeat key and the selection type.
    void OnScreenSettingsChanged();

private:
    void Load();
    void CopySelectionSettings();
    void CheckIcqDestination();

    // The manager of the type's kind; null for a kind this build lacks and for a type
    // that names no kind.
    ICaptureKindManager* Kind(int type) const;
    // Whether the kind of the type is in this build; tells the user when it is not.
    bool IsAvailable(int type);
    // Whether the type's kind plays (its row has a playing).
    static bool KindPlays(int type);

    // The toggle of the type's recording or playing side when the kind is in this build.
    DestinationResult ToggleAvailable(int type, bool recorder);
    void ToggleAvailablePause(int type, bool recorder);
    // Starts the side, or stops it when it runs.
    DestinationResult Toggle(ICaptureKindManager& kind, bool recorder, bool repeat);
    // The same for a kind that runs inside its start: the display counts while it runs.
    DestinationResult RunInsideStart(ICaptureKindManager& kind, bool recorder);
    DestinationResult Start(ICaptureKindManager& kind, bool recorder, bool repeat);
    // A failed stop is shown in a box; one that left the side running is also written to
    // the output, where the kept file's name stays once the box is gone.
    void StopSide(ICaptureKindManager& kind, bool recorder);
    // The stop of a side, without a box; false when it failed (GetErrorText says why).
    bool EndSide(ICaptureKindManager& kind, bool recorder);
    // What a change of the capture type ends of the kind: its windows, or the side that runs.
    void EndForTypeChange(ICaptureKindManager& kind);
    void TogglePause(ICaptureKindManager& kind, bool recorder);
    static bool IsSideActive(ICaptureKindManager& kind, bool recorder);
    void ShowError(ICaptureKindManager& kind, bool recorder);

    void StartDisplay();
    void StopDisplay();
    void UpdateTimePage(bool running);
    void ResetTimePage();

    // Each kind's manager in the order of the capture-kind table's rows; null for a kind
    // this build lacks.
    std::array<std::unique_ptr<ICaptureKindManager>, kCaptureKindCount> m_kinds;
    // The managers of the kinds with members of their own (the screen's settings and
    // selection, the training's records, the movie's selection, owner and starter), by
    // their own types; m_kinds owns them.
    CScreenCaptureManager* m_screen = nullptr;
    ITrainingCaptureManager* m_training = nullptr;
    IMovieCaptureManager* m_movie = nullptr;
    CGlobalOptions m_options;
    CControllerSettings m_settings;
    int m_totalToPlay = -1;
    CElapsedTimeDisplay m_display;
    IControllerHost* m_host = nullptr;
};
