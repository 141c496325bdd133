// The task list dialog against the system's Task Scheduler: what it lists (and which
// tasks it cannot read), where rows go, the buttons, deleting with a task gone behind
// the list's back; and the program itself: one instance, the stand-alone flag.
#include "Info/tests/CaptureIconRows.h"
#include "VellWizSchTask/CDlgTasks.h"
#include "VellWizSchTask/CTasksManagerApp.h"
#include "VellWizSchTask/TaskMngrResources.h"
#include "VellWizSchTask/tests/BoxAnswers.h"
#include "VellWizSchTask/tests/TaskStoreSupport.h"
#include "common/AppHelp.h"
#include "common/CRegistry.h"
#include "framework/ListColumnWidths.h"
#include "testing/MachineKey.h"
#include "testing/ScratchProfileTest.h"
#include "testing/TestInput.h"
#include "testing/TestProcess.h"
#include "testing/TestPump.h"
#include "testing/TestRoot.h"

#include <gtest/gtest.h>
#include <htmlhelp.h>
#include <memory>
#include <vector>

using namespace task_test;

namespace
{
CTaskRecord TaskStarting(const CString& name, WORD month, WORD day)
{
    CTaskRecord rec = OwnTask(name, L"-type x");
    rec.trigger.wBeginMonth = month;
    rec.trigger.wBeginDay = day;
    return rec;
}

class DlgTasksTest : public ScratchProfileTest
{
protected:
    // The dialog, made modeless so the test drives it.
    std::unique_ptr<CDlgTasks> Open()
    {
        auto dialog = std::make_unique<CDlgTasks>(m_scheduler, false);
        EXPECT_TRUE(dialog->Create());
        return dialog;
    }
    static bool Enabled(CDlgTasks& dialog, UINT id) { return IsWindowEnabled(dialog.GetDlgItem(id)) != FALSE; }
    static void Select(CTasksListCtrl& list, std::initializer_list<int> rows)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static CString Names(CTasksListCtrl& list)
    {
        CString names;
        for (int row = 0; row < list.GetItemCount(); ++row)
            names += list.GetItemText(row, CTasksListCtrl::kName) + L";";
        return names;
    }

    // A new task of this system in the scheduler, removed when the test ends.
    CString ScheduledTask(const wchar_t* prefix)
    {
        const CString name = m_cleanup.Add(UniqueTaskName(prefix));
        CString msg;
        EXPECT_TRUE(m_scheduler.Create(OwnTask(name, L"-type x"), msg)) << msg.ToAnsi(CP_UTF8);
        return name;
    }
    // A work item the scheduler lists but cannot read, removed when the test ends.
    CString UnreadableTask(const wchar_t* prefix)
    {
        const CString name = m_cleanup.Add(UniqueTaskName(prefix));
        EXPECT_TRUE(WriteCorruptTask(name));
        return name;
    }

    CTaskScheduler m_scheduler;
    TaskCleanup m_cleanup;
};
} // namespace

TEST_F(DlgTasksTest, ListsEveryReadableOwnTaskAndTheUnreadableOnesWithoutABox)
{
    const CString first = ScheduledTask(L"B listed");
    const CString second = ScheduledTask(L"A listed");
    const CString corrupt = UnreadableTask(L"Corrupt");

    BoxAnswers boxes;
    auto dialog = Open();
    CTasksListCtrl& list = dialog->GetList();
    ASSERT_EQ(3, list.GetItemCount());
    EXPECT_EQ(second + L";" + first + L";" + corrupt + L";", Names(list)) << "rows go in name order";
    EXPECT_EQ(CString(L"Comment of ") + second, list.GetItemText(0, CTasksListCtrl::kComment));
    EXPECT_EQ(CString(L"Weekly"), list.GetItemText(0, CTasksListCtrl::kFrequence));
    EXPECT_EQ(CString(L"10/01/2030  7:05"), list.GetItemText(0, CTasksListCtrl::kStartTime));
    EXPECT_TRUE(boxes.texts.empty()) << "an unreadable task is listed, not told at every start";
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_MODIFY));
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_DELETE));

    // The unreadable task shows why in its description and can be deleted, not changed.
    EXPECT_EQ(0, list.GetItemText(2, CTasksListCtrl::kComment).Find(L"Cannot be read. Failure activating the Windows task '" + corrupt + L"'."))
        << list.GetItemText(2, CTasksListCtrl::kComment).ToAnsi(CP_UTF8);
    EXPECT_TRUE(list.GetItemText(2, CTasksListCtrl::kFrequence).IsEmpty());
    EXPECT_TRUE(list.GetItemText(2, CTasksListCtrl::kStartTime).IsEmpty());
    Select(list, {2});
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_MODIFY));
    EXPECT_TRUE(Enabled(*dialog, IDC_TASKS_DELETE));
    EXPECT_EQ(nullptr, list.GetSelectedTask());
}

