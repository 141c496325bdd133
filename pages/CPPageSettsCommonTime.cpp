/*
 * Runs the Time/Action page: on opening it lends the elapsed-time texts to the controller, works
 * out the playback length for playing types and starts the action display; on WM_DESTROY it stops
 * the animation and takes the texts back. The length comes from kPlaybackLengths, one function per
 * capture kind, each finding the file through PlayFile and measuring it. IsActionRunning decides
 * from the controller's capture kind, record mode and pause state whether this page's record type
 * is busy, and ShowAction and ResetAction turn that into text and animation.
 */
#include "pages/CPPageSettsCommonTime.h"

#include "Info/InfoAudioPlaying.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoVideoPlaying.h"
#include "capture/controller/CLocalController.h"
#include "Info/CaptureKindTable.h"
#include "pages/ICapturePageHost.h"
#include "pages/SettingsPagesIds.h"
#include "pages/TrainingFileLength.h"
#include "common/DirectShowHelpers.h"

#include <uuids.h>

namespace
{
// The file a playback plays: the live record of its kind's manager when it keeps one,
// else the record as the registry holds it.
template <class Record> CString PlayFile(CLocalController* controller)
{
    Record stored;
    // The record type of a default-made Record finds its capture kind, which picks the live record
    // to ask for.
    const int kind = FindKindOfOperation(stored.GetType())->type;
    SendParam* live = controller ? controller->GetLiveRecord(kind, false) : nullptr;
    // A live record of another type of the same kind falls through to the registry.
    if (live && live->GetType() == stored.GetType())
        return static_cast<Record*>(live)->PlayFName;
    stored.LoadFromRegistry();
    return stored.PlayFName;
}

// How long the file a kind's playing plays lasts, as the page tells it.
struct KindPlayback
{
    CaptureType kind;
    CPPageSettsCommonTime::PlaybackLength (*length)(CLocalController* controller);
};

CPPageSettsCommonTime::PlaybackLength TrainingLength(const CString& file)
{
    return {GetTrainingFileLength(file), FormatTrainingFileLength(file)};
}

CPPageSettsCommonTime::PlaybackLength MediaLength(const CString& file, REFGUID majorType)
{
    const long seconds = GetMediaLength(file, majorType);
    return {seconds, FormatMediaLength(seconds)};
}

// One entry per row of the capture-kind table; screen capture plays nothing.
constexpr KindPlayback kPlaybackLengths[] = {
    {CT_SCREEN, nullptr},
    {CT_TRAINING, [](CLocalController* c) { return TrainingLength(PlayFile<InfoCBTPlaying>(c)); }},
    {CT_AUDIO, [](CLocalController* c) { return MediaLength(PlayFile<InfoAudioPlaying>(c), MEDIATYPE_Audio); }},
    {CT_VIDEO, [](CLocalController* c) { return MediaLength(PlayFile<InfoVideoPlaying>(c), MEDIATYPE_Video); }},
    {CT_MOVIE, [](CLocalController* c) { return MediaLength(PlayFile<InfoPresentationPlaying>(c), MEDIATYPE_Video); }},
};
// The build stops when the table does not follow the capture-kind rows.
static_assert(FollowsCaptureKindRows(kPlaybackLengths), "a capture kind lacks the length of its playing");
} // namespace

CPPageSettsCommonTime::CPPageSettsCommonTime(ICapturePageHost& host, int type)
    : CPPageSettsBase(host, IDD_SETTS_COMMON_TIME, type, 0, true)
{
}

BOOL CPPageSettsCommonTime::OnInitDialog()
{
    CPPageSettsBase::OnInitDialog();
    const bool running = IsActionRunning(false);
    if (CLocalController* controller = Host().GetLocalController())
        controller->AttachTimePage(GetDlgItem(IDC_TIME_ELAPSED_LABEL), GetDlgItem(IDC_TIME_ELAPSED), running);
    UpdateTotalTime();
    m_animation.SubclassDlgItem(IDC_TIME_ANIMATION, GetSafeHwnd());
    m_animation.Open(IDR_SETTS_ACTION_ANIMATION);
    // With force false a training that has not started yet shows "No action...".
    ShowAction(false);
    return TRUE;
}

LRESULT CPPageSettsCommonTime::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        // ResetAction runs before Close because it stops and seeks the animation.
        ResetAction();
        m_animation.Close();
        // The display must not write into texts that are gone (or into windows that
        // later get their handles).
        if (CLocalController* controller = Host().GetLocalController())
            controller->AttachTimePage(nullptr, nullptr, false);
    }
    return CPPageSettsBase::WindowProc(message, wParam, lParam);
}

bool CPPageSettsCommonTime::IsActionRunning(bool force)
{
    CLocalController* controller = Host().GetLocalController();
    if (!controller)
        return false;
    const int type = GetRecordType();
    const int kind = controller->GetCaptureType();
    const bool recordMode = controller->IsRecActive(kind);
    // A paused recording or playback counts as not running.
    const bool recording = controller->IsRecording() && !controller->IsPaused();
    const bool playing = controller->IsPlaying() && !controller->IsPaused();
    const CaptureKindEntry* row = FindCaptureKind(kind);
    if (!row)
        return false;
    // Screen capture counts only when the page's type has a destination, the sheet shows that type
    // and recording runs; force plays no part.
    if (row->type == CT_SCREEN)
        return FindDestination(type) && GetSheetType() == type && recording;
    // Only a training's page shows its action before it runs.
    const bool shown = force && row->type == CT_TRAINING;
    // Example: a training in record mode with force true shows as running on the page of its
    // recording type even before recording starts.
    if (recordMode)
        return type == row->recording.type && (shown || recording);
    return type == row->playing.type && (shown || playing);
}

void CPPageSettsCommonTime::ShowAction(bool force)
{
    if (!IsActionRunning(force))
    {
        SetActionText(L"No action...");
        return;
    }
    SetActionText(IsPlayingOperation(GetRecordType()) ? L"Playing..." : L"Recording...");
    m_animation.Play();
}

void CPPageSettsCommonTime::ResetAction()
{
    m_animation.Stop();
    m_animation.Seek(0);
    SetActionText(L"No action...");
}

void CPPageSettsCommonTime::UpdateTotalTime()
{
    const bool playing = IsPlayingType();
    ShowWindow(GetDlgItem(IDC_TIME_TOTAL_LABEL), playing ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(IDC_TIME_TOTAL), playing ? SW_SHOW : SW_HIDE);
    // The length is fetched and passed to the controller for every type; a non-playing type hands
    // over -1.
    const PlaybackLength length = GetPlaybackLength();
    if (CLocalController* controller = Host().GetLocalController())
        controller->SetTotalToPlay(static_cast<int>(length.seconds));
    if (playing)
        SetDlgItemTextW(GetSafeHwnd(), IDC_TIME_TOTAL, length.text);
}

bool CPPageSettsCommonTime::IsPlayingType() const
{
    return IsPlayingOperation(GetRecordType());
}

CPPageSettsCommonTime::PlaybackLength CPPageSettsCommonTime::GetPlaybackLength() const
{
    const int type = GetRecordType();
    if (!IsPlayingOperation(type))
        return {-1, CString()};
    // The capture kind of the record type picks its row in kPlaybackLengths, and that row's
    // function finds and measures the file.
    return CaptureKindEntryIn(kPlaybackLengths, FindKindOfOperation(type)->type)->length(Host().GetLocalController());
}

void CPPageSettsCommonTime::SetActionText(const wchar_t* text)
{
    SetDlgItemTextW(GetSafeHwnd(), IDC_TIME_ACTION_TEXT, text);
}
