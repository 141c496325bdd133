#pragma once
// The five capture kinds, one row each in the order of their CaptureType: the kind's
// numbers (its CaptureType, its job kind and its own record type), its recording and
// its playing, its names and description in the user's words, its icons, its section
// in the configuration file, the name of its capture folder, the base name of its files
// and the names of its record mode in that file and in the registry. The controller, the
// capture-type tree, the page kit's captions and lists, the wizard, the job lines and the
// job runner, the configuration file, Find, the capture folders, the records' default
// names and the vocabulary's output files read the rows. A layer above this one
// that needs a value of its own per kind (a menu, a type page, Find's fields) keeps a
// table of its own with one entry per row, in the rows' order, checked at compile time by
// FollowsCaptureKindRows, or one entry per recording and playing, checked by
// FollowsOperationRows.
//
// Header only: Info.dll exports the record classes, and each module builds the rows.
#include "Info/CaptureIconIds.h"
#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "Info/RecordOperations.h"

#include <array>
#include <cstddef>
#include <initializer_list>

// The capture kinds the controller switches between, stored as "CaptType" in the
// program's key "Common". A stored 6 is kept and matches no kind: no command acts.
enum CaptureType : int
{
    CT_SCREEN = 1,
    CT_TRAINING = 2,
    CT_AUDIO = 3,
    CT_VIDEO = 4,
    CT_MOVIE = 5,
    CT_NONE = 6,
};

// The kinds of capture a job line names by its type word.
enum class JobKind
{
    None, // a type word that names no job: the job does nothing
    Screen,
    Training,
    Audio,
    Video,
    Movie,
};

// A kind's recording or its playing: the operations on its record, its name and its
// description in the type lists, and its icons in the capture pages and in the wizard.
// Screen capture has neither: its captures go to its destinations (DestinationTable.h),
// and its operations are empty, of record type 0.
struct KindOperation : RecordOperations
{
    // "Recording" or "Playing".
    const wchar_t* name;
    const wchar_t* description;
    unsigned int pageIcon;
    unsigned int wizardIcon;
};

struct CaptureKindEntry
{
    CaptureType type;
    JobKind job;
    // The kind's own record type, whose pages the kind shows when it is chosen itself;
    // the same number as its CaptureType.
    EnumSendParam record;
    KindOperation recording;
    KindOperation playing;
    // "Screen Capture", ...: the tree, the captions, the type lists, the window's title.
    const wchar_t* name;
    // "Screen", ...: a job's failure texts, the messages that name what runs.
    const wchar_t* word;
    // The type word of its job lines, "VELLUMOR_SC", ...
    const wchar_t* typeWord;
    // One line in the wizard's list of kinds.
    const wchar_t* description;
    // The icon resources of the kind in the capture pages and in the wizard (CaptureIconIds.h).
    unsigned int pageIcon;
    unsigned int wizardIcon;
    // The kind's section in the configuration file.
    const wchar_t* element;
    // The name of the kind's capture folder, beside the program or in the user's data
    // folder (InfoGlobalFunctions).
    const wchar_t* folder;
    // The base name of the kind's files where none is given: the records' default names
    // and the unique names the engine makes ("VellImage1.bmp").
    const wchar_t* baseName;
    // Whether the kind records (on) or plays (off): its flag in the configuration file's
    // controller section and its value in the registry key "Common". Null for screen
    // capture, which always records.
    const wchar_t* activeFlag;
    const wchar_t* recordModeValue;
};

inline constexpr int kCaptureKindCount = CT_MOVIE - CT_SCREEN + 1;

namespace CaptureKindTableImpl
{
inline constexpr wchar_t kRecordingDescription[] = L"Recording operation for the selected capture type";
inline constexpr wchar_t kPlayingDescription[] = L"Playing operation for the selected capture type";

// The recording or playing whose record is of class R, of that type, shown by the flag Flag.
template <class R, auto Flag>
constexpr KindOperation Recording(EnumSendParam type, unsigned int pageIcon, unsigned int wizardIcon)
{
    return {OperationsOf<R, Flag>(type), L"Recording", kRecordingDescription, pageIcon, wizardIcon};
}
template <class R, auto Flag>
constexpr KindOperation Playing(EnumSendParam type, unsigned int pageIcon, unsigned int wizardIcon)
{
    return {OperationsOf<R, Flag>(type), L"Playing", kPlayingDescription, pageIcon, wizardIcon};
}
} // namespace CaptureKindTableImpl

