/*
 * Sets up the file page of a video recording: the shared recording-file page gets this page's
 * name, type, path, browse, hour, minute, second and overwrite controls, the video file-type
 * filler and the text of the folder dialog.
 */
#include "pages/CPPagePropsVideoRecFile.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/MediaPagesIds.h"

CPPagePropsVideoRecFile::CPPagePropsVideoRecFile(ICapturePageHost& host)
    : CPPagePropsRecordingFile(host, IDD_PROPS_VIDEO_REC_FILE, SP_VIDEO_RECORDING, true,
                               {IDC_VIDEO_REC_NAME, IDC_VIDEO_REC_TYPE, IDC_VIDEO_REC_PATH, IDC_VIDEO_REC_BROWSE,
                                IDC_VIDEO_REC_HOURS, IDC_VIDEO_REC_MINUTES, IDC_VIDEO_REC_SECONDS,
                                IDC_VIDEO_REC_OVERWRITE},
                               FillVideoFileTypeCombo, L"Select the video file path:")
{
}
