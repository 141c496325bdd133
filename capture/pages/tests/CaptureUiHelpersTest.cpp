// The helpers the pages share: captions, combo fillers, durations, and addresses picked
// into the e-mail page.
#include "capture/destinations/CaptureTables.h"
#include "capture/pages/AddressBook.h"
#include "capture/pages/CaptureUiHelpers.h"
#include "capture/pages/PagesIds.h"
#include "capture/pages/tests/PageHostFixture.h"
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

    // The network lists no servers here: "(local)" only, selected for an unknown name.
    FillNetworkServerCombo(m_combo, L"farserver");
    ASSERT_EQ(1, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CString(L"(local)"), ComboText(0));
    EXPECT_EQ(0, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
}

namespace
{
// The thread that read the server list last.
std::atomic<DWORD> s_readerThread{0};

// A network that lists its servers once released; released and closed when it goes, so
// that no reader waits on it after the test.
class SlowNetwork
{
public:
    SlowNetwork() : m_release(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        HANDLE release = m_release;
        m_previous = SetNetworkServerSource([release] {
            s_readerThread = GetCurrentThreadId();
            WaitForSingleObject(release, kTestGiveUpMs);
            return std::vector<CString>{L"ALPHA", L"farserver"};
        });
    }
    ~SlowNetwork()
    {
        SetNetworkServerSource(std::move(m_previous));
        SetEvent(m_release);
    }
    void Release() { SetEvent(m_release); }

private:
    HANDLE m_release; // left open: a reader may still be returning from its wait
    NetworkServerSource m_previous;
};
} // namespace

// The network's list is read on a worker: the combo shows "(local)" at once, its thread
// answers while the network is read, and the list joins when it comes.
TEST_F(HelperWindowTest, TheServerListIsReadOnAWorkerWhileTheComboAnswers)
{
    SlowNetwork network;
    s_readerThread = 0;
    FillNetworkServerCombo(m_combo, L"farserver");
    ASSERT_EQ(1, SendMessageW(m_combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
    ASSERT_TRUE(PumpUntil([] { return s_readerThread != 0; }));
    EXPECT_NE(GetCurrentThreadId(), s_readerThread.load()) << "The list is read off the combo's thread.";
    PumpFor(50);
    EXPECT_EQ(1, SendMessageW(m_combo, CB_GETCOUNT, 0, 0)) << "Nothing joins before the network answers.";

    network.Release();
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(m_combo, CB_GETCOUNT, 0, 0) == 3; }));
    EXPECT_EQ(CString(L"(local)"), ComboText(0));
    EXPECT_EQ(CString(L"ALPHA"), ComboText(1));
    EXPECT_EQ(CString(L"farserver"), ComboText(2));
    EXPECT_EQ(0, SendMessageW(m_combo, CB_GETCURSEL, 0, 0)) << "The item selected meanwhile stays selected.";

    // With nothing selected when the list comes, the record's server is, now that it is listed.
    FillNetworkServerCombo(m_combo, L"farserver");
    SendMessageW(m_combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(m_combo, CB_GETCOUNT, 0, 0) == 3; }));
    EXPECT_EQ(2, SendMessageW(m_combo, CB_GETCURSEL, 0, 0));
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
