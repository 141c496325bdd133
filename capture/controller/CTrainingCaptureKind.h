#pragma once
// CTrainingCaptureKind: the training manager as a capture kind (ICaptureKindManager). It
// owns the manager. A start runs the recording or playing inside it (the manager's own
// message loop) and returns when it has ended; a start while the side runs stops it. Its
// pauses are the hook library's own: the controller's Pause/Resume does not act on it.
// The manager's hot key records or plays as the user chose.
#include "capture/controller/ICaptureKindManager.h"
#include "capture/controller/ITrainingCaptureManager.h"

#include <memory>

class CTrainingCaptureKind : public ICaptureKindManager
{
public:
    explicit CTrainingCaptureKind(std::unique_ptr<ITrainingCaptureManager> manager) : m_manager(std::move(manager)) {}

    ITrainingCaptureManager& GetManager() { return *m_manager; }

    void LoadFromRegistry() override { m_manager->LoadFromRegistry(); }
    SendParam* GetLiveRecord(bool recorder) override { return m_manager->GetLiveRecord(recorder); }
    // Its step timers end its loop themselves.
    void SetStepTarget(ICaptureStepTarget*) override {}
    void SetRecordChoice(bool record) override { m_manager->SetRecordFlag(record); }
    bool Pauses() override { return false; }
    bool RunsInsideStart() override { return true; }

    bool IsRecording() override { return m_manager->IsRecording(); }
    bool IsRecordingPaused() override { return m_manager->IsRecordingPaused(); }
    bool IsPlaying() override { return m_manager->IsPlaying(); }
    bool IsPlayingPaused() override { return false; }

    // DR_DONE when the recording or playing has run (or was stopped), DR_FAILED with the
    // reason.
    DestinationResult StartRecording(bool) override;
    bool StopRecording() override;
    bool PauseRecording() override { return false; }
    bool ResumeRecording() override { return false; }
    DestinationResult StartPlaying() override;
    bool StopPlaying() override;
    bool PausePlaying() override { return false; }
    bool ResumePlaying() override { return false; }
    // No window: closing a side stops it.
    bool CloseWindow(bool recorder) override { return recorder ? StopRecording() : StopPlaying(); }
    CString GetErrorText(bool recorder) override { return m_errors[recorder ? 0 : 1]; }

private:
    // The side's failure text, emptied for the operation about to run.
    CString& NewError(bool recorder);
    // A start's result: 0 failed, otherwise done.
    static DestinationResult Started(int result) { return result == 0 ? DR_FAILED : DR_DONE; }

    std::unique_ptr<ITrainingCaptureManager> m_manager;
    // The reasons of the last failures of the recording and of the playing.
    CString m_errors[2];
};
