#pragma once
// CDlgTasks: the tasks manager's one dialog: the list of this system's scheduled tasks
// with Add, Modify, Delete and Close. Add and Modify run the task wizard under the wait
// cursor; F1 opens the
// program's help at the dialog's topic. A second start of the program finds the guard
// held, brings this dialog forward and ends before any window of its own exists.
#include "VellWizSchTask/CTasksListCtrl.h"
#include "common/CInstanceCop.h"
#include "framework/CArray.h"
#include "framework/CDialog.h"
#include "framework/Handles.h"

class CTaskScheduler;
class CWizTaskPropSheet;

class CDlgTasks : public CDialog
{
public:
    // standAlone: the program was started on its own (not by the main program), so the
    // dialog carries the program's icon and an About item in its system menu.
    CDlgTasks(CTaskScheduler& scheduler, bool standAlone, HWND parent = nullptr);
    ~CDlgTasks() override;

    CTasksListCtrl& GetList() { return m_list; }

    // The argument vector of the job runner started with a task's parameters: argv[0] is
    // "VellRunJobs.exe", then every argument of parameters, of any length, split by the
    // rules the runner's start-up uses (JobLineText.h).
    static void SplitCommandLine(const CString& parameters, CStringArray& argv);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Add, Modify and Delete: the wizard for a new task, for the selected task, and
    // deleting the selected tasks.
    void OnAdd();
    void OnModify();
    void OnDelete();
    // The About item of the system menu; false for every other command.
    bool OnSysCommand(WPARAM command);
    void OnDestroy();
    // Runs the wizard on its sheet and shows the task it wrote.
    void RunWizard(CWizTaskPropSheet& wizard);
    void UpdateButtons();

    CInstanceCop m_instanceCop;
    CTasksListCtrl m_list;
    // The program's icon at the system's two sizes, freed with the window.
    CIconHandle m_bigIcon;
    CIconHandle m_smallIcon;
    CTaskScheduler& m_scheduler;
    bool m_standAlone;
};