TEST_F(DlgTasksTest, RowsGoToTheirSortedPlaceAndStartTimeSortsAsText)
{
    auto dialog = Open();
    CTasksListCtrl& list = dialog->GetList();
    ASSERT_GE(list.AddRow(TaskStarting(L"september", 9, 30)), 0);
    ASSERT_GE(list.AddRow(TaskStarting(L"October", 10, 1)), 0);
    EXPECT_EQ(CString(L"October;september;"), Names(list)) << "names compare without regard to case";
    EXPECT_EQ(-1, list.AddRow(TaskStarting(L"OCTOBER", 1, 1))) << "one row per name";

    CSortHeaderCtrl* header = static_cast<CSortHeaderCtrl*>(CWnd::FromHandle(list.GetHeaderCtrl()));
    ASSERT_NE(nullptr, header);
    header->SetSortColumn(CTasksListCtrl::kStartTime, false);
    EXPECT_EQ(CString(L"October;september;"), Names(list)) << "\"10/01\" sorts before \"9/30\" as text";
    header->SetSortColumn(CTasksListCtrl::kStartTime, true);
    ASSERT_GE(list.AddRow(TaskStarting(L"november", 11, 5)), 0);
    EXPECT_EQ(CString(L"september;november;October;"), Names(list));

    CTaskRecord renamed = TaskStarting(L"October", 12, 24);
    renamed.comment = L"changed";
    EXPECT_EQ(2, list.UpdateRow(L"october", renamed));
    EXPECT_EQ(CString(L"changed"), list.GetItemText(2, CTasksListCtrl::kComment));
    EXPECT_EQ(CString(L"12/24/2030  7:05"), list.GetItemText(2, CTasksListCtrl::kStartTime));
    EXPECT_EQ(-1, list.UpdateRow(L"missing", renamed));
}

TEST_F(DlgTasksTest, ButtonsFollowTheSelection)
{
    auto dialog = Open();
    CTasksListCtrl& list = dialog->GetList();
    list.AddRow(TaskStarting(L"one", 1, 1));
    list.AddRow(TaskStarting(L"two", 1, 2));
    Select(list, {1});
    EXPECT_TRUE(Enabled(*dialog, IDC_TASKS_MODIFY));
    EXPECT_TRUE(Enabled(*dialog, IDC_TASKS_DELETE));
    ASSERT_NE(nullptr, list.GetSelectedTask());
    EXPECT_EQ(CString(L"two"), list.GetSelectedTask()->name);
    Select(list, {0, 1});
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_MODIFY));
    EXPECT_TRUE(Enabled(*dialog, IDC_TASKS_DELETE));
    EXPECT_EQ(nullptr, list.GetSelectedTask());
    Select(list, {});
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_DELETE));
}

