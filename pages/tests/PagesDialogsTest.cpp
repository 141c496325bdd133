// The pages that open dialogs or talk to other programs (database, ICQ), the capture kind
// pages, and a capture whose show-dialog flag opens the properties dialog.
#include "Info/InfoScDatabase.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScSettings.h"
#include "Info/InfoVideoRecording.h"
#include "capture/destinations/CImageDestinations.h"
#include "pagekit/CDlgPickAddress.h"
#include "pages/CDlgProperties.h"
#include "pagekit/CDlgScDbExtraColumns.h"
#include "pages/CPPagePropertiesCaptureType.h"
#include "pages/CPPagePropsScDatabase.h"
#include "pages/CPSheetCaptureSettings.h"
#include "pages/MediaPagesIds.h"
#include "pages/PagesIds.h"
#include "pages/tests/PageHostFixture.h"
#include "framework/AppMainWnd.h"
#include "framework/AppProfile.h"
#include "framework/AppWindowText.h"
#include "framework/CFrameWnd.h"
#include "framework/CStatusBar.h"
#include "framework/tests/ModalDriver.h"
#include "standins/icq/CIcqClientConfig.h"
#include "testing/CStringPrinter.h"
#include "testing/TestInput.h"
#include "testing/TestPump.h"

#include <cstdlib>
#include <thread>

