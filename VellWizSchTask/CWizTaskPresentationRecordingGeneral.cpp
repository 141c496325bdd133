/*
 * Builds the movie recording's first page on CWizTaskFilePage, which handles the name, type,
 * folder, browse and overwrite controls over the record's fields. This class supplies only the
 * list of video types and where the chosen type is stored.
 */
#include "VellWizSchTask/CWizTaskPresentationRecordingGeneral.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "pagekit/CaptureUiHelpers.h"

CWizTaskPresentationRecordingGeneral::CWizTaskPresentationRecordingGeneral(const WizardWay& way,
                                                                           InfoPresentationRecording& record)
    : CWizTaskFilePage(way, IDD_WIZ_MOVIE_GENERAL, IDS_WIZ_MOVIE_RECORDING_TITLE,
                                IDS_WIZ_MOVIE_GENERAL_SUBTITLE,
                                {IDC_MOVIE_NAME, IDC_MOVIE_TYPE, IDC_MOVIE_FOLDER, IDC_MOVIE_BROWSE, IDC_MOVIE_OVERWRITE},
                                {record.RecFName, record.RecPath, record.RecOverwrite}, L"Select the movie file path:"),
      m_record(record)
{
}

void CWizTaskPresentationRecordingGeneral::FillFileTypes(HWND combo) const
{
    FillVideoFileTypeCombo(combo, m_record.RecFileType, false);
}

void CWizTaskPresentationRecordingGeneral::TakeFileType(int index)
{
    // The combo's row index is taken as the enum value, so the combo's rows must follow the order
    // of EnumPresentationFileType.
    m_record.RecFileType = static_cast<EnumPresentationFileType>(index);
}
