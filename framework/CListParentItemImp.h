#pragma once
// CListParentItemImp: the common half of a list owner: inserts the columns of its table,
// giving those without a stored width a share of the list's width, and stores the widths
// the user changed. The table's widths (stored or default) are in 96-DPI pixels: the
// list's columns get them at the list's DPI, and the widths stored go back to 96 DPI.
#include "framework/IListParentItem.h"

class CListParentItemImp : public IListParentItem
{
public:
    void SaveColumnLayout(CListCtrl& list) override;
    // Without a stored width the first column gets 20 % of the available width (client
    // width - 32) + 16, a middle one 20 %, the last what is left (20 % when nothing is);
    // 32 and 16 in 96-DPI pixels.
    void InsertColumns(CListCtrl& list) override;
};
