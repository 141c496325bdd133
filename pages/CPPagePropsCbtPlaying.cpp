/*
 * Edits the first part of the training playback record: the file to play, its duration, its repeat
 * count, its sound and the left-out events. The file must pass the name check, end in the training
 * extension and lie in a folder that exists.
 */
#include "pages/CPPagePropsCbtPlaying.h"

#include "Info/InfoGlobalFunctions.h"
#include "pages/MediaPagesIds.h"

namespace
{
const CPPagePropsCaptureBase::DurationItems kDuration = {IDC_CBT_PLAY_HOURS, IDC_CBT_PLAY_MINUTES,
                                                         IDC_CBT_PLAY_SECONDS};

// Compares the end of the path with the extension, ignoring case; a path shorter than the
// extension fails at once.
bool HasTrainingExtension(const CString& path)
{
    const CString extension = InfoGlobalFunctions::GetTrainingFileExtension();
    return path.GetLength() >= extension.GetLength() && path.Right(extension.GetLength()).CompareNoCase(extension) == 0;
}
} // namespace

// This is page 0, holding the record's first part, with no wait cursor.
CPPagePropsCbtPlaying::CPPagePropsCbtPlaying(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_CBT_PLAYING, SP_CBT_PLAYING, 0, PART_FIRST_PAGE, false)
{
}

void CPPagePropsCbtPlaying::InitControls()
{
    BindPath(m_file, IDC_CBT_PLAY_FILE, 260);
    BindDuration(m_duration, kDuration);
    // The spin button starts at the copy's repeat count and shares the edit's range of 0..20.
    BindCount(m_repeat, IDC_CBT_PLAY_REPEAT, IDC_CBT_PLAY_REPEAT_SPIN, 0, 20, Copy().PlayRepeat);
}

void CPPagePropsCbtPlaying::RecordToControls()
{
    SetText(IDC_CBT_PLAY_FILE, Copy().PlayFName);
    ShowDuration(kDuration, Copy().PlayDuration);
    SetNumber(IDC_CBT_PLAY_REPEAT, Copy().PlayRepeat);
    SetCheck(IDC_CBT_PLAY_SOUND, Copy().PlaySound);
    SetCheck(IDC_CBT_PLAY_SKIP_MOUSE, Copy().PlaySkipMouse);
    SetCheck(IDC_CBT_PLAY_SKIP_KEYBOARD, Copy().PlaySkipKeyboard);
}

void CPPagePropsCbtPlaying::ReadControls()
{
    Copy().PlayFName = GetText(IDC_CBT_PLAY_FILE);
    Copy().PlayDuration = ReadDuration(kDuration);
    Copy().PlayRepeat = GetNumber(IDC_CBT_PLAY_REPEAT);
    Copy().PlaySound = GetCheck(IDC_CBT_PLAY_SOUND);
    Copy().PlaySkipMouse = GetCheck(IDC_CBT_PLAY_SKIP_MOUSE);
    Copy().PlaySkipKeyboard = GetCheck(IDC_CBT_PLAY_SKIP_KEYBOARD);
}

bool CPPagePropsCbtPlaying::Check()
{
    return CheckPlayedFile(Copy().PlayFName, IDC_CBT_PLAY_FILE, HasTrainingExtension,
                           LoadText(IDS_MEDIA_TRAINING_EXTENSION, InfoGlobalFunctions::GetTrainingFileExtension()));
}

bool CPPagePropsCbtPlaying::OnCommand(UINT code, UINT id, HWND control)
{
    // Only button clicks are handled here; any other notice goes to the base.
    if (code != BN_CLICKED)
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    switch (id)
    {
    case IDC_CBT_PLAY_BROWSE:
        // The filter pairs a label with a pattern, each separated and ended by "|".
        BrowseFileInto(IDC_CBT_PLAY_FILE, L"Vellumor Training Files (*.vtf)|*.vtf||");
        return true;
    case IDC_CBT_PLAY_SOUND:
        // Each check box writes its field into the copy as soon as it is clicked.
        Copy().PlaySound = GetCheck(id);
        return true;
    case IDC_CBT_PLAY_SKIP_MOUSE:
        Copy().PlaySkipMouse = GetCheck(id);
        return true;
    case IDC_CBT_PLAY_SKIP_KEYBOARD:
        Copy().PlaySkipKeyboard = GetCheck(id);
        return true;
    default:
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    }
}
