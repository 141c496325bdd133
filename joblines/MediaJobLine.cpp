#include "joblines/MediaJobLine.h"

#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "joblines/JobFlagNames.h"
#include "joblines/JobLineSelection.h"

using namespace JobFlagName;

namespace
{
// Arguments before the flags of a recording or playing: the type's, then the kind's
// type flag and its value.
const int kMediaFixedArgs = kTypeArgs + ArgsOf(1);

const JobFlag kTrainingRecordingFlags[] = {
    FlagOf<&InfoCBTRecording::RecFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoCBTRecording::RecPath, FlagForm::Text>(kPath, L"Path"),
    FlagOf<&InfoCBTRecording::RecOverwrite, FlagForm::OneText>(kOverwrite, L"Overwrite"),
    FlagOf<&InfoCBTRecording::RecSound, FlagForm::OneText>(kSound, L"Sound"),
    FlagOf<&InfoCBTRecording::RecSoundDevice, FlagForm::Text>(kDevice, L"Sound device"),
    FlagOf<&InfoCBTRecording::RecSoundFormat, FlagForm::Text>(kFormat, L"Sound input format"),
    FlagOf<&InfoCBTRecording::RecInputPinName, FlagForm::Text>(kPinName, L"Input pin name"),
    FlagOf<&InfoCBTRecording::RecSkipMouse, FlagForm::OneText>(kSkipMouse, L"Skip mouse"),
    FlagOf<&InfoCBTRecording::RecSkipKeyboard, FlagForm::OneText>(kSkipKeyboard, L"Skip keyboard"),
    FlagOf<&InfoCBTRecording::RecDuration, FlagForm::Number>(kDuration, L"Duration"),
};
const JobFlag kTrainingPlayingFlags[] = {
    FlagOf<&InfoCBTPlaying::PlayFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoCBTPlaying::PlaySound, FlagForm::OneText>(kSound, L"Sound"),
    FlagOf<&InfoCBTPlaying::PlayRepeat, FlagForm::Number>(kRepeat, L"Repeat"),
    FlagOf<&InfoCBTPlaying::PlaySkipMouse, FlagForm::OneText>(kSkipMouse, L"Skip mouse"),
    FlagOf<&InfoCBTPlaying::PlaySkipKeyboard, FlagForm::OneText>(kSkipKeyboard, L"Skip keyboard"),
    FlagOf<&InfoCBTPlaying::PlayDuration, FlagForm::Number>(kDuration, L"Duration"),
    FlagOf<&InfoCBTPlaying::PlayAppFileName, FlagForm::Text>(kAppToLaunch, L"Application To Launch"),
    FlagOf<&InfoCBTPlaying::PlayCmdLine, FlagForm::Text>(kCommandLine, L"Command Line"),
    FlagOf<&InfoCBTPlaying::PlayWndLeft, FlagForm::Number>(kLeft, L"Window Left"),
    FlagOf<&InfoCBTPlaying::PlayWndTop, FlagForm::Number>(kTop, L"Window Top"),
    FlagOf<&InfoCBTPlaying::PlayWndWidth, FlagForm::Number>(kWidth, L"Window Width"),
    FlagOf<&InfoCBTPlaying::PlayWndHeight, FlagForm::Number>(kHeight, L"Window Height"),
    FlagOf<&InfoCBTPlaying::PlayDelayTime, FlagForm::Number>(kDelayTime, L"Delay Time"),
};
const JobFlag kAudioRecordingFlags[] = {
    FlagOf<&InfoAudioRecording::RecFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoAudioRecording::RecPath, FlagForm::Text>(kPath, L"Path"),
    FlagOf<&InfoAudioRecording::RecFType, FlagForm::Number>(kFileType, L"File type"),
    FlagOf<&InfoAudioRecording::RecOverwrite, FlagForm::OneText>(kOverwrite, L"Overwrite"),
    FlagOf<&InfoAudioRecording::RecInputDevice, FlagForm::Text>(kDevice, L"Input device"),
    FlagOf<&InfoAudioRecording::RecInputFormat, FlagForm::Text>(kFormat, L"Input format"),
    FlagOf<&InfoAudioRecording::RecInputPinName, FlagForm::Text>(kPinName, L"Input pin name"),
    FlagOf<&InfoAudioRecording::RecDuration, FlagForm::Number>(kDuration, L"Duration"),
};
const JobFlag kAudioPlayingFlags[] = {
    FlagOf<&InfoAudioPlaying::PlayFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoAudioPlaying::PlayRepeat, FlagForm::Number>(kRepeat, L"Repeat"),
    FlagOf<&InfoAudioPlaying::PlayDuration, FlagForm::Number>(kDuration, L"Duration"),
};
const JobFlag kVideoRecordingFlags[] = {
    FlagOf<&InfoVideoRecording::RecFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoVideoRecording::RecPath, FlagForm::Text>(kPath, L"Path"),
    FlagOf<&InfoVideoRecording::RecFType, FlagForm::Number>(kFileType, L"File type"),
    FlagOf<&InfoVideoRecording::RecOverwrite, FlagForm::OneText>(kOverwrite, L"Overwrite"),
    FlagOf<&InfoVideoRecording::RecDuration, FlagForm::Number>(kDuration, L"Duration"),
    FlagOf<&InfoVideoRecording::RecVideoDevice, FlagForm::Text>(kVideoDevice, L"Video device"),
    FlagOf<&InfoVideoRecording::RecFramesRate, FlagForm::Number>(kFramesRate, L"Frames rate"),
    FlagOf<&InfoVideoRecording::RecPreview, FlagForm::OneText>(kPreview, L"Preview"),
    FlagOf<&InfoVideoRecording::RecWndLeft, FlagForm::Number>(kLeft, L"Window position left"),
    FlagOf<&InfoVideoRecording::RecWndTop, FlagForm::Number>(kTop, L"Window position top"),
    FlagOf<&InfoVideoRecording::RecWndWidth, FlagForm::Number>(kWidth, L"Window width"),
    FlagOf<&InfoVideoRecording::RecWndHeight, FlagForm::Number>(kHeight, L"Window height"),
    FlagOf<&InfoVideoRecording::RecAudio, FlagForm::OneText>(kAudio, L"Audio"),
    FlagOf<&InfoVideoRecording::RecAudioInputDevice, FlagForm::Text>(kAudioDevice, L"Audio input device"),
    FlagOf<&InfoVideoRecording::RecAudioInputFormat, FlagForm::Text>(kAudioFormat, L"Audio input format"),
    FlagOf<&InfoVideoRecording::RecAudioInputPinName, FlagForm::Text>(kAudioPinName, L"Audio input pin name"),
};
// Video and movie playings share their flags and their record's members.
const JobFlag kVideoPlayingFlags[] = {
    FlagOf<&InfoVideoPlaying::PlayFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoVideoPlaying::PlayRepeat, FlagForm::Number>(kRepeat, L"Repeat"),
    FlagOf<&InfoVideoPlaying::PlayDuration, FlagForm::Number>(kDuration, L"Duration"),
    FlagOf<&InfoVideoPlaying::PlayWndLeft, FlagForm::Number>(kLeft, L"Window position left"),
    FlagOf<&InfoVideoPlaying::PlayWndTop, FlagForm::Number>(kTop, L"Window position top"),
    FlagOf<&InfoVideoPlaying::PlayWndWidth, FlagForm::Number>(kWidth, L"Window width"),
    FlagOf<&InfoVideoPlaying::PlayWndHeight, FlagForm::Number>(kHeight, L"Window height"),
    FlagOf<&InfoVideoPlaying::PlayAudio, FlagForm::OneText>(kAudio, L"Audio"),
};
// A movie recording carries its selection among its own flags.
const JobFlag kMovieRecordingFlags[] = {
    FlagOf<&InfoPresentationRecording::RecFName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoPresentationRecording::RecPath, FlagForm::Text>(kPath, L"Path"),
    FlagOf<&InfoPresentationRecording::RecFileType, FlagForm::Number>(kFileType, L"File type"),
    FlagOf<&InfoPresentationRecording::RecOverwrite, FlagForm::OneText>(kOverwrite, L"Overwrite"),
    FlagOf<&InfoPresentationRecording::RecDuration, FlagForm::Number>(kDuration, L"Duration"),
    FlagOf<&InfoPresentationRecording::RecFreq, FlagForm::Number>(kFrequence, L"Frequency"),
    FlagOf<&InfoPresentationRecording::RecFramesRate, FlagForm::Number>(kFramesRate, L"Frames rate"),
    FlagOf<&JobSelection::selectionType, FlagForm::Number>(kSelectionType, L"Screen capture selection type", true),
    FlagOf<&JobSelection::sizeText, FlagForm::Text>(kSize, L"Window size"),
    FlagOf<&JobSelection::captureCursor, FlagForm::OneText>(kCaptureCursor, L"Capture Cursor"),
};

// A movie recording's selection: its type, size text and cursor.
void ReadMovieSelection(CJobLine& line, const JobSelection& selection)
{
    line.SetSelection(ReadSelectionType(selection.selectionType, JobKindPrefix(JobKind::Movie)), selection.sizeText);
    line.SetCaptureCursor(selection.captureCursor);
}

// Checks. Recordings create a missing folder; audio, video and movie recordings need
// a duration to end, a training recording ends on the user's key as well.
void CheckTrainingRecording(const SendParam& record, const Checker& check)
{
    const InfoCBTRecording& recording = As<InfoCBTRecording>(record);
    check.RequireFileName(recording.RecFName, L"Invalid training file name '");
    check.RequireFolder(recording.RecPath);
    if (!recording.RecSound)
        return;
    check.RequireText(recording.RecSoundDevice, L"The sound device is empty.");
    check.RequireText(recording.RecSoundFormat, L"The sound input format is empty.");
}

void CheckAudioRecording(const SendParam& record, const Checker& check)
{
    const InfoAudioRecording& recording = As<InfoAudioRecording>(record);
    check.RequireDuration(static_cast<int>(recording.RecDuration));
    check.RequireFileName(recording.RecFName, L"Invalid audio file name '");
    check.RequireFolder(recording.RecPath);
    check.RequireText(recording.RecInputDevice, L"Audio input device is empty.");
    check.RequireText(recording.RecInputFormat, L"Audio input format is empty.");
    check.RequireText(recording.RecInputPinName, L"Audio input pin name is empty.");
}

void CheckVideoRecording(const SendParam& record, const Checker& check)
{
    const InfoVideoRecording& recording = As<InfoVideoRecording>(record);
    check.RequireDuration(static_cast<int>(recording.RecDuration));
    check.RequireFileName(recording.RecFName, L"Invalid video file name '");
    check.RequireFolder(recording.RecPath);
    check.RequireText(recording.RecVideoDevice, L"Video device is empty.");
    // The audio input is checked whether or not the recording takes sound.
    check.RequireText(recording.RecAudioInputDevice, L"Audio input device is empty.");
    check.RequireText(recording.RecAudioInputFormat, L"Audio input format is empty.");
    check.RequireText(recording.RecAudioInputPinName, L"Audio input pin name is empty.");
}

void CheckMovieRecording(const SendParam& record, const Checker& check)
{
    const InfoPresentationRecording& recording = As<InfoPresentationRecording>(record);
    check.RequireDuration(recording.RecDuration);
    check.Require(recording.RecFramesRate >= 1, L"The frames rate must be at least 1 frame per second.");
    check.RequireFileName(recording.RecFName, L"Invalid movie file name '");
    check.RequireFolder(recording.RecPath);
}

// A playing's file must exist: what names it in the failure text ("Audio file '").
template <class Playing> void CheckPlayingFile(const SendParam& record, const Checker& check, const wchar_t* what)
{
    check.RequireFile(As<Playing>(record).PlayFName, what);
}

void CheckTrainingPlaying(const SendParam& record, const Checker& check)
{
    CheckPlayingFile<InfoCBTPlaying>(record, check, L"Training file '");
}

void CheckAudioPlaying(const SendParam& record, const Checker& check)
{
    CheckPlayingFile<InfoAudioPlaying>(record, check, L"Audio file '");
}

void CheckVideoPlaying(const SendParam& record, const Checker& check)
{
    CheckPlayingFile<InfoVideoPlaying>(record, check, L"Video file '");
}

void CheckMoviePlaying(const SendParam& record, const Checker& check)
{
    CheckPlayingFile<InfoPresentationPlaying>(record, check, L"Movie file '");
}

// The type flag of a kind's line.
constexpr JobFlag TypeFlag(const wchar_t* name)
{
    return {name, FlagForm::Number, L"Type"};
}

const MediaKindLine kMediaKindLines[] = {
    {JobKind::Training,
     TypeFlag(kTrainingType),
     {SP_CBT_RECORDING, kTrainingRecordingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoCBTRecording, &InfoCBTRecording::RecShowDlg>, CheckTrainingRecording},
     {SP_CBT_PLAYING, kTrainingPlayingFlags, Length::AllOrFirst, kAppToLaunch,
      JobRecord<InfoCBTPlaying, &InfoCBTPlaying::PlayShowDlg>, CheckTrainingPlaying}},
    {JobKind::Audio,
     TypeFlag(kAudioType),
     {SP_AUDIO_RECORDING, kAudioRecordingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoAudioRecording, &InfoAudioRecording::RecShowDlg>, CheckAudioRecording},
     {SP_AUDIO_PLAYING, kAudioPlayingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoAudioPlaying, &InfoAudioPlaying::PlayShowDlg>, CheckAudioPlaying}},
    {JobKind::Video,
     TypeFlag(kVideoType),
     {SP_VIDEO_RECORDING, kVideoRecordingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoVideoRecording, &InfoVideoRecording::RecShowDlg>, CheckVideoRecording},
     {SP_VIDEO_PLAYING, kVideoPlayingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoVideoPlaying, &InfoVideoPlaying::PlayShowDlg>, CheckVideoPlaying}},
    {JobKind::Movie,
     TypeFlag(kMovieType),
     {SP_PRESENTATION_RECORDING, kMovieRecordingFlags, Length::AllOrOnePairMore, nullptr,
      JobRecord<InfoPresentationRecording, &InfoPresentationRecording::RecShowDlg>, CheckMovieRecording, true},
     {SP_PRESENTATION_PLAYING, kVideoPlayingFlags, Length::AllOrMore, nullptr,
      JobRecord<InfoPresentationPlaying, &InfoVideoPlaying::PlayShowDlg>, CheckMoviePlaying}},
};

const MediaKindLine* FindMediaKind(JobKind kind)
{
    for (const MediaKindLine& media : kMediaKindLines)
        if (media.kind == kind)
            return &media;
    return nullptr;
}
} // namespace

