// The helpers the pages share: captions, combo fillers, durations, and addresses picked
// into the e-mail page.
#include "Info/InfoScFax.h"
#include "pagekit/MapiPresence.h"
#include "pagekit/AddressBook.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"
#include "pages/tests/PageHostFixture.h"
#include "common/CRunnableThread.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/AppWindowText.h"
#include "framework/CDialog.h"
#include "testing/CStringPrinter.h"
#include "testing/TestPump.h"

#include <atomic>

#include <mapix.h>
#include <mapicode.h>
#include <mapitags.h>

namespace
{
TEST(CaptureUiHelpersTest, CaptionsAndIconsOfTheRecordTypes)
{
    const struct
    {
        int type;
        bool properties;
        const wchar_t* caption;
        UINT icon;
    } kCases[] = {
        {1, true, L"Screen Capture - No available properties", 270},
        {5, false, L"Movie Capture - No available settings", 329},
        {6, true, L"", 0},
        {7, false, L"Screen Capture - File properties", 275},
        {17, true, L"Screen Capture - Web Server properties", 348},
        {18, true, L"Training Capture - Recording properties", 177},
        {25, true, L"Movie Capture - Playing properties", 331},
        {26, true, L"", 0},
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(CString(c.caption), GetCaptureTypeCaption(c.type, c.properties)) << c.type;
        EXPECT_EQ(c.icon, GetCaptureTypeIconId(c.type)) << c.type;
    }
}

TEST(CaptureUiHelpersTest, EveryRecordTypesIconLoadsAndEachGroupFillsItsImageList)
{
    for (int type = 1; type <= 25; ++type)
    {
        if (type == 6)
            continue;
        const UINT id = GetCaptureTypeIconId(type);
        for (int size : {16, 32})
        {
            HANDLE icon = LoadImageW(AppGetResourceHandle(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0);
            EXPECT_NE(nullptr, icon) << "type " << type << ", icon " << id << ", " << size << " pixels";
            DestroyIcon(static_cast<HICON>(icon));
        }
    }

    const struct
    {
        int group;
        bool withGroupIcon;
        int images;
    } kGroups[] = {{0, false, 5}, {1, false, 11}, {1, true, 12}, {2, false, 2}, {5, true, 3}};
    for (const auto& g : kGroups)
    {
        HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 5, 10);
        LoadCaptureTypeIcons(images, g.group, g.withGroupIcon);
        EXPECT_EQ(g.images, ImageList_GetImageCount(images)) << "group " << g.group;
        ImageList_Destroy(images);
    }
}

class HelperWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        for (HWND& edit : m_edits)
            edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, m_parent, nullptr, nullptr, nullptr);
        m_combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200, m_parent, nullptr,
                                  nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(m_parent); }
    CString ComboText(int index)
    {
        std::wstring text(256, L'\0');
        SendMessageW(m_combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
        return CString(text.c_str());
    }

    HWND m_parent = nullptr;
    HWND m_edits[3] = {};
    HWND m_combo = nullptr;
};

TEST_F(HelperWindowTest, DurationsGoIntoThreeEditsAndBack)
{
    SetDurationEditTexts(3723, m_edits[0], m_edits[1], m_edits[2]);
    EXPECT_EQ(CString(L"1"), AppGetWindowText(m_edits[0]));
    EXPECT_EQ(CString(L"2"), AppGetWindowText(m_edits[1]));
    EXPECT_EQ(CString(L"3"), AppGetWindowText(m_edits[2]));
    SetWindowTextW(m_edits[0], L"10");
    EXPECT_EQ(36123, GetDurationFromEdits(m_edits[0], m_edits[1], m_edits[2]));
}

TEST_F(HelperWindowTest, CombosHoldTheEnginesNames)
{
    FillImageTypeCombo(m_combo, 1, false, true);
    ASSERT_EQ(2, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CString(L"Device Independent Bitmap (DIB)"), ComboText(1));
    EXPECT_EQ(1, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));

    FillSelectionTypeCombo(m_combo, 6, true);
    ASSERT_EQ(7, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CString(L"Active Window      Alt + PrtScr"), ComboText(5));
    EXPECT_EQ(CString(L"Desktop                 PrtScr"), ComboText(6));
}

