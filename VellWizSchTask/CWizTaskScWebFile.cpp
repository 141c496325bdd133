#include "VellWizSchTask/CWizTaskScWebFile.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskScWebFile::CWizTaskScWebFile(const WizardWay& way, InfoScWeb& record)
    : CWizTaskImageFilePage(way, IDD_WIZ_SC_WEB_FILE, IDS_WIZ_SC_WEB_FILE_TITLE, IDS_WIZ_SC_WEB_FILE_SUBTITLE,
                            {IDC_WZ_WEBFILE_NAME, IDC_WZ_WEBFILE_TYPE, IDC_WEBFILE_FOLDER, IDC_WZ_WEBFILE_BROWSE,
                             IDC_WZ_WEBFILE_OVERWRITE},
                            {record.FName, record.FPath, record.FType, record.Overwrite})
{
}