namespace
{
void Click(HWND dialog, UINT id)
{
    // BM_CLICK runs the button's click through a send on this thread, so a ModalDriver callback
    // can press a dialog's buttons from inside its modal loop.
    SendMessageW(GetDlgItem(dialog, static_cast<int>(id)), BM_CLICK, 0, 0);
}

// Returns the record's extra-column values in the order ParseExtraColInfo gives them. The parsed
// names and codes are dropped.
std::vector<CString> ExtraValues(const InfoScDatabase& record)
{
    CStringList names, values;
    CList<int> codes;
    record.ParseExtraColInfo(names, codes, values);
    return std::vector<CString>(values.begin(), values.end());
}

// Each test starts with the database record made valid and its pages shown. The dynamic_cast fails
// the setup when record page 0 is not the database page.
class DatabasePageTest : public PageHostTest
{
protected:
    void SetUp() override
    {
        PageHostTest::SetUp();
        MakeValid(SP_SC_DATABASE);
        Show(SP_SC_DATABASE);
        m_page = dynamic_cast<CPPagePropsScDatabase*>(m_sheet->GetRecordPage(0));
        ASSERT_NE(nullptr, m_page);
    }
    CDbColumnsListCtrl& List() { return m_page->GetColumnsList(); }
    bool Enabled(UINT id) { return IsWindowEnabled(Item(0, id)) != FALSE; }
    // What "Test" reports for a connection string.
    CString TestConnection(const CString& connect)
    {
        SetText(0, IDC_DB_CONNECTION, connect);
        MessageBoxRecorder boxes(IDOK);
        Click(*m_page, IDC_DB_TEST);
        EXPECT_EQ(1u, boxes.boxes.size());
        return boxes.boxes.empty() ? CString() : boxes.boxes[0].text;
    }
    CPPagePropsScDatabase* m_page = nullptr;
};

TEST_F(DatabasePageTest, TestReportsTheConnectionOrTheDriversText)
{
    // The connection string comes from the environment; without it the test fails instead of
    // skipping.
    const char* connect = std::getenv("VELL_ODBC_CONNECT");
    ASSERT_NE(nullptr, connect) << "the test runner gives the database of the odbc peer";
    EXPECT_EQ(CString(L"The connection was validated successfully."), TestConnection(CString(connect)));
    // A driver library that does not exist must put the driver manager's own error at the very
    // start of the reported text.
    const CString failure = TestConnection(L"DRIVER=/nonexistent/libnothing.so;Database=/tmp/none.db");
    EXPECT_EQ(0, failure.Find(L"[unixODBC][Driver Manager]Can't open lib")) << failure.ToAnsi(CP_UTF8);
}

TEST_F(DatabasePageTest, EditAndDeleteFollowTheSelection)
{
    // The valid record already gives the list one row ("Taken", as the sort test shows), so one
    // added column makes two rows.
    List().AddColumn({L"Second", L"Text", L"b"});
    ASSERT_EQ(2, List().GetRowCount());
    const struct
    {
        std::vector<int> selected;
        bool edit, remove;
    } kStates[] = {{{}, false, false}, {{0}, true, true}, {{0, 1}, false, true}};
    for (const auto& state : kStates)
    {
        // Item -1 applies the state to every row, which clears the selection left by the case
        // before.
        ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
        for (int row : state.selected)
            ListView_SetItemState(List(), row, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(state.edit, Enabled(IDC_DB_EDIT)) << state.selected.size() << " rows";
        EXPECT_EQ(state.remove, Enabled(IDC_DB_DELETE)) << state.selected.size() << " rows";
    }

    // Ctrl+A in the list selects every row.
    ListView_SetItemState(List(), -1, 0, LVIS_SELECTED);
    // The key press goes to the focused window, so the host comes to the front and the list takes
    // the focus before Ctrl+A.
    SetForegroundWindow(m_host);
    SetFocus(List());
    PressKey('A', {VK_CONTROL});
    EXPECT_EQ(2, List().GetSelectedCount());
    EXPECT_FALSE(Enabled(IDC_DB_EDIT));
    // Delete removes every selected row; the empty list then disables Delete.
    Click(*m_page, IDC_DB_DELETE);
    EXPECT_EQ(0, List().GetRowCount());
    EXPECT_FALSE(Enabled(IDC_DB_DELETE));
}

TEST_F(DatabasePageTest, HeaderClicksSortTheRowsAndNewRowsFollowTheOrder)
{
    List().AddColumn({L"beta", L"Text", L"3"});
    List().AddColumn({L"Alpha", L"Text", L"2"});
    const auto names = [&] {
        std::vector<CString> shown;
        for (int row = 0; row < List().GetRowCount(); ++row)
            shown.push_back(List().GetItemText(row, 0));
        return shown;
    };
    // The rows start sorted by name without regard to letter case: "Alpha", then "beta", then
    // "Taken".
    EXPECT_EQ((std::vector<CString>{L"Alpha", L"beta", L"Taken"}), names()) << "by name, letter case aside";

    // Each click lands apart from the last, so that two make no double click.
    int shift = 6;
    // shift flips before each click, giving -6, then 6, then -6, so two clicks in a row on the
    // same header land 12 pixels apart.
    const auto clickHeader = [&](int column) {
        HWND header = ListView_GetHeader(List());
        RECT item = {};
        ASSERT_TRUE(Header_GetItemRect(header, column, &item));
        MapWindowPoints(header, nullptr, reinterpret_cast<POINT*>(&item), 2);
        SetForegroundWindow(m_host);
        ClickAt({(item.left + item.right) / 2 + (shift = -shift), (item.top + item.bottom) / 2});
    };
    // By value: "(AutoGenerate)" sorts before the digits; again: the other way.
    clickHeader(2);
    EXPECT_EQ((std::vector<CString>{L"Taken", L"Alpha", L"beta"}), names());
    clickHeader(2);
    EXPECT_EQ((std::vector<CString>{L"beta", L"Alpha", L"Taken"}), names());
    // A row added while the list is sorted by value the other way goes into its sorted place. "25"
    // lands between "3" and "2", so the values compare as text, not as numbers.
    List().AddColumn({L"Gamma", L"Text", L"25"});
    EXPECT_EQ((std::vector<CString>{L"beta", L"Gamma", L"Alpha", L"Taken"}), names());
}

TEST_F(DatabasePageTest, AUniqueColumnAddedThroughTheDialogReachesTheRecord)
{
    // The driver fills the add dialog with a unique column. The dialog runs modally inside the Add
    // click below.
    ModalDriver driver([](CDialog& dialog) {
        SetDlgItemTextW(dialog, IDC_EXTRA_NAME, L"Serial");
        SetDlgItemTextW(dialog, IDC_EXTRA_VALUE, L"42");
        Click(dialog, IDC_EXTRA_UNIQUE);
        Click(dialog, IDOK);
    });
    Click(*m_page, IDC_DB_ADD);
    ASSERT_EQ(2, List().GetRowCount());
    ASSERT_TRUE(m_sheet->Save());
    const auto values = ExtraValues(static_cast<InfoScDatabase&>(Live(SP_SC_DATABASE)));
    EXPECT_EQ((std::vector<CString>{L"42(Unique)", L"(AutoGenerate)"}), values);
}

// The database page with the program's profile in the private registry, where the
// columns list keeps its widths.
class DatabaseColumnWidthsTest : public DatabasePageTest
{
protected:
    void SetUp() override
    {
        // The profile names are set before the base setup, so the page created there reads and
        // writes its widths under the private registry.
        AppSetRegistryKey(L"Talvono Software");
        AppSetProfileName(L"Talvono Vellumor");
        DatabasePageTest::SetUp();
    }
    void TearDown() override
    {
        // The names are cleared only after the base teardown, while the page can still be torn
        // down with them in place.
        DatabasePageTest::TearDown();
        AppSetRegistryKey(nullptr);
        AppSetProfileName(nullptr);
    }
    std::vector<int> Widths()
    {
        std::vector<int> widths;
        // The columns list has three columns, matching the three fields each AddColumn call gives:
        // name, type and value.
        for (int column = 0; column < 3; ++column)
            widths.push_back(ListView_GetColumnWidth(List(), column));
        return widths;
    }
    // Shows another type, then the database page again: a new page with a new list;
    // stored: widths written into the profile in between.
    void ShowAgain(const wchar_t* stored = nullptr)
    {
        // Showing another type replaces the database page. A stored text written at this point is
        // what the next database page reads.
        Show(SP_SC_FILE);
        if (stored)
            AppWriteProfileString(L"LisColSizes", L"DbCols", stored);
        Show(SP_SC_DATABASE);
        m_page = dynamic_cast<CPPagePropsScDatabase*>(m_sheet->GetRecordPage(0));
        ASSERT_NE(nullptr, m_page);
    }
};

TEST_F(DatabaseColumnWidthsTest, WidthsTheUserChangedComeBackWithTheNextPage)
{
    // The defaults are 90, 40 and 220.
    EXPECT_EQ((std::vector<int>{90, 40, 220}), Widths());
    ShowAgain();
    EXPECT_EQ(CString(), AppGetProfileString(L"LisColSizes", L"DbCols")) << "default widths are not stored";

    ListView_SetColumnWidth(List(), 2, 150);
    ShowAgain();
    EXPECT_EQ((std::vector<int>{90, 40, 150}), Widths());
    // After a user change, all three widths are stored joined by commas, for example 90,40,150.
    EXPECT_EQ(CString(L"90,40,150"), AppGetProfileString(L"LisColSizes", L"DbCols"));

    // Widths stored for another number of columns give the defaults.
    ShowAgain(L"70,80");
    EXPECT_EQ((std::vector<int>{90, 40, 220}), Widths());
}

TEST(ExtraColumnsDialogTest, UniqueValuesAndTheirTypes)
{
    // The stored value carries the "(Unique)" mark, which the dialog shows stripped, as "7".
    DbExtraColumn column{L"Serial", L"Integer", L"7(Unique)", false, true};
    CString shownValue;
    bool dateCanBeUnique = true;
    ModalDriver driver([&](CDialog& dialog) {
        shownValue = AppGetDlgItemText(dialog, IDC_EXTRA_VALUE);
        HWND type = GetDlgItem(dialog, IDC_EXTRA_TYPE);
        // CB_SELECTSTRING sends no CBN_SELCHANGE, so the notification is sent by hand. After it
        // the unique box must be neither checked nor enabled.
        SendMessageW(type, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Date"));
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_EXTRA_TYPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(type));
        dateCanBeUnique = IsDlgButtonChecked(dialog, IDC_EXTRA_UNIQUE) || IsWindowEnabled(GetDlgItem(dialog, IDC_EXTRA_UNIQUE));
        Click(dialog, IDOK);
    });
    CDlgScDbExtraColumns dialog(&column);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(L"7"), shownValue);
    EXPECT_FALSE(dateCanBeUnique);
    // The value comes back without its mark and with the new type, because a Date column cannot be
    // unique.
    EXPECT_EQ(CString(L"7"), dialog.GetColumn().value);
    EXPECT_EQ(CString(L"Date"), dialog.GetColumn().typeName);
}

TEST(ExtraColumnsDialogTest, RefusesAnEmptyNameAndTheReservedWord)
{
    // Each bad input gives exactly one message box and puts the focus on the field at fault: the
    // name field for an empty name, the value field for the reserved value.
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* message;
        UINT focus;
    } kCases[] = {{L"", L"1", L"Column name cannot be empty.", IDC_EXTRA_NAME},
                  {L"Key", L"(AutoGenerate)", L"'(AutoGenerate)' is Vellumor application's reserved word.",
                   IDC_EXTRA_VALUE}};
    for (const auto& c : kCases)
    {
        MessageBoxRecorder boxes(IDOK);
        HWND focused = nullptr;
        ModalDriver driver([&](CDialog& dialog) {
            SetDlgItemTextW(dialog, IDC_EXTRA_NAME, c.name);
            SetDlgItemTextW(dialog, IDC_EXTRA_VALUE, c.value);
            Click(dialog, IDOK);
            // The focus is read inside the callback, while the dialog still exists.
            focused = GetFocus() == dialog.GetDlgItem(c.focus) ? GetFocus() : nullptr;
            Click(dialog, IDCANCEL);
        });
        CDlgScDbExtraColumns dialog(nullptr);
        // The refused OK keeps the dialog open, so only Cancel ends it.
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ(CString(c.message), boxes.boxes[0].text);
        EXPECT_NE(nullptr, focused) << c.message;
    }
}

