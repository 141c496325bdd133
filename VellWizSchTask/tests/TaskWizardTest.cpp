// The scheduled-task wizard driven by real input (clicks on its buttons, lists and boxes,
// typed text) against the system's Task Scheduler: a screen capture to a file, made
// through every page, read back and run as the system starts a task; the checks that
// keep a page; changing a listed task through the task list; the weekdays schedule; and
// a new task named like an existing one.
#include "VellWizSchTask/CDlgTasks.h"
#include "VellWizSchTask/CWizTaskPropSheet.h"
#include "VellWizSchTask/JobLineBuilder.h"
#include "VellWizSchTask/TaskMngrResources.h"
#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/tests/BoxAnswers.h"
#include "VellWizSchTask/tests/TaskStoreSupport.h"
#include "VellWizSchTask/tests/WizardPageNames.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/tests/StandInDevices.h"
#include "capture/tests/CaptureTestSupport.h"
#include "vocabulary/tests/IcqClientTestSupport.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "common/tests/ScreenTestWindow.h"
#include "framework/AppWindowText.h"
#include "framework/CTtEdit.h"
#include "framework/tests/ControlsTestSupport.h"
#include "joblines/CJobLine.h"
#include "runjobs/tests/JobRunSupport.h"
#include "standins/audio/TestAudioIds.h"
#include "VellWizSchTask/JobLineText.h"
#include "testing/ScratchProfileTest.h"
#include "testing/SystemDialogAnswer.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <iterator>
#include <vector>

using namespace task_test;

namespace
{
// The wizard buttons of the sheet.
const UINT kBack = 0x3023;
const UINT kNext = 0x3024;
const UINT kFinish = 0x3025;
// Cancel uses the standard IDCANCEL id. Like the three ids above it, it is looked up with
// GetDlgItem on the sheet window, not on a page, so Press and Enabled reach it whichever page is
// showing.
const UINT kCancel = IDCANCEL;

// Clicks the centre of the window as real mouse input. GetWindowRect already gives screen
// coordinates, so nothing is converted: a button at left 300, top 500, right 375, bottom 523 is
// clicked at (337, 511), since integer division rounds down.
bool ClickWindow(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    // The click lands on whatever window is topmost at that point, which is why Press brings the
    // sheet forward first.
    return ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// Sends each pair as one keyboard event, true for the key going down and false for it coming up,
// all in one batch and in the order given. A chord such as Shift+Home is therefore written as
// Shift down, Home down, Home up, Shift up.
bool PressKeys(std::initializer_list<std::pair<WORD, bool>> keys)
{
    std::vector<INPUT> inputs;
    for (const auto& [key, down] : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        // Zero flags make a key press and KEYEVENTF_KEYUP makes the release; only virtual-key
        // codes are used, with no scan codes or Unicode flag.
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    // The result is what SendInputSettled reports for the whole batch; callers wrap it in
    // ASSERT_TRUE.
    return SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size()));
}

// The argument vector of a job line, as the job runner's process gets it.
std::vector<const wchar_t*> Pointers(const CStringArray& args)
{
    // The pointers borrow the buffers of the strings in args. args must therefore stay alive and
    // unchanged while the returned vector is used, as each caller here ensures by parsing in the
    // same scope.
    std::vector<const wchar_t*> argv;
    for (int i = 0; i < args.GetSize(); ++i)
        argv.push_back(args[i].GetString());
    return argv;
}

// A wizard window driven as a user drives it.
class WizardDriver
{
public:
    // Only the sheet handle is kept, and it is not owned. The page, its controls and the buttons
    // are looked up again on every call, so after a Next the same driver already sees the new
    // page.
    explicit WizardDriver(HWND sheet) : m_sheet(sheet) {}

    HWND Sheet() const { return m_sheet; }
    // Asks the sheet for its current page window each time; once the wizard has ended there is
    // none and the handle is null.
    HWND Page() const { return PropSheet_GetCurrentPageHwnd(m_sheet); }
    // The template id of the current page; 0 when the wizard has ended.
    UINT PageId() const
    {
        // A null handle gives a null CWnd, and a window with no MFC property page behind it fails
        // the cast; both cases give the 0 that marks an ended wizard.
        auto* page = dynamic_cast<CPropertyPage*>(CWnd::FromHandle(Page()));
        return page ? page->GetTemplateId() : 0;
    }
    // The id is looked up on the current page only, so the same id refers to another page's
    // control, or to nothing, once the page has changed.
    HWND Item(UINT id) const { return GetDlgItem(Page(), static_cast<int>(id)); }
    CString Text(UINT id) const { return AppGetWindowText(Item(id)); }
    // The wizard buttons belong to the sheet, not to a page; comparing with FALSE turns the BOOL
    // into a bool.
    bool Enabled(UINT button) const { return IsWindowEnabled(GetDlgItem(m_sheet, static_cast<int>(button))) != FALSE; }
    // Waits until the pages have set the button's state (they may set it after the input
    // that changes it is handled).
    void AwaitButton(UINT button, bool enabled) const
    {
        // The lambda captures button and enabled by value, so it stays valid while PumpUntil
        // dispatches the messages the pages posted.
        PumpUntil([=] { return Enabled(button) == enabled; });
    }

    void Press(UINT button) const
    {
        // The click is real input at a screen point, so the sheet is brought forward first;
        // otherwise a window covering the button would take the click.
        SetForegroundWindow(m_sheet);
        // On failure, ASSERT_TRUE inside a helper returns only from Press, not from the test; the
        // caller's next step then finds the page unchanged.
        ASSERT_TRUE(ClickWindow(GetDlgItem(m_sheet, static_cast<int>(button))));
    }
    void Click(UINT id) const { ASSERT_TRUE(ClickWindow(Item(id))); }
    // Replaces the text of the edit id by typing.
    void Type(UINT id, const wchar_t* text) const
    {
        // Clicking first gives the edit the keyboard focus, so the keys below go to it and not to
        // the control that had the focus before.
        Click(id);
        // End and then Shift+Home select the whole text from its end back to its start, and Delete
        // removes it. For example "Shot" becomes empty before the new text is typed, so typing
        // replaces the text rather than appending to it.
        ASSERT_TRUE(PressKeys({{VK_END, true}, {VK_END, false}, {VK_SHIFT, true}, {VK_HOME, true}, {VK_HOME, false},
                               {VK_SHIFT, false}, {VK_DELETE, true}, {VK_DELETE, false}}));
        // An empty text stops after the deletion, which is how a test clears a field;
        // TypeTextSettled is only given non-empty text.
        if (*text)
        {
            ASSERT_TRUE(TypeTextSettled(text));
        }
    }
    // Clicks the row of the type list id whose value is value.
    void ChooseRow(UINT id, int value) const
    {
        // The rows of these type lists carry their values in lParam. The row is therefore found by
        // value with LVFI_PARAM, searching from the first row (start -1), and not by its visible
        // text or position.
        HWND list = Item(id);
        LVFINDINFOW find = {};
        find.flags = LVFI_PARAM;
        find.lParam = value;
        const int row = ListView_FindItem(list, -1, &find);
        // A value that no row carries gives -1, and this ASSERT ends ChooseRow without clicking.
        ASSERT_GE(row, 0);
        RECT rect = {};
        // The label part of the row is clicked, not its icon. Its centre is converted from list
        // client coordinates to screen coordinates for the real click.
        ListView_GetItemRect(list, row, &rect, LVIR_LABEL);
        POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ClientToScreen(list, &centre);
        ASSERT_TRUE(ClickAt(centre));
    }
    // Next as the sheet's own button command, for tables that need no pointer.
    void PressNext() const
    {
        // Sends, synchronously, the same WM_COMMAND that a click on Next produces. The page's
        // checks, and any boxes they show, run before PressNext returns, and neither the pointer
        // nor the sheet being in front is needed.
        HWND next = GetDlgItem(m_sheet, static_cast<int>(kNext));
        SendMessageW(m_sheet, WM_COMMAND, MAKEWPARAM(kNext, BN_CLICKED), reinterpret_cast<LPARAM>(next));
    }
    // Next on a page that is expected to lead to page.
    void NextTo(UINT page) const
    {
        // A refused Next leaves the page in place. Tests therefore call NextTo with the current
        // page's own id to assert that the page kept the user.
        Press(kNext);
        ASSERT_EQ(page, PageId());
    }

private:
    // The sheet window being driven; the driver neither creates nor destroys it.
    HWND m_sheet;
};

class TaskWizardTest : public ScratchProfileTest
{
protected:
    // The wizard made modeless, in front, so the test drives it.
    std::unique_ptr<CWizTaskPropSheet> Open(bool newTask = true)
    {
        // CreateWizard with no parent makes the modeless wizard window. EXPECT is used rather than
        // ASSERT because the helper returns a value.
        auto wizard = std::make_unique<CWizTaskPropSheet>(m_scheduler, newTask);
        EXPECT_TRUE(wizard->CreateWizard(nullptr));
        // The real clicks and keys need the wizard in front, so this pump waits until it is.
        EXPECT_TRUE(PumpUntilInFront(wizard->GetSafeHwnd()));
        // The first page sets the buttons through messages it posts.
        EXPECT_TRUE(InputSettled());
        return wizard;
    }

    // A new wizard with the web server chosen and its file going to the folder, moved on
    // by Next to the upload page (the caller checks it got there).
    std::unique_ptr<CWizTaskPropSheet> OpenOnWebUpload(const CString& folder)
    {
        // The destination and the web path are set on the task before the window exists, so the
        // pages open with them.
        auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
        sheet->Task().choices.destination = SP_SC_WEB;
        sheet->Task().web.FPath = folder;
        EXPECT_TRUE(sheet->CreateWizard(nullptr));
        const WizardDriver wizard(sheet->GetSafeHwnd());
        // Four command Nexts. As the destination cases show, the first three reach the
        // destination's own page; the fourth leaves that page with the folder already set there.
        for (int step = 0; step < 4 && wizard.Sheet(); ++step)
            wizard.PressNext();
        return sheet;
    }

    // From the introduction through a screen capture to a file, drawn as a rectangle,
    // up to the Name page.
    void ScreenFileRectangle(const WizardDriver& wizard, const CString& folder)
    {
        // Starts from the introduction, which Open shows first.
        ASSERT_EQ(static_cast<UINT>(IDD_WIZ_INTRO), wizard.PageId());
        wizard.NextTo(IDD_WIZ_CAPTURE_TYPE);
        // Rows are picked by the value each row stores, 1 here and 7 on the next list. The first
        // test's job line checks what these choices produce.
        wizard.ChooseRow(IDC_WZ_CAPTURE_TYPE_LIST, 1);
        wizard.NextTo(IDD_WIZ_SC_TYPE);
        wizard.ChooseRow(IDC_SC_TYPE_LIST, 7);
        wizard.NextTo(IDD_WIZ_SC_FILE);
        wizard.Type(IDC_WZ_FILE_NAME, L"Shot");
        // The folder is typed as well as the name, so the file page is not stopped by an empty
        // folder.
        wizard.Type(IDC_FILE_FOLDER, folder);
        wizard.NextTo(IDD_WIZ_SC_DURATION);
        wizard.Type(IDC_WZ_DURATION_SECONDS, L"1");
        wizard.NextTo(IDD_WIZ_SC_SELECTION);
        // Four numbers: left, top, right, bottom. The first test checks a capture of this
        // rectangle as 60 pixels wide, 270 minus 210.
        wizard.Type(IDC_SELECTION_TEXT, L"210,160,270,200");
        wizard.NextTo(IDD_WIZ_NAME);
    }

    // The job line of the task name as the scheduler holds it.
    CString SavedJobLine(const CString& name)
    {
        // Reads the stored task back. On a failed read the EXPECT records the error and the
        // default record's empty parameters are returned.
        CTaskRecord task;
        CString msg;
        EXPECT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
        return task.parameters;
    }

    // Shared by every wizard the fixture opens, and by the task list in the modify tests.
    CTaskScheduler m_scheduler;
    // Declared after m_scheduler, so it is destroyed before it. Task names go through
    // m_cleanup.Add, which returns the name the test then uses.
    TaskCleanup m_cleanup;
};

TEST_F(TaskWizardTest, AScreenCaptureToAFileIsScheduledWeeklyReadBackAndRunsAsTheSystemRunsIt)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard shot"));
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    EXPECT_EQ(CString(L"This wizard helps you to create and schedule a Vellumor task to be performed by Windows."),
              wizard.Text(IDC_INTRO_TEXT));
    // The first page has nowhere to go back to.
    EXPECT_FALSE(wizard.Enabled(kBack));
    ScreenFileRectangle(wizard, folder.Path());

    wizard.Type(IDC_NAME_NAME, name);
    wizard.Type(IDC_NAME_COMMENT, L"Every Monday and Wednesday");
    // The schedule chosen on the Name page decides which schedule page Next leads to.
    wizard.Click(IDC_NAME_WEEKLY);
    wizard.NextTo(IDD_WIZ_WEEKLY);
    // The day check boxes have consecutive ids starting at Monday, so +2 is Wednesday. Monday
    // starts checked, as the later test that clears it shows, so the trigger ends up with both
    // days.
    wizard.Click(IDC_WEEKLY_MONDAY + 2);
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    // The current user is given; an empty password matches its empty confirmation.
    EXPECT_FALSE(wizard.Text(IDC_CRED_USER).IsEmpty());
    // With the current user given, and the empty password matching its empty confirmation, the
    // credentials page lets Next through without typing.
    wizard.NextTo(IDD_WIZ_FINISH);
    EXPECT_EQ(name, wizard.Text(IDC_FINISH_NAME));
    EXPECT_EQ(CString(L"which will perform a screen capture operation."), wizard.Text(IDC_FINISH_OPERATION));
    // Read from the task while the sheet is still alive, to compare with what the scheduler
    // returns after Finish.
    const CString expectedLine = sheet->Task().JobLine();
    wizard.Press(kFinish);
    // Finish ends the wizard; IsFinished tells this apart from a Cancel, which ends it too.
    ASSERT_TRUE(sheet->IsWizardEnded());
    EXPECT_TRUE(sheet->IsFinished());
    // The sheet is destroyed before the scheduler is read, so no part of the wizard is still open
    // while the task is checked.
    sheet.reset();

