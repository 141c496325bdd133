#include "capture/controller/CLocalController.h"

#include "Info/CaptureKindTable.h"
#include "capture/CaptureMessages.h"
#include "capture/controller/CScreenCaptureKind.h"
#include "capture/controller/CTrainingCaptureKind.h"
#include "capture/controller/IControllerHost.h"
#include "vocabulary/IcqApiAccess.h"
#include "framework/AppMainWnd.h"
#include "framework/AppMessageBox.h"

namespace
{
// The controller GetLocalController gives.
CLocalController* s_processController = nullptr;

// The kind's word ("Audio"): in the box of a kind this build does not have yet, in the
// failures of a stop and in the reason the end of the session shows.
const wchar_t* KindWord(int type)
{
    return CaptureKindOf(static_cast<CaptureType>(type)).word;
}

// The type of the row at that place.
int TypeAt(std::size_t index)
{
    return kCaptureKindTable[index].type;
}
} // namespace

CLocalController::CLocalController(CaptureManagers managers)
    : m_screen(managers.screen.get()), m_training(managers.training.get()), m_movie(managers.movie.get())
{
    // In the rows' order.
    if (managers.screen)
        m_kinds[CaptureKindIndex(CaptureKindOf(CT_SCREEN))] =
            std::make_unique<CScreenCaptureKind>(std::move(managers.screen));
    if (managers.training)
        m_kinds[CaptureKindIndex(CaptureKindOf(CT_TRAINING))] =
            std::make_unique<CTrainingCaptureKind>(std::move(managers.training));
    m_kinds[CaptureKindIndex(CaptureKindOf(CT_AUDIO))] = std::move(managers.audio);
    m_kinds[CaptureKindIndex(CaptureKindOf(CT_VIDEO))] = std::move(managers.video);
    m_kinds[CaptureKindIndex(CaptureKindOf(CT_MOVIE))] = std::move(managers.movie);
    Load();
    for (const std::unique_ptr<ICaptureKindManager>& kind : m_kinds)
    {
        if (kind)
            kind->SetStepTarget(this);
    }
    if (m_movie)
        m_movie->SetRecordingStarter([this](bool repeat) { return ToggleMovieRecording(repeat); });
    CopySelectionSettings();
    if (!s_processController)
        s_processController = this;
}

CLocalController::~CLocalController()
{
    // The managers hold this controller as their step target: they go first, last row
    // first, while every other member is still whole for a stop they make on their way.
    for (auto kind = m_kinds.rbegin(); kind != m_kinds.rend(); ++kind)
        kind->reset();
    if (s_processController == this)
        s_processController = nullptr;
}

CLocalController* GetLocalController()
{
    return s_processController;
}

void CLocalController::Load()
{
    CheckIcqDestination();
    for (const std::unique_ptr<ICaptureKindManager>& kind : m_kinds)
    {
        if (kind)
            kind->LoadFromRegistry();
    }
    m_options.LoadFromRegistry();
    m_settings.Load();
}

void CLocalController::CheckIcqDestination()
{
    if (!m_screen || !m_screen->GetSettings()->ICQ)
        return;
    int version = 0;
    if (!InitIcqApi(&version))
        m_screen->GetSettings()->SetSelection(SP_SC_ICQ, false);
}

void CLocalController::CopySelectionSettings()
{
    if (m_screen && m_movie)
        m_movie->SetSelectionSettings(m_screen->GetSelectionType(), m_screen->GetHoldTime(), m_screen->GetShowSize(),
                                      m_screen->IsCursorCaptured());
}

void CLocalController::OnScreenSettingsChanged()
{
    CopySelectionSettings();
    if (m_screen && m_host)
        m_host->SetWatchSettings(m_screen->GetSettings()->RLC, m_screen->GetSettings()->Type);
}

bool CLocalController::ReplaceSettings(const std::function<bool()>& apply)
{
    StopAll();
    const bool applied = apply();
    OnScreenSettingsChanged();
    if (m_host)
        m_host->SwitchCaptureHooks();
    return applied;
}

void CLocalController::SetScreenManagerOwner(ICaptureOwner* owner)
{
    if (m_screen)
        m_screen->SetOwner(owner);
}

void CLocalController::SetPresentationManagerOwner(ICaptureOwner* owner)
{
    if (m_movie)
        m_movie->SetOwner(owner);
}

void CLocalController::SetRecActive(int type, bool record)
{
    m_settings.SetRecActive(type, record);
    if (ICaptureKindManager* kind = Kind(type))
        kind->SetRecordChoice(IsRecActive(type));
}

SendParam* CLocalController::GetLiveRecord(int type, bool recorder) const
{
    ICaptureKindManager* kind = Kind(type);
    return kind ? kind->GetLiveRecord(recorder) : nullptr;
}

