/*
 * Tests the Find feature. MatchesSearch decides case and whole-word matches, and SearchableFields
 * lists each record's text fields with the page and control that show them. CDlgSearch searches,
 * on a worker, the records and output lines that an ISearchHost copies to it. FakeHost supplies
 * four records and two lines, and keeps what a double click asked it to show. The fixture creates
 * the dialog on a DialogHost for each test and destroys it before the scratch profile is torn
 * down. Tests drive the dialog with button messages and real mouse input, then pump messages until
 * the worker has ended.
 */
#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoVideoRecording.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScWeb.h"
#include "vocabulary/CaptureVocabulary.h"
#include "Info/DestinationTable.h"
#include "pages/PagesIds.h"
#include "dialogs/CDlgSearch.h"
#include "dialogs/DialogResources.h"
#include "dialogs/SearchFields.h"
#include "DialogsTestSupport.h"
#include "testing/CStringPrinter.h"
#include "testing/ScratchProfileTest.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

TEST(SearchMatchTest, MatchesByCaseWordAndPart)
{
    struct Case
    {
        const wchar_t* field;
        const wchar_t* text;
        bool matchCase;
        bool wholeWord;
        bool found;
    } cases[] = {
        {L"Daily report capture", L"REPORT", false, false, true},
        {L"Daily report capture", L"REPORT", true, false, false},
        {L"Daily report capture", L"report", true, false, true},
        {L"Daily report capture", L"REPORT", false, true, true},   // upper-case form of a word
        {L"Daily report capture", L"repo", false, true, false},    // part of a word
        {L"Daily report capture", L"repo", false, false, true},
        {L"Daily report capture", L"Report", true, true, false},
        {L"report report", L"report", false, true, true},
        {L"", L"x", false, false, false},
    };
    // Match case with whole word fails for "Report", since the field holds it only in lower case;
    // a piece of a word fails under whole word; an empty field matches nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.found, MatchesSearch(c.field, c.text, c.matchCase, c.wholeWord))
            << CString(c.field) << " / " << CString(c.text) << " case " << c.matchCase << " word " << c.wholeWord;
}

namespace
{
// Whether the record's searchable fields hold that text at that page and control.
bool HasField(const SendParam& record, int page, UINT controlId, const CString& text)
{
    // The first field at that page and control decides: a later field at the same place is never
    // looked at.
    for (const SearchField& field : SearchableFields(record))
    {
        if (field.page == page && field.controlId == controlId)
            return field.text == text;
    }
    return false;
}
} // namespace

// Texts a page shows as the chosen item of a list are searched where that list is.
TEST(SearchFieldsTest, ListChoicesAreSearchedOnTheirPage)
{
    InfoAudioRecording audio;
    audio.RecInputDevice = L"Line Device";
    audio.RecInputPinName = L"Microphone";
    // Checked at the end of the test: this text must not appear among the fields.
    audio.RecInputFormat = L"0,88200,2,1,44100,16,1";
    InfoCBTRecording training;
    training.RecSoundDevice = L"Training Device";
    training.RecInputPinName = L"Line In";
    InfoVideoRecording video;
    video.RecVideoDevice = L"Camera";
    video.RecAudioInputDevice = L"Camera Sound";
    video.RecAudioInputPinName = L"Camera Pin";
    video.RecWndWidth = 321;
    // The first name, last name and number are the values checked below.
    InfoScIcq icq(L"Ann", L"Lee", 4711, 0, FT_PNG, false, 0, 0);
    const struct
    {
        const SendParam& record;
        int page;
        UINT control;
        const wchar_t* text;
    } cases[] = {
        {audio, 1, 1345, L"Line Device"},   {audio, 1, 1141, L"Microphone"},    {training, 1, 1173, L"Training Device"},
        {training, 1, 1347, L"Line In"},    {video, 1, 1405, L"Camera"},        {video, 1, 1426, L"321"},
        {video, 2, 1411, L"Camera Sound"},  {video, 2, 1415, L"Camera Pin"},    {icq, 0, 1154, L"4711"},
        {icq, 0, 1068, L"Ann"},             {icq, 0, 1069, L"Lee"},
    };
    // Numbers appear as their decimal text, such as the width 321 and the contact number 4711.
    for (const auto& c : cases)
        EXPECT_TRUE(HasField(c.record, c.page, c.control, c.text)) << c.record.GetType() << " " << c.control;

    // A default record has no contact, so no field holds the number's text at the number control.
    const InfoScIcq none;
    EXPECT_FALSE(HasField(none, 0, 1154, L"0")) << "No contact chosen: the list shows no number.";
    for (const SearchField& field : SearchableFields(audio))
        EXPECT_NE(audio.RecInputFormat, field.text) << "The format list shows a description, not the format text.";
}

