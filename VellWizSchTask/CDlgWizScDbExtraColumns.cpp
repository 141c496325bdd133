#include "VellWizSchTask/CDlgWizScDbExtraColumns.h"

#include "VellWizSchTask/TaskWizardResources.h"

CDlgWizScDbExtraColumns::CDlgWizScDbExtraColumns(const DbExtraColumn* column, HWND parent)
    : CDlgScDbExtraColumns(column, parent, IDD_WIZ_DB_EXTRA_COLUMNS)
{
}