namespace
{
// The thread that read the server list last, and whether a reader is inside the network.
std::atomic<DWORD> s_readerThread{0};
std::atomic<bool> s_reading{false};

// A network that lists its servers once released; released and closed when it goes, so
// that no reader waits on it after the test. The readers' copies of the source hold a
// token, so a test sees when the last reader has been freed.
class SlowNetwork
{
public:
    explicit SlowNetwork(std::vector<CString> names = {L"ALPHA", L"farserver"})
        : SlowNetwork(false, [names](const NetworkServerSource&) { return names; })
    {
    }
    // The system's own network (NetServerEnum), released at once.
    struct System
    {
    };
    explicit SlowNetwork(System) : SlowNetwork(true, [](const NetworkServerSource& system) { return system(); }) {}
    ~SlowNetwork()
    {
        Restore();
        SetEvent(m_release);
    }
    void Release() { SetEvent(m_release); }
    // Puts the previous source back: from then on only the readers hold the token.
    void Restore()
    {
        if (m_previous)
            SetNetworkServerSource(std::move(m_previous));
        m_previous = nullptr;
    }
    bool ReadersFreed() const { return m_token.expired(); }

private:
    // list gives the names, from the source that was in place before.
    using List = std::function<std::vector<CString>(const NetworkServerSource& previous)>;
    SlowNetwork(bool released, List list) : m_release(CreateEventW(nullptr, TRUE, released, nullptr))
    {
        HANDLE release = m_release;
        auto token = std::make_shared<int>(0);
        m_token = token;
        // Filled before any combo starts a reader.
        auto previous = std::make_shared<NetworkServerSource>();
        m_previous = SetNetworkServerSource([release, list, token, previous] {
            s_readerThread = GetCurrentThreadId();
            s_reading = true;
            WaitForSingleObject(release, kTestGiveUpMs);
            s_reading = false;
            return list(*previous);
        });
        *previous = m_previous;
    }

    HANDLE m_release; // left open: a reader may still be returning from its wait
    NetworkServerSource m_previous;
    std::weak_ptr<int> m_token;
};

// Waits, dispatching nothing, until a message of the range is posted to the window.
bool WaitUntilPosted(HWND window, UINT first, UINT last)
{
    const DWORD start = GetTickCount();
    MSG pending = {};
    while (!PeekMessageW(&pending, window, first, last, PM_NOREMOVE))
    {
        if (GetTickCount() - start > kTestGiveUpMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_POSTMESSAGE);
    }
    return true;
}

// What the user's pick of an item does: the selection, then its notification.
void ChooseItem(HWND combo, int index)
{
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}
} // namespace

// The network's list is read on a worker: the combo shows "(local)" and the record's
// server at once, its thread answers while the network is read, and the list joins when
// it comes.
TEST_F(HelperWindowTest, TheServerListIsReadOnAWorkerWhileTheComboAnswers)
{
    SlowNetwork network;
    s_readerThread = 0;
    FillNetworkServerCombo(m_combo, L"farserver");
    ASSERT_EQ(2, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(1, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
    ASSERT_TRUE(PumpUntil([] { return s_readerThread != 0; }));
    EXPECT_NE(GetCurrentThreadId(), s_readerThread.load()) << "The list is read off the combo's thread.";
    PumpFor(50);
    EXPECT_EQ(2, SendMessageW(m_combo, CB_GETCOUNT, 0, 0)) << "Nothing joins before the network answers.";

    network.Release();
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(m_combo, CB_GETCOUNT, 0, 0) == 3; }));
    EXPECT_EQ(CString(L"(local)"), ComboText(0));
    EXPECT_EQ(CString(L"ALPHA"), ComboText(1));
    EXPECT_EQ(CString(L"farserver"), ComboText(2));
    EXPECT_EQ(2, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
}