// Each screen destination's record is searched on its own pages, the second page's
// fields on the second page; the clipboard's pages hold no text.
TEST(SearchFieldsTest, EachScreenDestinationIsSearchedOnItsOwnPages)
{
    // One text field of each destination's record, and the page and control that show it.
    const struct
    {
        EnumSendParam type;
        // A plain function pointer returning a reference lets each case write its text into the
        // record the table creates; the lambdas below capture nothing, so they convert to it.
        CString& (*field)(SendParam& record);
        int page;
        UINT control;
    } cases[] = {
        {SP_SC_FILE, [](SendParam& r) -> CString& { return static_cast<InfoScFile&>(r).FName; }, 0, IDC_FILE_NAME},
        {SP_SC_EDITOR, [](SendParam& r) -> CString& { return static_cast<InfoScEditor&>(r).FName; }, 0,
         IDC_EDITOR_LOCATION},
        {SP_SC_EMAIL, [](SendParam& r) -> CString& { return static_cast<InfoScEmail&>(r).Body; }, 1, IDC_MAIL_BODY},
        {SP_SC_ICQ, [](SendParam& r) -> CString& { return static_cast<InfoScIcq&>(r).LastName; }, 0, IDC_ICQ_LAST_NAME},
        {SP_SC_PRINTER, [](SendParam& r) -> CString& { return static_cast<InfoScPrinter&>(r).PortName; }, 0,
         IDC_PRINTER_PORT},
        {SP_SC_FAX, [](SendParam& r) -> CString& { return static_cast<InfoScFax&>(r).Note; }, 1, IDC_FAX_NOTE},
        {SP_SC_DATABASE, [](SendParam& r) -> CString& { return static_cast<InfoScDatabase&>(r).Table; }, 0,
         IDC_DB_TABLE},
        {SP_SC_SCREENSAVER, [](SendParam& r) -> CString& { return static_cast<InfoScScreenSaver&>(r).Name; }, 0,
         IDC_SAVER_NAME},
        {SP_SC_WALLPAPER, [](SendParam& r) -> CString& { return static_cast<InfoScWallpaper&>(r).Name; }, 0,
         IDC_WALLPAPER_NAME},
        {SP_SC_WEB, [](SendParam& r) -> CString& { return static_cast<InfoScWeb&>(r).HostAddress; }, 1, IDC_WEB_HOST},
    };
    // Walks every row of the destination table, so a destination added there without a case here
    // fails unless it is the clipboard.
    for (const DestinationEntry& row : kDestinationTable)
    {
        SCOPED_TRACE(row.type);
        // A fresh record from the table's factory, owned here.
        const std::unique_ptr<SendParam> record = row.create();
        const auto found =
            std::find_if(std::begin(cases), std::end(cases), [&row](const auto& c) { return c.type == row.type; });
        if (found == std::end(cases))
        {
            EXPECT_EQ(SP_SC_CLIPBOARD, row.type) << "Only the clipboard has no text to search.";
            EXPECT_TRUE(SearchableFields(*record).empty());
            continue;
        }
        // Writes through the case's accessor, then expects SearchableFields to report that text at
        // the case's page and control.
        found->field(*record) = L"Searched text";
        EXPECT_TRUE(HasField(*record, found->page, found->control, L"Searched text"));
    }
}

