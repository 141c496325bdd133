#include "capture/pages/ICapturePageHost.h"

#include "capture/controller/CLocalController.h"
#include "capture/selection/CScreenCaptureManagerBase.h"

SendParam* ICapturePageHost::GetDestinationRecord(EnumSendParam type)
{
    CScreenCaptureManagerBase* manager = GetScreenCaptureManager();
    return manager ? manager->GetRecord(type) : nullptr;
}

SendParam* ICapturePageHost::GetCaptureRecord(EnumSendParam type)
{
    CLocalController* controller = GetController();
    if (!controller)
        return nullptr;
    const bool recorder = type % 2 == 0;
    switch (type)
    {
    case SP_CBT_RECORDING:
    case SP_CBT_PLAYING:
        return controller->GetTrainingManager() ? controller->GetTrainingManager()->GetLiveRecord(recorder) : nullptr;
    case SP_AUDIO_RECORDING:
    case SP_AUDIO_PLAYING:
        return controller->GetAudioManager() ? controller->GetAudioManager()->GetLiveRecord(recorder) : nullptr;
    case SP_VIDEO_RECORDING:
    case SP_VIDEO_PLAYING:
        return controller->GetVideoManager() ? controller->GetVideoManager()->GetLiveRecord(recorder) : nullptr;
    case SP_PRESENTATION_RECORDING:
    case SP_PRESENTATION_PLAYING:
        return controller->GetMovieManager() ? controller->GetMovieManager()->GetLiveRecord(recorder) : nullptr;
    default:
        return nullptr;
    }
}

InfoScSettings* ICapturePageHost::GetScreenSettings()
{
    CLocalController* controller = GetController();
    CScreenCaptureManager* screen = controller ? controller->GetScreenManager() : nullptr;
    return screen ? screen->GetSettings() : nullptr;
}