// Which server is selected before and after the list comes: the record's, listed by the
// network or not, unless the user chose another item meanwhile; the record's server stays
// among the items by its exact text.
TEST_F(HelperWindowTest, TheRecordsServerWinsUnlessTheUserChoseAnother)
{
    const struct
    {
        const char* name;
        const wchar_t* record;
        std::vector<CString> listed;
        // Before the list comes: selected by the program (not the user's), or chosen by the user.
        const wchar_t* setMeanwhile;
        const wchar_t* chosenMeanwhile;
        const wchar_t* shownAtOnce;
        const wchar_t* selectedAtLast;
        std::vector<CString> itemsAtLast;
    } kCases[] = {
        {"listed server, another selected by the program", L"farserver", {L"ALPHA", L"farserver"}, L"(local)", nullptr,
         L"farserver", L"farserver", {L"(local)", L"ALPHA", L"farserver"}},
        {"user chose (local)", L"farserver", {L"ALPHA", L"farserver"}, nullptr, L"(local)", L"farserver", L"(local)",
         {L"(local)", L"ALPHA", L"farserver"}},
        {"user chose the record's server", L"farserver", {L"farserver"}, nullptr, L"farserver", L"farserver",
         L"farserver", {L"(local)", L"farserver"}},
        {"unlisted server", L"farserver", {L"ALPHA"}, nullptr, nullptr, L"farserver", L"farserver",
         {L"(local)", L"ALPHA", L"farserver"}},
        {"no server listed at all", L"farserver", {}, nullptr, nullptr, L"farserver", L"farserver",
         {L"(local)", L"farserver"}},
        {"user chose (local), record's server unlisted", L"farserver", {L"ALPHA"}, nullptr, L"(local)", L"farserver",
         L"(local)", {L"(local)", L"ALPHA", L"farserver"}},
        {"listed in other letter case", L"farserver", {L"FARSERVER"}, nullptr, nullptr, L"farserver", L"farserver",
         {L"(local)", L"FARSERVER", L"farserver"}},
        {"no server", L"", {L"ALPHA"}, nullptr, nullptr, L"(local)", L"(local)", {L"(local)", L"ALPHA"}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        SlowNetwork network(c.listed);
        FillNetworkServerCombo(m_combo, c.record);
        network.Restore();
        EXPECT_EQ(CString(c.shownAtOnce), ComboText(static_cast<int>(SendMessageW(m_combo, CB_GETCURSEL, 0, 0))));
        auto find = [&](const wchar_t* text) {
            return static_cast<int>(
                SendMessageW(m_combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
        };
        if (c.setMeanwhile)
            SendMessageW(m_combo, CB_SETCURSEL, static_cast<WPARAM>(find(c.setMeanwhile)), 0);
        if (c.chosenMeanwhile)
            ChooseItem(m_combo, find(c.chosenMeanwhile));

        network.Release();
        ASSERT_TRUE(PumpUntil([&] { return network.ReadersFreed(); }));
        std::vector<CString> items;
        for (int i = 0; i < SendMessageW(m_combo, CB_GETCOUNT, 0, 0); ++i)
            items.push_back(ComboText(i));
        EXPECT_EQ(c.itemsAtLast, items);
        const LRESULT selected = SendMessageW(m_combo, CB_GETCURSEL, 0, 0);
        ASSERT_NE(CB_ERR, selected);
        EXPECT_EQ(CString(c.selectedAtLast), ComboText(static_cast<int>(selected)));
    }
}

// The system's list, which current Windows leaves empty (its browser service is gone)
// and which is empty here too, takes no record's server away.
TEST_F(HelperWindowTest, TheSystemsServerListKeepsTheRecordsServer)
{
    SlowNetwork network{SlowNetwork::System()};
    FillNetworkServerCombo(m_combo, L"farserver");
    network.Restore();
    ASSERT_TRUE(PumpUntil([&] { return network.ReadersFreed(); }));
    ASSERT_EQ(2, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CString(L"(local)"), ComboText(0));
    EXPECT_EQ(CString(L"farserver"), ComboText(1));
    EXPECT_EQ(1, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
}

// A combo that goes never waits for the network, and the job that reads for it is freed
// with what it read: whether the combo goes while the network is read or after the list
// was read and before the combo took it.
TEST_F(HelperWindowTest, AComboThatGoesFreesItsReaderWithoutWaitingForIt)
{
    for (const bool answeredFirst : {false, true})
    {
        SCOPED_TRACE(answeredFirst ? "answered first" : "gone first");
        SlowNetwork network;
        HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200, m_parent,
                                     nullptr, nullptr, nullptr);
        s_reading = false;
        FillNetworkServerCombo(combo, L"farserver");
        network.Restore();
        if (answeredFirst)
        {
            ASSERT_TRUE(PumpUntil([] { return s_reading.load(); }));
            network.Release();
            // The worker's end message waits in the queue, unread, when the combo goes.
            ASSERT_TRUE(WaitUntilPosted(combo, WM_RUNNABLE_FAILED, WM_RUNNABLE_FINISHED));
        }
        else
        {
            ASSERT_TRUE(PumpUntil([] { return s_reading.load(); }));
        }
        DestroyWindow(combo);
        EXPECT_EQ(!answeredFirst, s_reading.load()) << "The combo's end did not wait for the network.";
        network.Release();
        ASSERT_TRUE(PumpUntil([&] { return network.ReadersFreed(); }));
    }
}

// The fax page over a network that answers late.
class FaxServerPageTest : public PageHostTest
{
protected:
    void ShowWithServer(const wchar_t* server)
    {
        MakeValid(SP_SC_FAX);
        static_cast<InfoScFax&>(Live(SP_SC_FAX)).SvrName = server;
        Show(SP_SC_FAX);
    }
    LRESULT Find(const wchar_t* text)
    {
        return SendMessageW(Item(0, IDC_PAGE_COMBO), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(text));
    }
};

// The record's server is shown, unchanged, and saved as it is: before the network
// answers, and once a list that does not name it has come.
TEST_F(FaxServerPageTest, TheRecordsServerIsShownAndSavedBeforeAndAfterTheListComes)
{
    for (const bool listCame : {false, true})
    {
        SCOPED_TRACE(listCame ? "after the list" : "before the list");
        SlowNetwork network({L"ALPHA"});
        ShowWithServer(L"farserver");
        if (listCame)
        {
            network.Restore();
            network.Release();
            ASSERT_TRUE(PumpUntil([&] { return network.ReadersFreed(); }));
            ASSERT_NE(CB_ERR, Find(L"ALPHA"));
        }
        ASSERT_NE(CB_ERR, Find(L"farserver"));
        EXPECT_EQ(Find(L"farserver"), SendMessageW(Item(0, IDC_PAGE_COMBO), CB_GETCURSEL, 0, 0));
        EXPECT_FALSE(m_sheet->IsModified());
        MessageBoxRecorder boxes(IDOK);
        SetText(0, IDC_FAX_NUMBER, L"555 0199");
        EXPECT_TRUE(m_sheet->Save());
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(CString(L"farserver"), static_cast<InfoScFax&>(Live(SP_SC_FAX)).SvrName);
    }
}

// A combo left without a selection is refused by the page's check.
TEST_F(FaxServerPageTest, NoSelectedServerIsRefused)
{
    SlowNetwork network;
    ShowWithServer(L"farserver");
    SendMessageW(Item(0, IDC_PAGE_COMBO), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetForegroundWindow(m_host);
    MessageBoxRecorder boxes(IDOK);
    EXPECT_FALSE(m_sheet->Validate());
    ASSERT_EQ(1u, boxes.boxes.size());
    EXPECT_EQ(CString(L"Invalid network machine name. Please correct."), boxes.boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION), boxes.boxes[0].type & MB_ICONMASK);
    EXPECT_EQ(Item(0, IDC_PAGE_COMBO), GetFocus());
}

// A record without a server shows "(local)" and is no change of the user's.
TEST_F(FaxServerPageTest, ARecordWithoutServerShowsTheLocalOne)
{
    ShowWithServer(L"");
    EXPECT_EQ(0, SendMessageW(Item(0, IDC_PAGE_COMBO), CB_GETCURSEL, 0, 0));
    EXPECT_FALSE(m_sheet->IsModified());
}

TEST(AddressBookTest, OnlySmtpAddressesArePicked)
{
    std::vector<CString> smtp;
    ExtractSmtpAddresses({L"X400:c=US;a= ;", L"smtp:ann@example.com", L"SMTP:Bob@example.com", L"Smtp:no@example.com"},
                         smtp);
    EXPECT_EQ((std::vector<CString>{L"ann@example.com", L"Bob@example.com"}), smtp);

    // One SMTP address needs no choice; several open the picker.
    EXPECT_EQ(CString(L"ann@example.com"), PickSmtpAddress(nullptr, {L"X400:x", L"SMTP:ann@example.com"}));
    CDialog::ModalHook previous = CDialog::SetModalHook([](CDialog& dialog) {
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(CString(L"b@example.com"),
              PickSmtpAddress(nullptr, {L"SMTP:c@example.com", L"SMTP:a@example.com", L"SMTP:b@example.com"}));
    CDialog::SetModalHook(previous);
}

// A recipient's properties as the address book returns them.
struct RecipientProperties
{
    std::vector<SPropValue> values;
    std::vector<LPWSTR> proxies;

    void Add(ULONG tag, const wchar_t* text)
    {
        SPropValue value = {};
        value.ulPropTag = tag;
        value.Value.lpszW = const_cast<wchar_t*>(text);
        values.push_back(value);
    }
    void AddProxies(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts)
            proxies.push_back(const_cast<wchar_t*>(text));
        SPropValue value = {};
        value.ulPropTag = 0x800F101F;
        value.Value.MVszW.cValues = static_cast<ULONG>(proxies.size());
        value.Value.MVszW.lppszW = proxies.data();
        values.push_back(value);
    }
    std::vector<CString> Addresses() const
    {
        return GetRecipientAddresses(values.data(), static_cast<ULONG>(values.size()));
    }
};

TEST(AddressBookTest, ARecipientsAddressesComeFromItsProxiesAndItsOwnAddress)
{
    // An Exchange user: its proxies, then its own address of another type.
    RecipientProperties exchange;
    exchange.Add(PR_DISPLAY_NAME_W, L"Ann");
    exchange.AddProxies({L"SMTP:ann@example.com", L"X400:c=US;", L"smtp:a.b@example.com"});
    exchange.Add(PR_ADDRTYPE_W, L"EX");
    exchange.Add(PR_EMAIL_ADDRESS_W, L"/o=Example/cn=ann");
    EXPECT_EQ((std::vector<CString>{L"SMTP:ann@example.com", L"X400:c=US;", L"smtp:a.b@example.com",
                                    L"EX:/o=Example/cn=ann"}),
              exchange.Addresses());

    // A personal contact has no proxies: its own SMTP address is picked without a choice.
    RecipientProperties contact;
    contact.Add(PR_EMAIL_ADDRESS_W, L"bob@example.com");
    contact.Add(PR_ADDRTYPE_W, L"SMTP");
    EXPECT_EQ((std::vector<CString>{L"SMTP:bob@example.com"}), contact.Addresses());
    EXPECT_EQ(CString(L"bob@example.com"), PickSmtpAddress(nullptr, contact.Addresses()));

    // Its own address already among the proxies is not offered twice, so no choice is asked.
    RecipientProperties both;
    both.AddProxies({L"SMTP:Carl@example.com"});
    both.Add(PR_ADDRTYPE_W, L"SMTP");
    both.Add(PR_EMAIL_ADDRESS_W, L"carl@example.com");
    EXPECT_EQ((std::vector<CString>{L"SMTP:Carl@example.com"}), both.Addresses());

    // A type without an address (or none at all) adds nothing.
    RecipientProperties typeOnly;
    typeOnly.Add(PR_ADDRTYPE_W, L"SMTP");
    EXPECT_TRUE(typeOnly.Addresses().empty());
}

TEST(AddressBookTest, AFailureIsToldInWordsNotAsANumber)
{
    const CString prefix = L"An error occurred displaying the common address book.  You will have to type in the "
                           L"address manually. Error: ";
    // The component's own text comes first.
    EXPECT_EQ(prefix + L"The profile is damaged.", GetAddressBookErrorText(MAPI_E_LOGON_FAILED, L"The profile is damaged."));
    // MAPI's codes have texts of their own; the system's codes the system's text.
    EXPECT_EQ(prefix + L"The logon to the messaging system failed.", GetAddressBookErrorText(MAPI_E_LOGON_FAILED, L""));
    wchar_t system[512] = {};
    ASSERT_NE(0u, FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                 ERROR_ACCESS_DENIED, 0, system, 512, nullptr));
    CString systemText = system;
    systemText.TrimRight(L"\r\n");
    EXPECT_EQ(prefix + systemText, GetAddressBookErrorText(E_ACCESSDENIED, L""));
}

// The profile's MAPI switch, put back when the test ends. MAPI once found present stays
// so for the process, so the test without MAPI comes first.
class MapiProfileTest : public testing::Test
{
protected:
    void SetUp() override { GetProfileStringW(L"MAIL", L"MAPI", L"", m_saved, 16); }
    void TearDown() override { WriteProfileStringW(L"MAIL", L"MAPI", m_saved[0] ? m_saved : nullptr); }

    wchar_t m_saved[16] = {};
};

TEST_F(MapiProfileTest, WithoutMapiNothingIsPickedAndNothingIsSaid)
{
    WriteProfileStringW(L"MAIL", L"MAPI", L"0");
    int boxes = 0;
    MessageBoxHandler previous = AppSetMessageBoxHandler([&](const CString&, const CString&, UINT) {
        ++boxes;
        return IDOK;
    });
    EXPECT_EQ(CString(), PickAddressesFromAddressBook(nullptr, 1));
    EXPECT_EQ(0, boxes);
    AppSetMessageBoxHandler(previous);
}

TEST_F(MapiProfileTest, AnAddressBookThatCannotOpenSaysWhy)
{
    // This system's MAPI32.DLL does not start (or, where it starts, has no profile to log
    // on with): the user is told, in words, and nothing is picked.
    WriteProfileStringW(L"MAIL", L"MAPI", L"1");
    if (!IsMapiPresent())
        GTEST_SKIP() << "MAPI32.DLL is not on the search path";
    std::vector<std::pair<CString, UINT>> boxes;
    MessageBoxHandler previous = AppSetMessageBoxHandler([&](const CString& text, const CString&, UINT type) {
        boxes.emplace_back(text, type);
        return IDOK;
    });
    EXPECT_EQ(CString(), PickAddressesFromAddressBook(nullptr, 1));
    AppSetMessageBoxHandler(previous);
    ASSERT_EQ(1u, boxes.size());
    const CString prefix = L"An error occurred displaying the common address book.  You will have to type in the "
                           L"address manually. Error: ";
    EXPECT_EQ(prefix, boxes[0].first.Left(prefix.GetLength()));
    const CString reason = boxes[0].first.Mid(prefix.GetLength());
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_EQ(-1, reason.Find(L"0x")) << reason.GetString();
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), boxes[0].second);
}

class EmailPickTest : public PageHostTest
{
};

TEST_F(EmailPickTest, PickedAddressesAreJoinedByOneComma)
{
    std::vector<CString> picks = {L"a@example.com", L"b@example.com", L"c@example.com"};
    size_t next = 0;
    AddressSource previous = SetAddressSource([&](HWND, int count) {
        EXPECT_EQ(1, count);
        return next < picks.size() ? picks[next++] : CString();
    });
    Show(SP_SC_EMAIL);
    CPPagePropsBase& page = *m_sheet->GetRecordPage(0);
    SetText(0, IDC_MAIL_TO, L"");
    for (int i = 0; i < 2; ++i)
        SendMessageW(page.GetDlgItem(IDC_MAIL_PICK_TO), BM_CLICK, 0, 0);
    EXPECT_EQ(CString(L"a@example.com,b@example.com"), Text(0, IDC_MAIL_TO));
    SetText(0, IDC_MAIL_TO, L"x@example.com,");
    SendMessageW(page.GetDlgItem(IDC_MAIL_PICK_TO), BM_CLICK, 0, 0);
    EXPECT_EQ(CString(L"x@example.com,c@example.com"), Text(0, IDC_MAIL_TO));
    // Nothing picked changes nothing.
    SendMessageW(page.GetDlgItem(IDC_MAIL_PICK_TO), BM_CLICK, 0, 0);
    EXPECT_EQ(CString(L"x@example.com,c@example.com"), Text(0, IDC_MAIL_TO));
    SetAddressSource(previous);
}
} // namespace