namespace
{
// The program around Find: a fixture configuration, output lines, and what double
// clicks asked for.
class FakeHost : public ISearchHost
{
public:
    // Four records, one each of file, web, mail and sound playing, and two output lines, of which
    // only the second holds "report".
    FakeHost()
    {
        InfoScFile file;
        file.FName = L"Report capture";
        file.FPath = L"C:\\Captures\\Report";
        m_file = file;
        InfoScWeb web;
        web.HostAddress = L"ftp.example.com";
        web.Login = L"report";
        // The password holds the search text too, yet the expected rows show it is not searched.
        web.Pwd = L"report secret";
        web.Port = 2121;
        m_web = web;
        InfoScEmail mail;
        // The body holds the text twice and still gives one row.
        mail.Body = L"report report";
        mail.Subject = L"Weekly";
        m_mail = mail;
        m_sound.PlayFName = L"C:\\Sounds\\report.wav";
        lines.Add(L"Capture started");
        lines.Add(L"Saved the report");
    }
    void CopyRecords(std::vector<std::unique_ptr<SendParam>>& records) override
    {
        records.push_back(std::make_unique<InfoScFile>(m_file));
        records.push_back(std::make_unique<InfoScWeb>(m_web));
        records.push_back(std::make_unique<InfoScEmail>(m_mail));
        records.push_back(std::make_unique<InfoAudioPlaying>(m_sound));
    }
    void CopyOutputLines(CStringArray& copy) override { copy.Copy(lines); }
    // Only the last call is kept in shown; the bool argument is ignored.
    void ShowOutputLine(int line, const CString& text, bool) override
    {
        shown.Format(L"line %d: %s", line, text.GetString());
    }
    void ShowRecordControl(EnumSendParam type, int page, UINT controlId, const CString& text, bool) override
    {
        // Gives texts such as "type 17 page 1 control 1634: report", which
        // DoubleClicksReachTheHost compares.
        shown.Format(L"type %d page %d control %u: %s", type, page, controlId, text.GetString());
    }

    CStringArray lines;
    CString shown;

private:
    InfoScFile m_file;
    InfoScWeb m_web;
    InfoScEmail m_mail;
    InfoAudioPlaying m_sound;
};

class FindDialogTest : public ScratchProfileTest
{
protected:
    void SetUp() override
    {
        ScratchProfileTest::SetUp();
        m_dialog = std::make_unique<CDlgSearch>(m_host, m_window);
        ASSERT_TRUE(m_dialog->Create(m_window));
        ShowWindow(*m_dialog, SW_SHOW);
    }
    void TearDown() override
    {
        // The dialog goes before the scratch profile, since its destruction writes the search
        // history and options.
        m_dialog.reset();
        ScratchProfileTest::TearDown();
    }
    void SetOptions(bool properties, bool output, bool matchCase = false, bool wholeWord = false)
    {
        const UINT ids[] = {IDC_SEARCH_PROPERTIES, IDC_SEARCH_OUTPUT, IDC_SEARCH_MATCH_CASE, IDC_SEARCH_WHOLE_WORD};
        const bool values[] = {properties, output, matchCase, wholeWord};
        for (int i = 0; i < 4; ++i)
        {
            // CheckDlgButton only sets the box; the click message then tells the dialog of the
            // change, as a user's click would.
            CheckDlgButton(*m_dialog, ids[i], values[i] ? BST_CHECKED : BST_UNCHECKED);
            ClickButton(*m_dialog, ids[i]);
        }
    }
    // Finds the text and waits for the search to end.
    void Find(const wchar_t* text)
    {
        SetDlgItemTextW(*m_dialog, IDC_SEARCH_TEXT, text);
        ClickButton(*m_dialog, IDC_SEARCH_FIND);
        // The search runs on a worker; pumping until IsSearching is false lets its messages reach
        // the dialog.
        ASSERT_TRUE(PumpUntil([&] { return !m_dialog->IsSearching(); }));
        // A short extra pump handles any message still queued after the end.
        PumpFor(20);
    }
    std::vector<CString> Rows()
    {
        std::vector<CString> rows;
        CListCtrlEmptyTitle& list = m_dialog->GetResultList();
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            // GetResult gives the row's type, page and control, which the list does not show; the
            // row text joins them to the two shown columns.
            const SearchResult& result = *m_dialog->GetResult(i);
            CString row;
            row.Format(L"%s|%s|%d|%d|%u", list.GetItemText(i, 0).GetString(), list.GetItemText(i, 1).GetString(),
                       result.type, result.page, result.controlId);
            rows.push_back(row);
        }
        return rows;
    }
    CString Status() { return m_dialog->GetStatusBar().GetText(); }

