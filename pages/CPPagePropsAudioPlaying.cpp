/*
 * Property page of an audio-playing record, overriding the CPPagePropsCaptureRecord hooks. It
 * binds the file edit, the three duration edits and the repeat count. It moves their values
 * between the controls and the record copy that Copy() returns. It checks the file's extension and
 * handles the browse button.
 */
#include "pages/CPPagePropsAudioPlaying.h"

#include "vocabulary/CaptureVocabulary.h"
#include "pages/MediaPagesIds.h"

namespace
{
// Hours, minutes and seconds ids in one table shared by binding, showing and reading, so the three
// always agree.
const CPPagePropsCaptureBase::DurationItems kDuration = {IDC_AUDIO_PLAY_HOURS, IDC_AUDIO_PLAY_MINUTES,
                                                         IDC_AUDIO_PLAY_SECONDS};
}

CPPagePropsAudioPlaying::CPPagePropsAudioPlaying(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_AUDIO_PLAYING, SP_AUDIO_PLAYING, 0, PART_ALL, true)
{
}

void CPPagePropsAudioPlaying::InitControls()
{
    // The file edit accepts at most 260 characters.
    BindPath(m_file, IDC_AUDIO_PLAY_FILE, 260);
    BindDuration(m_duration, kDuration);
    // The repeat count is bound to the range 0..20.
    BindCount(m_repeat, IDC_AUDIO_PLAY_REPEAT, IDC_AUDIO_PLAY_REPEAT_SPIN, 0, 20, Copy().PlayRepeat);
}

void CPPagePropsAudioPlaying::RecordToControls()
{
    SetText(IDC_AUDIO_PLAY_FILE, Copy().PlayFName);
    ShowDuration(kDuration, Copy().PlayDuration);
    SetNumber(IDC_AUDIO_PLAY_REPEAT, Copy().PlayRepeat);
}

void CPPagePropsAudioPlaying::ReadControls()
{
    Copy().PlayFName = GetText(IDC_AUDIO_PLAY_FILE);
    Copy().PlayDuration = ReadDuration(kDuration);
    // Text that is not a number reads as 0.
    Copy().PlayRepeat = GetNumber(IDC_AUDIO_PLAY_REPEAT);
}

bool CPPagePropsAudioPlaying::Check()
{
    // The lambda accepts only audio extensions. The extension list is the argument formatted into
    // the IDS_MEDIA_AUDIO_EXTENSION text for the failure message.
    return CheckPlayedFile(
        Copy().PlayFName, IDC_AUDIO_PLAY_FILE, [](const CString& path) { return IsAudioFileExtension(path, false); },
        LoadText(IDS_MEDIA_AUDIO_EXTENSION, L".wav, .mpa, .mp2, .mp3, .au, .aif, .aiff or .snd"));
}

bool CPPagePropsAudioPlaying::OnCommand(UINT code, UINT id, HWND control)
{
    // Anything but a click on the browse button goes to the base.
    if (id != IDC_AUDIO_PLAY_BROWSE || code != BN_CLICKED)
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    // The filter uses '|' between parts and ends with "||".
    BrowseFileInto(IDC_AUDIO_PLAY_FILE, L"Audio Files (*.wav; *.mpa; *.mp2; *.mp3; *.au; *.aif; *.aiff; *.snd)|*.wav; "
                                        L"*.mpa; *.mp2; *.mp3; *.au; *.aif; *.aiff; *.snd||");
    return true;
}