TEST_F(DlgTasksTest, DeleteRemovesTheTasksAndNamesTheOneThatWasAlreadyGone)
{
    const CString kept = m_cleanup.Add(UniqueTaskName(L"A kept"));
    const CString deleted = m_cleanup.Add(UniqueTaskName(L"B deleted"));
    const CString vanished = m_cleanup.Add(UniqueTaskName(L"C vanished"));
    CString msg;
    for (const CString& name : {kept, deleted, vanished})
        ASSERT_TRUE(m_scheduler.Create(OwnTask(name, L"-type x"), msg));
    auto dialog = Open();
    CTasksListCtrl& list = dialog->GetList();
    ASSERT_EQ(3, list.GetItemCount());
    Select(list, {1, 2});
    ASSERT_TRUE(m_scheduler.Delete(vanished, msg));

    BoxAnswers boxes;
    SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TASKS_DELETE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_TASKS_DELETE)));
    ASSERT_EQ(1u, boxes.texts.size());
    EXPECT_EQ(L"A failure occurred trying to delete the following Vellumor's task(s): " + vanished + L".",
              boxes.texts[0]);
    EXPECT_EQ(kept + L";" + vanished + L";", Names(list));
    EXPECT_FALSE(m_scheduler.Exists(deleted, msg));
    EXPECT_TRUE(m_scheduler.Exists(kept, msg));
    EXPECT_EQ(1, list.GetSelectedCount());
    EXPECT_EQ(1, list.GetNextItem(-1, LVNI_SELECTED)) << "the row after the deleted block keeps the selection";
}

TEST_F(DlgTasksTest, ColumnWidthsAreStoredWhenTheListGoesAndUsedOnlyWhenFiveAreStored)
{
    {
        auto dialog = Open();
        EXPECT_EQ(120, dialog->GetList().GetColumnWidth(CTasksListCtrl::kName));
        dialog->GetList().SetColumnWidth(CTasksListCtrl::kComment, 140);
    }
    CArray<int> widths;
    LoadColumnWidths(L"TaskList", widths);
    ASSERT_EQ(5, widths.GetSize());
    EXPECT_EQ(140, widths[1]);
    {
        auto dialog = Open();
        EXPECT_EQ(140, dialog->GetList().GetColumnWidth(CTasksListCtrl::kComment));
    }
    CArray<int> four;
    for (int width : {50, 60, 70, 80})
        four.Add(width);
    SaveColumnWidths(L"TaskList", four);
    auto dialog = Open();
    EXPECT_EQ(95, dialog->GetList().GetColumnWidth(CTasksListCtrl::kComment));
}

TEST_F(DlgTasksTest, OnlyAStandAloneStartShowsTheIconAndTheAboutItem)
{
    for (bool standAlone : {false, true})
    {
        CDlgTasks dialog(m_scheduler, standAlone);
        ASSERT_TRUE(dialog.Create());
        HMENU menu = GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
        wchar_t text[128] = L"";
        const bool hasAbout = GetMenuStringW(menu, IDM_TASKS_ABOUT, text, 128, MF_BYCOMMAND) > 0;
        EXPECT_EQ(standAlone, hasAbout);
        EXPECT_EQ(standAlone, SendMessageW(dialog.GetSafeHwnd(), WM_GETICON, ICON_BIG, 0) != 0);
        if (standAlone)
        {
            EXPECT_EQ(CString(L"Display program information, version number and copyright"), CString(text));
            // The title bar takes the icon made at the system's small size.
            ICONINFO info = {};
            const auto small = reinterpret_cast<HICON>(SendMessageW(dialog.GetSafeHwnd(), WM_GETICON, ICON_SMALL, 0));
            ASSERT_TRUE(small && GetIconInfo(small, &info));
            BITMAP bitmap = {};
            GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), bitmap.bmWidth);
        }
    }
}

namespace
{
bool Listed(CTaskScheduler& scheduler, const CString& name)
{
    CStringArray names;
    CString msg;
    scheduler.Enumerate(names, msg);
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return true;
    return false;
}

void PressDelete(CDlgTasks& dialog)
{
    SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TASKS_DELETE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_TASKS_DELETE)));
}
} // namespace

