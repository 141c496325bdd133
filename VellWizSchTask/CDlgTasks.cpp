#include "VellWizSchTask/CDlgTasks.h"

#include "VellWizSchTask/CTaskScheduler.h"
#include "VellWizSchTask/CWizTaskPropSheet.h"
#include "VellWizSchTask/TaskMngrResources.h"
#include "common/AppHelp.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/CWaitCursor.h"
#include "joblines/CJobLine.h"

#include <shellapi.h>
#include <vector>

namespace
{
// The program's icon at the size of the system metrics cx and cy.
HICON LoadProgramIcon(int cx, int cy)
{
    return static_cast<HICON>(LoadImageW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDI_TASKS), IMAGE_ICON,
                                         GetSystemMetrics(cx), GetSystemMetrics(cy), LR_DEFAULTCOLOR));
}
} // namespace

CDlgTasks::CDlgTasks(CTaskScheduler& scheduler, bool standAlone, HWND parent)
    : CDialog(IDD_TASKS, parent), m_instanceCop(true), m_bigIcon(LoadProgramIcon(SM_CXICON, SM_CYICON)),
      m_smallIcon(LoadProgramIcon(SM_CXSMICON, SM_CYSMICON)), m_scheduler(scheduler), m_standAlone(standAlone)
{
}

CDlgTasks::~CDlgTasks()
{
    // The list stores its widths and frees its rows while it is still this object's.
    DestroyWindow();
}

BOOL CDlgTasks::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_standAlone)
    {
        SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon.Get()));
        SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.Get()));
        HMENU menu = GetSystemMenu(GetSafeHwnd(), FALSE);
        CString about;
        about.LoadString(IDS_TASKS_ABOUT);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, IDM_TASKS_ABOUT, about);
    }
    m_list.Attach(IDC_TASKS_LIST, GetSafeHwnd());
    m_list.Refresh(m_scheduler);
    UpdateButtons();
    return TRUE;
}

void CDlgTasks::UpdateButtons()
{
    EnableWindow(GetDlgItem(IDC_TASKS_DELETE), m_list.GetSelectedCount() > 0);
    // A task that cannot be read cannot be changed, only deleted.
    EnableWindow(GetDlgItem(IDC_TASKS_MODIFY), m_list.GetSelectedTask() != nullptr);
}

namespace
{
// Asks before deleting tasks that cannot be read (their program is not known): one
// question naming them all. True for Yes.
bool ConfirmUnreadableDelete(const std::vector<CString>& names, HWND owner)
{
    CString quoted;
    for (const CString& name : names)
        quoted += (quoted.IsEmpty() ? L"'" : L", '") + name + L"'";
    CString question;
    if (names.size() == 1)
        question.Format(L"The task %s cannot be read; it may belong to another program. Delete it anyway?",
                        quoted.GetString());
    else
        question.Format(L"The tasks %s cannot be read; they may belong to another program. Delete them anyway?",
                        quoted.GetString());
    return AppMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, owner) == IDYES;
}
} // namespace

void CDlgTasks::OnDelete()
{
    const std::vector<CString> unreadable = m_list.GetSelectedUnreadable();
    if (!unreadable.empty() && !ConfirmUnreadableDelete(unreadable, GetSafeHwnd()))
        m_list.DeselectUnreadable();
    CString failed;
    if (m_list.DeleteSelected(m_scheduler, failed))
        return UpdateButtons();
    CString text;
    text.LoadString(IDS_TASKS_DELETE_FAILED);
    CString message;
    message.Format(text, failed.GetString());
    UpdateButtons();
    AppMessageBox(message, MB_OK, GetSafeHwnd());
}

void CDlgTasks::SplitCommandLine(const CString& parameters, CStringArray& argv)
{
    argv.RemoveAll();
    argv.Add(L"VellRunJobs.exe");
    // The program's own name leads, as in the runner's command line.
    const CString line = L"VellRunJobs.exe " + parameters;
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(line, &count);
    if (!split)
        return;
    for (int i = 1; i < count; ++i)
        argv.Add(split[i]);
    LocalFree(split);
}

