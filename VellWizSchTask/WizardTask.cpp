#include "VellWizSchTask/WizardTask.h"

#include "VellWizSchTask/JobLineBuilder.h"
#include "Info/DestinationTable.h"

namespace
{
// The record of the task that Record names.
template <auto Record> SendParam& RecordOf(WizardTask& task)
{
    return task.*Record;
}

struct RecordEntry
{
    EnumSendParam type;
    SendParam& (*record)(WizardTask& task);
};

// The record of each screen destination, one entry per row of the destination table.
constexpr RecordEntry kDestinationRecords[] = {
    {SP_SC_FILE, &RecordOf<&WizardTask::file>},
    {SP_SC_EDITOR, &RecordOf<&WizardTask::editor>},
    {SP_SC_EMAIL, &RecordOf<&WizardTask::email>},
    {SP_SC_ICQ, &RecordOf<&WizardTask::icq>},
    {SP_SC_PRINTER, &RecordOf<&WizardTask::printer>},
    {SP_SC_FAX, &RecordOf<&WizardTask::fax>},
    {SP_SC_DATABASE, &RecordOf<&WizardTask::database>},
    {SP_SC_CLIPBOARD, &RecordOf<&WizardTask::clipboard>},
    {SP_SC_SCREENSAVER, &RecordOf<&WizardTask::screenSaver>},
    {SP_SC_WALLPAPER, &RecordOf<&WizardTask::wallpaper>},
    {SP_SC_WEB, &RecordOf<&WizardTask::web>},
};
static_assert(FollowsDestinationRows(kDestinationRecords), "the wizard lacks the record of a screen destination");

// The record of each recording and playing, one entry per operation of the capture-kind
// table.
constexpr RecordEntry kOperationRecords[] = {
    {SP_CBT_RECORDING, &RecordOf<&WizardTask::trainingRecording>},
    {SP_CBT_PLAYING, &RecordOf<&WizardTask::trainingPlaying>},
    {SP_AUDIO_RECORDING, &RecordOf<&WizardTask::audioRecording>},
    {SP_AUDIO_PLAYING, &RecordOf<&WizardTask::audioPlaying>},
    {SP_VIDEO_RECORDING, &RecordOf<&WizardTask::videoRecording>},
    {SP_VIDEO_PLAYING, &RecordOf<&WizardTask::videoPlaying>},
    {SP_PRESENTATION_RECORDING, &RecordOf<&WizardTask::movieRecording>},
    {SP_PRESENTATION_PLAYING, &RecordOf<&WizardTask::moviePlaying>},
};
static_assert(FollowsOperationRows(kOperationRecords), "the wizard lacks the record of a recording or playing");
} // namespace

WizardChoices WizardTask::Choices() const
{
    WizardChoices result = choices;
    result.triggerType = named.trigger.TriggerType;
    return result;
}

SendParam* WizardTask::DestinationRecord(int destination)
{
    const RecordEntry* entry = DestinationEntryIn(kDestinationRecords, destination);
    return entry ? &entry->record(*this) : nullptr;
}

const SendParam* WizardTask::DestinationRecord(int destination) const
{
    return const_cast<WizardTask*>(this)->DestinationRecord(destination);
}

SendParam* WizardTask::OperationRecord(int type)
{
    const RecordEntry* entry = OperationEntryIn(kOperationRecords, type);
    return entry ? &entry->record(*this) : nullptr;
}

const SendParam* WizardTask::OperationRecord(int type) const
{
    return const_cast<WizardTask*>(this)->OperationRecord(type);
}

CString WizardTask::JobLine() const
{
    const bool movieRecording = choices.captureKind == CT_MOVIE && choices.movieOp == SP_PRESENTATION_RECORDING;
    const SendParam* record = choices.captureKind == CT_SCREEN ? DestinationRecord(choices.destination)
                                                               : OperationRecord(ChosenOperation(choices));
    if (!record)
        return CString();
    const WizardSelection& chosen = movieRecording ? movieSelection : screenSelection;
    JobSelection selection;
    selection.selectionType = chosen.selectionType;
    selection.sizeText = chosen.selectionText;
    selection.captureCursor = chosen.captureCursor;
    selection.duration = duration;
    selection.frequence = frequence;
    return BuildJobLine(*record, selection);
}

CTaskRecord WizardTask::ScheduleRecord() const
{
    switch (named.trigger.TriggerType)
    {
    case TASK_TIME_TRIGGER_ONCE:
        return once;
    case TASK_TIME_TRIGGER_DAILY:
        return daily;
    case TASK_TIME_TRIGGER_WEEKLY:
        return weekly;
    case TASK_TIME_TRIGGER_MONTHLYDATE:
    case TASK_TIME_TRIGGER_MONTHLYDOW:
        return monthly;
    default:
        return CTaskRecord();
    }
}