bool MediaStepLine::Accepts(int argc) const
{
    const int all = kMediaFixedArgs + ArgsOf(flags.count);
    switch (length)
    {
    case Length::AllOrMore:
        return argc >= all;
    case Length::AllOrFirst:
        return argc == all || argc == kMediaFixedArgs + ArgsOf(flags.IndexOf(firstOptional));
    case Length::AllOrOnePairMore:
        return argc == all || argc == all + ArgsOf(1);
    }
    return false;
}

const MediaKindLine* FindMediaKindLine(int type)
{
    for (const MediaKindLine& media : kMediaKindLines)
        if (media.recording.type == type || media.playing.type == type)
            return &media;
    return nullptr;
}

void ReadMediaLine(CJobLine& line, const Args& args, bool validate)
{
    const MediaKindLine* kind = FindMediaKind(line.GetKind());
    if (!kind)
        return;
    const CString kindPrefix = JobKindPrefix(kind->kind);
    if (args.count < kMediaFixedArgs)
        FailJobLine(kindPrefix + kMissingArguments);
    FlagReader reader(args, kTypeArgs);
    line.SetRecord(reader.Read(kind->typeFlag, kindPrefix).number == 1);
    const MediaStepLine& step = line.IsRecord() ? kind->recording : kind->playing;
    const CString prefix = JobStepPrefix(kind->kind, line.IsRecord());
    if (!step.Accepts(args.count))
        FailJobLine(prefix + kMissingArguments);
    const Values values = reader.ReadAll(step.flags, prefix);
    std::unique_ptr<SendParam> record = step.make();
    JobSelection selection;
    values.Apply(*record, selection);
    line.SetJob(std::move(record));
    if (step.selection)
        ReadMovieSelection(line, selection);
    if (!validate)
        return;
    if (step.selection)
        CheckSelection(line);
    step.check(*line.GetRecord(), Checker(prefix));
}
