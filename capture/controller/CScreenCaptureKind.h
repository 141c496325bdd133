#pragma once
// CScreenCaptureKind: the screen-capture manager as a capture kind (ICaptureKindManager).
// It owns the manager. Its recording is the screen capture: a timed one runs until its
// duration has passed or it is stopped, an interactive one is over once its selection
// has been captured. It plays nothing, loads its own settings and has no window.
#include "capture/controller/ICaptureKindManager.h"
#include "capture/selection/CScreenCaptureManager.h"

#include <memory>

class CScreenCaptureKind : public ICaptureKindManager
{
public:
    explicit CScreenCaptureKind(std::unique_ptr<CScreenCaptureManager> manager) : m_manager(std::move(manager)) {}

    CScreenCaptureManager& GetManager() { return *m_manager; }

    void LoadFromRegistry() override {}
    void SetStepTarget(ICaptureStepTarget* target) override { m_manager->SetStepTarget(target); }
    bool CountsTime() override { return m_manager->GetDuration() >= 1; }
    bool RecordsToFile() override { return false; }

    bool IsRecording() override { return m_manager->IsCapturing(); }
    bool IsRecordingPaused() override { return m_manager->IsCapturePaused(); }
    bool IsPlaying() override { return false; }
    bool IsPlayingPaused() override { return false; }

    DestinationResult StartRecording(bool repeat) override { return m_manager->Start(repeat); }
    bool StopRecording() override { return m_manager->Stop(); }
    bool PauseRecording() override { return m_manager->Pause(); }
    bool ResumeRecording() override { return m_manager->Resume(); }
    // Screen capture plays nothing: a start does nothing, and there is nothing to stop.
    DestinationResult StartPlaying() override { return DR_NOTHING_DONE; }
    bool StopPlaying() override { return true; }
    bool PausePlaying() override { return false; }
    bool ResumePlaying() override { return false; }
    // No window: closing the recorder's side stops the capture.
    bool CloseWindow(bool recorder) override { return recorder ? StopRecording() : StopPlaying(); }
    bool WasLastCaptureSuccessful() override { return m_manager->WasLastCaptureSuccessful(); }
    CString GetErrorText(bool) override;

private:
    std::unique_ptr<CScreenCaptureManager> m_manager;
};