    CTaskRecord task;
    CString msg;
    ASSERT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
    EXPECT_EQ(CString(L"Every Monday and Wednesday"), task.comment);
    EXPECT_EQ(TASK_TIME_TRIGGER_WEEKLY, task.trigger.TriggerType);
    EXPECT_EQ(TASK_MONDAY | TASK_WEDNESDAY, task.trigger.Type.Weekly.rgfDaysOfTheWeek);
    // MakeLower changes both strings in place and returns them, so the path comparison ignores
    // case.
    EXPECT_EQ(OwnApplication().MakeLower(), task.application.MakeLower());
    EXPECT_EQ(expectedLine, task.parameters);
    // Find returning 0 means the line starts with this text. The duration part is checked
    // separately because the frequence value after it is not fixed here.
    EXPECT_EQ(0, task.parameters.Find(L"-type VELLUMOR_SC -esParam 7 -escType 2 -size \"210,160,270,200\" -file "
                                      L"\"Shot\" -path \"" +
                                      folder.Path() + L"\""))
        << task.parameters.ToAnsi(CP_UTF8);
    EXPECT_NE(-1, task.parameters.Find(L"-duration 1 -freq "));

    // A window painted in a known colour inside the known rectangle, so the captured picture can
    // be checked by size and by colour.
    screen_test::ColourWindow target(capture_test::kPaintRect, capture_test::kPaint);
    ASSERT_TRUE(target.IsShown());
    // Runs the stored parameters through the job runner, as the system does when it starts the
    // task.
    const job_test::JobRun run = job_test::RunJob(task.parameters);
    EXPECT_EQ(0u, run.exitCode);
    WIN32_FIND_DATAW found = {};
    // The test does not set the file's extension, so the first file named Shot with any extension
    // is taken.
    HANDLE search = FindFirstFileW(folder / L"Shot.*", &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, search);
    FindClose(search);
    const capture_test::DecodedImage image = capture_test::Decode(folder / found.cFileName);
    ASSERT_TRUE(image.ok);
    // The rectangle from 210 to 270 gives 60 pixels; one pixel either way is allowed.
    EXPECT_NEAR(60, image.width, 1);
    // The centre must match the painted colour exactly, with a tolerance of 0.
    EXPECT_TRUE(capture_test::ColourNear(capture_test::kPaint, image.centre, 0));
}

// A destination page's Next: the values typed, the box it shows (none: it passes).
struct DestinationCase
{
    // A destination value as stored in the task's choices; DestinationPage maps it to the page the
    // third Next must reach.
    int destination;
    // Control ids, each with the text put into it. Controls not named keep what the new task gives
    // them.
    std::vector<std::pair<UINT, const wchar_t*>> texts;
    // Null when Next is expected to pass on to the duration page.
    const wchar_t* message;
};

TEST_F(TaskWizardTest, EachDestinationPageRefusesWhatItCannotUseWithItsOwnText)
{
    // One text serves three cases: 0, 1000 and an empty field are all refused with it while 999
    // passes, so the accepted range is 1 to 999 inclusive.
    const wchar_t kCopies[] = L"You entered an invalid number of copies. Please enter a value between 1 and 999.";
    // Each destination's cases fill in one more field at a time, so every case reaches the next
    // check in the page's order. For example, the printer passes name, driver and port before the
    // copies are looked at.
    const DestinationCase kCases[] = {
        {SP_SC_PRINTER, {{IDC_WZ_PRINTER_NAME, L""}},
         L"The Printer Name field is empty. Please enter a valid printer name."},
        {SP_SC_PRINTER, {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L""}},
         L"The Driver Name field is empty. Please enter a valid driver name."},
        {SP_SC_PRINTER, {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L"d"}, {IDC_WZ_PRINTER_PORT, L""}},
         L"The Port Name field is empty. Please enter a valid port name."},
        {SP_SC_PRINTER,
         {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L"d"}, {IDC_WZ_PRINTER_PORT, L"p"}, {IDC_WZ_PRINTER_COPIES, L"0"}},
         kCopies},
        {SP_SC_PRINTER,
         {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L"d"}, {IDC_WZ_PRINTER_PORT, L"p"}, {IDC_WZ_PRINTER_COPIES, L"1000"}},
         kCopies},
        {SP_SC_PRINTER,
         {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L"d"}, {IDC_WZ_PRINTER_PORT, L"p"}, {IDC_WZ_PRINTER_COPIES, L""}},
         kCopies},
        {SP_SC_PRINTER,
         {{IDC_WZ_PRINTER_NAME, L"PDF"}, {IDC_WZ_PRINTER_DRIVER, L"d"}, {IDC_WZ_PRINTER_PORT, L"p"}, {IDC_WZ_PRINTER_COPIES, L"999"}},
         nullptr},
        {SP_SC_EDITOR, {{IDC_EDITOR_PROGRAM, L"C:\\no such editor.exe"}}, L"Editor file does not exist."},
        {SP_SC_EMAIL, {{IDC_EMAIL_SERVER, L""}}, L"Mail server is missing. This field cannot be empty. Please correct."},
        {SP_SC_EMAIL, {{IDC_EMAIL_SERVER, L"s"}, {IDC_EMAIL_FROM, L"a@b"}, {IDC_EMAIL_TO, L""}},
         L"Recipient email address is missing. This field cannot be empty. Please correct."},
        {SP_SC_EMAIL, {{IDC_EMAIL_SERVER, L"s"}, {IDC_EMAIL_FROM, L"a@b"}, {IDC_EMAIL_TO, L"c@d"}}, nullptr},
        {SP_SC_FAX, {{IDC_FAX_NAME, L""}, {IDC_WZ_FAX_NUMBER, L"1"}}, L"The recipient name is missing. Please correct."},
        {SP_SC_FAX, {{IDC_FAX_NAME, L"Ann"}, {IDC_WZ_FAX_NUMBER, L""}}, L"The fax number is missing. Please correct."},
        {SP_SC_FAX, {{IDC_FAX_NAME, L"Ann"}, {IDC_WZ_FAX_NUMBER, L"1"}}, nullptr},
        {SP_SC_SCREENSAVER, {{IDC_WZ_SAVER_NAME, L"con"}},
         L"File/directory name is a reserved device name (aux, con, lpt1, prn)."},
        {SP_SC_WALLPAPER, {{IDC_WZ_WALLPAPER_NAME, L" "}}, L"Please provide a file name."},
        {SP_SC_CLIPBOARD, {}, nullptr},
        {SP_SC_DATABASE, {{IDC_WZ_DB_CONNECTION, L""}}, L"The database connection string is missing."},
        {SP_SC_DATABASE,
         {{IDC_WZ_DB_CONNECTION, L"DSN=x"}, {IDC_WZ_DB_TABLE, L"Shots"}, {IDC_WZ_DB_IMAGE_COLUMN, L""}},
         L"The image column name is missing."},
        {SP_SC_DATABASE,
         {{IDC_WZ_DB_CONNECTION, L"DSN=x"}, {IDC_WZ_DB_TABLE, L"Shots"}, {IDC_WZ_DB_IMAGE_COLUMN, L"Picture"}},
         L"Extra column data is missing. This capture type requires at least one more column data."},
    };
    for (const DestinationCase& c : kCases)
    {
        // The destination number appears in every failure of this iteration.
        SCOPED_TRACE(c.destination);
        auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
        sheet->Task().choices.destination = c.destination;
        // A database record without extra columns.
        sheet->Task().database.ExtraColInfo.Empty();
        ASSERT_TRUE(sheet->CreateWizard(nullptr));
        WizardDriver wizard(sheet->GetSafeHwnd());
        // Three command Nexts lead from the introduction to the destination's page.
        for (int step = 0; step < 3; ++step)
            wizard.PressNext();
        const UINT page = wizard.PageId();
        ASSERT_EQ(static_cast<UINT>(DestinationPage(c.destination)), page);
        // SetWindowTextW sets each text directly, without the keyboard, so the sheet need not be
        // in front.
        for (const auto& [id, text] : c.texts)
            SetWindowTextW(wizard.Item(id), text);
        // Made after the setup, so it records only the boxes of this Next; it ends with each
        // iteration.
        BoxAnswers boxes;
        wizard.PressNext();
        if (c.message)
        {
            // Exactly one box, because the check stops at the first field it refuses.
            ASSERT_EQ(1u, boxes.texts.size());
            EXPECT_EQ(CString(c.message), boxes.texts[0]);
            EXPECT_EQ(page, wizard.PageId());
        }
        else
        {
            // The conditional stops the failure message from indexing an empty vector when the
            // expectation holds.
            EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts[0].ToAnsi(CP_UTF8));
            EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_DURATION), wizard.PageId());
        }
    }
}

// A task's fax server shows at once and stays when the network's list comes after the
// page without naming it: Next keeps it.
TEST_F(TaskWizardTest, TheFaxPageKeepsTheTasksServerWhenTheListComesLate)
{
    // A manual-reset event, not yet signalled, that holds back the server list until the page is
    // already showing.
    CKernelHandle listed(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // The raw handle is copied into the lambda, so the lambda does not carry the owning
    // CKernelHandle.
    const HANDLE release = listed;
    // The replacement source blocks until it is released, or until kTestGiveUpMs has passed, and
    // then names only ALPHA, never the task's server. The previous source is kept so it can be put
    // back.
    NetworkServerSource previous = SetNetworkServerSource([release] {
        WaitForSingleObject(release, kTestGiveUpMs);
        return std::vector<CString>{L"ALPHA"};
    });
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    sheet->Task().choices.destination = SP_SC_FAX;
    // The server name the task already has, which the late list does not contain.
    sheet->Task().fax.SvrName = L"farserver";
    sheet->Task().fax.RecName = L"Ann";
    sheet->Task().fax.RecNumber = L"555 0100";
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardDriver wizard(sheet->GetSafeHwnd());
    for (int step = 0; step < 3; ++step)
        wizard.PressNext();
    // Put back once the fax page is showing, after it has already asked for the list.
    SetNetworkServerSource(std::move(previous));
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_SC_FAX), wizard.PageId());
    // Before the list arrives, the box already shows the task's own server.
    EXPECT_EQ(CString(L"farserver"), wizard.Text(IDC_FAX_SERVER));

    // Lets the blocked source return its list.
    SetEvent(release);
    // Pumps messages until the server box holds three entries, the count this test expects once
    // the late list has been taken in.
    EXPECT_TRUE(PumpUntil([&] { return SendMessageW(wizard.Item(IDC_FAX_SERVER), CB_GETCOUNT, 0, 0) == 3; }));
    EXPECT_EQ(CString(L"farserver"), wizard.Text(IDC_FAX_SERVER));
    wizard.PressNext();
    // Next passes, and the task still names its own server rather than one from the list.
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_DURATION), wizard.PageId());
    EXPECT_EQ(CString(L"farserver"), sheet->Task().fax.SvrName);
}

class TaskWizardIcqTest : public IcqClientTest
{
protected:
    // The wizard on the destination list with ICQ chosen.
    std::unique_ptr<CWizTaskPropSheet> OpenOnDestinations()
    {
        auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
        // The destination is set before the window exists, so the type page opens with it chosen.
        sheet->Task().choices.destination = SP_SC_ICQ;
        EXPECT_TRUE(sheet->CreateWizard(nullptr));
        WizardDriver wizard(sheet->GetSafeHwnd());
        // Two command Nexts, past the introduction and the capture type page, lead to the
        // destination list.
        wizard.PressNext();
        wizard.PressNext();
        EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_TYPE), wizard.PageId());
        return sheet;
    }

    // This fixture does not derive from TaskWizardTest, so it keeps its own scheduler.
    CTaskScheduler m_scheduler;
};

TEST_F(TaskWizardIcqTest, WithoutTheClientTheDestinationListIsNeverLeft)
{
    // The client is reported as not running before the wizard opens.
    SetRunning(false);
    auto sheet = OpenOnDestinations();
    WizardDriver wizard(sheet->GetSafeHwnd());
    BoxAnswers boxes;
    wizard.PressNext();
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"ICQ Pro not installed or running. This operation cannot be completed successfully."),
              boxes.texts[0]);
    // A plain OK box, since there is no choice to make, and the page stays on the list.
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.types[0]);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_TYPE), wizard.PageId());
}

TEST_F(TaskWizardIcqTest, WithTheClientEveryNextAsksAndTheContactChosenIsKept)
{
    // A contact with uid 1001 and first name Ann; the last name Lee is written separately, and
    // both must appear on the contact page.
    AddUser(1001, L"Ann", nullptr);
    WriteContact(L"User 1001", L"LastName", L"Lee");
    auto sheet = OpenOnDestinations();
    WizardDriver wizard(sheet->GetSafeHwnd());
    {
        // Answers are given in order to the boxes that appear. This No is the only answer here,
        // and the inner scope ends it before the next Next.
        BoxAnswers boxes({IDNO});
        wizard.PressNext();
        ASSERT_EQ(1u, boxes.texts.size());
        // Find returning 0 checks only the start of the warning; the double space is part of the
        // text.
        EXPECT_EQ(0, boxes.texts[0].Find(L"Warning:  ICQ application displays a confirmation dialog box"));
        EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), boxes.types[0]);
        EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_TYPE), wizard.PageId());
    }
    // Yes lets the page go on to the contact page.
    BoxAnswers boxes({IDYES});
    wizard.PressNext();
    EXPECT_EQ(1u, boxes.texts.size());
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_SC_ICQ), wizard.PageId());
    EXPECT_EQ(CString(L"Ann"), wizard.Text(IDC_WZ_ICQ_FIRST_NAME));
    EXPECT_EQ(CString(L"Lee"), wizard.Text(IDC_WZ_ICQ_LAST_NAME));
    wizard.PressNext();
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_DURATION), wizard.PageId());
    // After Next, the task keeps the uid and last name of the contact shown.
    EXPECT_EQ(1001, sheet->Task().icq.UID);
    EXPECT_EQ(CString(L"Lee"), sheet->Task().icq.LastName);
}