// Of three addresses, the dialog selects the one second in alphabetical order, not the second as
// given. A lone address is selected as it is.
TEST(PickAddressDialogTest, SelectsTheSecondOfSeveralAndALoneOne)
{
    const struct
    {
        std::vector<CString> addresses;
        const wchar_t* chosen;
    } kCases[] = {{{L"zed@example.com", L"amy@example.com", L"kim@example.com"}, L"kim@example.com"},
                  {{L"solo@example.com"}, L"solo@example.com"}};
    for (const auto& c : kCases)
    {
        // OK is pressed with no choice made, so the result is whatever the dialog selected on its
        // own.
        ModalDriver driver([](CDialog& dialog) { Click(dialog, IDOK); });
        CDlgPickAddress dialog(c.addresses);
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(CString(c.chosen), dialog.GetChosenAddress());
    }
}

class KindPagesTest : public PageHostTest
{
};

TEST_F(KindPagesTest, RowsPerKindAndADoubleClickShowsTheRowsType)
{
    const struct
    {
        int kind;
        std::vector<const wchar_t*> names;
    } kKinds[] = {{1,
                   {L"Clipboard", L"Database", L"Email", L"Fax", L"File", L"Graphic Editor", L"ICQ", L"Printer",
                    L"Screen Saver", L"Wallpaper", L"Web Server"}},
                  {2, {L"Recording", L"Playing"}},
                  {3, {L"Recording", L"Playing"}},
                  {4, {L"Recording", L"Playing"}},
                  {5, {L"Recording", L"Playing"}}};
    // Kinds 1 to 5 each show a kind page whose list has one row per record type: eleven for kind 1
    // and two for each of the others.
    for (const auto& kind : kKinds)
    {
        Show(kind.kind);
        HWND list = m_sheet->GetPage(0)->GetDlgItem(IDC_CAPTURE_TYPE_LIST);
        ASSERT_EQ(static_cast<int>(kind.names.size()), ListView_GetItemCount(list)) << kind.kind;
        // Every row's icon is in the list's images.
        EXPECT_EQ(ListView_GetItemCount(list), ImageList_GetImageCount(ListView_GetImageList(list, LVSIL_SMALL)));
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
        {
            wchar_t text[64] = {};
            ListView_GetItemText(list, row, 0, text, 64);
            EXPECT_STREQ(kind.names[static_cast<size_t>(row)], text);
        }
    }

    // Beside the two rows of a recording kind nothing happens.
    Show(3);
    HWND list = m_sheet->GetPage(0)->GetDlgItem(IDC_CAPTURE_TYPE_LIST);
    RECT client = {};
    GetClientRect(list, &client);
    // A point four pixels above the list's bottom lies below its two rows. A double click there
    // hits no row and must report no type.
    POINT below = {client.right / 2, client.bottom - 4};
    ClientToScreen(list, &below);
    SetForegroundWindow(m_host);
    ClickAt(below, true);
    EXPECT_TRUE(m_selectedTypes.empty());

    // On "Clipboard" the host shows its pages.
    Show(1);
    list = m_sheet->GetPage(0)->GetDlgItem(IDC_CAPTURE_TYPE_LIST);
    RECT row = {};
    // LVIR_LABEL gives the rectangle of the row's text. It is mapped to screen coordinates so the
    // double click lands on "Clipboard".
    ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_LABEL));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&row), 2);
    ClickAt({(row.left + row.right) / 2, (row.top + row.bottom) / 2}, true);
    // The fixture's SelectRecordType records each type the page reports in m_selectedTypes.
    EXPECT_EQ(std::vector<EnumSendParam>{SP_SC_CLIPBOARD}, m_selectedTypes);
    EXPECT_EQ(SP_SC_CLIPBOARD, m_sheet->GetShownType());
}

