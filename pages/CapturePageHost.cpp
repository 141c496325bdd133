/*
 * Default host lookups reach the live records through the host's controller or screen-capture
 * manager, and return null wherever a link in that chain is missing.
 */
#include "pages/ICapturePageHost.h"

#include "Info/CaptureKindTable.h"
#include "capture/controller/CLocalController.h"
#include "capture/selection/CScreenCaptureManagerBase.h"

SendParam* ICapturePageHost::GetDestinationRecord(EnumSendParam type)
{
    CScreenCaptureManagerBase* manager = GetScreenCaptureManager();
    return manager ? manager->GetRecord(type) : nullptr;
}

SendParam* ICapturePageHost::GetCaptureRecord(EnumSendParam type)
{
    CLocalController* controller = GetLocalController();
    const CaptureKindEntry* kind = FindKindOfOperation(type);
    if (!controller || !kind)
        return nullptr;
    // The comparison picks the kind's recording record (true) or its playing record (false); for
    // example, SP_PRESENTATION_PLAYING gives the movie kind with false.
    return controller->GetLiveRecord(kind->type, kind->recording.type == type);
}

InfoScSettings* ICapturePageHost::GetScreenSettings()
{
    CLocalController* controller = GetLocalController();
    CScreenCaptureManager* screen = controller ? controller->GetScreenManager() : nullptr;
    return screen ? screen->GetSettings() : nullptr;
}