TEST_F(TaskWizardTest, TheWebUploadNeedsAUserOnlyWithAPassword)
{
    // A user name is required only when a password is given. An empty user with an empty password
    // passes, and so does a user without a password.
    const struct
    {
        const wchar_t* user;
        const wchar_t* password;
        const wchar_t* message;
    } kCases[] = {
        {L"", L"secret", L"The login user name is missing."},
        {L"someone", L"", nullptr},
        {L"", L"", nullptr},
    };
    TestFolder folder;
    for (const auto& c : kCases)
    {
        // A new wizard for each case, so what one case typed does not carry into the next.
        auto sheet = OpenOnWebUpload(folder.Path());
        WizardDriver wizard(sheet->GetSafeHwnd());
        ASSERT_EQ(static_cast<UINT>(IDD_WIZ_SC_WEB_UPLOAD), wizard.PageId());
        SetWindowTextW(wizard.Item(IDC_WZ_WEB_USER), c.user);
        SetWindowTextW(wizard.Item(IDC_WZ_WEB_PASSWORD), c.password);
        BoxAnswers boxes;
        wizard.PressNext();
        // One box for a refusal, none for a pass.
        ASSERT_EQ(c.message ? 1u : 0u, boxes.texts.size());
        if (c.message)
        {
            EXPECT_EQ(CString(c.message), boxes.texts[0]);
        }
        // A refusal keeps the upload page; a pass reaches the duration page.
        EXPECT_EQ(static_cast<UINT>(c.message ? IDD_WIZ_SC_WEB_UPLOAD : IDD_WIZ_SC_DURATION), wizard.PageId());
    }
}

// A host that does not parse is refused naming the last text tried: "ftp://" and the host
// when the host names no scheme, as the destination's own page does.
TEST_F(TaskWizardTest, TheWebUploadRefusesAHostThatDoesNotParseNamingTheTextTried)
{
    TestFolder folder;
    auto sheet = OpenOnWebUpload(folder.Path());
    WizardDriver wizard(sheet->GetSafeHwnd());
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_SC_WEB_UPLOAD), wizard.PageId());
    // A host with a space in it and no scheme.
    SetWindowTextW(wizard.Item(IDC_WZ_WEB_HOST), L"bad host");
    BoxAnswers boxes;
    wizard.PressNext();
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"Invalid parsed URL 'ftp://bad host'."), boxes.texts[0]);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_SC_WEB_UPLOAD), wizard.PageId());
}

TEST_F(TaskWizardTest, ANameTooLongForItsEditShowsWholeInATitleTipWhenTheMouseRestsOnIt)
{
    const CString name = L"Every weekday morning, the whole desktop of the reception computer into the shared folder";
    // false opens the wizard on an existing task, so the Name page shows the opened name.
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, false);
    sheet->Task().opened.name = name;
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    ASSERT_TRUE(PumpUntilInFront(sheet->GetSafeHwnd()));
    // Goes straight to the Name page; PageIndexOf finds its index.
    ASSERT_TRUE(sheet->SetActivePage(PageIndexOf(*sheet, IDD_WIZ_NAME)));
    const WizardDriver wizard(sheet->GetSafeHwnd());
    HWND edit = wizard.Item(IDC_NAME_NAME);
    ASSERT_EQ(name, wizard.Text(IDC_NAME_NAME));
    // The edit has a title tip only if MFC has a CTtEdit object on its handle; a plain edit fails
    // the cast.
    auto* tipped = dynamic_cast<CTtEdit*>(CWnd::FromHandle(edit));
    ASSERT_NE(nullptr, tipped) << "The name edit shows no title tip.";

    RECT rect = {};
    GetWindowRect(edit, &rect);
    // Rests the pointer 20 pixels in from the edit's left edge, halfway down, over the text.
    ASSERT_TRUE(MoveMouseTo({rect.left + 20, (rect.top + rect.bottom) / 2}));
    // The tip appears only after the pointer rests, so messages are pumped until it is visible.
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tipped->GetTitleTip()) != FALSE; }));
    // The tip text is the whole name with one leading space.
    EXPECT_EQ(CString(L" ") + name, AppGetWindowText(tipped->GetTitleTip()));
}

TEST_F(TaskWizardTest, PagesKeepTheUserUntilTheirDataIsCompleteAndBackRetracesTheWay)
{
    TestFolder folder;
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    // Made once for the whole test, so each refusal below adds a box; later checks read back().
    BoxAnswers boxes;
    wizard.NextTo(IDD_WIZ_CAPTURE_TYPE);
    wizard.NextTo(IDD_WIZ_SC_TYPE);
    wizard.NextTo(IDD_WIZ_SC_FILE);
    // A reserved device name used as the file name.
    wizard.Type(IDC_WZ_FILE_NAME, L"aux");
    // NextTo with the same page asserts that the page refused to move on.
    wizard.NextTo(IDD_WIZ_SC_FILE);
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"File/directory name is a reserved device name (aux, con, lpt1, prn)."), boxes.texts[0]);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), boxes.types[0]);
    // The refusal puts the focus back on the field that caused it.
    EXPECT_EQ(wizard.Item(IDC_WZ_FILE_NAME), GetFocus());
    wizard.Type(IDC_WZ_FILE_NAME, L"Shot");
    wizard.Type(IDC_FILE_FOLDER, folder.Path());
    wizard.NextTo(IDD_WIZ_SC_DURATION);
    // The frequence field stays disabled until a duration is typed.
    EXPECT_FALSE(IsWindowEnabled(wizard.Item(IDC_DURATION_FREQ)));
    // An empty duration is refused.
    wizard.NextTo(IDD_WIZ_SC_DURATION);
    EXPECT_EQ(CString(L"The duration parameter is missing and it is required for processing the current task."),
              boxes.texts.back());
    wizard.Type(IDC_WZ_DURATION_SECONDS, L"5");
    EXPECT_TRUE(IsWindowEnabled(wizard.Item(IDC_DURATION_FREQ)));
    // A frequence equal to the duration is refused: 5 and 5 fails because the duration must be
    // larger, so 6 then passes.
    wizard.Type(IDC_DURATION_FREQ, L"5");
    wizard.NextTo(IDD_WIZ_SC_DURATION);
    EXPECT_EQ(CString(L"The duration value cannot be smaller than or equal to the frequence value."),
              boxes.texts.back());
    wizard.Type(IDC_WZ_DURATION_SECONDS, L"6");
    wizard.NextTo(IDD_WIZ_SC_SELECTION);
    // Three numbers where a rectangle needs four.
    wizard.Type(IDC_SELECTION_TEXT, L"10,10,200");
    wizard.NextTo(IDD_WIZ_SC_SELECTION);
    EXPECT_EQ(CString(L"The current selection requires 4 coordinates delimited by comma (rectangle: left, top, right, "
                      L"bottom). Please correct."),
              boxes.texts.back());
    wizard.Type(IDC_SELECTION_TEXT, L"10,10,200,200");
    wizard.NextTo(IDD_WIZ_NAME);
    wizard.Type(IDC_NAME_NAME, L"Never written");
    wizard.Click(IDC_NAME_WEEKLY);
    wizard.NextTo(IDD_WIZ_WEEKLY);
    // Monday is the one day set: clearing it leaves Back alone.
    wizard.Click(IDC_WEEKLY_MONDAY);
    // The page sets the buttons after the click is handled, so the state is waited for before it
    // is read.
    wizard.AwaitButton(kNext, false);
    EXPECT_FALSE(wizard.Enabled(kNext));
    EXPECT_TRUE(wizard.Enabled(kBack));
    // Checking Monday again lets Next through.
    wizard.Click(IDC_WEEKLY_MONDAY);
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    wizard.Type(IDC_CRED_PASSWORD, L"Secret");
    // The confirmation differs only in case, which is enough to disable Next.
    wizard.Type(IDC_CRED_CONFIRM, L"secret");
    wizard.AwaitButton(kNext, false);
    EXPECT_FALSE(wizard.Enabled(kNext));
    wizard.Type(IDC_CRED_CONFIRM, L"Secret");
    wizard.AwaitButton(kNext, true);
    EXPECT_TRUE(wizard.Enabled(kNext));

    // Back retraces the way, and a page shows what was left there.
    for (UINT page : {IDD_WIZ_WEEKLY, IDD_WIZ_NAME, IDD_WIZ_SC_SELECTION, IDD_WIZ_SC_DURATION, IDD_WIZ_SC_FILE,
                      IDD_WIZ_SC_TYPE, IDD_WIZ_CAPTURE_TYPE, IDD_WIZ_INTRO})
    {
        wizard.Press(kBack);
        EXPECT_EQ(page, wizard.PageId());
        if (page == IDD_WIZ_SC_FILE)
        {
            // The file page still shows the name typed last, not the refused "aux".
            EXPECT_EQ(CString(L"Shot"), wizard.Text(IDC_WZ_FILE_NAME));
        }
    }
    // Cancel ends the wizard without finishing it.
    wizard.Press(kCancel);
    EXPECT_TRUE(sheet->IsWizardEnded());
    EXPECT_FALSE(sheet->IsFinished());
}

// The wizard window of this thread; null when there is none.
HWND FindWizard()
{
    // Stays null when no top-level window of this thread is the wizard sheet.
    HWND found = nullptr;
    // EnumThreadWindows visits the top-level windows of this thread. The lambda captures nothing,
    // so it converts to the plain callback the API takes, and the result comes back through
    // lParam.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) {
            // Windows with no MFC sheet object of this class are skipped; returning TRUE continues
            // the enumeration.
            if (!dynamic_cast<CWizTaskPropSheet*>(CWnd::FromHandle(window)))
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            // Returning FALSE stops at the first wizard found.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Drives the wizard that a click starts, from inside the wizard's own message loop: the
// steps run once the wizard window is there.
class InWizardLoop
{
public:
    // The state lives in statics because the timer callback gets no pointer to the object, so only
    // one of these objects may exist at a time.
    explicit InWizardLoop(std::function<void(const WizardDriver&)> steps)
    {
        s_steps = std::move(steps);
        s_ran = false;
        // A thread timer with no window. Its WM_TIMER is dispatched by whatever message loop runs
        // on this thread, including the wizard's modal loop, every 100 ms until the wizard
        // appears.
        m_timer = SetTimer(nullptr, 0, 100, &InWizardLoop::Fire);
    }
    // Kills the timer if Fire never ran, for example when no wizard appeared.
    ~InWizardLoop() { KillTimer(nullptr, m_timer); }

    static bool Ran() { return s_ran; }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // Until the wizard window exists, each tick returns and waits for the next one.
        HWND wizard = FindWizard();
        if (!wizard || !s_steps)
            return;
        // The timer is killed, and the steps are moved out and cleared, before the steps run, so a
        // message loop inside the steps cannot start them a second time.
        KillTimer(nullptr, timer);
        auto steps = std::move(s_steps);
        s_steps = nullptr;
        // The steps run inside the wizard's own loop, so they drive the wizard while the click
        // that opened it has not yet returned.
        steps(WizardDriver(wizard));
        // Set after the steps return, including steps that stopped early on a failed ASSERT.
        s_ran = true;
        // Steps that stopped early leave the wizard open: it is cancelled, so its loop ends.
        if (IsWindow(wizard) && PropSheet_GetCurrentPageHwnd(wizard))
            PropSheet_PressButton(wizard, PSBTN_CANCEL);
    }
    static std::function<void(const WizardDriver&)> s_steps;
    static bool s_ran;
    UINT_PTR m_timer;
};
// Definitions of the statics shared by every InWizardLoop.
std::function<void(const WizardDriver&)> InWizardLoop::s_steps;
bool InWizardLoop::s_ran = false;