// A task the scheduler cannot read may be another program's: Ctrl+A leaves it out, and
// deleting it takes a question that names it (one for all of them).
TEST_F(DlgTasksTest, CtrlAThenDeleteLeavesTheUnreadableTasksAndDeletingThemAsksFirst)
{
    const CString own = ScheduledTask(L"A own");
    const CString other = ScheduledTask(L"B own");
    const CString first = UnreadableTask(L"C corrupt");
    const CString second = UnreadableTask(L"D corrupt");
    auto dialog = Open();
    CTasksListCtrl& list = dialog->GetList();
    ASSERT_EQ(own + L";" + other + L";" + first + L";" + second + L";", Names(list));
    ShowWindow(dialog->GetSafeHwnd(), SW_SHOW);
    SetForegroundWindow(dialog->GetSafeHwnd());
    SetFocus(list.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == list.GetSafeHwnd(); }));

    Select(list, {3});
    INPUT keys[4] = {};
    const WORD order[4] = {VK_CONTROL, 'A', 'A', VK_CONTROL};
    for (int i = 0; i < 4; ++i)
    {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    ASSERT_TRUE(SendInputSettled(keys, 4));
    EXPECT_EQ(2, list.GetSelectedCount());
    EXPECT_EQ(-1, list.GetNextItem(1, LVNI_SELECTED)) << "only the readable rows are selected";
    EXPECT_TRUE(Enabled(*dialog, IDC_TASKS_DELETE));
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_MODIFY));
    {
        BoxAnswers boxes;
        PressDelete(*dialog);
        EXPECT_TRUE(boxes.texts.empty());
    }
    EXPECT_EQ(first + L";" + second + L";", Names(list));
    CString msg;
    EXPECT_FALSE(m_scheduler.Exists(own, msg) || m_scheduler.Exists(other, msg));

    const CString question = L"The tasks '" + first + L"', '" + second +
                             L"' cannot be read; they may belong to another program. Delete them anyway?";
    Select(list, {0, 1});
    {
        BoxAnswers boxes({IDNO});
        PressDelete(*dialog);
        ASSERT_EQ(1u, boxes.texts.size());
        EXPECT_EQ(question, boxes.texts[0]);
        EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.types[0] & MB_TYPEMASK);
    }
    EXPECT_EQ(first + L";" + second + L";", Names(list));
    EXPECT_TRUE(Listed(m_scheduler, first) && Listed(m_scheduler, second)) << "No deletes nothing";
    EXPECT_EQ(0, list.GetSelectedCount());
    EXPECT_FALSE(Enabled(*dialog, IDC_TASKS_DELETE));

    Select(list, {1});
    {
        BoxAnswers boxes({IDYES});
        PressDelete(*dialog);
        ASSERT_EQ(1u, boxes.texts.size());
        EXPECT_EQ(L"The task '" + second + L"' cannot be read; it may belong to another program. Delete it anyway?",
                  boxes.texts[0]);
    }
    EXPECT_EQ(first + L";", Names(list));
    EXPECT_FALSE(Listed(m_scheduler, second));
    EXPECT_TRUE(Listed(m_scheduler, first));
}

namespace
{
// Records what would go to HTML Help while it lives, and answers with a window.
class HelpRequests
{
public:
    struct Request
    {
        CString path;
        UINT command;
        DWORD_PTR data;
    };

    explicit HelpRequests(HWND answer)
        : m_previous(SetHtmlHelpHandler([this, answer](HWND, const CString& path, UINT command, DWORD_PTR data) {
              requests.push_back({path, command, data});
              return answer;
          }))
    {
    }
    ~HelpRequests() { SetHtmlHelpHandler(m_previous); }
    HelpRequests(const HelpRequests&) = delete;
    HelpRequests& operator=(const HelpRequests&) = delete;

    std::vector<Request> requests;

private:
    HtmlHelpHandler m_previous;
};
} // namespace

TEST_F(DlgTasksTest, F1OpensTheHelpFileBesideTheProgramAtTheDialogsTopic)
{
    auto dialog = Open();
    HelpRequests help(dialog->GetSafeHwnd());
    ShowWindow(dialog->GetSafeHwnd(), SW_SHOW);
    SetForegroundWindow(dialog->GetSafeHwnd());
    CTasksListCtrl& list = dialog->GetList();
    SetFocus(list.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == list.GetSafeHwnd(); }));

    const INPUT keys[2] = {KeyStroke(VK_F1, false), KeyStroke(VK_F1, true)};
    ASSERT_TRUE(SendInputSettled(keys, 2));
    ASSERT_TRUE(PumpUntil([&] { return !help.requests.empty(); }));
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(TestProgramFolder() + L"\\Vellumor.chm", help.requests[0].path);
    EXPECT_EQ(static_cast<UINT>(HH_HELP_CONTEXT), help.requests[0].command);
    EXPECT_EQ(static_cast<DWORD_PTR>(0x20000 + IDD_TASKS), help.requests[0].data);
}

