/*
 * Fills a combo box with the UINs of the ICQ contacts on the online and group lists, and tells
 * registered windows when those lists change. The notify windows live in one static list shared by
 * every CIcqContactList. Init sets OnUserListChanged as the API's callback, and it sends
 * WM_ICQ_USERLIST_CHANGED to each window. Each combo item's data points at a user record inside
 * the lists the API returned, so FillCombo empties the combo before Free releases them.
 */
#include "pagekit/CIcqContactList.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<HWND>& NotifyWindows()
{
    static std::vector<HWND> windows;
    return windows;
}

bool IsNotifyWindow(HWND window)
{
    const std::vector<HWND>& windows = NotifyWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Called by the ICQ API, from the message loop of the thread that registered. A window
// told may remove itself or another while it handles the message: a copy is walked, and
// a window removed meanwhile is not told.
void WINAPI OnUserListChanged(int)
{
    const std::vector<HWND> windows = NotifyWindows();
    for (HWND window : windows)
        if (IsNotifyWindow(window))
            SendMessageW(window, WM_ICQ_USERLIST_CHANGED, 0, 0);
}
} // namespace

void SetIcqNotifyWindow(HWND window)
{
    // Null and duplicate windows are ignored, so each window is told once per change.
    if (window && !IsNotifyWindow(window))
        NotifyWindows().push_back(window);
}

void RemoveIcqNotifyWindow(HWND window)
{
    std::vector<HWND>& windows = NotifyWindows();
    // Removing a window that is not registered changes nothing.
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

CIcqContactList::~CIcqContactList()
{
    Free();
}

bool CIcqContactList::Init(HWND combo, const InfoScIcq& record)
{
    // Without the ICQ API nothing is filled and no callback is registered.
    if (!InitIcqApi(&m_version, m_api))
        return false;
    m_selectUin = record.UID;
    FillCombo(combo);

    m_api.ICQAPIUtil_SetUserNotificationFunc(ICQAPI_NOTIFY_ONLINELIST, &OnUserListChanged);
    m_api.ICQAPIUtil_SetUserNotificationFunc(ICQAPI_NOTIFY_GROUPLIST, &OnUserListChanged);
    const int notifications[] = {ICQAPI_NOTIFY_ONLINELIST, ICQAPI_NOTIFY_GROUPLIST};
    // Both kinds of change reach OnUserListChanged; the count 2 matches the notifications array.
    m_api.ICQAPICall_RegisterNotify(m_version, 2, notifications);
    return true;
}

int CIcqContactList::FillCombo(HWND combo)
{
    // The items point into the lists: they go first.
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    Free();

    // Each list is read only when its call succeeds. After a failure, the zero count and null
    // pointer left by Free keep the loop and the next Free idle.
    if (m_api.ICQAPICall_GetOnlineListDetails(&m_userCount, &m_users))
    {
        for (int i = 0; i < m_userCount; ++i)
            AddUser(combo, m_users[i]);
    }
    if (m_api.ICQAPICall_GetGroupOnlineListDetails(&m_groupCount, &m_groups))
    {
        for (int group = 0; group < m_groupCount; ++group)
        {
            for (int i = 0; i < m_groups[group].UserCount; ++i)
                AddUser(combo, m_groups[group].Users[i]);
        }
    }

    CString number;
    number.Format(L"%d", m_selectUin);
    LRESULT index =
        SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(number.GetString()));
    // A stored UIN that is not listed selects the first item. The result is CB_SETCURSEL's: the
    // index, or CB_ERR when the combo is empty.
    if (index == CB_ERR)
        index = 0;
    return static_cast<int>(SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0));
}

void CIcqContactList::AddUser(HWND combo, ICQAPI_User& user) const
{
    // The record is completed in place, because its address becomes the item's data.
    m_api.ICQAPICall_GetFullUserData(&user);
    CString number;
    number.Format(L"%d", user.Uin);
    LRESULT index = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number.GetString()));
    // CB_ERR and CB_ERRSPACE are negative, so an item that failed to be added gets no data.
    if (index >= 0)
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&user));
}

void CIcqContactList::Free()
{
    // Pointers and counts are reset afterwards, so a second Free, as from the destructor, frees
    // nothing twice.
    if (m_users)
        m_api.ICQAPIUtil_FreeUsers(m_userCount, m_users);
    m_users = nullptr;
    m_userCount = 0;
    for (int group = 0; m_groups && group < m_groupCount; ++group)
        m_api.ICQAPIUtil_FreeGroup(&m_groups[group]);
    m_groups = nullptr;
    m_groupCount = 0;
}
