#include "VellWizSchTask/CWizTaskPropSheet.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "joblines/CJobLine.h"

#include <lmcons.h>

namespace
{
// The current Windows user; empty when it cannot be read.
CString CurrentUserName()
{
    wchar_t name[1024] = {};
    DWORD size = 1024;
    return GetUserNameW(name, &size) ? CString(name) : CString();
}

// The record that the sheet's page Page edits.
template <auto Page> SendParam& PageRecord(CWizTaskPropSheet& sheet)
{
    return (sheet.*Page).m_record;
}

struct DestinationRecordOf
{
    EnumSendParam type;
    SendParam& (*record)(CWizTaskPropSheet& sheet);
};

// The page record of each screen destination, one entry per row of the destination
// table; the web upload page edits the web file page's record.
constexpr DestinationRecordOf kDestinationRecords[] = {
    {SP_SC_FILE, &PageRecord<&CWizTaskPropSheet::m_scFile>},
    {SP_SC_EDITOR, &PageRecord<&CWizTaskPropSheet::m_scEditor>},
    {SP_SC_EMAIL, &PageRecord<&CWizTaskPropSheet::m_scEmail>},
    {SP_SC_ICQ, &PageRecord<&CWizTaskPropSheet::m_scIcq>},
    {SP_SC_PRINTER, &PageRecord<&CWizTaskPropSheet::m_scPrinter>},
    {SP_SC_FAX, &PageRecord<&CWizTaskPropSheet::m_scFax>},
    {SP_SC_DATABASE, &PageRecord<&CWizTaskPropSheet::m_scDatabase>},
    {SP_SC_CLIPBOARD, &PageRecord<&CWizTaskPropSheet::m_scClipboard>},
    {SP_SC_SCREENSAVER, &PageRecord<&CWizTaskPropSheet::m_scScreenSaver>},
    {SP_SC_WALLPAPER, &PageRecord<&CWizTaskPropSheet::m_scWallpaper>},
    {SP_SC_WEB, &PageRecord<&CWizTaskPropSheet::m_scWebFile>},
};
static_assert(FollowsDestinationRows(kDestinationRecords), "the wizard lacks the page of a screen destination");

// A record that the sheet keeps for pages that share it.
template <auto Record> SendParam& SheetRecord(CWizTaskPropSheet& sheet)
{
    return sheet.*Record;
}

// The record of each recording and playing, one entry per operation of the capture-kind
// table.
constexpr DestinationRecordOf kOperationRecords[] = {
    {SP_CBT_RECORDING, &PageRecord<&CWizTaskPropSheet::m_cbtRecording>},
    {SP_CBT_PLAYING, &SheetRecord<&CWizTaskPropSheet::m_trainingPlaying>},
    {SP_AUDIO_RECORDING, &PageRecord<&CWizTaskPropSheet::m_audioRecording>},
    {SP_AUDIO_PLAYING, &PageRecord<&CWizTaskPropSheet::m_audioPlaying>},
    {SP_VIDEO_RECORDING, &SheetRecord<&CWizTaskPropSheet::m_videoRecording>},
    {SP_VIDEO_PLAYING, &PageRecord<&CWizTaskPropSheet::m_videoPlaying>},
    {SP_PRESENTATION_RECORDING, &SheetRecord<&CWizTaskPropSheet::m_movieRecording>},
    {SP_PRESENTATION_PLAYING, &PageRecord<&CWizTaskPropSheet::m_presentationPlaying>},
};
static_assert(FollowsOperationRows(kOperationRecords), "the wizard lacks the record of a recording or playing");

template <auto Page> CWizTaskTypePage& TypePage(CWizTaskPropSheet& sheet)
{
    return sheet.*Page;
}

struct KindTypePage
{
    CaptureType kind;
    CWizTaskTypePage& (*page)(CWizTaskPropSheet& sheet);
};

// The page that chooses among a kind's items, one entry per row of the capture-kind table.
constexpr KindTypePage kKindTypePages[] = {
    {CT_SCREEN, &TypePage<&CWizTaskPropSheet::m_scType>},
    {CT_TRAINING, &TypePage<&CWizTaskPropSheet::m_cbtType>},
    {CT_AUDIO, &TypePage<&CWizTaskPropSheet::m_audioType>},
    {CT_VIDEO, &TypePage<&CWizTaskPropSheet::m_videoType>},
    {CT_MOVIE, &TypePage<&CWizTaskPropSheet::m_presentationType>},
};
static_assert(FollowsCaptureKindRows(kKindTypePages), "the wizard lacks the type page of a capture kind");
} // namespace

