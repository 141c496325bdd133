/*
 * Binds the file destination's record to an image file page: the first list gives the name, type,
 * folder, browse and overwrite controls, and the second gives the record's matching fields.
 */
#include "VellWizSchTask/CWizTaskScFile.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskScFile::CWizTaskScFile(const WizardWay& way, InfoScFile& record)
    : CWizTaskImageFilePage(way, IDD_WIZ_SC_FILE, IDS_WIZ_SC_FILE_TITLE, IDS_WIZ_SC_FILE_SUBTITLE,
                            {IDC_WZ_FILE_NAME, IDC_WZ_FILE_TYPE, IDC_FILE_FOLDER, IDC_WZ_FILE_BROWSE, IDC_WZ_FILE_OVERWRITE},
                            {record.FName, record.FPath, record.FType, record.Overwrite})
{
}