ICaptureKindManager* CLocalController::Kind(int type) const
{
    const CaptureKindEntry* row = FindCaptureKind(type);
    return row ? m_kinds[CaptureKindIndex(*row)].get() : nullptr;
}

bool CLocalController::IsAvailable(int type)
{
    if (!FindCaptureKind(type))
        return false; // a type that names no kind: no command acts
    const bool present = Kind(type) != nullptr;
    if (!present)
        AppMessageBox(CString(KindWord(type)) + L" capture is not available in this version yet.", MB_OK,
                      AppGetMainWnd());
    return present;
}

bool CLocalController::KindPlays(int type)
{
    const CaptureKindEntry* row = FindCaptureKind(type);
    return row && row->playing.type != 0;
}

bool CLocalController::IsRecording()
{
    ICaptureKindManager* kind = Kind(GetCaptureType());
    return kind && kind->IsRecording();
}

bool CLocalController::IsPlaying()
{
    ICaptureKindManager* kind = Kind(GetCaptureType());
    return kind && kind->IsPlaying();
}

bool CLocalController::IsPaused()
{
    ICaptureKindManager* kind = Kind(GetCaptureType());
    return kind && kind->Pauses() && (kind->IsRecordingPaused() || kind->IsPlayingPaused());
}

bool CLocalController::WasLastCaptureSuccessful(int type)
{
    ICaptureKindManager* kind = Kind(type);
    return kind && kind->WasLastCaptureSuccessful();
}

void CLocalController::AttachTimePage(HWND labelWindow, HWND timeWindow, bool running)
{
    m_display.AttachWindows(labelWindow, timeWindow, running);
}

void CLocalController::Record()
{
    ToggleAvailable(GetCaptureType(), true);
}

void CLocalController::Play()
{
    const int type = GetCaptureType();
    if (KindPlays(type))
        ToggleAvailable(type, false);
}

void CLocalController::PauseResume()
{
    ICaptureKindManager* kind = Kind(GetCaptureType());
    if (!kind || !kind->Pauses())
        return;
    if (IsSideActive(*kind, true))
        TogglePause(*kind, true);
    else if (IsSideActive(*kind, false))
        TogglePause(*kind, false);
}

void CLocalController::Stop()
{
    ICaptureKindManager* kind = Kind(GetCaptureType());
    if (!kind)
        return;
    if (IsSideActive(*kind, true))
        StopSide(*kind, true);
    else if (IsSideActive(*kind, false))
        StopSide(*kind, false);
}

void CLocalController::StopAll()
{
    const bool active = IsRecording() || IsPlaying();
    for (const std::unique_ptr<ICaptureKindManager>& kind : m_kinds)
    {
        if (kind)
            EndForTypeChange(*kind);
    }
    if (active)
        StopDisplay();
}

void CLocalController::EndForTypeChange(ICaptureKindManager& kind)
{
    if (kind.HasWindows())
    {
        for (bool recorder : {true, false})
        {
            if (!kind.CloseWindow(recorder))
                ShowError(kind, recorder);
        }
        return;
    }
    for (bool recorder : {true, false})
    {
        if (!IsSideActive(kind, recorder))
            continue;
        if (!(recorder ? kind.StopRecording() : kind.StopPlaying()))
            ShowError(kind, recorder);
        ResetTimePage();
        return;
    }
}

CString CLocalController::RecordingKind()
{
    for (std::size_t index = 0; index < m_kinds.size(); ++index)
    {
        ICaptureKindManager* kind = m_kinds[index].get();
        if (kind && kind->RecordsToFile() && IsSideActive(*kind, true))
            return KindWord(TypeAt(index));
    }
    return CString();
}

std::vector<RecordingStopFailure> CLocalController::StopRecordings()
{
    std::vector<RecordingStopFailure> failures;
    for (std::size_t index = 0; index < m_kinds.size(); ++index)
    {
        ICaptureKindManager* kind = m_kinds[index].get();
        if (kind && kind->RecordsToFile() && IsSideActive(*kind, true) && !EndSide(*kind, true))
            failures.push_back({KindWord(TypeAt(index)), kind->GetErrorText(true)});
    }
    return failures;
}

void CLocalController::OnPlayerClosed(HWND player)
{
    for (const std::unique_ptr<ICaptureKindManager>& kind : m_kinds)
    {
        if (kind && kind->IsClosedPlayer(player) && !kind->CloseWindow(false))
            ShowError(*kind, false);
    }
}

void CLocalController::OnStarted()
{
    StartDisplay();
    UpdateTimePage(true);
}

void CLocalController::OnPaused()
{
    m_display.Pause();
    ResetTimePage();
}

void CLocalController::OnResumed()
{
    m_display.Resume();
    UpdateTimePage(true);
}

void CLocalController::OnStopped()
{
    StopDisplay();
    ResetTimePage();
}