TEST_F(TaskWizardTest, ModifyShowsTheTasksValuesAndReplacesItsRow)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard modify"));
    JobSelection selection;
    // A rectangle selection with duration 8 and frequence 2, which the Duration and Selection
    // pages must show again.
    selection.selectionType = SCT_RECTANGLE;
    selection.sizeText = L"1,2,30,40";
    selection.duration = 8;
    selection.frequence = 2;
    // The task's job line is built from a file capture named Old; the wizard must read each value
    // back from this line.
    CTaskRecord original = OwnTask(name, BuildJobLine(InfoScFile(L"Old", folder.Path(), FT_BMP, false, false, 8, 2),
                                                      selection));
    original.comment = L"Before";
    CString msg;
    ASSERT_TRUE(m_scheduler.Create(original, msg)) << msg.ToAnsi(CP_UTF8);

    CDlgTasks dialog(m_scheduler, false);
    ASSERT_TRUE(dialog.Create());
    // The new task's row; selecting it makes it the task that Modify opens.
    const int row = dialog.GetList().FindRow(name);
    ASSERT_GE(row, 0);
    dialog.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    // The dialog is shown and brought forward so the real click on Modify reaches it.
    ShowWindow(dialog.GetSafeHwnd(), SW_SHOW);
    SetForegroundWindow(dialog.GetSafeHwnd());

    CString intro, shownName, shownComment, fileName, selectionText, seconds;
    bool weeklyChecked = false;
    // The locals are captured by reference and filled inside the wizard's loop; they are checked
    // only after the wizard has closed.
    InWizardLoop steps([&](const WizardDriver& wizard) {
        intro = wizard.Text(IDC_INTRO_TEXT);
        wizard.NextTo(IDD_WIZ_CAPTURE_TYPE);
        wizard.NextTo(IDD_WIZ_SC_TYPE);
        wizard.NextTo(IDD_WIZ_SC_FILE);
        fileName = wizard.Text(IDC_WZ_FILE_NAME);
        wizard.NextTo(IDD_WIZ_SC_DURATION);
        seconds = wizard.Text(IDC_WZ_DURATION_SECONDS);
        wizard.NextTo(IDD_WIZ_SC_SELECTION);
        selectionText = wizard.Text(IDC_SELECTION_TEXT);
        wizard.NextTo(IDD_WIZ_NAME);
        shownName = wizard.Text(IDC_NAME_NAME);
        shownComment = wizard.Text(IDC_NAME_COMMENT);
        weeklyChecked = IsDlgButtonChecked(wizard.Page(), IDC_NAME_WEEKLY) == BST_CHECKED;
        wizard.Type(IDC_NAME_COMMENT, L"After");
        wizard.NextTo(IDD_WIZ_WEEKLY);
        wizard.NextTo(IDD_WIZ_CREDENTIALS);
        // The system keeps no account that could be read back here: the user is typed.
        wizard.Type(IDC_CRED_USER, L"tester");
        wizard.NextTo(IDD_WIZ_FINISH);
        wizard.Press(kFinish);
    });
    // The click only sends input. The dialog handles it while PumpUntil pumps, and the modal
    // wizard, with the timer that runs the steps, runs inside that pumping.
    ASSERT_TRUE(ClickWindow(dialog.GetDlgItem(IDC_TASKS_MODIFY)));
    // Returns once the steps have run, by which time the wizard has closed.
    ASSERT_TRUE(PumpUntil([] { return InWizardLoop::Ran(); }));

    // For an existing task the introduction speaks of modifying rather than creating.
    EXPECT_EQ(CString(L"This wizard helps you to modify a Vellumor task to be performed by Windows."), intro);
    EXPECT_EQ(CString(L"Old"), fileName);
    EXPECT_EQ(CString(L"8"), seconds);
    EXPECT_EQ(CString(L"1,2,30,40"), selectionText);
    EXPECT_EQ(name, shownName);
    EXPECT_EQ(CString(L"Before"), shownComment);
    EXPECT_TRUE(weeklyChecked);
    CTaskRecord task;
    ASSERT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
    EXPECT_EQ(CString(L"After"), task.comment);
    // Only the comment changed, so the job line comes back unchanged.
    EXPECT_EQ(original.parameters, task.parameters);
    const int updated = dialog.GetList().FindRow(name);
    ASSERT_GE(updated, 0);
    // The task's list row shows the new comment without the test reloading the list.
    EXPECT_EQ(CString(L"After"), dialog.GetList().GetItemText(updated, CTasksListCtrl::kComment));
}

namespace
{
// The cursor of the thread when the first dialog made while this object lives is
// initialised: for a wizard, its first page.
class CursorAtFirstDialog
{
public:
    CursorAtFirstDialog()
    {
        // The statics are reset for each object, since the hook procedure gets no pointer to it.
        s_cursor = nullptr;
        s_seen = false;
        // A WH_CALLWNDPROC hook on this thread sees each message sent to a window of the thread
        // before the window handles it, so the cursor is read just as the first dialog starts its
        // initialisation.
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, &Called, nullptr, GetCurrentThreadId());
    }
    ~CursorAtFirstDialog() { UnhookWindowsHookEx(m_hook); }
    // Copying is deleted so the hook is unhooked exactly once.
    CursorAtFirstDialog(const CursorAtFirstDialog&) = delete;
    CursorAtFirstDialog& operator=(const CursorAtFirstDialog&) = delete;

    bool Hooked() const { return m_hook != nullptr; }
    static bool Seen() { return s_seen; }
    static HCURSOR Cursor() { return s_cursor; }

private:
    static LRESULT CALLBACK Called(int code, WPARAM wParam, LPARAM lParam)
    {
        // Only the first WM_INITDIALOG counts; for a wizard that is its first page, and later
        // pages and boxes are ignored.
        if (code == HC_ACTION && !s_seen && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_INITDIALOG)
        {
            s_seen = true;
            s_cursor = GetCursor();
        }
        // The message is passed on unchanged; the hook only observes.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static HCURSOR s_cursor;
    static bool s_seen;
    HHOOK m_hook;
};
HCURSOR CursorAtFirstDialog::s_cursor = nullptr;
bool CursorAtFirstDialog::s_seen = false;
} // namespace

TEST_F(TaskWizardTest, AddAndModifyBuildAndRunTheWizardUnderTheWaitCursor)
{
    CDlgTasks dialog(m_scheduler, false);
    ASSERT_TRUE(dialog.Create());
    // The row is added to the list alone; nothing here creates the task in the scheduler.
    ASSERT_GE(dialog.GetList().AddRow(OwnTask(L"Waiting", L"-type VELLUMOR_SC")), 0);
    // Index -1 clears the selection of every row, and then only the new row is selected, so Modify
    // has exactly one task.
    dialog.GetList().SetItemState(-1, 0, LVIS_SELECTED);
    dialog.GetList().SetItemState(dialog.GetList().FindRow(L"Waiting"), LVIS_SELECTED, LVIS_SELECTED);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    for (UINT button : {IDC_TASKS_ADD, IDC_TASKS_MODIFY})
    {
        SCOPED_TRACE(button == IDC_TASKS_ADD ? "Add" : "Modify");
        // The arrow is set before each button so the checks can tell the wait cursor apart from
        // the cursor that is put back.
        SetCursor(arrow);
        CursorAtFirstDialog cursor;
        ASSERT_TRUE(cursor.Hooked());
        // The wizard is cancelled as soon as it is there.
        InWizardLoop steps([](const WizardDriver&) {});
        // Sent, not posted: the handler builds and runs the modal wizard and returns only after
        // Fire has cancelled it, so the checks below see the completed run.
        SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(button)));
        EXPECT_TRUE(InWizardLoop::Ran());
        ASSERT_TRUE(CursorAtFirstDialog::Seen());
        // The wait cursor was showing when the first page initialised.
        EXPECT_EQ(LoadCursorW(nullptr, IDC_WAIT), CursorAtFirstDialog::Cursor());
        // After the handler returns, the arrow set earlier is the cursor again.
        EXPECT_EQ(arrow, GetCursor()) << "the cursor of before is back";
    }
}

TEST_F(TaskWizardTest, AMovieRecordingTaskCarriesItsFileTimingAndSelection)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard movie"));
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    // Value 5 preselects the capture kind whose pages the loop below expects.
    sheet->Task().choices.captureKind = 5;
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardDriver wizard(sheet->GetSafeHwnd());
    BoxAnswers boxes;
    for (UINT page : {IDD_WIZ_CAPTURE_TYPE, IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_MOVIE_GENERAL})
    {
        wizard.PressNext();
        ASSERT_EQ(page, wizard.PageId());
    }
    // The texts are set directly; this test uses no real input.
    SetWindowTextW(wizard.Item(IDC_MOVIE_NAME), L"Movie");
    // A folder that does not exist yet is made.
    SetWindowTextW(wizard.Item(IDC_MOVIE_FOLDER), folder / L"new");
    // The folder does not exist yet; the movie page's Next creates it before moving on.
    wizard.PressNext();
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_MOVIE_DURATION), wizard.PageId());
    EXPECT_TRUE(EnsurePathExists(folder / L"new", false));
    // Zero seconds counts as a missing duration.
    SetWindowTextW(wizard.Item(IDC_MOVIE_SECONDS), L"0");
    wizard.PressNext();
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"The duration parameter is missing and it is required for processing the current task."),
              boxes.texts[0]);
    SetWindowTextW(wizard.Item(IDC_MOVIE_SECONDS), L"1");
    // 999 is the largest frequence the range cases allow on this page.
    SetWindowTextW(wizard.Item(IDC_WZ_MOVIE_FREQ), L"999");
    SetWindowTextW(wizard.Item(IDC_WZ_MOVIE_FRAME_RATE), L"5");
    wizard.PressNext();
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_PRESENTATION_SELECTION), wizard.PageId());
    // Typed and then left with Back; the stored job line still contains it, so the page keeps it.
    SetWindowTextW(wizard.Item(IDC_SELECTION_TEXT), L"5,6,70,80");
    wizard.Press(kBack);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_MOVIE_DURATION), wizard.PageId());
    for (UINT page : {IDD_WIZ_PRESENTATION_SELECTION, IDD_WIZ_NAME})
    {
        wizard.PressNext();
        ASSERT_EQ(page, wizard.PageId());
    }
    SetWindowTextW(wizard.Item(IDC_NAME_NAME), name);
    // CheckDlgButton sends no notification, so BN_CLICKED is sent by hand for the page to switch
    // to the Once schedule.
    CheckDlgButton(wizard.Page(), IDC_NAME_ONCE, BST_CHECKED);
    SendMessageW(wizard.Page(), WM_COMMAND, MAKEWPARAM(IDC_NAME_ONCE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(wizard.Item(IDC_NAME_ONCE)));
    for (UINT page : {IDD_WIZ_ONCE, IDD_WIZ_CREDENTIALS, IDD_WIZ_FINISH})
    {
        wizard.PressNext();
        ASSERT_EQ(page, wizard.PageId());
    }
    EXPECT_EQ(CString(L"which will perform a movie capture operation."), wizard.Text(IDC_FINISH_OPERATION));
    wizard.Press(kFinish);
    ASSERT_TRUE(sheet->IsFinished());

    CStringArray args;
    // The stored line is split and parsed as the job runner's process would receive it.
    CDlgTasks::SplitCommandLine(SavedJobLine(name), args);
    const std::vector<const wchar_t*> argv = Pointers(args);
    const CJobLine job(static_cast<int>(argv.size()), argv.data(), false);
    ASSERT_NE(nullptr, job.GetRecord());
    ASSERT_EQ(SP_PRESENTATION_RECORDING, job.GetRecord()->GetType());
    // The cast relies on the type check just above.
    const auto& movie = static_cast<const InfoPresentationRecording&>(*job.GetRecord());
    EXPECT_EQ(CString(L"Movie"), movie.RecFName);
    EXPECT_EQ(folder / L"new", movie.RecPath);
    EXPECT_EQ(1, movie.RecDuration);
    EXPECT_EQ(999, movie.RecFreq);
    EXPECT_EQ(5, movie.RecFramesRate);
    EXPECT_EQ(CString(L"5,6,70,80"), job.GetSizeText());
    EXPECT_EQ(SCT_RECTANGLE, job.GetSelectionType());
}

// A playing page's Next: the texts typed, whether "Normal" is checked, the answer to a
// box, the box's text (none: it passes).
struct PlayingCase
{
    // 3, 4 or 5, for the audio, video and movie playing pages in that order.
    int kind;
    std::vector<std::pair<UINT, CString>> texts;
    // Whether the movie page's Normal box is clicked before Next.
    bool normal;
    // The answer given to any box the Next shows.
    int answer;
    const wchar_t* message;
};

