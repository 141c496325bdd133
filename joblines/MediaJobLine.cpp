#include "joblines/MediaJobLine.h"

#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "joblines/JobLineSelection.h"

namespace
{
// Arguments before the flags of a recording or playing: the type's, then the kind's
// type flag and its value.
const int kMediaFixedArgs = kTypeArgs + ArgsOf(1);

const Flag kTrainingRecordingFlags[] = {
    {L"-file", TEXT, L"File name"},           {L"-path", TEXT, L"Path"},
    {L"-overwrite", ONE_TEXT, L"Overwrite"},  {L"-sound", ONE_TEXT, L"Sound"},
    {L"-device", TEXT, L"Sound device"},      {L"-format", TEXT, L"Sound input format"},
    {L"-pinName", TEXT, L"Input pin name"},   {L"-skipMouse", ONE_TEXT, L"Skip mouse"},
    {L"-skipKb", ONE_TEXT, L"Skip keyboard"}, {L"-duration", NUMBER, L"Duration"},
};
const Flag kTrainingPlayingFlags[] = {
    {L"-file", TEXT, L"File name"},
    {L"-sound", ONE_TEXT, L"Sound"},
    {L"-repeat", NUMBER, L"Repeat"},
    {L"-skipMouse", ONE_TEXT, L"Skip mouse"},
    {L"-skipKb", ONE_TEXT, L"Skip keyboard"},
    {L"-duration", NUMBER, L"Duration"},
    {L"-appToLaunch", TEXT, L"Application To Launch"},
    {L"-cmdLine", TEXT, L"Command Line"},
    {L"-left", NUMBER, L"Window Left"},
    {L"-top", NUMBER, L"Window Top"},
    {L"-width", NUMBER, L"Window Width"},
    {L"-height", NUMBER, L"Window Height"},
    {L"-delayTime", NUMBER, L"Delay Time"},
};
const Flag kAudioRecordingFlags[] = {
    {L"-file", TEXT, L"File name"},          {L"-path", TEXT, L"Path"},           {L"-fileType", NUMBER, L"File type"},
    {L"-overwrite", ONE_TEXT, L"Overwrite"}, {L"-device", TEXT, L"Input device"}, {L"-format", TEXT, L"Input format"},
    {L"-pinName", TEXT, L"Input pin name"},  {L"-duration", NUMBER, L"Duration"},
};
const Flag kAudioPlayingFlags[] = {
    {L"-file", TEXT, L"File name"},
    {L"-repeat", NUMBER, L"Repeat"},
    {L"-duration", NUMBER, L"Duration"},
};
const Flag kVideoRecordingFlags[] = {
    {L"-file", TEXT, L"File name"},
    {L"-path", TEXT, L"Path"},
    {L"-fileType", NUMBER, L"File type"},
    {L"-overwrite", ONE_TEXT, L"Overwrite"},
    {L"-duration", NUMBER, L"Duration"},
    {L"-videoDevice", TEXT, L"Video device"},
    {L"-framesRate", NUMBER, L"Frames rate"},
    {L"-preview", ONE_TEXT, L"Preview"},
    {L"-left", NUMBER, L"Window position left"},
    {L"-top", NUMBER, L"Window position top"},
    {L"-width", NUMBER, L"Window width"},
    {L"-height", NUMBER, L"Window height"},
    {L"-audio", ONE_TEXT, L"Audio"},
    {L"-audioDevice", TEXT, L"Audio input device"},
    {L"-audioFormat", TEXT, L"Audio input format"},
    {L"-audioPinName", TEXT, L"Audio input pin name"},
};
// Video and movie playings share their flags.
const Flag kVideoPlayingFlags[] = {
    {L"-file", TEXT, L"File name"},
    {L"-repeat", NUMBER, L"Repeat"},
    {L"-duration", NUMBER, L"Duration"},
    {L"-left", NUMBER, L"Window position left"},
    {L"-top", NUMBER, L"Window position top"},
    {L"-width", NUMBER, L"Window width"},
    {L"-height", NUMBER, L"Window height"},
    {L"-audio", ONE_TEXT, L"Audio"},
};
const Flag kMovieRecordingFlags[] = {
    {L"-file", TEXT, L"File name"},           {L"-path", TEXT, L"Path"},
    {L"-fileType", NUMBER, L"File type"},     {L"-overwrite", ONE_TEXT, L"Overwrite"},
    {L"-duration", NUMBER, L"Duration"},      {L"-freq", NUMBER, L"Frequency"},
    {L"-framesRate", NUMBER, L"Frames rate"}, {L"-escType", NUMBER, L"Screen capture selection type", true},
    {L"-size", TEXT, L"Window size"},         {L"-captCursor", ONE_TEXT, L"Capture Cursor"},
};
// Builders make the record of the values; show-dialog is always off.
std::unique_ptr<SendParam> BuildTrainingRecording(const Values& v)
{
    return std::make_unique<InfoCBTRecording>(v.Text(L"-file"), v.Text(L"-path"), v.On(L"-overwrite"), v.On(L"-sound"),
                                              v.Text(L"-device"), v.Text(L"-format"), v.Text(L"-pinName"),
                                              v.On(L"-skipMouse"), v.On(L"-skipKb"), v.Number(L"-duration"), false);
}

std::unique_ptr<SendParam> BuildTrainingPlaying(const Values& v)
{
    return std::make_unique<InfoCBTPlaying>(v.Text(L"-file"), v.On(L"-sound"), v.Number(L"-repeat"),
                                            v.On(L"-skipMouse"), v.On(L"-skipKb"), v.Number(L"-duration"), false,
                                            v.Text(L"-appToLaunch"), v.Text(L"-cmdLine"), v.Number(L"-delayTime"),
                                            v.Number(L"-left"), v.Number(L"-top"), v.Number(L"-width"),
                                            v.Number(L"-height"));
}

std::unique_ptr<SendParam> BuildAudioRecording(const Values& v)
{
    return std::make_unique<InfoAudioRecording>(v.Text(L"-file"), v.Text(L"-path"),
                                                v.Choice<EnumAudioFileType>(L"-fileType"), v.On(L"-overwrite"),
                                                v.Text(L"-device"), v.Text(L"-format"), v.Text(L"-pinName"),
                                                v.Number(L"-duration"), false, false);
}

std::unique_ptr<SendParam> BuildAudioPlaying(const Values& v)
{
    return std::make_unique<InfoAudioPlaying>(v.Text(L"-file"), v.Number(L"-duration"), v.Number(L"-repeat"), false);
}

std::unique_ptr<SendParam> BuildVideoRecording(const Values& v)
{
    return std::make_unique<InfoVideoRecording>(
        v.Text(L"-file"), v.Text(L"-path"), v.Choice<EnumVideoFileType>(L"-fileType"), v.On(L"-overwrite"),
        v.Number(L"-duration"), v.Text(L"-videoDevice"), v.Number(L"-framesRate"), v.On(L"-preview"),
        v.Number(L"-left"), v.Number(L"-top"), v.Number(L"-width"), v.Number(L"-height"), v.On(L"-audio"),
        v.Text(L"-audioDevice"), v.Text(L"-audioFormat"), v.Text(L"-audioPinName"), false);
}

// Video and movie playings share their flags.
template <class Playing> std::unique_ptr<SendParam> BuildPlaying(const Values& v)
{
    return std::make_unique<Playing>(v.Text(L"-file"), v.Number(L"-duration"), v.Number(L"-repeat"), false,
                                     v.On(L"-audio"), v.Number(L"-left"), v.Number(L"-top"), v.Number(L"-width"),
                                     v.Number(L"-height"));
}

std::unique_ptr<SendParam> BuildMovieRecording(const Values& v)
{
    return std::make_unique<InfoPresentationRecording>(
        v.Text(L"-file"), v.Text(L"-path"), v.Choice<EnumPresentationFileType>(L"-fileType"), v.On(L"-overwrite"),
        v.Number(L"-duration"), v.Number(L"-freq"), v.Number(L"-framesRate"), false);
}

// A movie recording's selection: its type, size text and cursor.
void ReadMovieSelection(CJobLine& line, const Values& v)
{
    line.m_selectionType = ReadSelectionType(v.Get(L"-escType"), JobKindPrefix(JobKind::Movie));
    line.m_sizeText = v.Text(L"-size");
    line.m_captureCursor = v.On(L"-captCursor");
    ReadSelection(line);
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

// How many of its flags the line of a recording or playing carries.
enum class Length
{
    AllOrMore,        // every flag; the arguments after them are ignored
    AllOrFirst,       // every flag, or only those before the first optional one
    AllOrOnePairMore, // every flag, or every flag and one more flag and value, ignored
};

// One recording or playing parser: one row per recording or playing of a kind.
struct MediaParser
{
    FlagList flags;
    Length length;
    // With AllOrFirst: the first of the flags a line carries all or none of.
    const wchar_t* firstOptional;
    std::unique_ptr<SendParam> (*build)(const Values& values);
    void (*check)(const SendParam& record, const Checker& check);
    // The line carries a selection (a movie recording's), read and checked with it.
    bool selection = false;

    bool Accepts(int argc) const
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
};

// A capture kind other than the screen's: its type flag picks recording (1) or playing.
struct MediaKind
{
    JobKind kind;
    const wchar_t* typeFlag;
    MediaParser recording;
    MediaParser playing;
};

const MediaKind kMediaKinds[] = {
    {JobKind::Training,
     L"-cbtType",
     {kTrainingRecordingFlags, Length::AllOrMore, nullptr, BuildTrainingRecording, CheckTrainingRecording},
     {kTrainingPlayingFlags, Length::AllOrFirst, L"-appToLaunch", BuildTrainingPlaying, CheckTrainingPlaying}},
    {JobKind::Audio,
     L"-audioType",
     {kAudioRecordingFlags, Length::AllOrMore, nullptr, BuildAudioRecording, CheckAudioRecording},
     {kAudioPlayingFlags, Length::AllOrMore, nullptr, BuildAudioPlaying, CheckAudioPlaying}},
    {JobKind::Video,
     L"-videoType",
     {kVideoRecordingFlags, Length::AllOrMore, nullptr, BuildVideoRecording, CheckVideoRecording},
     {kVideoPlayingFlags, Length::AllOrMore, nullptr, BuildPlaying<InfoVideoPlaying>, CheckVideoPlaying}},
    {JobKind::Movie,
     L"-presType",
     {kMovieRecordingFlags, Length::AllOrOnePairMore, nullptr, BuildMovieRecording, CheckMovieRecording, true},
     {kVideoPlayingFlags, Length::AllOrMore, nullptr, BuildPlaying<InfoPresentationPlaying>, CheckMoviePlaying}},
};

const MediaKind* FindMediaKind(JobKind kind)
{
    for (const MediaKind& media : kMediaKinds)
        if (media.kind == kind)
            return &media;
    return nullptr;
}
} // namespace

void ReadMediaLine(CJobLine& line, const Args& args, bool validate)
{
    const MediaKind* kind = FindMediaKind(line.m_kind);
    if (!kind)
        return;
    const CString kindPrefix = JobKindPrefix(kind->kind);
    if (args.count < kMediaFixedArgs)
        FailJobLine(kindPrefix + kMissingArguments);
    FlagReader reader(args, kTypeArgs);
    const Flag typeFlag = {kind->typeFlag, NUMBER, L"Type"};
    line.m_record = reader.Read(typeFlag, kindPrefix).number == 1;
    const MediaParser& parser = line.m_record ? kind->recording : kind->playing;
    const CString prefix = JobStepPrefix(kind->kind, line.m_record);
    if (!parser.Accepts(args.count))
        FailJobLine(prefix + kMissingArguments);
    const Values values = reader.ReadAll(parser.flags, prefix);
    line.SetJob(parser.build(values));
    if (parser.selection)
        ReadMovieSelection(line, values);
    if (!validate)
        return;
    if (parser.selection)
        CheckSelection(line);
    parser.check(*line.GetRecord(), Checker(prefix));
}
