/*
 * Binds the shared image-file page to the file destination's record: RecordFields hands the base
 * class references to the name, path, type and overwrite fields of the InfoScFile working copy, so
 * every read and write of the base goes straight into that copy.
 */
#include "pages/CPPagePropsScFiles.h"

#include "Info/InfoScFile.h"
#include "pages/PagesIds.h"

CPPagePropsScFiles::CPPagePropsScFiles(ICapturePageHost& host)
    : CPPagePropsScImageFile(host, IDD_PROPS_SC_FILES, SP_SC_FILE, PART_MAIN,
                             {IDC_FILE_NAME, IDC_FILE_TYPE, IDC_FILE_PATH, IDC_FILE_BROWSE, IDC_FILE_OVERWRITE})
{
}

CPPagePropsScImageFile::Fields CPPagePropsScFiles::RecordFields()
{
    auto& record = CopyAs<InfoScFile>();
    return {record.FName, record.FPath, record.FType, record.Overwrite};
}
