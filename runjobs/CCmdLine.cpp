/*
 * Builds the capture job a command line asks for. CJobLine parses the arguments; the constructor
 * looks up the line's kind in the capture-kind table, and the maker at that row's index creates
 * the kind's manager. Each maker copies the line's record into the manager, as its recording for a
 * record line or its playing otherwise, adds a selection where the kind uses one, and wraps the
 * manager in the job kept in m_job. A static_assert ties kJobMakers to the table's rows so the
 * lookup by index reaches the matching maker, and a kind the table lacks leaves m_job unset.
 */
#include "runjobs/CCmdLine.h"

#include "Info/DestinationTable.h"
#include "runjobs/CJobMediaCapture.h"
#include "runjobs/CJobScreenCapture.h"
#include "runjobs/CJobTrainingCapture.h"

namespace
{
// Makes the manager and gives it the job's record as its recording or its playing.
template <class Manager, class Recording, class Playing> std::unique_ptr<Manager> MakeManager(const CJobLine& line)
{
    auto manager = std::make_unique<Manager>();
    if (line.IsRecord())
        manager->GetRecording() = static_cast<const Recording&>(*line.GetRecord());
    else
        manager->GetPlaying() = static_cast<const Playing&>(*line.GetRecord());
    return manager;
}

template <class Manager, class Recording, class Playing> std::unique_ptr<IJobCapture> MakeMediaJob(const CJobLine& line)
{
    return std::make_unique<CJobMediaCapture<Manager>>(line.GetKind(), MakeManager<Manager, Recording, Playing>(line));
}

std::unique_ptr<IJobCapture> MakeTrainingJob(const CJobLine& line)
{
    return std::make_unique<CJobTrainingCapture>(MakeManager<CJobCBTManager, InfoCBTRecording, InfoCBTPlaying>(line));
}

// A movie recording also takes the job's selection.
std::unique_ptr<IJobCapture> MakeMovieJob(const CJobLine& line)
{
    auto manager = MakeManager<CJobPresentationManager, InfoPresentationRecording, InfoPresentationPlaying>(line);
    // Only a recording takes the selection and cursor; a playing line's are ignored.
    if (line.IsRecord())
        manager->SetSelection(line.GetSelectionPoints(), static_cast<EnumScreenCaptureType>(line.GetSelectionType()),
                              line.GetSelectionText(), line.GetCaptureCursor());
    return std::make_unique<CJobMediaCapture<CJobPresentationManager>>(line.GetKind(), std::move(manager));
}

// The screen manager's one destination: its record, and settings with only its flag on;
// and the job's selection and cursor switch.
std::unique_ptr<IJobCapture> MakeScreenJob(const CJobLine& line)
{
    auto manager = std::make_unique<CJobScreenCaptureManager>();
    const SendParam& record = *line.GetRecord();
    manager->SetRecord(record);
    InfoScSettings settings;
    // Clearing first leaves the record type's flag, set through its member pointer, as the only
    // destination switched on.
    settings.Clear();
    settings.*DestinationOf(record.GetType()).flag = true;
    manager->SetSettings(settings);
    manager->SetSelection(line.GetSelectionPoints(), static_cast<EnumScreenCaptureType>(line.GetSelectionType()),
                          line.GetSelectionText());
    manager->SetCaptureCursor(line.GetCaptureCursor());
    return std::make_unique<CJobScreenCapture>(std::move(manager));
}

// What makes each kind's job, one entry per row of the capture-kind table.
struct JobMaker
{
    CaptureType kind;
    std::unique_ptr<IJobCapture> (*make)(const CJobLine& line);
};

// Entries must stay in the order of the capture-kind rows, since the constructor indexes this
// array by row.
constexpr JobMaker kJobMakers[] = {
    {CT_SCREEN, MakeScreenJob},
    {CT_TRAINING, MakeTrainingJob},
    {CT_AUDIO, MakeMediaJob<CJobAudioManager, InfoAudioRecording, InfoAudioPlaying>},
    {CT_VIDEO, MakeMediaJob<CJobVideoManager, InfoVideoRecording, InfoVideoPlaying>},
    {CT_MOVIE, MakeMovieJob},
};
static_assert(FollowsCaptureKindRows(kJobMakers), "every capture kind needs the maker of its job");
} // namespace

CCmdLine::CCmdLine(int argc, const wchar_t* const* argv, bool validate) : CJobLine(argc, argv, validate)
{
    // A kind with no row leaves m_job as it was, with no job made.
    if (const CaptureKindEntry* row = FindJobKind(GetKind()))
        m_job = kJobMakers[CaptureKindIndex(*row)].make(*this);
}

CCmdLine::~CCmdLine() = default;
