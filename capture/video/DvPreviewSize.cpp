#include "capture/video/DvPreviewSize.h"

#include "common/DirectShowHelpers.h"

#include <cstdlib>

bool DvPreviewSize(IAMStreamConfig* config, IBasicVideo* video, int& width, int& height)
{
    AM_MEDIA_TYPE* type = nullptr;
    if (!config || !video || FAILED(config->GetFormat(&type)) || !type)
        return false;
    const bool dv = type->formattype == FORMAT_DvInfo;
    DeleteMediaType(type);
    long videoWidth = 0, videoHeight = 0;
    if (!dv || FAILED(video->GetVideoSize(&videoWidth, &videoHeight)))
        return false;
    width = static_cast<int>(videoWidth);
    height = std::abs(static_cast<int>(videoHeight));
    return true;
}