TEST_F(TaskWizardTest, PlayingPagesCheckTheFileItsFolderAndTheWindow)
{
    TestFolder folder;
    const CString wav = folder / L"tune.wav";
    const CString avi = folder / L"clip.avi";
    // A file in a folder that does not exist, to bring up the question about creating it.
    const CString missing = folder / L"missing\\tune.wav";
    // The audio cases go from a wrong extension, through a missing folder and reserved characters,
    // to a good file. The movie cases use 199 and 119, just under the 200 and 120 minimums, and 10
    // by 10 passes once Normal is clicked.
    const PlayingCase kCases[] = {
        {3, {{IDC_WZ_AUDIO_PLAY_FILE, folder / L"tune.txt"}}, false, IDOK,
         L"Invalid audio file extension. An audio file extension shoud be .wav, .mpa, .mp2, .mp3, .au, .aif, .aiff or "
         L".snd."},
        {3, {{IDC_WZ_AUDIO_PLAY_FILE, missing}}, false, IDNO, nullptr},
        {3, {{IDC_WZ_AUDIO_PLAY_FILE, L"C:\\a|b.wav"}}, false, IDOK,
         L"File/directory name contains reserved characters (<>:\"/|?*)."},
        {3, {{IDC_WZ_AUDIO_PLAY_FILE, wav}}, false, IDOK, nullptr},
        {5, {{IDC_WZ_MOVIE_PLAY_FILE, avi}, {IDC_WZ_MOVIE_PLAY_WIDTH, L"199"}, {IDC_WZ_MOVIE_PLAY_HEIGHT, L"120"}}, false, IDOK,
         L"The window's width cannot be less than 200 pixels."},
        {5, {{IDC_WZ_MOVIE_PLAY_FILE, avi}, {IDC_WZ_MOVIE_PLAY_WIDTH, L"200"}, {IDC_WZ_MOVIE_PLAY_HEIGHT, L"119"}}, false, IDOK,
         L"The window's height cannot be less than 120 pixels."},
        {5, {{IDC_WZ_MOVIE_PLAY_FILE, avi}, {IDC_WZ_MOVIE_PLAY_WIDTH, L"10"}, {IDC_WZ_MOVIE_PLAY_HEIGHT, L"10"}}, true, IDOK,
         nullptr},
        {4, {{IDC_WZ_VIDEO_PLAY_FILE, wav}}, false, IDOK,
         L"Invalid video file extension for current operation. A video file extension shoud be .avi, .gt, .mov, .mpg, "
         L".mpeg or .m1v."},
        {4, {{IDC_WZ_VIDEO_PLAY_FILE, avi}, {IDC_WZ_VIDEO_PLAY_WIDTH, L"200"}, {IDC_WZ_VIDEO_PLAY_HEIGHT, L"120"}}, false, IDOK,
         nullptr},
    };
    for (const PlayingCase& c : kCases)
    {
        // The first text set, the file name, labels the case.
        SCOPED_TRACE(c.texts.front().second.ToAnsi(CP_UTF8));
        auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
        sheet->Task().choices.captureKind = c.kind;
        // All three playing operations are chosen, so whichever kind a case sets, its playing page
        // is reached.
        sheet->Task().choices.audioOp = SP_AUDIO_PLAYING;
        sheet->Task().choices.videoOp = SP_VIDEO_PLAYING;
        sheet->Task().choices.movieOp = SP_PRESENTATION_PLAYING;
        ASSERT_TRUE(sheet->CreateWizard(nullptr));
        WizardDriver wizard(sheet->GetSafeHwnd());
        for (int step = 0; step < 3; ++step)
            wizard.PressNext();
        const UINT page = wizard.PageId();
        const UINT pages[] = {IDD_WIZ_AUDIO_PLAYING, IDD_WIZ_VIDEO_PLAYING, IDD_WIZ_MOVIE_PLAYING};
        // Kind 3 is index 0, the audio page; 4 is the video page and 5 the movie page.
        ASSERT_EQ(pages[c.kind - 3], page);
        for (const auto& [id, text] : c.texts)
            SetWindowTextW(wizard.Item(id), text);
        if (c.normal)
            SendMessageW(wizard.Item(IDC_WZ_MOVIE_PLAY_NORMAL), BM_CLICK, 0, 0);
        // The case's answer goes to whatever box comes up.
        BoxAnswers boxes({c.answer});
        wizard.PressNext();
        // No to the question of creating the folder is followed by a second box naming the path,
        // and the page stays.
        if (c.answer == IDNO)
        {
            // The missing folder was offered, refused, and named.
            ASSERT_EQ(2u, boxes.texts.size());
            // The second text names the folder with its trailing backslash.
            EXPECT_EQ(CString(L"The path '") + folder / L"missing\\' does not exist.", boxes.texts[1]);
            EXPECT_EQ(page, wizard.PageId());
        }
        else if (c.message)
        {
            ASSERT_EQ(1u, boxes.texts.size());
            EXPECT_EQ(CString(c.message), boxes.texts[0]);
            EXPECT_EQ(page, wizard.PageId());
        }
        else
        {
            EXPECT_TRUE(boxes.texts.empty());
            EXPECT_EQ(static_cast<UINT>(IDD_WIZ_NAME), wizard.PageId());
        }
    }
}

namespace
{
// The program's boxes shown for real while the object lives: a timer answers each one of
// this thread from inside its own modal loop (No where it has that button, else OK) and
// keeps its text, its owner and whether the owner took input while it showed.
class RealBoxWatch
{
public:
    struct Box
    {
        // The text of the box's static control.
        CString text;
        HWND owner;
        // Read while the box is still showing, which is when a modal box holds its owner disabled.
        bool ownerEnabled;
    };

    // The handler in place is swapped for an empty one and kept, so the program's boxes show as
    // real windows until the destructor restores it.
    RealBoxWatch() : m_previous(AppSetMessageBoxHandler({}))
    {
        // The record is shared by every watch, so each new watch starts it empty.
        Seen().clear();
        // A thread timer ticking every 50 ms; while a box shows, its ticks are dispatched by the
        // box's own modal loop.
        m_timer = SetTimer(nullptr, 0, 50, Answer);
    }
    ~RealBoxWatch()
    {
        KillTimer(nullptr, m_timer);
        AppSetMessageBoxHandler(m_previous);
    }
    RealBoxWatch(const RealBoxWatch&) = delete;
    RealBoxWatch& operator=(const RealBoxWatch&) = delete;

    static std::vector<Box>& Seen()
    {
        // A function-local static, so the timer callback can reach it without an object.
        static std::vector<Box> seen;
        return seen;
    }

private:
    static void CALLBACK Answer(HWND, UINT, UINT_PTR, DWORD)
    {
        // A message box: a dialog box with the static text of id 0xFFFF.
        HWND box = FindShownDialog();
        // The last box answered. The posted answer is handled only later, so the next tick may
        // still find that box showing and must not record it twice.
        static HWND answered = nullptr;
        // Message boxes hold their text in the static control with id 0xFFFF; other dialogs are
        // left alone.
        if (!box || box == answered || !GetDlgItem(box, 0xFFFF))
            return;
        answered = box;
        wchar_t text[512] = L"";
        // At most 511 characters of the text are kept.
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        HWND owner = GetWindow(box, GW_OWNER);
        Seen().push_back({text, owner, owner && IsWindowEnabled(owner) != FALSE});
        // Posted rather than sent, so the box's loop handles the answer after this callback has
        // returned. No is chosen when the box has that button, otherwise OK.
        PostMessageW(box, WM_COMMAND, GetDlgItem(box, IDNO) ? IDNO : IDOK, 0);
    }

    MessageBoxHandler m_previous;
    UINT_PTR m_timer = 0;
};
} // namespace

// The question whether to make a missing folder, and the refusal that follows a No, are the
// wizard's own boxes: the wizard takes no input while they show, so a second Next cannot
// stack a second question.
TEST_F(TaskWizardTest, TheMissingFolderQuestionIsOwnedByTheWizardWhichWaitsForTheAnswer)
{
    TestFolder folder;
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    // Kind 3 with audio playing leads to the audio playing page.
    sheet->Task().choices.captureKind = 3;
    sheet->Task().choices.audioOp = SP_AUDIO_PLAYING;
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardDriver wizard(sheet->GetSafeHwnd());
    for (int step = 0; step < 3; ++step)
        wizard.PressNext();
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_AUDIO_PLAYING), wizard.PageId());
    // The file names a folder that does not exist.
    SetWindowTextW(wizard.Item(IDC_WZ_AUDIO_PLAY_FILE), folder / L"missing\\tune.wav");

    RealBoxWatch boxes;
    // Both boxes come and go inside this command Next, answered by the watch's timer: No to the
    // question, then OK to the refusal.
    wizard.PressNext();
    const std::vector<RealBoxWatch::Box>& seen = RealBoxWatch::Seen();
    ASSERT_EQ(2u, seen.size()) << "The question and the refusal were not both shown.";
    EXPECT_EQ(CString(L"Path '") + folder / L"missing\\' doesn't exist. Do you want to create it?", seen[0].text);
    for (const RealBoxWatch::Box& box : seen)
    {
        EXPECT_EQ(sheet->GetSafeHwnd(), box.owner) << "The box \"" << box.text.ToAnsi() << "\" has no owner.";
        EXPECT_FALSE(box.ownerEnabled) << "The wizard took input while \"" << box.text.ToAnsi() << "\" showed.";
    }
    // Once the boxes are gone, the sheet takes input again.
    EXPECT_TRUE(IsWindowEnabled(sheet->GetSafeHwnd())) << "The wizard stayed disabled after the answer.";
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_AUDIO_PLAYING), wizard.PageId());
}

TEST_F(TaskWizardTest, AChangedTasksLineGoesIntoThePagesAndComesBackTheSame)
{
    JobSelection selection;
    // A polygon of six numbers with the cursor captured, duration 9 and frequence 3, shared by
    // every line below.
    selection.selectionType = SCT_POLYGON;
    selection.sizeText = L"1,2,3,4,5,6";
    selection.captureCursor = true;
    selection.duration = 9;
    selection.frequence = 3;
    // Several lines carry values that need quoting, such as spaces and embedded quotes, so both
    // the split and the rebuilt line must keep them intact.
    const CString lines[] = {
        BuildJobLine(InfoScWeb(WS_REMOTE_FTP, L"ftp.example.com", 21, L"u", L"p \"q\"", L"/up", L"Web", L"C:\\",
                               FT_PNG, true, false, 9, 3),
                     selection),
        BuildJobLine(InfoScPrinter(L"PDF", L"drv", L"port", false, PO_LANDSCAPE, 2, 9, 3), selection),
        BuildJobLine(InfoAudioPlaying(L"C:\\a b\\s.wav", 7, 2, false), selection),
        BuildJobLine(InfoVideoPlaying(L"C:\\v.avi", 5, 1, false, true, 10, 20, 300, 200), selection),
        BuildJobLine(InfoPresentationRecording(L"Movie", L"C:\\m", PFT_AVI, true, 4, 2, 5, false), selection),
        BuildJobLine(InfoCBTPlaying(L"C:\\t\\lesson.vtf", false, 3, true, false, 30, false, L"C:\\a b\\tool.exe",
                                    L"/open \"x y.txt\"", 5, 10, 20, 640, 480),
                     selection),
        BuildJobLine(InfoVideoRecording(L"Clip", L"C:\\", VFT_AVI, true, 12, L"Cam", 15, true, 1, 2, 300, 200, true,
                                        L"Mic", L"1", L"Line", false),
                     selection),
        BuildJobLine(InfoAudioRecording(L"Voice", L"C:\\", AFT_WAV, false, L"Desk Mic", L"0,22050,1,1,22050,8,1",
                                        L"Line In", 8, false, false),
                     selection),
        BuildJobLine(InfoCBTRecording(L"Lesson", L"C:\\t", true, false, L"Mic \"1\"", L"f", L"In", true, false, 9,
                                      false),
                     selection),
        BuildJobLine(InfoVideoRecording(L"Clip", L"C:\\v", VFT_AVI, false, 6, L"Cam", 25, true, 1, 2, 300, 200, false,
                                        L"Mic", L"f", L"In", false),
                     selection),
    };
    for (const CString& line : lines)
    {
        SCOPED_TRACE(line.ToAnsi(CP_UTF8));
        CStringArray args;
        CDlgTasks::SplitCommandLine(line, args);
        const std::vector<const wchar_t*> argv = Pointers(args);
        const CJobLine job(static_cast<int>(argv.size()), argv.data(), false);
        // No window is created; the parsed job is transferred straight into the sheet's task.
        CWizTaskPropSheet sheet(m_scheduler, false);
        sheet.TransferParsedJob(job);
        // The rebuilt line must equal the original text character for character.
        EXPECT_EQ(line, sheet.Task().JobLine());
    }
}

// The job of a task read back from the scheduler, as the job runner parses it.
std::unique_ptr<CJobLine> ParsedJob(const CTaskRecord& task)
{
    CStringArray args;
    CDlgTasks::SplitCommandLine(task.parameters, args);
    const std::vector<const wchar_t*> argv = Pointers(args);
    // The job is parsed while args still holds the strings the pointers borrow.
    return std::make_unique<CJobLine>(static_cast<int>(argv.size()), argv.data(), false);
}

bool IsEnabled(HWND window)
{
    // IsWindowEnabled returns a BOOL; this turns it into a bool for EXPECT_TRUE and EXPECT_FALSE.
    return IsWindowEnabled(window) != FALSE;
}

// The sheet keeps its pages in a fixed order: the index of a page is its place in it.
TEST_F(TaskWizardTest, ThePagesAreAddedInTheirOrder)
{
    // Created without a window: the page count and order below already hold before CreateWizard.
    CWizTaskPropSheet sheet(m_scheduler, true);
    ASSERT_EQ(static_cast<int>(std::size(kWizardPages)), sheet.GetPageCount());
    // Index i must hold the template of table entry i, so code that picks a page by index gets the
    // right one.
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        EXPECT_EQ(static_cast<UINT>(kWizardPages[i].id), sheet.GetPage(i)->GetTemplateId())
            << "The page at index " << i << " is not the one of dialog " << kWizardPages[i].name << ".";
}