// The rows in CaptureType order.
inline constexpr CaptureKindEntry kCaptureKindTable[kCaptureKindCount] = {
    {CT_SCREEN,
     JobKind::Screen,
     SP_SCREEN_CAPTURE,
     {},
     {},
     L"Screen Capture",
     L"Screen",
     L"VELLUMOR_SC",
     L"Instantly capture the screen images",
     IDI_PAGE_SCREEN,
     IDI_WIZ_SCREEN,
     L"screen",
     L"Screen Captures",
     L"VellImage",
     nullptr,
     nullptr},
    {CT_TRAINING, JobKind::Training, SP_TRAINING_CAPTURE,
     CaptureKindTableImpl::Recording<InfoCBTRecording, &InfoCBTRecording::RecShowDlg>(
         SP_CBT_RECORDING, IDI_PAGE_TRAINING_RECORDING, IDI_WIZ_TRAINING_RECORDING),
     CaptureKindTableImpl::Playing<InfoCBTPlaying, &InfoCBTPlaying::PlayShowDlg>(
         SP_CBT_PLAYING, IDI_PAGE_TRAINING_PLAYING, IDI_WIZ_TRAINING_PLAYING),
     L"Training Capture", L"Training", L"VELLUMOR_CBT", L"Record/play back the system events and sound",
     IDI_PAGE_TRAINING, IDI_WIZ_TRAINING, L"training", L"Training Captures", L"VellTraining", L"cbtrecactive",
     L"CBTType"},
    {CT_AUDIO, JobKind::Audio, SP_AUDIO_CAPTURE,
     CaptureKindTableImpl::Recording<InfoAudioRecording, &InfoAudioRecording::RecShowDlg>(
         SP_AUDIO_RECORDING, IDI_PAGE_AUDIO_RECORDING, IDI_WIZ_AUDIO_RECORDING),
     CaptureKindTableImpl::Playing<InfoAudioPlaying, &InfoAudioPlaying::PlayShowDlg>(
         SP_AUDIO_PLAYING, IDI_PAGE_AUDIO_PLAYING, IDI_WIZ_AUDIO_PLAYING),
     L"Audio Capture", L"Audio", L"VELLUMOR_AUDIO", L"Record/play back sound to/from a variety of audio files",
     IDI_PAGE_AUDIO, IDI_WIZ_AUDIO, L"audio", L"Audio Captures", L"VellAudio", L"audiorecactive", L"AudioType"},
    {CT_VIDEO, JobKind::Video, SP_VIDEO_CAPTURE,
     CaptureKindTableImpl::Recording<InfoVideoRecording, &InfoVideoRecording::RecShowDlg>(
         SP_VIDEO_RECORDING, IDI_PAGE_VIDEO_RECORDING, IDI_WIZ_VIDEO_RECORDING),
     CaptureKindTableImpl::Playing<InfoVideoPlaying, &InfoVideoPlaying::PlayShowDlg>(
         SP_VIDEO_PLAYING, IDI_PAGE_VIDEO_PLAYING, IDI_WIZ_VIDEO_PLAYING),
     L"Video Capture", L"Video", L"VELLUMOR_VIDEO",
     L"Record/play back video and sound to/from a variety of media files", IDI_PAGE_VIDEO, IDI_WIZ_VIDEO, L"video",
     L"Video Captures", L"VellVideo", L"videorecactive", L"VideoType"},
    {CT_MOVIE, JobKind::Movie, SP_MOVIE_CAPTURE,
     CaptureKindTableImpl::Recording<InfoPresentationRecording, &InfoPresentationRecording::RecShowDlg>(
         SP_PRESENTATION_RECORDING, IDI_PAGE_MOVIE_RECORDING, IDI_WIZ_MOVIE_RECORDING),
     CaptureKindTableImpl::Playing<InfoPresentationPlaying, &InfoVideoPlaying::PlayShowDlg>(
         SP_PRESENTATION_PLAYING, IDI_PAGE_MOVIE_PLAYING, IDI_WIZ_MOVIE_PLAYING),
     L"Movie Capture", L"Movie", L"VELLUMOR_PRESENTATION", L"Record/play back screen images to/from media file",
     IDI_PAGE_MOVIE, IDI_WIZ_MOVIE, L"movie", L"Movie Captures", L"VellPres", L"presrecactive", L"PresType"},
};