CWizTaskPropSheet::CWizTaskPropSheet(CTaskScheduler& scheduler, bool newTask)
    : m_intro(*this),
      m_captureType(*this), m_scType(*this),
      m_scFile(*this), m_scScreenSaver(*this), m_scWallpaper(*this), m_scEditor(*this), m_scClipboard(*this), m_scPrinter(*this), m_scEmail(*this), m_scFax(*this), m_scIcq(*this), m_scDatabase(*this),
      m_scWebFile(*this), m_scWebUpload(*this, m_scWebFile.m_record),
      m_scDuration(*this), m_scSelection(*this),
      m_cbtType(*this), m_audioType(*this), m_audioPlaying(*this), m_videoType(*this), m_videoPlaying(*this),
      m_presentationType(*this),
      m_presentationGeneral(*this, m_movieRecording), m_presentationDuration(*this, m_movieRecording),
      m_presentationPlaying(*this),
      m_presentationSelection(*this),
      m_cbtPlaying(*this, m_trainingPlaying), m_cbtLaunch(*this, m_trainingPlaying),
      m_videoName(*this, m_videoRecording), m_name(*this), m_cbtRecording(*this), m_audioRecording(*this),
      m_videoDevices(*this, m_videoRecording), m_daily(*this),
      m_weekly(*this), m_monthly(*this), m_once(*this), m_credentials(*this), m_finish(*this),
      m_scheduler(scheduler), m_newTask(newTask)
{
    m_intro.m_newTask = newTask;
    if (newTask)
        m_task.user = CurrentUserName();
    // The wizard's 40 pages; the order is the page index the sheet keeps, not the path.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_intro, &m_captureType, &m_scType, &m_scFile, &m_scScreenSaver, &m_scWallpaper, &m_scPrinter,
             &m_scEditor, &m_scFax, &m_scEmail, &m_scIcq, &m_scClipboard, &m_scWebFile, &m_scWebUpload,
             &m_scDatabase, &m_scSelection, &m_scDuration, &m_name, &m_daily, &m_weekly, &m_monthly, &m_once,
             &m_credentials, &m_cbtType, &m_cbtRecording, &m_cbtPlaying, &m_cbtLaunch, &m_audioType,
             &m_audioRecording, &m_audioPlaying, &m_videoType, &m_videoName, &m_videoDevices, &m_videoPlaying,
             &m_presentationType, &m_presentationGeneral, &m_presentationDuration, &m_presentationPlaying,
             &m_presentationSelection, &m_finish})
        AddPage(*page);
    SetWizard(L"Task Scheduler", PSH_WIZARD97, IDB_WIZARD_WATERMARK, IDB_WIZARD_HEADER);
}

WizardChoices CWizTaskPropSheet::Choices() const
{
    WizardChoices choices;
    choices.captureKind = m_captureType.m_value;
    choices.destination = m_scType.m_value;
    choices.trainingOp = m_cbtType.m_value;
    choices.audioOp = m_audioType.m_value;
    choices.videoOp = m_videoType.m_value;
    choices.movieOp = m_presentationType.m_value;
    choices.triggerType = m_name.GetTriggerType();
    return choices;
}

bool CWizTaskPropSheet::HasPage(int page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (static_cast<int>(GetPage(i)->GetTemplateId()) == page)
            return true;
    return false;
}

LRESULT CWizTaskPropSheet::PageAround(UINT page, bool forward) const
{
    const int id = static_cast<int>(page);
    const int next = forward ? WizardNextPage(id, Choices()) : WizardBackPage(id, Choices());
    return HasPage(next) ? next : -1;
}

SendParam* CWizTaskPropSheet::DestinationRecord(int destination)
{
    const DestinationRecordOf* entry = DestinationEntryIn(kDestinationRecords, destination);
    return entry ? &entry->record(*this) : nullptr;
}

const SendParam* CWizTaskPropSheet::DestinationRecord(int destination) const
{
    return const_cast<CWizTaskPropSheet*>(this)->DestinationRecord(destination);
}

void CWizTaskPropSheet::TransferParsedJob(const CJobLine& job)
{
    const SendParam* record = job.GetRecord();
    const CaptureKindEntry* kind = FindJobKind(JobKindOf(job.m_type));
    if (!kind)
        return;
    m_captureType.m_value = kind->type;
    CWizTaskTypePage& typePage = CaptureKindEntryIn(kKindTypePages, kind->type)->page(*this);
    if (kind->type != CT_SCREEN)
    {
        typePage.m_value = job.m_record ? kind->recording.type : kind->playing.type;
        TransferOperationRecord(record);
        if (kind->type != CT_MOVIE)
            return;
        m_presentationSelection.m_selectionType = job.m_selectionType;
        m_presentationSelection.m_selectionText = job.m_sizeText;
        m_presentationSelection.m_captureCursor = job.m_captureCursor;
        return;
    }
    typePage.m_value = job.m_sendParam;
    const DestinationEntry* destination = record ? FindDestination(record->GetType()) : nullptr;
    if (destination)
    {
        if (SendParam* page = DestinationRecord(record->GetType()))
            destination->assign(*page, *record);
        // The accessors read the fields every destination record holds.
        auto& source = const_cast<SendParam&>(*record);
        m_scDuration.m_duration = destination->duration(source);
        m_scDuration.m_frequence = destination->frequence(source);
    }
    m_scSelection.m_selectionType = job.m_selectionType;
    m_scSelection.m_selectionText = job.m_sizeText;
    m_scSelection.m_captureCursor = job.m_captureCursor;
}

void CWizTaskPropSheet::TransferOperationRecord(const SendParam* record)
{
    const int type = record ? record->GetType() : 0;
    if (const DestinationRecordOf* operation = OperationEntryIn(kOperationRecords, type))
        FindKindOperation(type)->assign(operation->record(*this), *record);
}

const SendParam* CWizTaskPropSheet::OperationRecord(const WizardChoices& choices) const
{
    if (choices.captureKind == CT_TRAINING)
        return choices.trainingOp == SP_CBT_PLAYING ? static_cast<const SendParam*>(&m_trainingPlaying)
                                                    : &m_cbtRecording.m_record;
    if (choices.captureKind == CT_AUDIO)
        return choices.audioOp == SP_AUDIO_PLAYING ? static_cast<const SendParam*>(&m_audioPlaying.m_record)
                                                   : &m_audioRecording.m_record;
    if (choices.captureKind == CT_VIDEO && choices.videoOp == SP_VIDEO_RECORDING)
        return &m_videoRecording;
    if (choices.captureKind == CT_VIDEO && choices.videoOp == SP_VIDEO_PLAYING)
        return &m_videoPlaying.m_record;
    if (choices.captureKind == CT_MOVIE)
        return choices.movieOp == SP_PRESENTATION_RECORDING ? static_cast<const SendParam*>(&m_movieRecording)
                                                            : &m_presentationPlaying.m_record;
    return nullptr;
}