TEST_F(TaskWizardTest, ATrainingPlaybackTaskCarriesItsFileAndTheProgramItLaunches)
{
    TestFolder folder;
    // The file keeps its upper-case extension, and the stored file name must keep it too; tool.exe
    // holds only two bytes, because the launch page only checks that the file exists.
    ASSERT_TRUE(WriteFileBytes(folder / L"lesson.VTF", "x"));
    ASSERT_TRUE(WriteFileBytes(folder / L"tool.exe", "MZ"));
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard training"));
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    wizard.NextTo(IDD_WIZ_CAPTURE_TYPE);
    // Value 2 picks the training kind, whose type page follows.
    wizard.ChooseRow(IDC_WZ_CAPTURE_TYPE_LIST, 2);
    wizard.NextTo(IDD_WIZ_CBT_TYPE);
    wizard.ChooseRow(IDC_CBT_TYPE_LIST, SP_CBT_PLAYING);
    wizard.NextTo(IDD_WIZ_CBT_PLAYING);
    BoxAnswers boxes;
    // A file that does not exist is refused, and the focus goes back to the field.
    wizard.Type(IDC_CBTPLAY_FILE, folder / L"missing.vtf");
    wizard.NextTo(IDD_WIZ_CBT_PLAYING);
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"Training file does not exist."), boxes.texts[0]);
    EXPECT_EQ(wizard.Item(IDC_CBTPLAY_FILE), GetFocus());
    wizard.Type(IDC_CBTPLAY_FILE, folder / L"lesson.VTF");
    wizard.Type(IDC_CBTPLAY_SECONDS, L"30");
    wizard.Type(IDC_CBTPLAY_REPEAT, L"3");
    // Sound starts checked, so this click turns it off; skip-mouse starts unchecked and this click
    // turns it on, as the parsed record shows.
    wizard.Click(IDC_CBTPLAY_SOUND);
    wizard.Click(IDC_CBTPLAY_SKIP_MOUSE);
    wizard.NextTo(IDD_WIZ_CBT_LAUNCH);

    // A new task launches nothing: its window is maximized and only the program is open
    // to input.
    EXPECT_TRUE(IsDlgButtonChecked(wizard.Page(), IDC_CBTLAUNCH_MAXIMIZE) == BST_CHECKED);
    // The width shows 50 even while the window is maximized and the field is disabled.
    EXPECT_EQ(CString(L"50"), wizard.Text(IDC_CBTLAUNCH_WIDTH));
    // With no program named, the command line, the maximize box, the delay and the position are
    // all disabled; << id names the failing control.
    for (UINT id : {IDC_CBTLAUNCH_CMDLINE, IDC_CBTLAUNCH_MAXIMIZE, IDC_CBTLAUNCH_DELAY, IDC_CBTLAUNCH_LEFT})
        EXPECT_FALSE(IsEnabled(wizard.Item(id))) << id;
    // Naming any program, even one that does not exist, enables them; existence is checked only on
    // Next.
    wizard.Type(IDC_CBTLAUNCH_APP, folder / L"gone.exe");
    for (UINT id : {IDC_CBTLAUNCH_CMDLINE, IDC_CBTLAUNCH_MAXIMIZE, IDC_CBTLAUNCH_DELAY})
        EXPECT_TRUE(IsEnabled(wizard.Item(id))) << id;
    // The size stays disabled while maximize is checked.
    EXPECT_FALSE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_WIDTH)));
    // Unchecking maximize enables the size and position and their labels.
    wizard.Click(IDC_CBTLAUNCH_MAXIMIZE);
    EXPECT_TRUE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_WIDTH)));
    EXPECT_TRUE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_LEFT_LABEL)));
    wizard.Type(IDC_CBTLAUNCH_LEFT, L"7");
    // Maximizing empties the position and size.
    wizard.Click(IDC_CBTLAUNCH_MAXIMIZE);
    EXPECT_EQ(CString(), wizard.Text(IDC_CBTLAUNCH_LEFT));
    EXPECT_EQ(CString(), wizard.Text(IDC_CBTLAUNCH_WIDTH));
    EXPECT_FALSE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_LEFT)));
    // Unchecked again so a real position and size can be typed.
    wizard.Click(IDC_CBTLAUNCH_MAXIMIZE);
    const std::pair<UINT, const wchar_t*> texts[] = {{IDC_CBTLAUNCH_LEFT, L"10"},     {IDC_CBTLAUNCH_TOP, L"20"},
                                                     {IDC_CBTLAUNCH_WIDTH, L"640"},   {IDC_CBTLAUNCH_HEIGHT, L"480"},
                                                     {IDC_CBTLAUNCH_DELAY, L"5"},
                                                     {IDC_CBTLAUNCH_CMDLINE, L"/open \"x y.txt\""}};
    for (const auto& [id, text] : texts)
        wizard.Type(id, text);
    // Refused because the program does not exist; this is the test's second box, index 1.
    wizard.NextTo(IDD_WIZ_CBT_LAUNCH);
    ASSERT_EQ(2u, boxes.texts.size());
    EXPECT_EQ(CString(L"The file '") + folder / L"gone.exe" + L"' does not exist.", boxes.texts[1]);
    // This refusal uses an information icon.
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), boxes.types[1]);
    EXPECT_EQ(wizard.Item(IDC_CBTLAUNCH_APP), GetFocus());
    // Spaces around the path are accepted and dropped; the stored program path has none.
    wizard.Type(IDC_CBTLAUNCH_APP, L" " + folder / L"tool.exe" + L" ");
    wizard.NextTo(IDD_WIZ_NAME);
    // Back retraces both pages, which keep what was typed.
    wizard.Press(kBack);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_CBT_LAUNCH), wizard.PageId());
    wizard.Press(kBack);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_CBT_PLAYING), wizard.PageId());
    // The repeat count typed earlier is still there.
    EXPECT_EQ(CString(L"3"), wizard.Text(IDC_CBTPLAY_REPEAT));
    wizard.NextTo(IDD_WIZ_CBT_LAUNCH);
    wizard.NextTo(IDD_WIZ_NAME);
    wizard.Type(IDC_NAME_NAME, name);
    // The Once schedule leads through the Once page.
    wizard.Click(IDC_NAME_ONCE);
    wizard.NextTo(IDD_WIZ_ONCE);
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    wizard.NextTo(IDD_WIZ_FINISH);
    EXPECT_EQ(CString(L"which will perform a training playback operation."), wizard.Text(IDC_FINISH_OPERATION));
    wizard.Press(kFinish);
    ASSERT_TRUE(sheet->IsFinished());
    // No box came at Finish; the count is still the two refusals.
    EXPECT_EQ(2u, boxes.texts.size());

    CTaskRecord task;
    CString msg;
    ASSERT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
    // The line starts with the training type and then the file.
    EXPECT_EQ(0, task.parameters.Find(L"-type VELLUMOR_CBT -cbtType 0 -file \"")) << task.parameters.ToAnsi(CP_UTF8);
    const std::unique_ptr<CJobLine> job = ParsedJob(task);
    ASSERT_NE(nullptr, job->GetRecord());
    ASSERT_EQ(SP_CBT_PLAYING, job->GetRecord()->GetType());
    const auto& play = static_cast<const InfoCBTPlaying&>(*job->GetRecord());
    EXPECT_EQ(folder / L"lesson.VTF", play.PlayFName);
    // Compared as unsigned, 30u, to match the type of the duration field.
    EXPECT_EQ(30u, play.PlayDuration);
    EXPECT_EQ(3, play.PlayRepeat);
    EXPECT_FALSE(play.PlaySound);
    EXPECT_TRUE(play.PlaySkipMouse);
    EXPECT_FALSE(play.PlaySkipKeyboard);
    // The program path is stored without the spaces typed around it.
    EXPECT_EQ(folder / L"tool.exe", play.PlayAppFileName);
    EXPECT_EQ(CString(L"/open \"x y.txt\""), play.PlayCmdLine);
    EXPECT_EQ(10, play.PlayWndLeft);
    EXPECT_EQ(20, play.PlayWndTop);
    EXPECT_EQ(640, play.PlayWndWidth);
    EXPECT_EQ(480, play.PlayWndHeight);
    EXPECT_EQ(5, play.PlayDelayTime);
}

TEST_F(TaskWizardTest, ASmallLaunchWindowOpensMaximizedAndIsStoredWithoutASize)
{
    TestFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder / L"lesson.vtf", "x"));
    ASSERT_TRUE(WriteFileBytes(folder / L"tool.exe", "MZ"));
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    sheet->Task().choices.captureKind = 2;
    sheet->Task().choices.trainingOp = SP_CBT_PLAYING;
    // As the parsed record of the previous test shows, the constructor's last five numbers are
    // delay, left, top, width and height: delay -4, left 5, top 6, width 30, height 40.
    sheet->Task().trainingPlaying = InfoCBTPlaying(folder / L"lesson.vtf", true, 0, false, false, 10, false,
                                              folder / L"tool.exe", L"", -4, 5, 6, 30, 40);
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardDriver wizard(sheet->GetSafeHwnd());
    // Four Nexts, past the introduction, capture type, training type and playback pages, lead to
    // the launch page.
    for (int step = 0; step < 4; ++step)
        wizard.PressNext();
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_CBT_LAUNCH), wizard.PageId());
    // The 30 by 40 window opens with maximize checked and 50 shown in both size fields.
    EXPECT_TRUE(IsDlgButtonChecked(wizard.Page(), IDC_CBTLAUNCH_MAXIMIZE) == BST_CHECKED);
    EXPECT_EQ(CString(L"50"), wizard.Text(IDC_CBTLAUNCH_WIDTH));
    EXPECT_EQ(CString(L"50"), wizard.Text(IDC_CBTLAUNCH_HEIGHT));
    // The negative delay shows as 0 and stays editable.
    EXPECT_EQ(CString(L"0"), wizard.Text(IDC_CBTLAUNCH_DELAY));
    EXPECT_TRUE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_DELAY)));
    EXPECT_FALSE(IsEnabled(wizard.Item(IDC_CBTLAUNCH_TOP)));
    // Next keeps the maximized state, which stores zeros below.
    wizard.PressNext();
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_NAME), wizard.PageId());
    // The playback maximizes only a window stored without a size.
    EXPECT_NE(-1, sheet->Task().JobLine().Find(L"-left 0 -top 0 -width 0 -height 0 -delayTime 0"))
        << sheet->Task().JobLine().ToAnsi(CP_UTF8);
}

TEST_F(TaskWizardTest, AVideoRecordingNamesItsFileAndMakesItsFolder)
{
    TestFolder folder;
    // The next page lists capture devices: no box of a machine without any comes between.
    StandInDevices devices;
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    // Value 4 leads through the video type page to the name page.
    sheet->Task().choices.captureKind = 4;
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardDriver wizard(sheet->GetSafeHwnd());
    for (UINT page : {IDD_WIZ_CAPTURE_TYPE, IDD_WIZ_VIDEO_TYPE, IDD_WIZ_VIDEO_NAME})
    {
        wizard.PressNext();
        ASSERT_EQ(page, wizard.PageId());
    }
    // Each case sets both the name and the folder, so no case inherits the previous case's text.
    const struct
    {
        const wchar_t* name;
        CString folder;
        UINT focus;
        CString message;
    } kRefused[] = {
        {L"con", folder.Path(), IDC_VIDNAME_NAME, L"File/directory name is a reserved device name (aux, con, lpt1, prn)."},
        {L"", folder.Path(), IDC_VIDNAME_NAME, L"Please provide a file name."},
        // Only one level of folder is made.
        {L"Clip", folder / L"a\\b", IDC_VIDNAME_FOLDER, GetSystemErrorText(ERROR_PATH_NOT_FOUND)},
    };
    for (const auto& c : kRefused)
    {
        SCOPED_TRACE(c.name);
        SetWindowTextW(wizard.Item(IDC_VIDNAME_NAME), c.name);
        SetWindowTextW(wizard.Item(IDC_VIDNAME_FOLDER), c.folder);
        // Made per case, so each Next is checked to raise exactly one box.
        BoxAnswers boxes;
        wizard.PressNext();
        ASSERT_EQ(1u, boxes.texts.size());
        EXPECT_EQ(c.message, boxes.texts[0]);
        EXPECT_EQ(static_cast<UINT>(IDD_WIZ_VIDEO_NAME), wizard.PageId());
        // The focus goes to the field at fault: the name for the first two cases, the folder for
        // the third.
        EXPECT_EQ(wizard.Item(c.focus), GetFocus());
    }
    // One missing level, which the page creates.
    SetWindowTextW(wizard.Item(IDC_VIDNAME_FOLDER), folder / L"new");
    // BM_CLICK toggles overwrite and notifies the page; after it the job line reads -overwrite 0.
    SendMessageW(wizard.Item(IDC_VIDNAME_OVERWRITE), BM_CLICK, 0, 0);
    BoxAnswers boxes;
    wizard.PressNext();
    EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts[0].ToAnsi(CP_UTF8));
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_VIDEO_DEVICES), wizard.PageId());
    wizard.Press(kBack);
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_VIDEO_NAME), wizard.PageId());
    // The folder was created by the Next, before the page was left.
    EXPECT_TRUE(EnsurePathExists(folder / L"new", false));
    // The line starts with the video type, file, path, file type and overwrite values chosen here.
    EXPECT_EQ(0, sheet->Task().JobLine().Find(L"-type VELLUMOR_VIDEO -videoType 1 -file \"Clip\" -path \"" +
                                                         folder / L"new" + L"\" -fileType 0 -overwrite 0 "))
        << sheet->Task().JobLine().ToAnsi(CP_UTF8);
}

TEST_F(TaskWizardTest, AMonthlyDayMustExistInTheMonthsAndADayOfTheWeekIsStoredAsSuch)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard monthly"));
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    ScreenFileRectangle(wizard, folder.Path());
    wizard.Type(IDC_NAME_NAME, name);
    wizard.Click(IDC_NAME_MONTHLY);
    wizard.NextTo(IDD_WIZ_MONTHLY);
    // February alone.
    wizard.Click(IDC_MONTHLY_JANUARY + 1);
    // January starts checked, so this click clears it, leaving February alone.
    wizard.Click(IDC_MONTHLY_JANUARY);
    BoxAnswers boxes;
    // Day 30 does not exist in February.
    wizard.Type(IDC_MONTHLY_DAY, L"30");
    wizard.NextTo(IDD_WIZ_MONTHLY);
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(CString(L"The day of the month to run is set to 30. This day is not valid for the month(s) selected, so "
                      L"the task will not run."),
              boxes.texts[0]);
    // 29 is accepted for February.
    wizard.Type(IDC_MONTHLY_DAY, L"29");
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    // Back from the credentials page to the monthly page, which still has February.
    wizard.Press(kBack);
    // Choosing a week and a weekday instead disables the day-of-month field.
    wizard.Click(IDC_MONTHLY_WEEK_RADIO);
    EXPECT_FALSE(IsWindowEnabled(wizard.Item(IDC_MONTHLY_DAY)));
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    wizard.NextTo(IDD_WIZ_FINISH);
    wizard.Press(kFinish);
    ASSERT_TRUE(sheet->IsFinished());
    // No further box came.
    EXPECT_EQ(1u, boxes.texts.size());

    CTaskRecord task;
    CString msg;
    ASSERT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
    // The trigger is stored as a monthly trigger on a day of the week, not on a day of the month.
    ASSERT_EQ(TASK_TIME_TRIGGER_MONTHLYDOW, task.trigger.TriggerType);
    EXPECT_EQ(TASK_FEBRUARY, task.trigger.Type.MonthlyDOW.rgfMonths);
    EXPECT_EQ(TASK_FIRST_WEEK, task.trigger.Type.MonthlyDOW.wWhichWeek);
    // A day-of-the-month task offers "first" and Sunday when it turns to a day of the week.
    EXPECT_EQ(TASK_SUNDAY, task.trigger.Type.MonthlyDOW.rgfDaysOfTheWeek);
}