    FakeHost m_host;
    DialogHost m_window;
    RecordedBoxes m_boxes;
    std::unique_ptr<CDlgSearch> m_dialog;
};

CString Row(int type, const wchar_t* text, int page, UINT control)
{
    CString row;
    // Column 0 shows the type's full name. Output rows instead show "Output window" with type
    // 1000, the line number as page and control 0.
    row.Format(L"%s|%s|%d|%d|%u", GetCaptureTypeFullName(type).GetString(), text, type, page, control);
    return row;
}
} // namespace

TEST_F(FindDialogTest, FixtureConfigurationGivesRowsWithPageAndControl)
{
    // Before any search the dialog is collapsed; the first results grow it by 200 pixels.
    EXPECT_TRUE(m_dialog->IsCollapsed());
    RECT collapsed = {};
    GetWindowRect(*m_dialog, &collapsed);
    SetOptions(true, true);
    Find(L"report");
    EXPECT_FALSE(m_dialog->IsCollapsed());
    RECT grown = {};
    GetWindowRect(*m_dialog, &grown);
    EXPECT_EQ(collapsed.bottom - collapsed.top + 200, grown.bottom - grown.top);

    const std::vector<CString> expected = {Row(SP_SC_FILE, L"Report capture", 0, 1091),
                                           Row(SP_SC_FILE, L"C:\\Captures\\Report", 0, 1093),
                                           Row(SP_SC_WEB, L"report", 1, 1634),
                                           Row(SP_SC_EMAIL, L"report report", 1, 1063),
                                           Row(SP_AUDIO_PLAYING, L"C:\\Sounds\\report.wav", 0, 1322),
                                           L"Output window|Saved the report|1000|1|0"};
    EXPECT_EQ(expected, Rows()) << "A field holding the text twice gives one row; the password is not searched.";
    EXPECT_EQ(CString(L"Number of items:  6"), Status());
    EXPECT_TRUE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_FIND)));
    EXPECT_FALSE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_STOP)));

    Find(L"2121");
    EXPECT_EQ(std::vector<CString>{Row(SP_SC_WEB, L"2121", 1, 1637)}, Rows()) << "Ports are searched as text.";
    // Whole words on, with match case still off.
    SetOptions(true, true, false, true);
    Find(L"CAPTURES");
    EXPECT_TRUE(Rows().empty()) << "Whole words only: no word of the path is CAPTURES.";
    EXPECT_EQ(CString(L"Number of items:  0"), Status());
}

