#pragma once
// CWizTaskPropSheet: the scheduled-task wizard, a Wizard97 sheet that owns its pages and
// the record of the task being made or changed (WizardTask), of which each page edits its
// part. The pages find their way through the sheet (WizardPath's way, from the choices
// in the record); the finish page writes the task and leaves what it wrote in the
// record's opened task.
#include "VellWizSchTask/CWizTaskAudioPlaying.h"
#include "VellWizSchTask/CWizTaskAudioType.h"
#include "VellWizSchTask/CWizTaskCBTPlaying.h"
#include "VellWizSchTask/CWizTaskCBTPlayingLaunch.h"
#include "VellWizSchTask/CWizTaskCBTType.h"
#include "VellWizSchTask/CWizTaskCaptureType.h"
#include "VellWizSchTask/CWizTaskCredentials.h"
#include "VellWizSchTask/CWizTaskFinish.h"
#include "VellWizSchTask/CWizTaskFrequenceDaily.h"
#include "VellWizSchTask/CWizTaskFrequenceMonthly.h"
#include "VellWizSchTask/CWizTaskFrequenceOneTimeOnly.h"
#include "VellWizSchTask/CWizTaskFrequenceWeekly.h"
#include "VellWizSchTask/CWizTaskIntro.h"
#include "VellWizSchTask/CWizTaskName.h"
#include "VellWizSchTask/CWizTaskPresentationPlayingGeneral.h"
#include "VellWizSchTask/CWizTaskPresentationRecordingDuration.h"
#include "VellWizSchTask/CWizTaskPresentationRecordingGeneral.h"
#include "VellWizSchTask/CWizTaskPresentationSelectionType.h"
#include "VellWizSchTask/CWizTaskPresentationType.h"
#include "VellWizSchTask/CWizTaskScClipboard.h"
#include "VellWizSchTask/CWizTaskScCommonDuration.h"
#include "VellWizSchTask/CWizTaskScDatabase.h"
#include "VellWizSchTask/CWizTaskScEditor.h"
#include "VellWizSchTask/CWizTaskScEmail.h"
#include "VellWizSchTask/CWizTaskScFax.h"
#include "VellWizSchTask/CWizTaskScFile.h"
#include "VellWizSchTask/CWizTaskScICQ.h"
#include "VellWizSchTask/CWizTaskScPrinter.h"
#include "VellWizSchTask/CWizTaskScScreenSaver.h"
#include "VellWizSchTask/CWizTaskScSelectionType.h"
#include "VellWizSchTask/CWizTaskScType.h"
#include "VellWizSchTask/CWizTaskScWallpaper.h"
#include "VellWizSchTask/CWizTaskScWebFile.h"
#include "VellWizSchTask/CWizTaskScWebUpload.h"
#include "VellWizSchTask/CWizTaskVideoPlaying.h"
#include "VellWizSchTask/CWizTaskVideoType.h"
#include "VellWizSchTask/CWizTaskVideoRecordingName.h"
#include "VellWizSchTask/WizardTask.h"
#include "VellWizSchTask/WizardWay.h"
#include "VellWizSchTask/CWizTaskAudioRecording.h"
#include "VellWizSchTask/CWizTaskCBTRecording.h"
#include "VellWizSchTask/CWizTaskVideoRecordingDevices.h"
#include "framework/CPropertySheet.h"

class CJobLine;
class CTaskScheduler;

class CWizTaskPropSheet : public CPropertySheet, public WizardWay
{
public:
    // A new task starts from the defaults with the current Windows user; a task to
    // modify is set into the record's opened task (and its job handed to
    // TransferParsedJob) before the wizard runs.
    CWizTaskPropSheet(CTaskScheduler& scheduler, bool newTask);

    LRESULT PageAround(UINT page, bool forward) const override;
    // Fills the task record's capture part from a task's parsed job line.
    void TransferParsedJob(const CJobLine& job);

    // The task the pages edit; after a finish, its opened task is the task written.
    WizardTask& Task() { return m_task; }
    const WizardTask& Task() const { return m_task; }

private:
    bool HasPage(int page) const;
    // Copies a recording or playing record into the task's record of its type.
    void TransferOperationRecord(const SendParam* record);

    WizardTask m_task;
    CWizTaskIntro m_intro;
    CWizTaskCaptureType m_captureType;
    CWizTaskScType m_scType;
    CWizTaskScFile m_scFile;
    CWizTaskScScreenSaver m_scScreenSaver;
    CWizTaskScWallpaper m_scWallpaper;
    CWizTaskScEditor m_scEditor;
    CWizTaskScClipboard m_scClipboard;
    CWizTaskScPrinter m_scPrinter;
    CWizTaskScEmail m_scEmail;
    CWizTaskScFax m_scFax;
    CWizTaskScICQ m_scIcq;
    CWizTaskScDatabase m_scDatabase;
    CWizTaskScWebFile m_scWebFile;
    CWizTaskScWebUpload m_scWebUpload;
    CWizTaskScCommonDuration m_scDuration;
    CWizTaskScSelectionType m_scSelection;
    CWizTaskCBTType m_cbtType;
    CWizTaskAudioType m_audioType;
    CWizTaskAudioPlaying m_audioPlaying;
    CWizTaskVideoType m_videoType;
    CWizTaskVideoPlaying m_videoPlaying;
    CWizTaskPresentationType m_presentationType;
    CWizTaskPresentationRecordingGeneral m_presentationGeneral;
    CWizTaskPresentationRecordingDuration m_presentationDuration;
    CWizTaskPresentationPlayingGeneral m_presentationPlaying;
    CWizTaskPresentationSelectionType m_presentationSelection;
    CWizTaskCBTPlaying m_cbtPlaying;
    CWizTaskCBTPlayingLaunch m_cbtLaunch;
    CWizTaskVideoRecordingName m_videoName;
    CWizTaskName m_name;
    CWizTaskCBTRecording m_cbtRecording;
    CWizTaskAudioRecording m_audioRecording;
    CWizTaskVideoRecordingDevices m_videoDevices;
    CWizTaskFrequenceDaily m_daily;
    CWizTaskFrequenceWeekly m_weekly;
    CWizTaskFrequenceMonthly m_monthly;
    CWizTaskFrequenceOneTimeOnly m_once;
    CWizTaskCredentials m_credentials;
    CWizTaskFinish m_finish;
};
