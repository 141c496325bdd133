#pragma once
// The picture size of a DV device's preview. A DV stream's format block (FORMAT_DvInfo)
// holds no picture size, so the video renderer of the built preview graph is asked.
#include <dshow.h>

// True, with the renderer's video width and height (made positive), when the stream
// config's format block is FORMAT_DvInfo and the renderer reports its video size.
bool DvPreviewSize(IAMStreamConfig* config, IBasicVideo* video, int& width, int& height);