// A hidden main window whose status bar shows the prompts of highlighted menu items.
class StatusFrame
{
public:
    StatusFrame()
    {
        const RECT place = {0, 0, 400, 300};
        const UINT indicators[] = {ID_SEPARATOR};
        // IsReady is true only when the frame, the status bar and its single separator pane were
        // all created.
        m_ok = m_frame.Create(L"Main", WS_OVERLAPPEDWINDOW, place) && m_status.Create(m_frame.GetSafeHwnd()) &&
               m_status.SetIndicators(indicators, 1);
        // The frame becomes the application's main window, whose status bar the menu prompts
        // reach.
        AppSetMainWnd(m_frame.GetSafeHwnd());
    }
    // The main window is cleared again, so later code does not reach a destroyed frame.
    ~StatusFrame() { AppSetMainWnd(nullptr); }
    bool IsReady() const { return m_ok; }
    CString GetText() const { return AppGetWindowText(m_status.GetSafeHwnd()); }

private:
    CFrameWnd m_frame;
    CStatusBar m_status;
    bool m_ok = false;
};

HWND VisibleMenuWindow()
{
    // Looks for the first top-level window of the system's pop-up menu class. Only a visible one
    // counts, so a hidden leftover is not taken for the open menu.
    HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

TEST_F(KindPagesTest, ARowsMenuComesFromItsResourceAndItsItemsShowTheirTextsInTheStatusBar)
{
    StatusFrame frame;
    ASSERT_TRUE(frame.IsReady());
    Show(1);
    CPropertyPage& page = *m_sheet->GetPage(0);
    ASSERT_TRUE(PumpUntilInFront(m_host));
    HWND list = page.GetDlgItem(IDC_CAPTURE_TYPE_LIST);
    RECT row = {};
    ASSERT_TRUE(ListView_GetItemRect(list, 0, &row, LVIR_LABEL));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&row), 2);
    // The menu opens at the cursor, so the cursor is placed on the first row before the right
    // click.
    SetCursorPos((row.left + row.right) / 2, (row.top + row.bottom) / 2);

    struct Item
    {
        UINT id;
        CString text;
        CString prompt; // as the status bar showed it while the item was highlighted
    };
    std::vector<Item> items;
    bool menuUpAtEnter = false;
    // The test thread stays inside the WM_NOTIFY send below while the menu's modal loop runs. So
    // this thread reads the menu's items and their prompts, then chooses the first item.
    std::thread chooser([&] {
        HWND menuWindow = nullptr;
        // Without a visible menu the thread ends at once, leaving items empty, so the size check
        // fails.
        if (!PumpUntil([&] { return (menuWindow = VisibleMenuWindow()) != nullptr; }))
            return;
        HMENU shown = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        // The keys go to the queue of the page's thread, where the menu's loop reads them:
        // pressed on the keyboard they would go to whichever window the display has in
        // front. The display reports the pointer as moved when the menu appears under it,
        // now and then late, and such a move on the menu's corner, which holds no item,
        // takes the highlight away. So the pointer first rests on the first item until the
        // menu has highlighted it (the moves before are then behind the menu), and the
        // choice is Home and Enter posted together: the loop reads posted keys before any
        // input still on its way.
        RECT first = {};
        if (GetMenuItemRect(nullptr, shown, 0, &first) &&
            SendMoveToSettled({(first.left + first.right) / 2, (first.top + first.bottom) / 2}))
            PumpUntil([&] { return (GetMenuState(shown, 0, MF_BYPOSITION) & MF_HILITE) != 0; });
        // Home highlights the first item and each Down the next. A prompt is kept only once the
        // item is highlighted and the status bar shows the item's string resource; an item without
        // a string keeps an empty prompt.
        for (int index = 0; index < GetMenuItemCount(shown); ++index)
        {
            Item item{GetMenuItemID(shown, index), CString(), CString()};
            wchar_t text[64] = L"";
            GetMenuStringW(shown, static_cast<UINT>(index), text, 64, MF_BYPOSITION);
            item.text = text;
            CString expected;
            expected.LoadString(item.id);
            PostMessageW(page.GetSafeHwnd(), WM_KEYDOWN, index == 0 ? VK_HOME : VK_DOWN, 1);
            if (!expected.IsEmpty() && PumpUntil([&] {
                    return (GetMenuState(shown, static_cast<UINT>(index), MF_BYPOSITION) & MF_HILITE) &&
                           frame.GetText() == expected;
                }))
                item.prompt = frame.GetText();
            items.push_back(item);
        }
        // This value only feeds the failure message of the last check.
        menuUpAtEnter = IsWindowVisible(menuWindow) != FALSE;
        PostMessageW(page.GetSafeHwnd(), WM_KEYDOWN, VK_HOME, 1);
        PostMessageW(page.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1);
        // A menu the keys did not reach is cancelled, so that a fault fails the test
        // instead of hanging it.
        if (!PumpUntil([&] { return !IsWindowVisible(menuWindow); }))
        {
            DWORD_PTR ignored = 0;
            // The timed send stops a stuck page thread from hanging this one as well.
            SendMessageTimeoutW(page.GetSafeHwnd(), WM_CANCELMODE, 0, 0, SMTO_BLOCK, 2000, &ignored);
        }
    });
    // A right click on the first row, "Clipboard"; the menu opens at the cursor.
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = IDC_CAPTURE_TYPE_LIST;
    click.hdr.code = NM_RCLICK;
    click.iItem = 0;
    // The notification is sent straight to the page as if it came from the list, so the page's
    // handler runs here. The send returns only when the menu has closed.
    SendMessageW(page.GetSafeHwnd(), WM_NOTIFY, IDC_CAPTURE_TYPE_LIST, reinterpret_cast<LPARAM>(&click));
    chooser.join();

    // The menu holds one item, and its prompt shows that the status bar displayed its string while
    // it was highlighted.
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(static_cast<UINT>(ID_SHOW_PROPERTIES), items[0].id);
    EXPECT_EQ(CString(L"Show Properties"), items[0].text);
    EXPECT_EQ(CString(L"Show the current selection's properties"), items[0].prompt);
    // The menu is the first pop-up of its resource; choosing its item shows the row's pages.
    HMENU resource = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_CAPTURE_TYPE_MENU));
    ASSERT_NE(nullptr, resource);
    wchar_t title[64] = L"";
    GetMenuStringW(resource, 0, title, 64, MF_BYPOSITION);
    EXPECT_STREQ(L"Capture Type", title);
    // The shown item's ID matches the first item of the resource's first pop-up.
    EXPECT_EQ(items[0].id, GetMenuItemID(GetSubMenu(resource, 0), 0));
    DestroyMenu(resource);
    EXPECT_EQ(std::vector<EnumSendParam>{SP_SC_CLIPBOARD}, m_selectedTypes)
        << (menuUpAtEnter ? "The menu was up when Enter was pressed." : "The menu had closed before Enter.");
}

