#pragma once
// CDlgWizScDbExtraColumns: the wizard's extra-column dialog (IDD_WIZ_DB_EXTRA_COLUMNS),
// with the controls and the behaviour of the main program's.
#include "pagekit/CDlgScDbExtraColumns.h"

class CDlgWizScDbExtraColumns : public CDlgScDbExtraColumns
{
public:
    // column: the column to edit; null for a new one.
    CDlgWizScDbExtraColumns(const DbExtraColumn* column, HWND parent);
};