// At a new scale the controls keep the places the new DPI gives them: the layout that
// follows the new size starts from the rectangles scaled to it, not from those of the start.
TEST_F(FindDialogTest, ANewScaleKeepsTheControlsAtThePlacesOfTheNewDpi)
{
    SetOptions(true, true);
    Find(L"report");
    ASSERT_FALSE(m_dialog->IsCollapsed());
    auto placeOf = [&](UINT id) {
        RECT rect = {};
        GetWindowRect(m_dialog->GetDlgItem(id), &rect);
        MapWindowPoints(nullptr, *m_dialog, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    const RECT list = placeOf(IDC_SEARCH_LIST), find = placeOf(IDC_SEARCH_FIND);
    RECT suggested = {};
    GetWindowRect(*m_dialog, &suggested);
    // Grows the window by half in both directions, as a move from 96 to 144 DPI would.
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    // 144 DPI on both axes is one and a half times the 96 the test starts at; lParam is the
    // suggested window rectangle.
    SendMessageW(*m_dialog, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    const RECT scaledList = placeOf(IDC_SEARCH_LIST), scaledFind = placeOf(IDC_SEARCH_FIND);
    // A tolerance of one pixel allows for rounding in the scaling.
    EXPECT_NEAR(list.left * 3 / 2, scaledList.left, 1) << "The list kept the left edge it had at 96 DPI.";
    EXPECT_NEAR(list.top * 3 / 2, scaledList.top, 1) << "The list kept the top it had at 96 DPI.";
    EXPECT_NEAR((find.right - find.left) * 3 / 2, scaledFind.right - scaledFind.left, 1)
        << "The Find button kept the width it had at 96 DPI.";
    EXPECT_NEAR(find.top * 3 / 2, scaledFind.top, 1) << "The Find button kept the top it had at 96 DPI.";
}

TEST_F(FindDialogTest, NothingIsSearchedForBlanksOrWithBothGroupsOff)
{
    // With both groups off, Find runs over no records and no lines.
    SetOptions(false, false);
    Find(L"report");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(CString(L"Number of items:  0"), Status());
    SetOptions(true, true);
    // Blank text, with both groups on, finds nothing and leaves Find enabled and Stop disabled, so
    // no search is left running.
    Find(L"   ");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_FIND)));
    EXPECT_FALSE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_STOP)));
}

TEST_F(FindDialogTest, HistoryKeepsTenAndAllTenValuesAreWritten)
{
    // Match case on and both groups off: the searches find nothing but still go into the history.
    SetOptions(false, false, true, false);
    for (int i = 0; i < 3; ++i)
    {
        CString text;
        text.Format(L"text %d", i);
        Find(text);
    }
    // Cancel hides the dialog and writes the history and options to the profile.
    ClickButton(*m_dialog, IDCANCEL);
    EXPECT_FALSE(IsWindowVisible(*m_dialog)) << "Close hides.";
    // Newest first: the third text is in slot 0 and the first is in slot 2.
    EXPECT_EQ(CString(L"text 2"), StoredText(L"Find", L"SearchText0"));
    EXPECT_EQ(CString(L"text 0"), StoredText(L"Find", L"SearchText2"));
    // Slots 3 to 9 exist but are written empty.
    for (const wchar_t* unused : {L"SearchText3", L"SearchText9"})
        EXPECT_TRUE(ValueExists(L"Find", unused) && StoredText(L"Find", unused).IsEmpty()) << CString(unused);
    EXPECT_EQ(1, AppGetProfileInt(L"Find", L"MatchCase", 0));
    // The default here is 1, so reading 0 proves the off value was written.
    EXPECT_EQ(0, AppGetProfileInt(L"Find", L"SearchProps", 1));

    for (int i = 3; i < 11; ++i)
    {
        CString text;
        text.Format(L"text %d", i);
        Find(text);
    }
    // Texts 0 to 10 make eleven, so the oldest, "text 0", falls out. Finding "text 5" again does
    // not move it, so slot 9 holds "text 1".
    Find(L"text 5"); // already listed: stays where it is
    HWND combo = m_dialog->GetDlgItem(IDC_SEARCH_TEXT);
    EXPECT_EQ(10, SendMessageW(combo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CB_ERR, SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"text 0")));
    // Destroying the dialog writes the history, as closing did.
    m_dialog.reset();
    EXPECT_EQ(CString(L"text 10"), StoredText(L"Find", L"SearchText0"));
    EXPECT_EQ(CString(L"text 1"), StoredText(L"Find", L"SearchText9"));

    // The next dialog starts with that history and those options.
    CDlgSearch again(m_host, m_window);
    ASSERT_TRUE(again.Create(m_window));
    EXPECT_EQ(10, SendMessageW(again.GetDlgItem(IDC_SEARCH_TEXT), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(again, IDC_SEARCH_MATCH_CASE));
}