// A number field keeps its range: a number past its maximum is refused as it is typed
// (the field takes back its number), one below its minimum or an empty field when Next
// is pressed (the page stays); each time with the range text and the focus on the field.
struct RangeCase
{
    // The page's template id; the field is a control id on that page.
    UINT page;
    UINT field;
    // Set directly with SetWindowTextW.
    const wchar_t* text;
    // The bounds that the box text names.
    int minimum;
    int maximum;
};

TEST_F(TaskWizardTest, NumberFieldsRefuseNumbersOutOfTheirRanges)
{
    // For example "53" is past 52 and is refused as soon as it is set, while "0" and the empty
    // text are below 1 and are refused only on Next.
    const RangeCase kCases[] = {
        {IDD_WIZ_WEEKLY, IDC_WEEKLY_INTERVAL, L"0", 1, 52},
        {IDD_WIZ_WEEKLY, IDC_WEEKLY_INTERVAL, L"", 1, 52},
        {IDD_WIZ_WEEKLY, IDC_WEEKLY_INTERVAL, L"53", 1, 52},
        {IDD_WIZ_MONTHLY, IDC_MONTHLY_DAY, L"0", 1, 31},
        {IDD_WIZ_MONTHLY, IDC_MONTHLY_DAY, L"32", 1, 31},
        {IDD_WIZ_SC_DURATION, IDC_WZ_DURATION_MINUTES, L"60", 0, 59},
        {IDD_WIZ_MOVIE_DURATION, IDC_WZ_MOVIE_FRAME_RATE, L"0", 1, 999},
        {IDD_WIZ_MOVIE_DURATION, IDC_WZ_MOVIE_FREQ, L"1000", 1, 999},
        {IDD_WIZ_AUDIO_PLAYING, IDC_WZ_AUDIO_PLAY_REPEAT, L"21", 0, 20},
        {IDD_WIZ_MOVIE_PLAYING, IDC_WZ_MOVIE_PLAY_LEFT, L"10000", 0, 9999},
        {IDD_WIZ_SC_WEB_UPLOAD, IDC_WZ_WEB_PORT, L"1001", 0, 1000},
    };
    for (const RangeCase& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.field << " \"" << CString(c.text).ToAnsi(CP_UTF8) << "\"");
        auto sheet = Open();
        WizardDriver wizard(sheet->GetSafeHwnd());
        // The page's index is found by its template id. If none matches, index ends at the page
        // count and SetActivePage fails the ASSERT.
        int index = 0;
        while (index < sheet->GetPageCount() && sheet->GetPage(index)->GetTemplateId() != c.page)
            ++index;
        ASSERT_TRUE(sheet->SetActivePage(index));
        ASSERT_EQ(c.page, wizard.PageId());
        // Kept to check that a number past the maximum is put back.
        const CString before = wizard.Text(c.field);
        CString range;
        // The box text built from the case's bounds, e.g. 1 and 52 for the weekly interval.
        range.Format(L"The value for this field should be between %d and %d. Please correct.", c.minimum, c.maximum);
        // Made before the text is set, because a number past the maximum brings its box up at
        // once.
        BoxAnswers boxes;
        // Setting an edit's text makes it notify its page of the change, so the page checks the
        // text just as it does when typing.
        SetWindowTextW(wizard.Item(c.field), c.text);
        // _wtoi of the empty text is 0, so the empty case takes the Next branch; "1000" against
        // 999 takes the first branch.
        const bool typedPastMaximum = _wtoi(c.text) > c.maximum;
        if (typedPastMaximum)
            EXPECT_EQ(before, wizard.Text(c.field));
        else
        {
            EXPECT_TRUE(boxes.texts.empty());
            wizard.PressNext();
            EXPECT_EQ(c.page, wizard.PageId());
        }
        // In both branches exactly one box, with the range text and the focus on the field.
        ASSERT_EQ(1u, boxes.texts.size());
        EXPECT_EQ(range, boxes.texts[0]);
        EXPECT_EQ(wizard.Item(c.field), GetFocus());
    }
}

TEST_F(TaskWizardTest, WeekdaysAreStoredAsAWeeklyTaskOnMondayToFriday)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard weekdays"));
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    ScreenFileRectangle(wizard, folder.Path());
    wizard.Type(IDC_NAME_NAME, name);
    // Daily, with weekdays chosen on the next page.
    wizard.Click(IDC_NAME_DAILY);
    wizard.NextTo(IDD_WIZ_DAILY);
    wizard.Click(IDC_DAILY_WEEKDAYS);
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    wizard.NextTo(IDD_WIZ_FINISH);
    wizard.Press(kFinish);
    ASSERT_TRUE(sheet->IsFinished());

    CTaskRecord task;
    CString msg;
    ASSERT_TRUE(m_scheduler.Read(name, task, msg)) << msg.ToAnsi(CP_UTF8);
    // Weekdays are stored as a weekly trigger that runs every week.
    EXPECT_EQ(TASK_TIME_TRIGGER_WEEKLY, task.trigger.TriggerType);
    EXPECT_EQ(1, task.trigger.Type.Weekly.WeeksInterval);
    // The days are compared as one mask value.
    EXPECT_EQ(62, task.trigger.Type.Weekly.rgfDaysOfTheWeek);
    // The list's frequence cell reads the trigger as Weekly.
    EXPECT_EQ(CString(L"Weekly"), CTasksListCtrl::CellText(task, CTasksListCtrl::kFrequence));
}

TEST_F(TaskWizardTest, ANewTaskNamedLikeAnExistingOneAsksAndNoKeepsBoth)
{
    TestFolder folder;
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard existing"));
    CString msg;
    // An existing task with this name, whose plain parameter line makes it easy to recognise.
    ASSERT_TRUE(m_scheduler.Create(OwnTask(name, L"-type keep"), msg)) << msg.ToAnsi(CP_UTF8);
    auto sheet = Open();
    WizardDriver wizard(sheet->GetSafeHwnd());
    ScreenFileRectangle(wizard, folder.Path());
    wizard.Type(IDC_NAME_NAME, name);
    wizard.Click(IDC_NAME_ONCE);
    wizard.NextTo(IDD_WIZ_ONCE);
    wizard.NextTo(IDD_WIZ_CREDENTIALS);
    wizard.NextTo(IDD_WIZ_FINISH);
    {
        // No to overwriting.
        BoxAnswers boxes({IDNO});
        wizard.Press(kFinish);
        ASSERT_EQ(1u, boxes.texts.size());
        EXPECT_EQ(CString(L"A task having the same name already exists. Do you want to overwrite it?"),
                  boxes.texts[0]);
        EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.types[0]);
    }
    // After No the wizard stays open on the finish page, and the scheduler keeps the old task.
    EXPECT_FALSE(sheet->IsWizardEnded());
    EXPECT_EQ(static_cast<UINT>(IDD_WIZ_FINISH), wizard.PageId());
    CTaskRecord kept;
    ASSERT_TRUE(m_scheduler.Read(name, kept, msg));
    EXPECT_EQ(CString(L"-type keep"), kept.parameters);
    {
        // Yes replaces the task and ends the wizard.
        BoxAnswers boxes({IDYES});
        wizard.Press(kFinish);
    }
    EXPECT_TRUE(sheet->IsFinished());
    CTaskRecord replaced;
    ASSERT_TRUE(m_scheduler.Read(name, replaced, msg));
    // The replacement's line is the screen capture built here, with the Once trigger chosen.
    EXPECT_EQ(0, replaced.parameters.Find(L"-type VELLUMOR_SC"));
    EXPECT_EQ(TASK_TIME_TRIGGER_ONCE, replaced.trigger.TriggerType);
}
} // namespace

// The recording pages that list capture devices, on the stand-in devices.
class RecordingPagesTest : public TaskWizardTest
{
protected:
    // A wizard whose recording records name the stand-ins' first format, the device's
    // "Line In" and a folder of the test, 5 seconds long.
    std::unique_ptr<CWizTaskPropSheet> Sheet()
    {
        auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
        const CString folder = m_folder.Path();
        auto& audio = sheet->Task().audioRecording;
        audio.RecPath = folder;
        audio.RecInputFormat = kStandInFormat;
        audio.RecInputPinName = L"Line In";
        audio.RecDuration = 5;
        auto& training = sheet->Task().trainingRecording;
        training.RecPath = folder;
        training.RecSoundFormat = kStandInFormat;
        training.RecInputPinName = L"Line In";
        training.RecDuration = 5;
        auto& video = sheet->Task().videoRecording;
        video.RecVideoDevice = kStandInCamera;
        video.RecAudioInputFormat = kStandInFormat;
        video.RecAudioInputPinName = L"Line In";
        video.RecDuration = 5;
        return sheet;
    }
    // Opens the wizard on the recording page: the training and audio ones by the way
    // from the introduction, the video devices page directly.
    void OpenAt(CWizTaskPropSheet& sheet, UINT page)
    {
        // Kind 2 reaches the training recording page and kind 3 the audio one; the video page is
        // not reached through a kind, so it is activated by index.
        sheet.Task().choices.captureKind = page == IDD_WIZ_CBT_RECORDING ? 2 : 3;
        ASSERT_TRUE(sheet.CreateWizard(nullptr));
        const WizardDriver wizard(sheet.GetSafeHwnd());
        if (page == IDD_WIZ_VIDEO_DEVICES)
            sheet.SetActivePage(PageIndexOf(sheet, IDD_WIZ_VIDEO_DEVICES));
        else
            for (int step = 0; step < 3; ++step)
                wizard.PressNext();
        // ASSERT inside a void helper: on failure it returns from OpenAt only, and the caller's
        // checks then run on the wrong page.
        ASSERT_EQ(page, wizard.PageId());
    }
    // Clicks a check box as the user does, so the page hears it.
    static void Click(const WizardDriver& wizard, UINT id) { SendMessageW(wizard.Item(id), BM_CLICK, 0, 0); }

    // Members are destroyed in reverse order, m_folder before m_devices.
    StandInDevices m_devices;
    TestFolder m_folder;
};

// What a recording page's Next meets: the stand-ins' lists, the texts typed, the check
// boxes clicked, and the message with the control it focuses (0: not looked at); no
// message: the page passes.
enum class Lists
{
    // Full lists, or with one part removed: the audio devices, the formats, the pins of the one
    // device, or the cameras.
    All,
    NoAudioDevice,
    NoFormat,
    NoPin,
    NoCamera
};

struct RecordingCase
{
    UINT page;
    Lists lists;
    std::vector<std::pair<UINT, CString>> texts;
    // Check boxes clicked after the texts are set.
    std::vector<UINT> clicks;
    const wchar_t* message;
    // 0 means the focus is not checked.
    UINT focus;
};

