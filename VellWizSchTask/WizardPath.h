#pragma once
// The way through the scheduled-task wizard: which page follows each page with Next and
// which one Back returns to, from the choices the pages hold (capture kind, destination,
// record or play, schedule). Pages are named by their templates' ids
// (VellWizSchTask/TaskWizardResources.h); -1 means no page.
// The duration page follows the destination chosen now, so Back from it always returns
// to the current destination's page.
#include "Info/CaptureKindTable.h"

// The choices that decide the way.
struct WizardChoices
{
    int captureKind = CT_SCREEN;             // a CaptureType
    int destination = SP_SC_FILE;            // the screen destination, SP_SC_FILE to SP_SC_WEB
    int trainingOp = SP_CBT_RECORDING;       // the training's recording or playing
    int audioOp = SP_AUDIO_RECORDING;        // the audio's
    int videoOp = SP_VIDEO_RECORDING;        // the video's
    int movieOp = SP_PRESENTATION_RECORDING; // the movie's
    int triggerType = 1;                     // the Name page's schedule: 0 once, 1 daily, 2 weekly, 3 or 4 monthly
};

// The page of the screen destination (Web: its first page, IDD_WIZ_SC_WEB_FILE); -1 for another value.
int DestinationPage(int destination);
int WizardNextPage(int page, const WizardChoices& choices);
// The recording or playing that the choices hold for their kind; 0 for screen capture and
// for a value that names no kind.
int ChosenOperation(const WizardChoices& choices);
int WizardBackPage(int page, const WizardChoices& choices);