TEST_F(FindDialogTest, StopCloseAndDestructionEndALongSearch)
{
    // 400000 matching lines keep the worker busy long enough for the clicks below to land during
    // the search.
    for (int i = 0; i < 400000; ++i)
        m_host.lines.Add(L"a line that keeps the search busy report");
    SetOptions(false, true);
    SetDlgItemTextW(*m_dialog, IDC_SEARCH_TEXT, L"report");
    ClickButton(*m_dialog, IDC_SEARCH_FIND);
    // IsSearching is already true when the click returns, before any message is pumped.
    ASSERT_TRUE(m_dialog->IsSearching());
    ClickButton(*m_dialog, IDCANCEL);
    // Close is refused while the search runs: it disables itself until the worker ends, and the
    // dialog stays visible afterwards.
    EXPECT_FALSE(IsWindowEnabled(m_dialog->GetDlgItem(IDCANCEL))) << "Close waits for the search to stop.";
    ASSERT_TRUE(PumpUntil([&] { return !m_dialog->IsSearching(); }));
    EXPECT_TRUE(IsWindowEnabled(m_dialog->GetDlgItem(IDCANCEL))) << "Close comes back when the search ends.";
    EXPECT_TRUE(IsWindowVisible(*m_dialog));

    // Focus sits on Find and then on Stop, as a user's clicks would put it; when Stop is disabled
    // at the end, the focus must go back to Find.
    SetFocus(m_dialog->GetDlgItem(IDC_SEARCH_FIND));
    ClickButton(*m_dialog, IDC_SEARCH_FIND);
    ASSERT_TRUE(m_dialog->IsSearching());
    SetFocus(m_dialog->GetDlgItem(IDC_SEARCH_STOP));
    ClickButton(*m_dialog, IDC_SEARCH_STOP);
    ASSERT_TRUE(PumpUntil([&] { return !m_dialog->IsSearching(); }));
    // Fewer rows than lines shows that the worker stopped before reading them all.
    EXPECT_LT(m_dialog->GetResultList().GetItemCount(), 400000) << "Stop ended the search early.";
    EXPECT_EQ(m_dialog->GetDlgItem(IDC_SEARCH_FIND), GetFocus());
    EXPECT_FALSE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_STOP)));
    EXPECT_FALSE(m_dialog->GetAnimation().IsPlaying());

    ClickButton(*m_dialog, IDC_SEARCH_FIND);
    ASSERT_TRUE(m_dialog->IsSearching());
    EXPECT_TRUE(m_dialog->GetAnimation().IsPlaying());
    EXPECT_TRUE(IsWindowVisible(m_dialog->GetAnimation()));
    EXPECT_TRUE(m_dialog->GetAnimation().Open(IDR_SEARCH_ANIMATION)) << "The clip is one the control can play.";
    m_dialog.reset(); // waits for the worker, which stops between lines
}

