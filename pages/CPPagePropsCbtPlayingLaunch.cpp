/*
 * Edits the second part of the same training playback record: the application started before
 * playback, its command line, its window and the delay. Maximized has no field of its own: a width
 * and height that are both 0 or less mean it, and checking the box writes 0 into all four window
 * edits. Which controls are usable follows the application text and the box, and UpdateEnabling
 * recomputes it.
 */
#include "pages/CPPagePropsCbtPlayingLaunch.h"

#include "pages/MediaPagesIds.h"
#include "common/PathHelpers.h"

namespace
{
// These are left, top, width and height, in the same order as m_window.
const UINT kWindowEdits[] = {IDC_LAUNCH_LEFT, IDC_LAUNCH_TOP, IDC_LAUNCH_WIDTH, IDC_LAUNCH_HEIGHT};
const wchar_t kApplicationExtension[] = L".exe";
} // namespace

CPPagePropsCbtPlayingLaunch::CPPagePropsCbtPlayingLaunch(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_CBT_LAUNCH, SP_CBT_PLAYING, 1, PART_SECOND_PAGE, false)
{
}

void CPPagePropsCbtPlayingLaunch::InitControls()
{
    BindPath(m_application, IDC_LAUNCH_APP, 260);
    BindPath(m_commandLine, IDC_LAUNCH_CMDLINE, 260);
    for (int i = 0; i < 4; ++i)
        BindNumber(m_window[i], kWindowEdits[i], 0, 9999);
    BindNumber(m_delay, IDC_LAUNCH_DELAY, 0, 999);
}

void CPPagePropsCbtPlayingLaunch::RecordToControls()
{
    InfoCBTPlaying& copy = Copy();
    // For example, width -1 and height 0 are shown as maximized, with both set to 0 in the copy.
    // Width 800 and height 0 are not maximized, since both must be 0 or less.
    const bool maximized = copy.PlayWndWidth <= 0 && copy.PlayWndHeight <= 0;
    if (maximized)
        copy.PlayWndWidth = copy.PlayWndHeight = 0;
    if (copy.PlayDelayTime < 0)
        copy.PlayDelayTime = 0;
    SetText(IDC_LAUNCH_APP, copy.PlayAppFileName);
    SetText(IDC_LAUNCH_CMDLINE, copy.PlayCmdLine);
    SetNumber(IDC_LAUNCH_LEFT, copy.PlayWndLeft);
    SetNumber(IDC_LAUNCH_TOP, copy.PlayWndTop);
    SetNumber(IDC_LAUNCH_WIDTH, copy.PlayWndWidth);
    SetNumber(IDC_LAUNCH_HEIGHT, copy.PlayWndHeight);
    SetNumber(IDC_LAUNCH_DELAY, copy.PlayDelayTime);
    SetCheck(IDC_LAUNCH_MAXIMIZE, maximized);
    // This comes last because it reads the application text and the box that were just set.
    UpdateEnabling();
}

void CPPagePropsCbtPlayingLaunch::ReadControls()
{
    // An empty number edit reads as 0.
    InfoCBTPlaying& copy = Copy();
    copy.PlayAppFileName = GetText(IDC_LAUNCH_APP);
    copy.PlayCmdLine = GetText(IDC_LAUNCH_CMDLINE);
    copy.PlayWndLeft = GetNumber(IDC_LAUNCH_LEFT);
    copy.PlayWndTop = GetNumber(IDC_LAUNCH_TOP);
    copy.PlayWndWidth = GetNumber(IDC_LAUNCH_WIDTH);
    copy.PlayWndHeight = GetNumber(IDC_LAUNCH_HEIGHT);
    copy.PlayDelayTime = GetNumber(IDC_LAUNCH_DELAY);
}

bool CPPagePropsCbtPlayingLaunch::Check()
{
    CString application = Copy().PlayAppFileName;
    application.Trim();
    // No application means none is started, so there is nothing more to check.
    if (application.IsEmpty())
        return true;
    if (!FileExists(application))
        return FailCheck(LoadText(IDS_MEDIA_FILE_NOT_FOUND, application), MB_ICONINFORMATION, IDC_LAUNCH_APP);
    CString name, extension, folder;
    SplitPath(application, name, extension, folder);
    // The comparison ignores case, so "TOOL.EXE" passes. Existence was checked just before, with
    // the information icon.
    if (extension.CompareNoCase(kApplicationExtension) != 0)
        return FailCheck(LoadText(IDS_MEDIA_INVALID_EXTENSION, kApplicationExtension), MB_ICONEXCLAMATION,
                         IDC_LAUNCH_APP);
    return true;
}

bool CPPagePropsCbtPlayingLaunch::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_LAUNCH_APP && code == EN_CHANGE)
    {
        // A change notice that leaves the text as it was last computed for recomputes nothing.
        if (GetText(IDC_LAUNCH_APP) != m_shownApplication)
            UpdateEnabling();
        return true;
    }
    if (code != BN_CLICKED)
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    if (id == IDC_LAUNCH_BROWSE)
        BrowseFileInto(IDC_LAUNCH_APP, L"Executable Files (*.exe)|*.exe||");
    else if (id == IDC_LAUNCH_MAXIMIZE)
    {
        // Unchecking the box leaves the zeros in the edits.
        if (GetCheck(IDC_LAUNCH_MAXIMIZE))
            for (UINT edit : kWindowEdits)
                SetText(edit, L"0");
        UpdateEnabling();
    }
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    return true;
}

void CPPagePropsCbtPlayingLaunch::UpdateEnabling()
{
    m_shownApplication = GetText(IDC_LAUNCH_APP);
    const bool application = !m_shownApplication.IsEmpty();
    // Any non-empty text, even spaces, counts as an application here, although Check trims it.
    const bool placed = application && !GetCheck(IDC_LAUNCH_MAXIMIZE);
    EnableItems({IDC_LAUNCH_CMDLINE_LABEL, IDC_LAUNCH_CMDLINE, IDC_LAUNCH_WINDOW, IDC_LAUNCH_POSITION, IDC_LAUNCH_SIZE,
                 IDC_LAUNCH_MAXIMIZE, IDC_LAUNCH_DELAY_LABEL, IDC_LAUNCH_DELAY, IDC_LAUNCH_DELAY_UNIT},
                application);
    EnableItems({IDC_LAUNCH_LEFT_LABEL, IDC_LAUNCH_LEFT, IDC_LAUNCH_TOP_LABEL, IDC_LAUNCH_TOP, IDC_LAUNCH_WIDTH_LABEL,
                 IDC_LAUNCH_WIDTH, IDC_LAUNCH_HEIGHT_LABEL, IDC_LAUNCH_HEIGHT},
                placed);
}
