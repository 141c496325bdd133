/*
 * Moves a movie recording's file fields between the record copy and its first page: name, folder,
 * the type combo and the overwrite box. Check hands the name and folder to CheckNameAndFolder. The
 * browse button fills the folder from a folder browser, and the overwrite box writes the copy as
 * soon as it is clicked.
 */
#include "pages/CPPagePropsPresentationRecordingFile.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/MediaPagesIds.h"

CPPagePropsPresentationRecordingFile::CPPagePropsPresentationRecordingFile(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_MOVIE_REC_FILE, SP_PRESENTATION_RECORDING, 0, PART_FIRST_PAGE, true)
{
}

void CPPagePropsPresentationRecordingFile::InitControls()
{
    BindPath(m_name, IDC_MOVIE_REC_NAME, 256);
    BindPath(m_path, IDC_MOVIE_REC_PATH, 260);
    FillVideoFileTypeCombo(GetDlgItem(IDC_MOVIE_REC_TYPE), Copy().RecFileType, false);
}

void CPPagePropsPresentationRecordingFile::RecordToControls()
{
    SetText(IDC_MOVIE_REC_NAME, Copy().RecFName);
    SetText(IDC_MOVIE_REC_PATH, Copy().RecPath);
    SetComboIndex(IDC_MOVIE_REC_TYPE, Copy().RecFileType);
    SetCheck(IDC_MOVIE_REC_OVERWRITE, Copy().RecOverwrite);
}

void CPPagePropsPresentationRecordingFile::ReadControls()
{
    Copy().RecFName = GetText(IDC_MOVIE_REC_NAME);
    Copy().RecPath = GetText(IDC_MOVIE_REC_PATH);
    // The combo index is cast straight to the enum, so the order of the filled list must match
    // EnumPresentationFileType.
    Copy().RecFileType = static_cast<EnumPresentationFileType>(GetComboIndex(IDC_MOVIE_REC_TYPE));
    Copy().RecOverwrite = GetCheck(IDC_MOVIE_REC_OVERWRITE);
}

bool CPPagePropsPresentationRecordingFile::Check()
{
    return CheckNameAndFolder(Copy().RecFName, IDC_MOVIE_REC_NAME, Copy().RecPath, IDC_MOVIE_REC_PATH);
}

bool CPPagePropsPresentationRecordingFile::OnCommand(UINT code, UINT id, HWND control)
{
    // Only button clicks are handled here; every other notification goes to the base page.
    if (code != BN_CLICKED)
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    if (id == IDC_MOVIE_REC_BROWSE)
        BrowseFolderInto(IDC_MOVIE_REC_PATH, L"Select the movie file path:");
    else if (id == IDC_MOVIE_REC_OVERWRITE)
        Copy().RecOverwrite = GetCheck(IDC_MOVIE_REC_OVERWRITE);
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    // A handled click reports the command as consumed.
    return true;
}