namespace
{
// Hands the task's job line to the wizard's pages; a line the runner's reader refuses
// leaves them at their defaults.
void TransferTaskJob(const CTaskRecord& task, CWizTaskPropSheet& wizard)
{
    CStringArray args;
    CDlgTasks::SplitCommandLine(task.parameters, args);
    std::vector<const wchar_t*> argv;
    for (int i = 0; i < args.GetSize(); ++i)
        argv.push_back(args[i].GetString());
    try
    {
        const CJobLine job(static_cast<int>(argv.size()), argv.data(), false);
        wizard.TransferParsedJob(job);
    }
    catch (const CString&)
    {
    }
}
} // namespace

void CDlgTasks::OnAdd()
{
    const CWaitCursor wait;
    CWizTaskPropSheet wizard(m_scheduler, true);
    RunWizard(wizard);
}

void CDlgTasks::OnModify()
{
    const CTaskRecord* selected = m_list.GetSelectedTask();
    if (!selected)
        return;
    const CWaitCursor wait;
    CWizTaskPropSheet wizard(m_scheduler, false);
    // The wizard works on a copy: the row may change while it runs.
    wizard.Task().opened = *selected;
    TransferTaskJob(*selected, wizard);
    RunWizard(wizard);
}

void CDlgTasks::RunWizard(CWizTaskPropSheet& wizard)
{
    if (wizard.DoModal(GetSafeHwnd()) != IDOK)
        return;
    // The task written replaced the task of its name, which may be listed already;
    // a renamed task is a task of its own beside the old one.
    const CTaskRecord& written = wizard.Task().opened;
    if (m_list.FindRow(written.name) >= 0)
        m_list.UpdateRow(written.name, written);
    else
        m_list.AddRow(written);
    UpdateButtons();
}

bool CDlgTasks::OnCommand(UINT code, UINT id, HWND control)
{
    if (code != BN_CLICKED)
        return CDialog::OnCommand(code, id, control);
    switch (id)
    {
    case IDC_TASKS_ADD:
        OnAdd();
        return true;
    case IDC_TASKS_MODIFY:
        OnModify();
        return true;
    case IDC_TASKS_DELETE:
        OnDelete();
        return true;
    default:
        return CDialog::OnCommand(code, id, control);
    }
}

bool CDlgTasks::OnSysCommand(WPARAM command)
{
    if ((command & 0xFFF0) != IDM_TASKS_ABOUT)
        return false;
    CDialog(IDD_ABOUT_TASKS, GetSafeHwnd()).DoModal();
    return true;
}

void CDlgTasks::OnDestroy()
{
    m_bigIcon.Reset();
    m_smallIcon.Reset();
}

bool CDlgTasks::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_TASKS_LIST)
        return CDialog::OnNotify(header, result);
    if (header.code == LVN_ITEMCHANGED)
    {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)
            UpdateButtons();
    }
    else if (header.code == LVN_KEYDOWN)
    {
        const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
        if ((key.wVKey == 'A' || key.wVKey == 'a') && (GetKeyState(VK_CONTROL) & 0x8000))
        {
            m_list.SelectReadable();
            UpdateButtons();
        }
    }
    return false;
}

LRESULT CDlgTasks::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == CInstanceCop::GetQueryMessage())
        return m_instanceCop.OnInstanceQuery(wParam, lParam);
    if (message == WM_SYSCOMMAND && OnSysCommand(wParam))
        return 0;
    if (message == WM_DESTROY)
        OnDestroy();
    if (message == WM_HELP)
    {
        // F1 anywhere in the dialog opens the help of the dialog's template.
        ShowHtmlHelp(kResourceHelpBase + IDD_TASKS, HELP_CONTEXT, kProgramHelpFile);
        return TRUE;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