DestinationResult CLocalController::ToggleScreenRecording(bool repeat)
{
    ICaptureKindManager* screen = Kind(CT_SCREEN);
    return screen ? Toggle(*screen, true, repeat) : DR_NOTHING_DONE;
}

DestinationResult CLocalController::ToggleMovieRecording(bool repeat)
{
    ICaptureKindManager* movie = Kind(CT_MOVIE);
    return movie ? Toggle(*movie, true, repeat) : DR_NOTHING_DONE;
}

DestinationResult CLocalController::ToggleAvailable(int type, bool recorder)
{
    return IsAvailable(type) ? Toggle(*Kind(type), recorder, false) : DR_NOTHING_DONE;
}

void CLocalController::ToggleAvailablePause(int type, bool recorder)
{
    if (IsAvailable(type))
        TogglePause(*Kind(type), recorder);
}

DestinationResult CLocalController::Toggle(ICaptureKindManager& kind, bool recorder, bool repeat)
{
    if (kind.RunsInsideStart())
        return RunInsideStart(kind, recorder);
    if (IsSideActive(kind, recorder))
    {
        StopSide(kind, recorder);
        return IsSideActive(kind, recorder) ? DR_FAILED : DR_DONE;
    }
    return Start(kind, recorder, repeat);
}

DestinationResult CLocalController::RunInsideStart(ICaptureKindManager& kind, bool recorder)
{
    auto active = [&] { return recorder ? kind.IsRecording() : kind.IsPlaying(); };
    if (!active())
    {
        StartDisplay();
        UpdateTimePage(true);
    }
    // Returns when the recording or playing has ended, or stops the one that runs.
    const DestinationResult result = recorder ? kind.StartRecording(false) : kind.StartPlaying();
    if (result == DR_FAILED)
        ShowError(kind, recorder);
    if (result != DR_FAILED && active())
    {
        StartDisplay();
        UpdateTimePage(true);
        return result;
    }
    StopDisplay();
    ResetTimePage();
    return result;
}

DestinationResult CLocalController::Start(ICaptureKindManager& kind, bool recorder, bool repeat)
{
    const DestinationResult result = recorder ? kind.StartRecording(repeat) : kind.StartPlaying();
    if (result == DR_FAILED)
    {
        ShowError(kind, recorder);
    }
    // Only what runs on counts its time; an interactive screen capture is over at once.
    else if (result == DR_DONE && (!recorder || kind.CountsTime()))
    {
        StartDisplay();
        UpdateTimePage(false);
    }
    return result;
}

void CLocalController::StopSide(ICaptureKindManager& kind, bool recorder)
{
    if (EndSide(kind, recorder))
        return;
    const CString error = kind.GetErrorText(recorder);
    HWND mainWindow = AppGetMainWnd();
    if (mainWindow && !kind.RunsInsideStart())
        SendMessageW(mainWindow, WM_OUTPUT_TEXT, 0, reinterpret_cast<LPARAM>(error.GetString()));
    ShowError(kind, recorder);
}

bool CLocalController::EndSide(ICaptureKindManager& kind, bool recorder)
{
    const bool stopped = recorder ? kind.StopRecording() : kind.StopPlaying();
    if (stopped || kind.RunsInsideStart())
    {
        StopDisplay();
        ResetTimePage();
    }
    return stopped;
}

void CLocalController::TogglePause(ICaptureKindManager& kind, bool recorder)
{
    const bool paused = recorder ? kind.IsRecordingPaused() : kind.IsPlayingPaused();
    bool done = false;
    if (paused)
        done = recorder ? kind.ResumeRecording() : kind.ResumePlaying();
    else
        done = recorder ? kind.PauseRecording() : kind.PausePlaying();
    if (!done)
    {
        ShowError(kind, recorder);
        return;
    }
    if (paused)
    {
        m_display.Resume();
        UpdateTimePage(false);
    }
    else
    {
        m_display.Pause();
        ResetTimePage();
    }
}

bool CLocalController::IsSideActive(ICaptureKindManager& kind, bool recorder)
{
    return recorder ? kind.IsRecording() || kind.IsRecordingPaused() : kind.IsPlaying() || kind.IsPlayingPaused();
}

void CLocalController::ShowError(ICaptureKindManager& kind, bool recorder)
{
    AppMessageBox(kind.GetErrorText(recorder), MB_OK, AppGetMainWnd());
}

void CLocalController::StartDisplay()
{
    m_display.Start(CWnd::FromHandle(AppGetMainWnd()), m_totalToPlay < 1 ? -1 : m_totalToPlay);
}

void CLocalController::StopDisplay()
{
    m_display.Stop();
}

void CLocalController::UpdateTimePage(bool running)
{
    if (m_host)
        m_host->UpdateTimePage(GetCaptureType(), running);
}

void CLocalController::ResetTimePage()
{
    if (m_host)
        m_host->ResetTimePage(GetCaptureType());
}
