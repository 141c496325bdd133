#include "capture/video/DvPreviewSize.h"

#include "common/CMediaTypeOwner.h"
#include "common/DirectShowHelpers.h"

#include <cstdlib>

bool DvPreviewSize(IAMStreamConfig* config, IBasicVideo* video, int& width, int& height)
{
    CMediaTypeOwner type;
    if (!config || !video || FAILED(config->GetFormat(type.Receive())) || !type)
        return false;
    const bool dv = type->formattype == FORMAT_DvInfo;
    long videoWidth = 0, videoHeight = 0;
    if (!dv || FAILED(video->GetVideoSize(&videoWidth, &videoHeight)))
        return false;
    width = static_cast<int>(videoWidth);
    height = std::abs(static_cast<int>(videoHeight));
    return true;
}
