/*
 * Checks how CIcqContactList fills a page's user combo box from the contacts that the
 * IcqClientTest fixture writes. It also checks which item it selects for a record's UIN, and when
 * it refuses to list anything. A hidden top-level window of a class registered in SetUp owns the
 * combo box. Its window procedure counts WM_ICQ_USERLIST_CHANGED messages in g_listChanges, which
 * the notification test waits on with PumpUntil. TearDown drops the notification and the window
 * before the base fixture's TearDown, so no message is left for a destroyed window.
 */
#include "pagekit/CIcqContactList.h"

#include "vocabulary/tests/IcqClientTestSupport.h"
#include "testing/CStringPrinter.h"
#include "testing/TestPump.h"
#include <vector>

namespace
{
// Global because the window procedure has no object to reach; SetUp zeroes it last, so each test
// counts from zero.
int g_listChanges = 0;

LRESULT CALLBACK CountingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the message with both parameters zero is counted; every message still goes on to
    // DefWindowProcW.
    if (message == WM_ICQ_USERLIST_CHANGED && wParam == 0 && lParam == 0)
        ++g_listChanges;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Online: 1001 Ann (Friends), 1003 Cem (Work), 1004 Dora; offline: 1002 Bob
// (Friends). A hidden page window holds the user combo box (unsorted, as the
// user page's) and counts the list-change messages it receives.
class CIcqContactListTest : public IcqClientTest
{
protected:
    void SetUp() override
    {
        IcqClientTest::SetUp();
        AddUser(1001, L"Ann", L"Friends");
        // Ann gets a last name so that the first test can see the full record, not only the UIN,
        // behind an item.
        WriteContact(L"User 1001", L"LastName", L"Lee");
        AddUser(1002, L"Bob", L"Friends");
        // Bob is written offline, so he is missing from both the online part and the Friends
        // group.
        WriteContact(L"User 1002", L"Online", L"0");
        AddUser(1003, L"Cem", L"Work");
        // Dora has no group, so she is listed once, in the online part only.
        AddUser(1004, L"Dora", nullptr);

        WNDCLASSW wc = {};
        wc.lpfnWndProc = CountingWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VellIcqPageTestWindow";
        RegisterClassW(&wc);
        m_page = CreateWindowW(wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                               wc.hInstance, nullptr);
        // Without CBS_SORT the combo keeps the insertion order that every expected item list
        // relies on.
        m_combo = CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 200,
                                150, m_page, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(nullptr, m_combo);
        g_listChanges = 0;
    }
    void TearDown() override
    {
        // No notification outlives the test.
        GetIcqApiLibrary().ICQAPICall_RegisterNotify(1, 0, nullptr);
        RemoveIcqNotifyWindow(m_page);
        DestroyWindow(m_page);
        UnregisterClassW(L"VellIcqPageTestWindow", GetModuleHandleW(nullptr));
        IcqClientTest::TearDown();
    }

    // Reads each item's text into a 32-character buffer, room enough for the UIN texts these tests
    // expect.
    std::vector<CString> Items() const
    {
        std::vector<CString> items;
        int count = static_cast<int>(SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            wchar_t text[32] = {};
            SendMessageW(m_combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    // Each item's data is the address of that user's ICQAPI_User record, cast back here so tests
    // can read its fields.
    const ICQAPI_User* ItemUser(int index) const
    {
        return reinterpret_cast<const ICQAPI_User*>(
            SendMessageW(m_combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    int Selected() const { return static_cast<int>(SendMessageW(m_combo, CB_GETCURSEL, 0, 0)); }

    // Only the UIN varies; Init looks for it among the listed users to choose the selection.
    static InfoScIcq Record(int uin) { return InfoScIcq(L"", L"", uin, 0, FT_BMP, false, 0, 1); }

    HWND m_page = nullptr;
    HWND m_combo = nullptr;
};
} // namespace

TEST_F(CIcqContactListTest, ListsTheOnlineUsersThenEachGroupsAndSelectsTheRecordsUser)
{
    CIcqContactList list;
    ASSERT_TRUE(list.Init(m_combo, Record(1003)));

    // Ann and Cem are online and in a group: each is listed twice.
    EXPECT_EQ((std::vector<CString>{L"1001", L"1003", L"1004", L"1001", L"1003"}), Items());
    // Two items carry 1003; the selection is the first one, in the online part (index 1), not the
    // group copy at index 4.
    EXPECT_EQ(1, Selected());
    // Each item carries the user's full record.
    ASSERT_NE(nullptr, ItemUser(1));
    EXPECT_EQ(1003, ItemUser(1)->Uin);
    EXPECT_STREQ("Cem", ItemUser(1)->FirstName);
    ASSERT_NE(nullptr, ItemUser(3));
    EXPECT_EQ(1001, ItemUser(3)->Uin);
    EXPECT_STREQ("Lee", ItemUser(3)->LastName);
}

TEST_F(CIcqContactListTest, AUserNotListedSelectsTheFirstItemAndAnEmptyListNone)
{
    CIcqContactList list;
    // Bob is offline and not listed, yet Init succeeds and falls back to item 0.
    ASSERT_TRUE(list.Init(m_combo, Record(1002)));
    EXPECT_EQ(0, Selected());
    // FillCombo returns the index it selected: 0 here.
    EXPECT_EQ(0, list.FillCombo(m_combo));

    DeleteFileW(m_folder / L"Contacts.ini");
    // With the contacts file gone nothing is listed and the result is -1.
    EXPECT_EQ(-1, list.FillCombo(m_combo));
    EXPECT_TRUE(Items().empty());
}

TEST_F(CIcqContactListTest, WithoutTheIcqApiNothingIsListed)
{
    CIcqApiLibrary missing(L"NoSuchIcqApi.dll");
    CIcqContactList notInstalled(missing);
    // Neither a missing API library nor a stopped client lists anything, and the combo stays empty
    // in both cases.
    EXPECT_FALSE(notInstalled.Init(m_combo, Record(1001)));
    EXPECT_TRUE(Items().empty());

    SetRunning(false);
    CIcqContactList notRunning;
    EXPECT_FALSE(notRunning.Init(m_combo, Record(1001)));
    EXPECT_TRUE(Items().empty());
}

TEST_F(CIcqContactListTest, EditsOfTheContactListAreSentToTheNotifyWindowOnly)
{
    SetIcqNotifyWindow(m_page);
    CIcqContactList list;
    ASSERT_TRUE(list.Init(m_combo, Record(1001)));

    // A user coming online: the page hears of it and lists the user on refilling.
    WriteContact(L"User 1002", L"Online", L"1");
    PumpUntil([] { return g_listChanges >= 1; });
    ASSERT_GE(g_listChanges, 1);
    list.FillCombo(m_combo);
    // Once online, Bob takes his place in UIN order in both the online part and the Friends group.
    EXPECT_EQ((std::vector<CString>{L"1001", L"1002", L"1003", L"1004", L"1001", L"1002", L"1003"}), Items());

    // Once the page has gone, changes reach no window.
    RemoveIcqNotifyWindow(m_page);
    int heard = g_listChanges;
    AddUser(1005, L"Eve", nullptr);
    // This wait is expected to run out, and the count must stay at its earlier value.
    PumpUntil([&] { return g_listChanges >= heard + 1; }, 2000);
    EXPECT_EQ(heard, g_listChanges);
}
