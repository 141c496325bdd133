#pragma once
// WizardWay: where Next and Back lead from a page of the scheduled-task wizard. The sheet
// answers from the choices in its task record, so a page needs to know no other page.
#include <windows.h>

class WizardWay
{
public:
    // The page the way leads to from page: forward (Next) or back; -1 when it leads to no
    // page of the wizard.
    virtual LRESULT PageAround(UINT page, bool forward) const = 0;

protected:
    ~WizardWay() = default;
};
