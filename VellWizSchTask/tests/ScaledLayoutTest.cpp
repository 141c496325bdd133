// The task list and the task wizard at the display's scale: every control of the list
// and of every wizard page can be reached, the list's stored column widths (96-DPI
// pixels) show at the same size on the screen, and so does the welcome page's picture. It runs at 96 DPI in the test program,
// and, started by the second test, at 144 DPI in a process of its own.
#include "VellWizSchTask/CDlgTasks.h"
#include "VellWizSchTask/CWizTaskPropSheet.h"
#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/tests/BoxAnswers.h"
#include "framework/AppDpi.h"
#include "framework/AppModule.h"
#include "framework/Handles.h"
#include "framework/ListColumnWidths.h"
#include "testing/ScaledDisplay.h"
#include "testing/ScratchProfileTest.h"
#include "testing/TestChild.h"
#include "testing/WindowLayout.h"

#include <gtest/gtest.h>

namespace
{
// The DPI the process that runs the layout test was started at; unset in the test program.
const wchar_t kDpiVariable[] = L"VELL_LAYOUT_DPI";
const int kStoredWidths[] = {100, 90, 80, 70, 60};

class ScaledTaskLayoutTest : public ScratchProfileTest
{
};
} // namespace

TEST_F(ScaledTaskLayoutTest, EveryControlOfTheTaskListAndOfEveryWizardPageCanBeReached)
{
    wchar_t asked[16] = L"";
    if (GetEnvironmentVariableW(kDpiVariable, asked, 16))
    {
        ASSERT_EQ(static_cast<UINT>(_wtoi(asked)), AppGetSystemDpi()) << "The display is not scaled for this process.";
    }
    CArray<int> stored;
    for (int width : kStoredWidths)
        stored.Add(width);
    SaveColumnWidths(L"TaskList", stored);

    CTaskScheduler scheduler;
    // A page shown out of the wizard's way may find its choices wanting: its boxes are
    // answered, they are no part of the layout.
    BoxAnswers boxes;
    {
        CDlgTasks tasks(scheduler, false);
        ASSERT_TRUE(tasks.Create());
        const std::vector<CString> unreachable = UnreachableWindows(tasks.GetSafeHwnd());
        EXPECT_TRUE(unreachable.empty()) << "The task list:\n" << JoinLines(unreachable).ToAnsi(CP_UTF8);
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(AppDpiScale(tasks.GetList(), kStoredWidths[column]), tasks.GetList().GetColumnWidth(column));
    }
    EXPECT_EQ(CString(L"100,90,80,70,60"), StoredText(L"LisColSizes", L"TaskList")) << "Stored in 96-DPI pixels.";

    CWizTaskPropSheet wizard(scheduler, true);
    ASSERT_TRUE(wizard.CreateWizard(nullptr));
    // The welcome page's picture, drawn for 96 DPI, grows with the scale as the pages do.
    CBitmapHandle drawn(LoadBitmapW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDB_WIZARD_WATERMARK)));
    BITMAP original = {}, shown = {};
    ASSERT_TRUE(GetObjectW(drawn, sizeof original, &original));
    ASSERT_TRUE(GetObjectW(wizard.GetWatermark(), sizeof shown, &shown));
    EXPECT_EQ(MulDiv(original.bmWidth, static_cast<int>(AppGetSystemDpi()), 96), shown.bmWidth);
    EXPECT_EQ(MulDiv(original.bmHeight, static_cast<int>(AppGetSystemDpi()), 96), shown.bmHeight);
    for (int page = 0; page < wizard.GetPageCount(); ++page)
    {
        wizard.SetActivePage(page);
        const std::vector<CString> unreachable = UnreachableWindows(wizard.GetSafeHwnd());
        EXPECT_TRUE(unreachable.empty()) << "The wizard's page " << page << ":\n"
                                         << JoinLines(unreachable).ToAnsi(CP_UTF8);
    }
}

TEST(ScaledTaskLayoutAt144Dpi, TheLayoutTestPassesInAProcessStartedAt144Dpi)
{
    ScaledDisplay scaled(144);
    ASSERT_TRUE(scaled.IsSet());
    ASSERT_TRUE(SetEnvironmentVariableW(kDpiVariable, L"144"));
    const int code = RunTestsInChild(L"ScaledTaskLayoutTest.*", 120000);
    SetEnvironmentVariableW(kDpiVariable, nullptr);
    EXPECT_EQ(0, code) << "The layout test at 144 DPI failed (its output is above).";
}
