#pragma once
// CWizTaskTypePage: the base of the wizard pages that choose one row of a list with
// icons: the capture kind, the screen destination, or recording or playing for a kind
// (CaptureTypeRows). The page's value, its choice in the wizard's task record, is the
// chosen row's value; the way on follows it. Back leads to the capture-kind page.
#include "Info/CaptureKindTable.h"
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskTypePage : public CWizTaskPage
{
public:
    ~CWizTaskTypePage() override;

protected:
    // group: the rows of CaptureTypeRows the list shows; value: the choice the page shows
    // and stores the chosen row's value into.
    CWizTaskTypePage(const WizardWay& way, UINT templateId, UINT titleId, UINT subtitleId, UINT listId, int group,
                     int& value);

    BOOL OnInitDialog() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    LRESULT OnWizardBack() override;
    // The value of the row chosen.
    int Value() const { return m_value; }

private:
    int& m_value;
    UINT m_listId;
    int m_group;
    HIMAGELIST m_images = nullptr;
};
