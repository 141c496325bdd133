/*
 * Records screen selections into an AVI movie through the image-presentation destination and plays
 * such movies back in a video player window. A recording start copies the live record and shows
 * the optional properties dialog. It then prepares the output file, asks for the timed selection,
 * gives the copy to the destination, opens the writer and hands it over, and starts the optional
 * step timer. While recording, each RepeatLastCapture runs the destination, which writes the
 * grabbed picture as the next frame. m_pendingError holds the reason a start failed until
 * GetErrorText(bool) reads it. The recording and the playing share m_timer, and the writer with
 * m_recordingOn and m_paused defines whether a recording runs.
 */
#include "capture/movie/CPresentationManager.h"

#include "Info/SaveParts.h"
#include "capture/destinations/CAviWriter.h"
#include "capture/destinations/CImagePresentation.h"
#include "vocabulary/CaptureVocabulary.h"
#include "capture/video/CWndVideoPlayer.h"
#include "common/PathHelpers.h"
#include "framework/CResourceException.h"

#include <new>

namespace
{
const wchar_t kUnknownError[] = L"Unknown error.";
} // namespace

// The step target starts as this manager, so StopStep here ends each timed step until
// SetStepTarget changes it.
CPresentationManager::CPresentationManager(ICaptureDialogs* dialogs)
    : m_dialogs(dialogs), m_destination(new CImagePresentation)
{
    LoadFromRegistry();
}

// The recording stops first so its file is completed and its timer released; then a running player
// is stopped and deleted.
CPresentationManager::~CPresentationManager()
{
    StopRecording();
    CloseWindow(false);
}

bool CPresentationManager::IsCaptureInProgress()
{
    return m_destination->IsBusy();
}

bool CPresentationManager::WasLastCaptureSuccessful()
{
    return m_destination->IsGrabbed();
}

void CPresentationManager::LoadSettingsFromRegistry()
{
    m_destination->LoadFromRegistry();
}

void CPresentationManager::GetErrorText(CString& text)
{
    text = m_destination->GetErrorText();
}

CString CPresentationManager::GetNoticeText()
{
    return m_destination->GetNoticeText();
}

// The type is ignored: the movie destination's record is the only one.
SendParam* CPresentationManager::GetRecord(EnumSendParam)
{
    return m_destination->GetInfo();
}

void CPresentationManager::SetRecord(const SendParam* record, EnumSendParam, unsigned int part)
{
    m_destination->SetInfo(record, part);
}

// CheckTiming reads the registry settings just loaded, before the start hands its own record to
// the destination. Only when it is true and the start returned DR_DONE does the grabbed picture go
// to Execute as the first frame; otherwise the start's result is returned as is.
DestinationResult CPresentationManager::RepeatLastCapture()
{
    if (IsRecording())
        return m_destination->Execute();
    m_destination->LoadFromRegistry();
    const bool framesOnDemand = m_destination->CheckTiming();
    const DestinationResult started = m_recordingStarter ? m_recordingStarter(true) : StartRecording(true);
    if (!framesOnDemand || started != DR_DONE)
        return started;
    return m_destination->Execute();
}

DestinationResult CPresentationManager::CaptureWindow(HWND window)
{
    return m_destination->GrabWindow(window);
}

DestinationResult CPresentationManager::CapturePolygon(HRGN region)
{
    return m_destination->GrabRegion(region);
}

DestinationResult CPresentationManager::CaptureByRectangle(int left, int top, int right, int bottom)
{
    return m_destination->GrabRect(RECT{left, top, right, bottom});
}

void CPresentationManager::LoadFromRegistry()
{
    m_recording.LoadFromRegistry();
    m_playing.LoadFromRegistry();
}

SendParam* CPresentationManager::GetLiveRecord(bool recorder)
{
    if (recorder)
        return &m_recording;
    return &m_playing;
}

void CPresentationManager::SetSelectionSettings(int selectionType, int holdTime, bool showSize, bool captureCursor)
{
    // Through SetSelectionType, so the timed selection's type follows the selection type.
    SetSelectionType(static_cast<EnumScreenCaptureType>(selectionType));
    m_holdTime = holdTime;
    m_showSize = showSize;
    m_captureCursor = captureCursor;
}

