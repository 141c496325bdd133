#pragma once
// CPPagePropsScIcqUser: the ICQ destination's page: the contact the picture goes to, from
// the ICQ client's lists (refilled when the client says they changed, for as long as the
// page's window lives), and the image type.
// Its handlers write the copy at once; nothing is read from the controls later.
#include "pagekit/CIcqContactList.h"
#include "pages/CPPagePropsScBase.h"

struct ICQAPI_User;

class CPPagePropsScIcqUser : public CPPagePropsScBase
{
public:
    explicit CPPagePropsScIcqUser(ICapturePageHost& host);
    ~CPPagePropsScIcqUser() override;

    bool Reset(bool reload) override;
    // The contact selected in the list; null for none.
    ICQAPI_User* GetSelectedUser() const;

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override {}
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void TakeSelectedUser();
    // Removes the page's window from the ICQ notify windows, when it added it.
    void StopNotifications();

    CIcqContactList m_contacts;
    // The window the page added to the ICQ notify windows; null when none.
    HWND m_notifyWindow = nullptr;
};