namespace CaptureKindTableImpl
{
// Whether row i is the kind whose CaptureType, job kind and record type are all i + 1,
// and whose recording and playing are the record types two by two from the training's.
constexpr bool RowsHoldTheirNumbers()
{
    for (int i = 0; i < kCaptureKindCount; ++i)
    {
        const CaptureKindEntry& row = kCaptureKindTable[i];
        if (row.type != CT_SCREEN + i || static_cast<int>(row.job) != i + 1 || static_cast<int>(row.record) != row.type)
            return false;
        const int recording = i == 0 ? 0 : SP_CBT_RECORDING + 2 * (i - 1);
        if (row.recording.type != recording || row.playing.type != (i == 0 ? 0 : recording + 1))
            return false;
    }
    return true;
}
} // namespace CaptureKindTableImpl

// The lookups index the table by CaptureType, job kind and record type.
static_assert(CaptureKindTableImpl::RowsHoldTheirNumbers(), "a capture kind's row does not hold its numbers");

// The row of the CaptureType; null for CT_NONE and any other number.
constexpr const CaptureKindEntry* FindCaptureKind(int type)
{
    return type >= CT_SCREEN && type <= CT_MOVIE ? &kCaptureKindTable[type - CT_SCREEN] : nullptr;
}

// The row of a capture kind (CT_SCREEN to CT_MOVIE).
constexpr const CaptureKindEntry& CaptureKindOf(CaptureType type)
{
    return *FindCaptureKind(type);
}

// The place of a capture kind's row in the table, where a table of values kept by row
// holds the kind's value.
constexpr std::size_t CaptureKindIndex(const CaptureKindEntry& row)
{
    return static_cast<std::size_t>(&row - kCaptureKindTable);
}

// The row of a job kind; null for JobKind::None.
constexpr const CaptureKindEntry* FindJobKind(JobKind job)
{
    return FindCaptureKind(static_cast<int>(job));
}

// The row of the kind whose recording or playing has the record type; null for a type
// of no recording or playing.
constexpr const CaptureKindEntry* FindKindOfOperation(int type)
{
    for (const CaptureKindEntry& row : kCaptureKindTable)
        if (type != 0 && (row.recording.type == type || row.playing.type == type))
            return &row;
    return nullptr;
}

// The recording or playing of the record type; null for any other type.
constexpr const KindOperation* FindKindOperation(int type)
{
    const CaptureKindEntry* row = FindKindOfOperation(type);
    if (!row)
        return nullptr;
    return row->recording.type == type ? &row->recording : &row->playing;
}

// Whether the record type is the playing of a kind.
constexpr bool IsPlayingOperation(int type)
{
    const CaptureKindEntry* row = FindKindOfOperation(type);
    return row && row->playing.type == type;
}

// Whether a table of entries keyed by their member `kind` holds one entry per row, in
// the rows' order.
template <class Entry, std::size_t N> constexpr bool FollowsCaptureKindRows(const Entry (&entries)[N])
{
    if (N != kCaptureKindCount)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i].kind != kCaptureKindTable[i].type)
            return false;
    return true;
}

// One value per row, all alike: the starting state of a table of values kept by row.
template <class T> constexpr std::array<T, kCaptureKindCount> ForEveryCaptureKind(T value)
{
    std::array<T, kCaptureKindCount> values{};
    for (T& each : values)
        each = value;
    return values;
}

// The entry of the CaptureType in such a table; null for a number that names no kind.
template <class Entry, std::size_t N> constexpr const Entry* CaptureKindEntryIn(const Entry (&entries)[N], int type)
{
    static_assert(N == kCaptureKindCount, "one entry per capture kind");
    return FindCaptureKind(type) ? &entries[type - CT_SCREEN] : nullptr;
}

// The number of recordings and playings: two per kind but screen capture.
inline constexpr int kKindOperationCount = 2 * (kCaptureKindCount - 1);

// The record type of the operation at that place: each kind's recording then its
// playing, in the rows' order; 0 past the last.
constexpr int KindOperationAt(std::size_t index)
{
    std::size_t place = 0;
    for (const CaptureKindEntry& row : kCaptureKindTable)
        for (const KindOperation* operation : {&row.recording, &row.playing})
            if (operation->type != 0 && place++ == index)
                return operation->type;
    return 0;
}

// Whether a table of entries keyed by their member `type` holds one entry per recording
// and playing, in the order of KindOperationAt.
template <class Entry, std::size_t N> constexpr bool FollowsOperationRows(const Entry (&entries)[N])
{
    if (N != kKindOperationCount)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (entries[i].type != KindOperationAt(i))
            return false;
    return true;
}

// The entry of the record type in such a table; null for a type of no recording or playing.
template <class Entry, std::size_t N> constexpr const Entry* OperationEntryIn(const Entry (&entries)[N], int type)
{
    for (const Entry& entry : entries)
        if (entry.type == type)
            return &entry;
    return nullptr;
}
