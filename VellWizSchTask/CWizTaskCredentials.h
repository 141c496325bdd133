#pragma once
// CWizTaskCredentials: the Windows account the task runs under. Next is offered only
// while a user is given and the password and its confirmation are the same.
#include "VellWizSchTask/CTaskRecord.h"
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskCredentials : public CWizTaskPage
{
public:
    // opened: the task the wizard was opened on, whose account the page shows first;
    // user, password: the account the page edits.
    CWizTaskCredentials(const WizardWay& way, const CTaskRecord& opened, CString& user, CString& password);

protected:
    BOOL OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;

private:
    void UpdateButtons();

    const CTaskRecord& m_opened;
    CString& m_user;
    CString& m_password;
};