namespace
{
const wchar_t kCaption[] = L"Vellumor Tasks Manager";

bool StartManager(PROCESS_INFORMATION& process)
{
    return StartTestProcess((L"\"" + TestProgramFolder() + L"\\VellTaskMngr.exe\"").GetString(), process);
}

DWORD ExitCodeAfterEnd(const PROCESS_INFORMATION& process)
{
    DWORD code = STILL_ACTIVE;
    if (PumpUntilSignalled(process.hProcess))
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The user's stand-alone flag.
bool SetWizSa(DWORD value)
{
    CRegistry key;
    CString error;
    return key.Open(HKEY_CURRENT_USER, kWizSaKey, true, error) && key.SetDWORD(kWizSaValue, value, error);
}

DWORD WizSa()
{
    CRegistry key;
    CString error;
    DWORD value = 99;
    key.Open(HKEY_CURRENT_USER, kWizSaKey, false, error) && key.GetDWORD(kWizSaValue, &value, error);
    return value;
}

// Starts the manager, waits for its shown dialog and closes it; the exit code.
DWORD StartAndClose()
{
    PROCESS_INFORMATION process = {};
    if (!StartManager(process))
        return STILL_ACTIVE;
    HWND window = nullptr;
    PumpUntil([&] { return (window = FindWindowW(nullptr, kCaption)) != nullptr && IsWindowVisible(window); }, 20000);
    if (window)
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return ExitCodeAfterEnd(process);
}
} // namespace

// A standard user may only read the machine's flag: the manager runs all the same and
// sets the user's own flag when it ends.
TEST(TasksManagerProgramTest, WithTheMachinesKeyReadOnlyTheUsersFlagIsSet)
{
    MachineKey machine(kWizSaKey);
    machine.SetDWORD(kWizSaValue, 0);
    ASSERT_TRUE(machine.MakeReadOnly()) << "the machine's key must refuse writing for this test to mean anything";
    for (bool userHasFlag : {false, true})
    {
        SCOPED_TRACE(userHasFlag ? "the user has a flag" : "the user has no flag");
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kWizSaKey, kWizSaValue);
        if (userHasFlag)
        {
            ASSERT_TRUE(SetWizSa(0));
        }
        EXPECT_EQ(0u, StartAndClose());
        EXPECT_EQ(1u, WizSa());
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kWizSaKey, kWizSaValue);
}

TEST(TasksManagerProgramTest, ASecondStartBringsTheFirstForwardAndClosingSetsTheStandAloneFlag)
{
    ASSERT_TRUE(SetWizSa(0));
    PROCESS_INFORMATION first = {};
    ASSERT_TRUE(StartManager(first));
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = FindWindowW(nullptr, kCaption)) != nullptr; }, 20000));
    ShowWindow(window, SW_MINIMIZE);

    PROCESS_INFORMATION second = {};
    ASSERT_TRUE(StartManager(second));
    EXPECT_EQ(0u, ExitCodeAfterEnd(second));
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(window); })) << "the first instance is restored";
    EXPECT_EQ(0u, WizSa()) << "neither start has closed its dialog yet";

    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(0u, ExitCodeAfterEnd(first));
    EXPECT_EQ(1u, WizSa());
}

// Every row of the capture tables finds its icon in the tasks manager, whose wizard lists
// the kinds and their items: a missing one would shift every later picture of a list.
TEST(TaskManagerIconsTest, EveryCaptureRowHasItsWizardIcon)
{
    EXPECT_EQ(std::vector<std::string>{},
              MissingRowIcons(TestProgramFolder() + L"\\VellTaskMngr.exe", &CaptureKindItem::wizardIcon));
}