// Every hit of a common text reaches the list, with a bounded number of messages in the
// dialog's queue (Windows takes at most 10,000 posts a queue), and the search reads the
// options it started with, not the check boxes clicked while it runs.
TEST_F(FindDialogTest, TwentyThousandHitsEndWithFewMessagesQueuedAndKeepTheirOptions)
{
    const int hits = 20000;
    for (int i = 0; i < hits; ++i)
        m_host.lines.Add(L"a report line");
    SetOptions(false, true);
    SetDlgItemTextW(*m_dialog, IDC_SEARCH_TEXT, L"REPORT");
    ClickButton(*m_dialog, IDC_SEARCH_FIND);
    ASSERT_TRUE(m_dialog->IsSearching());
    CheckDlgButton(*m_dialog, IDC_SEARCH_MATCH_CASE, BST_CHECKED);
    ClickButton(*m_dialog, IDC_SEARCH_MATCH_CASE); // would find nothing more, if the worker read it

    // The queue is left alone until the worker's end message is in it. The worker reads
    // every line, which a busy machine may take long over: only a search that never ends
    // fails here.
    MSG message = {};
    const DWORD start = GetTickCount();
    // PM_NOREMOVE only looks, so the found messages stay queued and nothing is dispatched while
    // the worker fills the queue.
    while (!PeekMessageW(&message, *m_dialog, WM_RUNNABLE_FAILED, WM_RUNNABLE_FINISHED, PM_NOREMOVE))
    {
        ASSERT_LT(GetTickCount() - start, 4 * kTestGiveUpMs) << "The search never ended.";
        Sleep(10);
    }
    std::vector<MSG> queued;
    // Removes every message from WM_RUNNABLE_FAILED up to WM_SEARCH_FOUND, the end message
    // included, without dispatching them yet.
    while (PeekMessageW(&message, *m_dialog, WM_RUNNABLE_FAILED, CDlgSearch::WM_SEARCH_FOUND, PM_REMOVE))
        queued.push_back(message);
    const auto found = std::count_if(queued.begin(), queued.end(),
                                     [](const MSG& m) { return m.message == CDlgSearch::WM_SEARCH_FOUND; });
    EXPECT_LE(found, 1) << "One message stands for every hit not yet listed.";
    EXPECT_EQ(1, static_cast<long>(queued.size()) - found) << "The end message came once.";
    // Dispatched in their queued order.
    for (const MSG& m : queued)
        DispatchMessageW(&m);

    EXPECT_FALSE(m_dialog->IsSearching());
    // The 20000 copies plus "Saved the report", which matches because match case was off when the
    // search started.
    EXPECT_EQ(hits + 1, m_dialog->GetResultList().GetItemCount()) << "Every line, and the fixture's own report line.";
    EXPECT_EQ(CString(L"Number of items:  20001"), Status());
    EXPECT_TRUE(IsWindowEnabled(m_dialog->GetDlgItem(IDC_SEARCH_FIND)));
}

TEST_F(FindDialogTest, DoubleClicksReachTheHost)
{
    SetOptions(true, true);
    Find(L"report");
    CListCtrlEmptyTitle& list = m_dialog->GetResultList();
    const struct
    {
        int row;
        const wchar_t* shown;
    } cases[] = {{5, L"line 1: report"}, {2, L"type 17 page 1 control 1634: report"}};
    for (const auto& c : cases)
    {
        // On the found text, which fits its cell: no title tip comes between the clicks.
        RECT item = {LVIR_LABEL, 1};
        // For LVM_GETSUBITEMRECT, left carries the LVIR_LABEL flag and top carries the subitem
        // index 1, the found-text column.
        SendMessageW(list, LVM_GETSUBITEMRECT, c.row, reinterpret_cast<LPARAM>(&item));
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
        // Ten pixels into the label, centred vertically.
        const POINT point = {item.left + 10, (item.top + item.bottom) / 2};
        SetCursorPos(point.x, point.y);
        INPUT clicks[4] = {};
        for (int i = 0; i < 4; ++i)
        {
            clicks[i].type = INPUT_MOUSE;
            // Down, up, down, up: two clicks at one spot make the double click.
            clicks[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
        }
        // Emptied so that the wait below ends only on this double click's call.
        m_host.shown.Empty();
        ASSERT_TRUE(SendInputSettled(clicks, 4));
        EXPECT_TRUE(PumpUntil([&] { return !m_host.shown.IsEmpty(); }));
        EXPECT_EQ(CString(c.shown), m_host.shown);
    }
}
