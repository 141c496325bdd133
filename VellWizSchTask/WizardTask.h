#pragma once
// WizardTask: everything the scheduled-task wizard edits, one record the sheet holds.
// Each page is handed its part: it shows that part when it opens and writes what the
// user chose back into it when Next leaves it. The finish page builds the job line and
// the scheduled task from this record alone.
#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoScClipboard.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoScWeb.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "VellWizSchTask/CTaskRecord.h"
#include "VellWizSchTask/WizardPath.h"
#include "VellWizSchTask/WizardSelection.h"

struct WizardTask
{
    // The task the wizard was opened on: a new task's defaults with the current Windows
    // user, or the task to modify. The Name, schedule and credentials pages start from
    // it; once the finish page has written the task, the task written.
    CTaskRecord opened;

    // The type pages' choices. The schedule's type is not kept here: it is the trigger
    // type of the Name page's task (Choices()).
    WizardChoices choices;

    // The screen destinations' records; the web server's two pages share its record.
    InfoScFile file;
    InfoScScreenSaver screenSaver;
    InfoScWallpaper wallpaper;
    InfoScEditor editor;
    InfoScClipboard clipboard;
    InfoScPrinter printer;
    InfoScEmail email;
    InfoScFax fax;
    InfoScIcq icq;
    InfoScDatabase database;
    InfoScWeb web;
    // How long a screen capture repeats and how often it captures, in seconds: one pair
    // for every destination, so a change of destination keeps what was typed.
    int duration = 0;
    int frequence = 0;
    // The screen capture's selection and the movie recording's.
    WizardSelection screenSelection;
    WizardSelection movieSelection;

    // The recordings and playings of the other kinds; a training playback, a video
    // recording and a movie recording are each edited by two pages.
    InfoCBTRecording trainingRecording;
    InfoCBTPlaying trainingPlaying;
    InfoAudioRecording audioRecording;
    InfoAudioPlaying audioPlaying;
    InfoVideoRecording videoRecording;
    InfoVideoPlaying videoPlaying;
    InfoPresentationRecording movieRecording;
    InfoPresentationPlaying moviePlaying;

    // The Name page's task: name, comment and the type of its schedule.
    CTaskRecord named;
    // Each schedule page's task, whose trigger the page edits.
    CTaskRecord once;
    CTaskRecord daily;
    CTaskRecord weekly;
    CTaskRecord monthly;
    // The account the task runs under.
    CString user;
    CString password;

    // The choices that decide the wizard's way, the schedule's type among them.
    WizardChoices Choices() const;
    // The settings record of a screen destination; null for a value that names none.
    SendParam* DestinationRecord(int destination);
    const SendParam* DestinationRecord(int destination) const;
    // The record of a recording or playing of the other kinds by its type; null for a
    // type of none.
    SendParam* OperationRecord(int type);
    const SendParam* OperationRecord(int type) const;
    // The job line the task runs: the chosen destination's record with the screen
    // capture's selection, duration and frequence, or the chosen recording's or
    // playing's record (a movie recording with its own selection); empty when the
    // choices name a kind without its pages.
    CString JobLine() const;
    // The task of the schedule page the Name page's schedule type chose; the defaults for
    // a type of no page.
    CTaskRecord ScheduleRecord() const;
};