TEST_F(RecordingPagesTest, NextChecksTheFileTheInputAndTheDurationInOrder)
{
    const wchar_t kDevice[] = L"Audio input device is missing.";
    const wchar_t kFormat[] = L"Audio input format is missing.";
    const wchar_t kPin[] = L"Audio input pin is missing.";
    const wchar_t kDuration[] = L"The duration parameter is missing and it is required for processing the current task.";
    // The system's text for a missing path, shown when the folder's parent does not exist.
    const CString noParent = GetSystemErrorText(ERROR_PATH_NOT_FOUND);
    const UINT audio = IDD_WIZ_AUDIO_RECORDING, training = IDD_WIZ_CBT_RECORDING, video = IDD_WIZ_VIDEO_DEVICES;
    // The audio cases follow the page's order: file name, folder, device, format, pin, duration,
    // then a pass that creates a new folder.
    const RecordingCase kCases[] = {
        {audio, Lists::All, {{IDC_AUDREC_NAME, L"a|b"}}, {},
         L"File/directory name contains reserved characters (<>:\"/|?*).", IDC_AUDREC_NAME},
        {audio, Lists::All, {{IDC_AUDREC_FOLDER, m_folder / L"no\\such"}}, {}, noParent, IDC_AUDREC_FOLDER},
        {audio, Lists::NoAudioDevice, {}, {}, kDevice, IDC_AUDREC_DEVICE},
        {audio, Lists::NoFormat, {}, {}, kFormat, IDC_AUDREC_FORMAT},
        {audio, Lists::NoPin, {}, {}, kPin, IDC_AUDREC_PIN},
        {audio, Lists::All, {{IDC_AUDREC_SECONDS, L"0"}}, {}, kDuration, IDC_AUDREC_SECONDS},
        {audio, Lists::All, {{IDC_AUDREC_FOLDER, m_folder / L"made"}}, {}, nullptr, 0},
        // Without sound the device and format are not asked for, the pin still is.
        // (The focus cannot go to the disabled pin list.)
        {training, Lists::NoAudioDevice, {}, {IDC_CBTREC_SOUND}, kPin, 0},
        {training, Lists::NoFormat, {}, {IDC_CBTREC_SOUND}, nullptr, 0},
        {training, Lists::NoAudioDevice, {}, {}, kDevice, IDC_CBTREC_DEVICE},
        {training, Lists::All, {{IDC_CBTREC_NAME, L""}}, {}, L"Please provide a file name.", IDC_CBTREC_NAME},
        {training, Lists::All, {{IDC_CBTREC_HOURS, L"0"}, {IDC_CBTREC_SECONDS, L"0"}}, {}, kDuration,
         IDC_CBTREC_SECONDS},
        {video, Lists::NoCamera, {}, {}, L"Video device missing.", IDC_VIDDEV_DEVICE},
        // The audio input is asked for also when no audio is recorded.
        {video, Lists::NoPin, {}, {IDC_VIDDEV_AUDIO}, kPin, 0},
        {video, Lists::NoPin, {}, {}, kPin, IDC_VIDDEV_AUDIO_PIN},
        {video, Lists::All, {{IDC_VIDDEV_SECONDS, L"0"}}, {}, kDuration, IDC_VIDDEV_SECONDS},
        {video, Lists::All, {{IDC_VIDDEV_WIDTH, L"199"}, {IDC_VIDDEV_HEIGHT, L"120"}}, {},
         L"The window's width cannot be less than 200 pixels.", IDC_VIDDEV_WIDTH},
        {video, Lists::All, {{IDC_VIDDEV_WIDTH, L"200"}, {IDC_VIDDEV_HEIGHT, L"119"}}, {},
         L"The window's height cannot be less than 120 pixels.", IDC_VIDDEV_HEIGHT},
        {video, Lists::All, {{IDC_VIDDEV_WIDTH, L"10"}, {IDC_VIDDEV_HEIGHT, L"10"}}, {IDC_VIDDEV_PREVIEW}, nullptr, 0},
    };
    for (const RecordingCase& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.page << " " << static_cast<int>(c.lists) << " "
                                        << (c.message ? CString(c.message).ToAnsi(CP_UTF8) : "passes"));
        // Every case starts from the full lists and removes at most one part, so cases do not leak
        // into one another.
        m_devices.audio = {{L"Desk Mic", {L"Line In"}}};
        m_devices.formats = {kStandInFormat};
        m_devices.cameras = {kStandInCamera};
        if (c.lists == Lists::NoAudioDevice)
            m_devices.audio.clear();
        if (c.lists == Lists::NoFormat)
            m_devices.formats.clear();
        if (c.lists == Lists::NoPin)
            m_devices.audio.front().pins.clear();
        if (c.lists == Lists::NoCamera)
            m_devices.cameras.clear();
        // A new sheet per case, opened after the lists are set so its pages list them.
        auto sheet = Sheet();
        OpenAt(*sheet, c.page);
        const WizardDriver wizard(sheet->GetSafeHwnd());
        for (const auto& [id, text] : c.texts)
            SetWindowTextW(wizard.Item(id), text);
        for (UINT id : c.clicks)
            Click(wizard, id);
        BoxAnswers boxes;
        wizard.PressNext();
        if (c.message)
        {
            ASSERT_EQ(1u, boxes.texts.size());
            EXPECT_EQ(CString(c.message), boxes.texts[0]);
            // Only the icon bits are compared, not the buttons.
            EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), boxes.types[0] & MB_ICONMASK);
            EXPECT_EQ(c.page, wizard.PageId());
            if (c.focus)
            {
                EXPECT_EQ(wizard.Item(c.focus), GetFocus());
            }
        }
        else
        {
            EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts[0].ToAnsi(CP_UTF8));
            // A pass leads to the Name page.
            EXPECT_EQ(static_cast<UINT>(IDD_WIZ_NAME), wizard.PageId());
        }
    }
}

TEST_F(RecordingPagesTest, TheListsShowTheStoredInputAndAnotherDeviceListsItsOwnPins)
{
    // Two devices; the second has two pins.
    m_devices.audio = {{L"Desk Mic", {L"Front"}}, {L"Headset", {L"Mic", L"Line"}}};
    auto sheet = Sheet();
    // Stored in lower case, yet the device shows as "Headset", so the match ignores case.
    sheet->Task().audioRecording.RecInputDevice = L"headset";
    sheet->Task().audioRecording.RecInputPinName = L"Line";
    OpenAt(*sheet, IDD_WIZ_AUDIO_RECORDING);
    const WizardDriver wizard(sheet->GetSafeHwnd());
    EXPECT_EQ(CString(L"Headset"), wizard.Text(IDC_AUDREC_DEVICE));
    EXPECT_EQ(CString(L"Line"), wizard.Text(IDC_AUDREC_PIN));
    EXPECT_EQ(2, SendMessageW(wizard.Item(IDC_AUDREC_FORMAT), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(CString(L"Waveform-Audio (WAV)"), wizard.Text(IDC_AUDREC_TYPE));

    HWND devices = wizard.Item(IDC_AUDREC_DEVICE);
    // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent by hand for the page to reload
    // the pins.
    SendMessageW(devices, CB_SETCURSEL, 0, 0);
    SendMessageW(wizard.Page(), WM_COMMAND, MAKEWPARAM(IDC_AUDREC_DEVICE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(devices));
    HWND pins = wizard.Item(IDC_AUDREC_PIN);
    // Desk Mic has one pin, Front.
    ASSERT_EQ(1, SendMessageW(pins, CB_GETCOUNT, 0, 0));
    SendMessageW(pins, CB_SETCURSEL, 0, 0);
    BoxAnswers boxes;
    wizard.PressNext();
    EXPECT_TRUE(boxes.texts.empty());
    const InfoAudioRecording& record = sheet->Task().audioRecording;
    // Next stores the device and pin chosen here and keeps the preset format.
    EXPECT_EQ(CString(L"Desk Mic"), record.RecInputDevice);
    EXPECT_EQ(CString(L"Front"), record.RecInputPinName);
    EXPECT_EQ(CString(kStandInFormat), record.RecInputFormat);

    // The devices the lists held are released with the pages' windows, and by pages
    // that go while their sheet is open.
    const long before = StandInDevices::HeldDevices();
    EXPECT_GT(before, 0);
    // Moving to the video page makes its lists hold three more devices.
    sheet->SetActivePage(PageIndexOf(*sheet, IDD_WIZ_VIDEO_DEVICES));
    EXPECT_EQ(before + 3, StandInDevices::HeldDevices());
    // Destroying the sheet window releases every device the pages held.
    DestroyWindow(sheet->GetSafeHwnd());
    EXPECT_EQ(0, StandInDevices::HeldDevices());
    auto open = Sheet();
    // Opening directly on the video page holds three.
    OpenAt(*open, IDD_WIZ_VIDEO_DEVICES);
    EXPECT_EQ(3, StandInDevices::HeldDevices());
    // Destroying the sheet object releases them too.
    open.reset();
    EXPECT_EQ(0, StandInDevices::HeldDevices());
}

TEST_F(RecordingPagesTest, AFailingDeviceServiceIsToldInAPlainBoxAndListsNothing)
{
    // The audio enumeration fails with access denied, the camera enumeration with out of memory.
    m_devices.audioResult = E_ACCESSDENIED;
    m_devices.cameraResult = E_OUTOFMEMORY;
    auto sheet = Sheet();
    // Made before the wizard opens, because the boxes come while the page is being shown.
    BoxAnswers boxes;
    OpenAt(*sheet, IDD_WIZ_VIDEO_DEVICES);
    const WizardDriver wizard(sheet->GetSafeHwnd());
    ASSERT_EQ(2u, boxes.texts.size());
    // The double space after "Error:" is part of the text.
    EXPECT_EQ(CString(L"Failure enumerating the audio input devices installed in system. Error:  ") +
                  GetHResultText(E_ACCESSDENIED),
              boxes.texts[0]);
    EXPECT_EQ(CString(L"Failure enumerating the video devices. Error: ") + GetHResultText(E_OUTOFMEMORY),
              boxes.texts[1]);
    // Neither box carries an icon.
    for (UINT type : boxes.types)
        EXPECT_EQ(0u, type & MB_ICONMASK);
    // Both lists stay empty.
    EXPECT_EQ(0, SendMessageW(wizard.Item(IDC_VIDDEV_AUDIO_DEVICE), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, SendMessageW(wizard.Item(IDC_VIDDEV_DEVICE), CB_GETCOUNT, 0, 0));
}

// A check box of a recording page and the controls it enables.
struct EnablingCase
{
    UINT page, box;
    std::vector<UINT> controls;
};

TEST_F(RecordingPagesTest, RecordSoundPreviewAndRecordAudioEnableTheirControlsTogether)
{
    // Each check box with every control it enables, labels included.
    const EnablingCase kCases[] = {
        {IDD_WIZ_CBT_RECORDING, IDC_CBTREC_SOUND,
         {IDC_CBTREC_DEVICE, IDC_CBTREC_FORMAT, IDC_CBTREC_PIN, IDC_CBTREC_DEVICE_LABEL, IDC_CBTREC_FORMAT_LABEL,
          IDC_CBTREC_PIN_LABEL}},
        {IDD_WIZ_VIDEO_DEVICES, IDC_VIDDEV_PREVIEW,
         {IDC_VIDDEV_PREVIEW_GROUP, IDC_VIDDEV_LEFT_LABEL, IDC_VIDDEV_LEFT, IDC_VIDDEV_TOP_LABEL, IDC_VIDDEV_TOP,
          IDC_VIDDEV_WIDTH_LABEL, IDC_VIDDEV_WIDTH, IDC_VIDDEV_HEIGHT_LABEL, IDC_VIDDEV_HEIGHT}},
        {IDD_WIZ_VIDEO_DEVICES, IDC_VIDDEV_AUDIO,
         {IDC_VIDDEV_AUDIO_DEVICE, IDC_VIDDEV_AUDIO_FORMAT, IDC_VIDDEV_AUDIO_PIN, IDC_VIDDEV_AUDIO_DEVICE_LABEL,
          IDC_VIDDEV_AUDIO_FORMAT_LABEL, IDC_VIDDEV_AUDIO_PIN_LABEL}},
    };
    for (const EnablingCase& c : kCases)
    {
        SCOPED_TRACE(c.box);
        auto sheet = Sheet();
        // The records start with the box on; the page shows them so.
        OpenAt(*sheet, c.page);
        const WizardDriver wizard(sheet->GetSafeHwnd());
        // Checks the state and then clicks: on, off, on again; the effect of the third click is
        // not checked.
        for (bool on : {true, false, true})
        {
            EXPECT_EQ(on, IsDlgButtonChecked(wizard.Page(), static_cast<int>(c.box)) == BST_CHECKED);
            for (UINT id : c.controls)
                EXPECT_EQ(on, IsWindowEnabled(wizard.Item(id)) != FALSE) << id << (on ? " on" : " off");
            Click(wizard, c.box);
        }
    }
    // A record stored without them shows the controls disabled from the start.
    auto sheet = Sheet();
    // Both boxes stored off.
    sheet->Task().videoRecording.RecPreview = false;
    sheet->Task().videoRecording.RecAudio = false;
    OpenAt(*sheet, IDD_WIZ_VIDEO_DEVICES);
    const WizardDriver wizard(sheet->GetSafeHwnd());
    EXPECT_FALSE(IsWindowEnabled(wizard.Item(IDC_VIDDEV_WIDTH)));
    EXPECT_FALSE(IsWindowEnabled(wizard.Item(IDC_VIDDEV_AUDIO_PIN)));
}

TEST_F(RecordingPagesTest, AnAudioRecordingChosenInTheListsIsScheduledWithItsJobLine)
{
    const CString name = m_cleanup.Add(UniqueTaskName(L"Wizard audio"));
    auto sheet = Sheet();
    // This test uses real input, so the wizard must be in front and settled before the first
    // click.
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    ASSERT_TRUE(PumpUntilInFront(sheet->GetSafeHwnd()));
    ASSERT_TRUE(InputSettled());
    const WizardDriver wizard(sheet->GetSafeHwnd());
    wizard.NextTo(IDD_WIZ_CAPTURE_TYPE);
    // Rows are picked by value: 3 leads to the audio type page, and then the recording operation
    // is chosen.
    wizard.ChooseRow(IDC_WZ_CAPTURE_TYPE_LIST, 3);
    wizard.NextTo(IDD_WIZ_AUDIO_TYPE);
    wizard.ChooseRow(IDC_AUDIO_TYPE_LIST, SP_AUDIO_RECORDING);
    wizard.NextTo(IDD_WIZ_AUDIO_RECORDING);
    wizard.Type(IDC_AUDREC_NAME, L"Voice");
    wizard.Type(IDC_AUDREC_SECONDS, L"7");
    // Overwrite is toggled by a real click.
    wizard.Click(IDC_AUDREC_OVERWRITE);
    wizard.NextTo(IDD_WIZ_NAME);
    // Back and then Next again; the page keeps its values.
    wizard.Press(kBack);
    ASSERT_EQ(static_cast<UINT>(IDD_WIZ_AUDIO_RECORDING), wizard.PageId());
    wizard.NextTo(IDD_WIZ_NAME);
    wizard.Type(IDC_NAME_NAME, name);
    wizard.Click(IDC_NAME_ONCE);
    for (UINT page : {IDD_WIZ_ONCE, IDD_WIZ_CREDENTIALS, IDD_WIZ_FINISH})
        wizard.NextTo(page);
    EXPECT_EQ(CString(L"which will perform an audio capture operation."), wizard.Text(IDC_FINISH_OPERATION));
    wizard.Press(kFinish);
    ASSERT_TRUE(sheet->IsFinished());

    const InfoAudioRecording expected(L"Voice", m_folder.Path(), AFT_WAV, false, kTestAudioDeviceName, kStandInFormat,
                                      L"Line In", 7, false, false);
    // The saved line is compared with one built from this record and an empty selection.
    EXPECT_EQ(BuildJobLine(expected, JobSelection()), SavedJobLine(name));
}
