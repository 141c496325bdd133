/*
 * Sets up the generic recording-file page for audio recordings by passing the audio dialog's
 * control ids, the audio file type filler and the folder-browse prompt.
 */
#include "pages/CPPagePropsAudioRecFile.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/MediaPagesIds.h"

CPPagePropsAudioRecFile::CPPagePropsAudioRecFile(ICapturePageHost& host)
    : CPPagePropsRecordingFile(host, IDD_PROPS_AUDIO_REC_FILE, SP_AUDIO_RECORDING, false,
                               {IDC_AUDIO_REC_NAME, IDC_AUDIO_REC_TYPE, IDC_AUDIO_REC_PATH, IDC_AUDIO_REC_BROWSE,
                                IDC_AUDIO_REC_HOURS, IDC_AUDIO_REC_MINUTES, IDC_AUDIO_REC_SECONDS,
                                IDC_AUDIO_REC_OVERWRITE},
                               FillAudioFileTypeCombo, L"Select the Vellumor's audio file path:")
{
}