void CPresentationManager::SetSelectionType(EnumScreenCaptureType type)
{
    m_selectionType = type;
    m_timedType = type;
}

void CPresentationManager::SetTimedSelection(const std::vector<POINT>& points, EnumScreenCaptureType type,
                                             const CString& text)
{
    // m_timedChosen marks a choice even without points, which a window type needs for
    // HasTimedSelection.
    m_timedPoints = points;
    m_timedType = type;
    m_timedText = text;
    m_timedChosen = true;
}

// The pending text is cleared on read. For example, after "Movie file 'x' does not exist." the
// first call returns it, and the next falls back to the side's own text.
CString CPresentationManager::GetErrorText(bool recordingSide)
{
    CString text = m_pendingError;
    m_pendingError.Empty();
    if (text.IsEmpty())
        text = recordingSide ? m_destination->GetErrorText() : (m_player ? m_player->GetErrorText() : CString());
    return text.IsEmpty() ? CString(kUnknownError) : text;
}

bool CPresentationManager::IsPlaying()
{
    return m_player && m_player->IsPlaying();
}

bool CPresentationManager::IsPlayingPaused()
{
    return m_player && m_player->IsPaused();
}

HBITMAP CPresentationManager::GetLastImage() const
{
    return m_destination->GetBitmap();
}

DestinationResult CPresentationManager::StartRecording(bool repeat)
{
    m_pendingError.Empty();
    // The run takes a copy: the dialog's edits and a numbered file name are this
    // recording's, the live record stays as the user set it.
    InfoPresentationRecording record = m_recording;
    // A writer with recording on or paused means a recording already runs; restarting it shows no
    // dialog.
    const bool running = m_writer && (m_recordingOn || m_paused);
    if (record.RecShowDlg && !running && EditRecord(record) != DR_DONE)
        return DR_NOTHING_DONE;
    CString path;
    // The file is prepared before the timed-selection dialog, so a bad path fails without asking
    // for a selection.
    if (PrepareOutputFile(record, path) != DR_DONE)
        return DR_FAILED;
    const DestinationResult chosen = ChooseTimedSelection(record, repeat);
    if (chosen != DR_DONE)
        return chosen;

    // Set before OpenWriter, which builds the writer from m_outputPath.
    m_outputPath = path;
    m_destination->SetInfo(&record, PART_ALL);
    const DestinationResult opened = OpenWriter(record);
    if (opened != DR_DONE)
        return opened;
    // A positive duration starts a periodic timer at the record's frequency; with duration 0 the
    // recording runs until stopped, frames coming only from repeats.
    if (record.RecDuration > 0 && StartTimer(record.RecDuration, record.RecFreq, true) != DR_DONE)
    {
        // An unattended recording of one frame has failed with that frame.
        StopRecording();
        return DR_FAILED;
    }
    // The flags change only after every step succeeded, so a failed start leaves IsRecording as it
    // was.
    m_recordingOn = true;
    m_paused = false;
    return DR_DONE;
}

DestinationResult CPresentationManager::EditRecord(SendParam& record)
{
    // Unattended, a record whose show-dialog flag is on starts nothing.
    if (!m_dialogs)
        return DR_NOTHING_DONE;
    return m_dialogs->EditProperties(record, OwnerWindow()) == IDOK ? DR_DONE : DR_NOTHING_DONE;
}

DestinationResult CPresentationManager::PrepareOutputFile(InfoPresentationRecording& record, CString& path)
{
    path = record.GetFullPathFileName();
    // Only an existing name with overwriting off is renamed. SplitPath writes the new file name
    // into RecFName, and the folder, without its trailing slash, goes into RecPath.
    if (IsNameTaken(path) && !record.RecOverwrite)
    {
        path = MakeUniqueFileName(record.RecPath, record.RecFName, record.RecFileType, OFK_MOVIE);
        CString extension, folder;
        SplitPath(path, record.RecFName, extension, folder);
        RemoveTrailingSlash(folder);
        record.RecPath = folder;
    }
    m_pendingError = FolderTakesNameText(path);
    if (!m_pendingError.IsEmpty())
        return DR_FAILED;
    // CreateDirectoryPath fills m_pendingError when it fails.
    return CreateDirectoryPath(path, m_pendingError) ? DR_DONE : DR_FAILED;
}