TEST_F(KindPagesTest, SettingsPageOfEachKindSaysItHasNone)
{
    const wchar_t* const kCaptions[] = {
        L"Screen Capture - No available settings", L"Training Capture - No available settings",
        L"Audio Capture - No available settings", L"Video Capture - No available settings",
        L"Movie Capture - No available settings"};
    // One settings sheet serves all five kinds. It is created after the first ShowPages, and each
    // later kind replaces its pages.
    CPSheetCaptureSettings settings(*this);
    for (int kind = 1; kind <= 5; ++kind)
    {
        settings.ShowPages(kind, 0, true);
        if (!settings.GetSafeHwnd())
        {
            ASSERT_TRUE(settings.Create(m_host));
        }
        ASSERT_EQ(1, settings.GetPageCount());
        EXPECT_EQ(CString(kCaptions[kind - 1]), AppGetDlgItemText(*settings.GetPage(0), IDC_CAPTURE_TYPE_TEXT));
    }
    // Movie recording and playing: the kind of their settings.
    EXPECT_EQ(5, CPSheetCaptureSettings::GetSettingsKind(24));
    EXPECT_EQ(0, CPSheetCaptureSettings::GetSettingsKind(26));
}

// The ICQ client's contact list, in a folder of the test's own.
class IcqPageTest : public PageHostTest
{
protected:
    void SetUp() override
    {
        // The folder variable and the contact file are written before the base setup, so the pages
        // built there find a running client with the single user 1001.
        SetEnvironmentVariableW(kIcqClientFolderVariable, m_client.Path());
        WriteContact(L"Client", L"Running", L"1");
        AddUser(1001, L"Ann");
        PageHostTest::SetUp();
    }
    void TearDown() override
    {
        PageHostTest::TearDown();
        SetEnvironmentVariableW(kIcqClientFolderVariable, nullptr);
    }
    void WriteContact(const wchar_t* section, const wchar_t* key, const wchar_t* value)
    {
        // The contact file lives in the test's own folder. Each call writes one key of one
        // section.
        WritePrivateProfileStringW(section, key, value, m_client / L"Contacts.ini");
    }
    void AddUser(int uin, const wchar_t* name)
    {
        CString section;
        // Each contact is a section named by its number, so 1001 gives "User 1001".
        section.Format(L"User %d", uin);
        WriteContact(section, L"Nickname", name);
        WriteContact(section, L"FirstName", name);
    }
    TestFolder m_client;
};

