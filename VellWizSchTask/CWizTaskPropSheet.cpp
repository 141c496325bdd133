/*
 * Builds the task wizard. The constructor binds each page to its part of the task record and adds
 * all pages to the sheet. PageAround answers the pages' Back and Next from the path functions and
 * the record's current choices. TransferParsedJob fills the record from an existing task's job
 * line. m_task is declared before every page, so it is built before the pages take references into
 * it.
 */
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

// Pairs a capture kind with a pointer to the WizardChoices member that holds its choice, so
// TransferParsedJob can set that member for any kind.
struct KindChoice
{
    CaptureType kind;
    int WizardChoices::*choice;
};

// The choice among a kind's items, one entry per row of the capture-kind table.
constexpr KindChoice kKindChoices[] = {
    {CT_SCREEN, &WizardChoices::destination},
    {CT_TRAINING, &WizardChoices::trainingOp},
    {CT_AUDIO, &WizardChoices::audioOp},
    {CT_VIDEO, &WizardChoices::videoOp},
    {CT_MOVIE, &WizardChoices::movieOp},
};
// The build fails when FollowsCaptureKindRows rejects this table, so the table must stay in step
// with the rows of the capture-kind table.
static_assert(FollowsCaptureKindRows(kKindChoices), "the wizard lacks the choice of a capture kind");

// The selection a job line holds, as the selection page shows it.
void TransferSelection(const CJobLine& job, WizardSelection& selection)
{
    selection.selectionType = job.GetSelectionType();
    selection.selectionText = job.GetSizeText();
    selection.captureCursor = job.GetCaptureCursor();
}
} // namespace

// Each page gets the sheet as its WizardWay and references into m_task. Some pages share one
// record: both web pages use m_task.web, and the movie's general and duration pages both use
// m_task.movieRecording.
CWizTaskPropSheet::CWizTaskPropSheet(CTaskScheduler& scheduler, bool newTask)
    : m_intro(*this, newTask), m_captureType(*this, m_task.choices.captureKind),
      m_scType(*this, m_task.choices.destination), m_scFile(*this, m_task.file),
      m_scScreenSaver(*this, m_task.screenSaver), m_scWallpaper(*this, m_task.wallpaper),
      m_scEditor(*this, m_task.editor), m_scClipboard(*this, m_task.clipboard), m_scPrinter(*this, m_task.printer),
      m_scEmail(*this, m_task.email), m_scFax(*this, m_task.fax), m_scIcq(*this, m_task.icq),
      m_scDatabase(*this, m_task.database), m_scWebFile(*this, m_task.web), m_scWebUpload(*this, m_task.web),
      m_scDuration(*this, m_task.duration, m_task.frequence), m_scSelection(*this, m_task.screenSelection),
      m_cbtType(*this, m_task.choices.trainingOp), m_audioType(*this, m_task.choices.audioOp),
      m_audioPlaying(*this, m_task.audioPlaying), m_videoType(*this, m_task.choices.videoOp),
      m_videoPlaying(*this, m_task.videoPlaying), m_presentationType(*this, m_task.choices.movieOp),
      m_presentationGeneral(*this, m_task.movieRecording), m_presentationDuration(*this, m_task.movieRecording),
      m_presentationPlaying(*this, m_task.moviePlaying), m_presentationSelection(*this, m_task.movieSelection),
      m_cbtPlaying(*this, m_task.trainingPlaying), m_cbtLaunch(*this, m_task.trainingPlaying),
      m_videoName(*this, m_task.videoRecording), m_name(*this, m_task.opened, m_task.named),
      m_cbtRecording(*this, m_task.trainingRecording), m_audioRecording(*this, m_task.audioRecording),
      m_videoDevices(*this, m_task.videoRecording), m_daily(*this, m_task.opened, m_task.daily),
      m_weekly(*this, m_task.opened, m_task.weekly), m_monthly(*this, m_task.opened, m_task.monthly),
      m_once(*this, m_task.opened, m_task.once),
      m_credentials(*this, m_task.opened, m_task.user, m_task.password),
      m_finish(*this, m_task, scheduler, newTask)
{
    // Only a new task is given the current user here.
    if (newTask)
        m_task.opened.user = CurrentUserName();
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

// Pages are matched by template id, because the path functions name pages by their dialog
// templates.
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
    // The choices are read again on every call, so a choice changed on an earlier page takes
    // effect on the next move.
    const WizardChoices choices = m_task.Choices();
    const int next = forward ? WizardNextPage(id, choices) : WizardBackPage(id, choices);
    // When the path names a page the sheet does not have, the result is -1, which keeps the wizard
    // on the current page.
    return HasPage(next) ? next : -1;
}

void CWizTaskPropSheet::TransferParsedJob(const CJobLine& job)
{
    const SendParam* record = job.GetRecord();
    const CaptureKindEntry* kind = FindJobKind(JobKindOf(job.GetType()));
    // A job of no known kind leaves the record unchanged.
    if (!kind)
        return;
    m_task.choices.captureKind = kind->type;
    // kKindChoices picks the choice member for this kind, for example movieOp for CT_MOVIE.
    int& choice = m_task.choices.*CaptureKindEntryIn(kKindChoices, kind->type)->choice;
    if (kind->type != CT_SCREEN)
    {
        // Kinds other than the screen choose between recording and playing by the job's record
        // flag.
        choice = job.IsRecord() ? kind->recording.type : kind->playing.type;
        TransferOperationRecord(record);
        if (kind->type == CT_MOVIE)
            TransferSelection(job, m_task.movieSelection);
        return;
    }
    // Screen jobs take the destination from the job's send parameter instead.
    choice = job.GetSendParam();
    const DestinationEntry* destination = record ? FindDestination(record->GetType()) : nullptr;
    if (destination)
    {
        // The record is copied only when the task has its own record of that type; duration and
        // frequence are read either way.
        if (SendParam* own = m_task.DestinationRecord(record->GetType()))
            destination->assign(*own, *record);
        // The accessors read the fields every destination record holds.
        auto& source = const_cast<SendParam&>(*record);
        m_task.duration = destination->duration(source);
        m_task.frequence = destination->frequence(source);
    }
    // The selection is taken even when no destination matched.
    TransferSelection(job, m_task.screenSelection);
}

void CWizTaskPropSheet::TransferOperationRecord(const SendParam* record)
{
    // The copy goes through the kind's operation for this type, and only into a record the task
    // holds for that type.
    const int type = record ? record->GetType() : 0;
    if (SendParam* own = m_task.OperationRecord(type))
        FindKindOperation(type)->assign(*own, *record);
}
