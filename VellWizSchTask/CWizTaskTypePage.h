#pragma once
// CWizTaskTypePage: the base of the wizard pages that choose one row of a list with
// icons: the capture kind, the screen destination, or recording or playing for a kind
// (CaptureTypeRows). The page's value is the chosen row's value; the sheet reads it to
// find the way on. Back leads to the capture-kind page.
#include "Info/CaptureKindTable.h"
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskTypePage : public CWizTaskPage
{
public:
    ~CWizTaskTypePage() override;

    int m_value;

protected:
    // group: the rows of CaptureTypeRows the list shows; value: the row chosen at first.
    CWizTaskTypePage(CWizTaskPropSheet& sheet, UINT templateId, UINT titleId, UINT subtitleId, UINT listId, int group,
                     int value);

    BOOL OnInitDialog() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    LRESULT OnWizardBack() override;

private:
    UINT m_listId;
    int m_group;
    HIMAGELIST m_images = nullptr;
};