DestinationResult CPresentationManager::ChooseTimedSelection(const InfoPresentationRecording& record, bool repeat)
{
    // With no dialogs, or a duration or frequency below 1, no timed frames are chosen here and the
    // start goes on.
    if (!m_dialogs || record.RecDuration < 1 || record.RecFreq < 1)
        return DR_DONE;
    // Watching stops for the dialog and restarts after it, whatever the button.
    StopWatching();
    // "Manual" keeps this emptied selection: the user takes every frame by hand (a
    // repeat's timed area is the last selection).
    m_timedPoints.clear();
    m_timedText.Empty();
    m_timedChosen = false;
    if (repeat)
        CopyLastSelection(m_timedPoints);
    // The dialog edits copies; only "use selection" commits them through SetTimedSelection.
    std::vector<POINT> points = m_timedPoints;
    EnumScreenCaptureType type = m_timedType;
    CString text;
    const int button = m_dialogs->ChooseSelection(SP_MOVIE_CAPTURE, type, points, text, OwnerWindow());
    if (button == kSelectionUseSelection)
        SetTimedSelection(points, type, text);
    StartWatching();
    // Any other button cancels the start with DR_NOTHING_DONE.
    return button == kSelectionUseSelection || button == kSelectionManual ? DR_DONE : DR_NOTHING_DONE;
}

DestinationResult CPresentationManager::OpenWriter(const InfoPresentationRecording& record)
{
    // Any earlier writer is closed first, which completes its file.
    CloseWindow(true);
    // The nothrow form turns an allocation failure into a null writer and the memory message
    // below.
    m_writer.reset(new (std::nothrow) CAviWriter(m_outputPath, static_cast<unsigned>(record.RecFramesRate)));
    if (!m_writer)
    {
        m_pendingError = L"There is not enough memory to start the movie recording.";
        return DR_FAILED;
    }
    HandWriter(m_writer.get());
    return DR_DONE;
}

DestinationResult CPresentationManager::StartTimer(int duration, int frequency, bool periodic)
{
    m_captureFailure.Empty();
    // The old timer is destroyed before the new one is made.
    m_timer.reset();
    m_timer.reset(new CWndTimer(m_stepTarget));
    // Unattended, a recording whose frequency does not fit in its duration takes its
    // one frame at the start.
    const bool once = periodic && !m_dialogs && CWndTimer::IsSingleCapture(duration, frequency);
    // Without a timed selection, or with frequency 0 and no single frame, the timer only counts
    // the duration until StopStep.
    if (periodic && HasTimedSelection() && (frequency > 0 || once))
    {
        CArray<POINT> points;
        for (const POINT& point : m_timedPoints)
            points.Add(point);
        // A single frame passes frequency 0, so the timer takes no periodic frames and only
        // CaptureNow below captures.
        m_timer->SetMovieCapture(m_destination.get(), once ? 0 : frequency, points, m_timedType, m_timedText,
                                 OwnerWindow(), m_captureCursor);
    }
    m_timer->Start(duration);
    if (!once)
        return DR_DONE;
    // The job reports the failure of its one frame itself, as the job's failure.
    const DestinationResult captured = m_timer->CaptureNow(m_captureFailure);
    // DR_NOTHING_DONE from the one frame still counts as a started recording.
    return captured == DR_NOTHING_DONE ? DR_DONE : captured;
}

CString CPresentationManager::TakeCaptureFailure()
{
    const CString failure = m_captureFailure;
    m_captureFailure.Empty();
    return failure;
}

bool CPresentationManager::HasTimedSelection() const
{
    // Points, or a chosen window type, which names its window without points.
    return !m_timedPoints.empty() || (m_timedChosen && IsWindowType(m_timedType));
}

void CPresentationManager::HandWriter(CAviWriter* writer)
{
    // The lock keeps a frame write from meeting the writer's change.
    m_destination->Lock();
    m_destination->SetAviWriter(writer);
    m_destination->Unlock();
}

bool CPresentationManager::StopRecording()
{
    // The timer stops before the writer closes.
    if (m_timer)
        m_timer->Stop();
    m_timer.reset();
    const bool completed = CloseWindow(true);
    // PauseRecording stopped watching, so a paused recording restarts it here.
    if (m_paused)
        StartWatching();
    m_recordingOn = false;
    m_paused = false;
    return completed;
}