TEST_F(IcqPageTest, AContactListEditReachesTheShownPage)
{
    Show(SP_SC_ICQ);
    HWND users = Item(0, IDC_ICQ_USER);
    ASSERT_EQ(1, ComboBox_GetCount(users));
    AddUser(1002, L"Bob");
    // The page picks up the file's change by itself; the pump runs messages until the combo box
    // lists the new contact.
    EXPECT_TRUE(PumpUntil([&] { return ComboBox_GetCount(users) == 2; }));

    // Choosing a contact writes it into the page's copy at once.
    ComboBox_SetCurSel(users, ComboBox_FindStringExact(users, -1, L"1002"));
    // ComboBox_SetCurSel sends no notification, so CBN_SELCHANGE is sent by hand.
    SendMessageW(*m_sheet->GetRecordPage(0), WM_COMMAND, MAKEWPARAM(IDC_ICQ_USER, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(users));
    // GetRecord gives the page's copy of the record, which the choice has already filled.
    auto* edited = static_cast<InfoScIcq*>(m_sheet->GetRecordPage(0)->GetRecord());
    EXPECT_EQ(1002, edited->UID);
    EXPECT_EQ(CString(L"Bob"), edited->FirstName);
}

// The properties dialog shows its own ICQ page beside the view's: while both are open
// both hear of a change, and the dialog's closing leaves the view's page told.
TEST_F(IcqPageTest, TheViewsPageStillHearsOfChangesAfterASecondPageCloses)
{
    Show(SP_SC_ICQ);
    HWND users = Item(0, IDC_ICQ_USER);
    ASSERT_EQ(1, ComboBox_GetCount(users));
    {
        // The dialog's sheet lives only in this block. The contact added after the block checks
        // that its destruction left the view's page still notified.
        CPSheetCaptureProperties dialogSheet(*this);
        ASSERT_TRUE(dialogSheet.Create(m_host));
        dialogSheet.ShowPages(SP_SC_ICQ, 0, true);
        HWND dialogUsers = dialogSheet.GetRecordPage(0)->GetDlgItem(IDC_ICQ_USER);
        ASSERT_EQ(1, ComboBox_GetCount(dialogUsers));
        AddUser(1002, L"Bob");
        // Both combo boxes must reach two entries: each page hears the same change.
        EXPECT_TRUE(PumpUntil([&] { return ComboBox_GetCount(users) == 2 && ComboBox_GetCount(dialogUsers) == 2; }));
    }
    AddUser(1003, L"Cem");
    EXPECT_TRUE(PumpUntil([&] { return ComboBox_GetCount(users) == 3; }));
}

TEST_F(IcqPageTest, TheUserInfoPageShowsTheChosenContactsDetails)
{
    const wchar_t* const kDetails[][2] = {{L"City", L"Z\u00fcrich"},
                                          {L"Zip", L"8001"},
                                          {L"State", L"ZH"},
                                          {L"Country", L"Switzerland"},
                                          {L"Email", L"bob@example.com"},
                                          {L"Phone", L"+41 44 000 00 00"}};
    // Each detail is a key of the contact's section and is read back in the same order from page
    // 1's controls.
    AddUser(1002, L"Bob");
    for (const auto& detail : kDetails)
        WriteContact(L"User 1002", detail[0], detail[1]);
    Show(SP_SC_ICQ);
    // The details page gets its window when it is first shown.
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    ASSERT_TRUE(m_sheet->SetActivePage(0));
    HWND users = Item(0, IDC_ICQ_USER);
    auto choose = [&](const wchar_t* uin) {
        ComboBox_SetCurSel(users, ComboBox_FindStringExact(users, -1, uin));
        SendMessageW(*m_sheet->GetRecordPage(0), WM_COMMAND, MAKEWPARAM(IDC_ICQ_USER, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(users));
        std::vector<CString> shown;
        for (UINT id : {IDC_ICQ_CITY, IDC_ICQ_ZIP, IDC_ICQ_STATE, IDC_ICQ_COUNTRY, IDC_ICQ_EMAIL, IDC_ICQ_PHONE})
            shown.push_back(Text(1, id));
        return shown;
    };
    // For the contact without details, the zip field shows 0 while the other fields are empty.
    EXPECT_EQ(
        (std::vector<CString>{L"Z\u00fcrich", L"8001", L"ZH", L"Switzerland", L"bob@example.com", L"+41 44 000 00 00"}),
        choose(L"1002"));
    // A contact without details leaves nothing of the one before.
    EXPECT_EQ((std::vector<CString>{L"", L"0", L"", L"", L"", L""}), choose(L"1001"));
}

// A file capture whose show-dialog flag is on, through the manager of the host.
class PropertiesDialogTest : public PageHostTest
{
protected:
    void SetUp() override
    {
        PageHostTest::SetUp();
        // The settings make the manager capture the desktop to a file. The file record's
        // show-dialog flag makes it ask for the properties dialog first.
        InfoScSettings& settings = *m_manager->GetSettings();
        settings.File = true;
        settings.Type = SCT_DESKTOP;
        MakeValid(SP_SC_FILE);
        auto& file = static_cast<InfoScFile&>(Live(SP_SC_FILE));
        file.ShowDlg = true;
        file.FType = FT_BMP;
        file.Overwrite = true;
        // Saving makes the stored record match the live one before each test takes its snapshot.
        file.SaveToRegistry(0);
    }
    // The pictures are looked for in the test folder, where the valid file record points.
    bool Exists(const wchar_t* name) { return GetFileAttributesW(m_folder / name) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(PropertiesDialogTest, ANameTypedInTheDialogNamesThePictureOnly)
{
    const RegistrySnapshot before = TakeRegistrySnapshot();
    ModalDriver driver([](CDialog& dialog) {
        auto& properties = static_cast<CDlgProperties&>(dialog);
        EXPECT_EQ(CString(L"Screen Capture - File"), AppGetDlgItemText(dialog, IDC_PROPERTIES_NAME));
        CPPagePropsBase* page = properties.GetSheet().GetRecordPage(0);
        ASSERT_NE(nullptr, page);
        // The name is typed with real key presses, so the page gets the input a user would give.
        TypeInto(page->GetDlgItem(IDC_FILE_NAME), L"Typed");
        Click(dialog, IDOK);
    });
    // The capture runs on this thread and the driver answers the dialog. The count shows the
    // manager asked for it exactly once.
    m_manager->CaptureDesktopWindow();
    EXPECT_EQ(1, m_dialogs.propertiesAsked);
    // The typed name applies to this picture only. Typed.bmp exists, nothing is named after the
    // live record's "Shot", and neither the live record nor the registry changed.
    EXPECT_TRUE(Exists(L"Typed.bmp"));
    EXPECT_FALSE(Exists(L"Shot.bmp"));
    EXPECT_EQ(CString(L"Shot"), static_cast<InfoScFile&>(Live(SP_SC_FILE)).FName);
    EXPECT_EQ(std::vector<std::wstring>{}, ChangedValues(before, TakeRegistrySnapshot()));
}

TEST_F(PropertiesDialogTest, CancelCapturesNothing)
{
    // Cancel ends the capture before any picture is written.
    ModalDriver driver([](CDialog& dialog) { Click(dialog, IDCANCEL); });
    m_manager->CaptureDesktopWindow();
    EXPECT_EQ(1, m_dialogs.propertiesAsked);
    EXPECT_FALSE(Exists(L"Shot.bmp"));
}
// The dialog of a video recording joins its three pages into the record the recording
// runs with; the live record and the stored settings stay as they were (opening on a page
// is not the user's choice of it).
TEST_F(PageHostTest, ThePropertiesDialogJoinsTheRecordOfAVideoRecording)
{
    MakeValid(SP_VIDEO_RECORDING);
    auto& live = static_cast<InfoVideoRecording&>(Live(SP_VIDEO_RECORDING));
    // working is the copy the dialog edits. before is a second copy that the live record is
    // compared with at the end.
    InfoVideoRecording working(live);
    const InfoVideoRecording before(live);
    const RegistrySnapshot registry = TakeRegistrySnapshot();
    ModalDriver driver([](CDialog& dialog) {
        CPSheetCaptureProperties& sheet = static_cast<CDlgProperties&>(dialog).GetSheet();
        // Each edit goes to a different page: the name on page 0, the frame rate on page 1 and the
        // audio box on page 2.
        ASSERT_EQ(3, sheet.GetPageCount());
        SetWindowTextW(sheet.GetRecordPage(0)->GetDlgItem(IDC_VIDEO_REC_NAME), L"Joined");
        SetWindowTextW(sheet.GetRecordPage(1)->GetDlgItem(IDC_VIDEO_FRAME_RATE), L"25");
        SendMessageW(sheet.GetRecordPage(2)->GetDlgItem(IDC_VIDEO_AUDIO), BM_SETCHECK, BST_UNCHECKED, 0);
        Click(dialog, IDOK);
    });

    ASSERT_EQ(IDOK, EditCaptureProperties(*this, working, m_host));
    EXPECT_EQ(CString(L"Joined"), working.RecFName);
    EXPECT_EQ(25, working.RecFramesRate);
    EXPECT_FALSE(working.RecAudio);
    // The device fields, which no edit touched, come through as they were in the copy.
    EXPECT_EQ(before.RecAudioInputDevice, working.RecAudioInputDevice);
    EXPECT_EQ(before.RecVideoDevice, working.RecVideoDevice);
    // The live record still equals its earlier copy, so the dialog wrote only into working.
    EXPECT_TRUE(before == live);
    EXPECT_EQ(std::vector<std::wstring>{}, ChangedValues(registry, TakeRegistrySnapshot()));
}
} // namespace
