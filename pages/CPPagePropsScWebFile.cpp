/*
 * Binds the shared image-file page to the web server record: RecordFields hands the base class
 * references to the local file's name, path, type and overwrite fields in the InfoScWeb working
 * copy, which the base reads and writes directly.
 */
#include "pages/CPPagePropsScWebFile.h"

#include "Info/InfoScWeb.h"
#include "pages/PagesIds.h"

CPPagePropsScWebFile::CPPagePropsScWebFile(ICapturePageHost& host)
    : CPPagePropsScImageFile(
          host, IDD_PROPS_SC_WEB_FILE, SP_SC_WEB, PART_FIRST_OF_TWO,
          {IDC_WEBFILE_NAME, IDC_WEBFILE_TYPE, IDC_WEBFILE_PATH, IDC_WEBFILE_BROWSE, IDC_WEBFILE_OVERWRITE})
{
}

CPPagePropsScImageFile::Fields CPPagePropsScWebFile::RecordFields()
{
    auto& record = CopyAs<InfoScWeb>();
    return {record.FName, record.FPath, record.FType, record.Overwrite};
}