bool CPresentationManager::PauseRecording()
{
    if (m_timer)
        m_timer->Pause();
    // Matched by StartWatching in ResumeRecording or StopRecording.
    StopWatching();
    m_paused = true;
    return true;
}

bool CPresentationManager::ResumeRecording()
{
    StartWatching();
    if (m_timer)
        m_timer->Resume();
    m_paused = false;
    return true;
}

DestinationResult CPresentationManager::StartPlaying()
{
    m_pendingError.Empty();
    // A recording left running would never complete its file.
    if (IsRecording() || IsRecordingPaused())
        StopRecording();
    // A copy, as in StartRecording: dialog edits apply to this playing only.
    InfoPresentationPlaying playing = m_playing;
    const bool running = IsPlaying() || IsPlayingPaused();
    if (playing.PlayShowDlg && !running && EditRecord(playing) != DR_DONE)
        return DR_NOTHING_DONE;
    if (!FileExists(playing.PlayFName))
    {
        m_pendingError.Format(L"Movie file '%s' does not exist.", playing.PlayFName.GetString());
        return DR_FAILED;
    }
    // CloseWindow(false) stops and deletes an earlier player; a player that cannot be stopped
    // fails the start.
    if (!CloseWindow(false) || !OpenPlayer(playing))
        return DR_FAILED;
    if (playing.PlayDuration != 0)
        StartTimer(static_cast<int>(playing.PlayDuration), 0, false);
    return DR_DONE;
}

bool CPresentationManager::OpenPlayer(const InfoPresentationPlaying& playing)
{
    try
    {
        // Construction failures are caught below; the resource exception's own text is kept.
        m_player.reset(new CWndVideoPlayer(&playing, OwnerWindow()));
    }
    catch (const CResourceException& failure)
    {
        m_pendingError = failure.GetText();
        return false;
    }
    catch (const std::exception&)
    {
        m_pendingError = L"Failure creating the video player window.";
        return false;
    }
    // A player that does not play keeps its reason for GetErrorText.
    return m_player->Create() && m_player->Play();
}

bool CPresentationManager::StopPlaying()
{
    // The playing's timer goes first so it cannot call StopStep on a stopped player.
    if (m_timer)
        m_timer->Stop();
    m_timer.reset();
    if (!m_player)
        return false;
    m_player->Stop();
    // With an owner the stopped window stays for its user to play again.
    return OwnerWindow() ? true : CloseWindow(false);
}

bool CPresentationManager::PausePlaying()
{
    if (!m_player)
        return false;
    const bool paused = m_player->Pause();
    if (m_timer)
        m_timer->Pause();
    return paused;
}

bool CPresentationManager::ResumePlaying()
{
    if (!m_player)
        return false;
    const bool resumed = m_player->Resume();
    if (m_timer)
        m_timer->Resume();
    return resumed;
}

bool CPresentationManager::CloseWindow(bool recordingSide)
{
    if (recordingSide)
    {
        // No writer means nothing to complete, which counts as success.
        if (!m_writer)
            return true;
        // The destination loses the writer before Close, so no frame is written into a closing
        // file.
        HandWriter(nullptr);
        const HRESULT closed = m_writer->Close();
        if (FAILED(closed))
            m_pendingError = m_writer->GetFailureText(closed);
        // The writer is released even when Close failed; the failure survives only as
        // m_pendingError.
        m_writer.reset();
        return SUCCEEDED(closed);
    }
    // Only a playing or paused player is stopped; a failed stop keeps the player and returns
    // false.
    if (m_player && (m_player->IsPlaying() || m_player->IsPaused()) && !m_player->Stop())
        return false;
    // A timer left behind would stop a later playing before its time.
    if (!IsRecording() && !IsRecordingPaused())
        m_timer.reset();
    // Also the stopped window that StopPlaying left for an owner.
    m_player.reset();
    return true;
}

bool CPresentationManager::IsClosedPlayer(HWND window)
{
    return m_player && m_player->WasClosedAs(window);
}

void CPresentationManager::StopStep()
{
    // A running or paused recording takes precedence over a playing.
    if (IsRecording() || IsRecordingPaused())
        StopRecording();
    else
        StopPlaying();
    if (!m_dialogs)
        PostQuitMessage(0);
}
