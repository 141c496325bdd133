/*
 * Edits the first part of the training recording record: the event file's name and folder, the
 * duration, overwriting and the left-out events. The name and folder are checked before the record
 * takes them.
 */
#include "pages/CPPagePropsCbtRecEventFile.h"

#include "pages/MediaPagesIds.h"

namespace
{
const CPPagePropsCaptureBase::DurationItems kDuration = {IDC_CBT_REC_HOURS, IDC_CBT_REC_MINUTES, IDC_CBT_REC_SECONDS};
}

// This is page 0, holding the record's first part, with no wait cursor.
CPPagePropsCbtRecEventFile::CPPagePropsCbtRecEventFile(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_CBT_REC_FILE, SP_CBT_RECORDING, 0, PART_FIRST_PAGE, false)
{
}

void CPPagePropsCbtRecEventFile::InitControls()
{
    // The name is held to 256 characters and the folder to 260.
    BindPath(m_name, IDC_CBT_REC_NAME, 256);
    BindPath(m_path, IDC_CBT_REC_PATH, 260);
    BindDuration(m_duration, kDuration);
}

void CPPagePropsCbtRecEventFile::RecordToControls()
{
    SetText(IDC_CBT_REC_NAME, Copy().RecFName);
    SetText(IDC_CBT_REC_PATH, Copy().RecPath);
    ShowDuration(kDuration, Copy().RecDuration);
    SetCheck(IDC_CBT_REC_OVERWRITE, Copy().RecOverwrite);
    SetCheck(IDC_CBT_REC_SKIP_MOUSE, Copy().RecSkipMouse);
    SetCheck(IDC_CBT_REC_SKIP_KEYBOARD, Copy().RecSkipKeyboard);
}

void CPPagePropsCbtRecEventFile::ReadControls()
{
    Copy().RecFName = GetText(IDC_CBT_REC_NAME);
    Copy().RecPath = GetText(IDC_CBT_REC_PATH);
    Copy().RecDuration = ReadDuration(kDuration);
    Copy().RecOverwrite = GetCheck(IDC_CBT_REC_OVERWRITE);
    Copy().RecSkipMouse = GetCheck(IDC_CBT_REC_SKIP_MOUSE);
    Copy().RecSkipKeyboard = GetCheck(IDC_CBT_REC_SKIP_KEYBOARD);
}

bool CPPagePropsCbtRecEventFile::Check()
{
    // Only the name and folder are checked here; the duration's ranges are left to
    // CheckNumberRanges, which Validate runs first.
    return CheckNameAndFolder(Copy().RecFName, IDC_CBT_REC_NAME, Copy().RecPath, IDC_CBT_REC_PATH);
}

bool CPPagePropsCbtRecEventFile::OnCommand(UINT code, UINT id, HWND control)
{
    if (code != BN_CLICKED)
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    switch (id)
    {
    case IDC_CBT_REC_BROWSE:
        BrowseFolderInto(IDC_CBT_REC_PATH, L"Select the Vellumor's training file path:");
        return true;
    // Each check box writes its field into the copy as soon as it is clicked.
    case IDC_CBT_REC_OVERWRITE:
        Copy().RecOverwrite = GetCheck(id);
        return true;
    case IDC_CBT_REC_SKIP_MOUSE:
        Copy().RecSkipMouse = GetCheck(id);
        return true;
    case IDC_CBT_REC_SKIP_KEYBOARD:
        Copy().RecSkipKeyboard = GetCheck(id);
        return true;
    default:
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    }
}
