// The wizard's type lists show one image list as their normal and small images and leave
// it to their page, which frees it once; each type page starts on its own row and goes
// back to its own page; the credentials page says where a task runs; each screen
// destination has a page record of its own.
#include "VellWizSchTask/CTaskScheduler.h"
#include "VellWizSchTask/CaptureTypeRows.h"
#include "VellWizSchTask/CWizTaskPropSheet.h"
#include "VellWizSchTask/TaskWizardResources.h"
#include "VellWizSchTask/tests/WizardPageNames.h"
#include "framework/AppWindowText.h"
#include "framework/tests/ImageListReferences.h"
#include "Info/DestinationTable.h"
#include "testing/ScratchProfileTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace
{
// The wizard's Back button.
const UINT kBackButton = 0x3023;
} // namespace

class WizardPagesSharingTest : public ScratchProfileTest
{
protected:
    CTaskScheduler m_scheduler;
};

TEST_F(WizardPagesSharingTest, ATypeListSharesItsImagesWithItsPage)
{
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    const struct
    {
        UINT page;
        UINT list;
    } kPages[] = {{IDD_WIZ_CAPTURE_TYPE, IDC_WZ_CAPTURE_TYPE_LIST}, {IDD_WIZ_SC_TYPE, IDC_SC_TYPE_LIST},
                  {IDD_WIZ_CBT_TYPE, IDC_CBT_TYPE_LIST},
                  {IDD_WIZ_AUDIO_TYPE, IDC_AUDIO_TYPE_LIST},
                  {IDD_WIZ_VIDEO_TYPE, IDC_VIDEO_TYPE_LIST},
                  {IDD_WIZ_PRESENTATION_TYPE, IDC_PRESENTATION_TYPE_LIST}};
    for (const auto& p : kPages)
    {
        sheet->SetActivePage(PageIndexOf(*sheet, p.page));
        HWND list = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet->GetSafeHwnd()), static_cast<int>(p.list));
        ASSERT_NE(nullptr, list) << p.list;
        HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
        ASSERT_NE(nullptr, images) << p.list;
        EXPECT_EQ(images, ListView_GetImageList(list, LVSIL_NORMAL)) << p.list;
        EXPECT_EQ(ListView_GetItemCount(list), ImageList_GetImageCount(images)) << p.list;
        // The page's own reference is all that is left when the list goes.
        EXPECT_EQ(1u, ImageListReferencesAfter(images, [list] { DestroyWindow(list); })) << p.list;
    }
}

// A type page opens on its own first choice, takes the row chosen in its list, and Back
// leads to the capture-kind page, from which it leads to the introduction.
TEST_F(WizardPagesSharingTest, EachTypePageStartsOnItsOwnRowAndGoesBackToItsOwnPage)
{
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    WizardChoices& choices = sheet->Task().choices;
    const struct
    {
        UINT page;
        UINT list;
        int group;
        int first;
        UINT back;
        int& value;
    } kPages[] = {
        {IDD_WIZ_CAPTURE_TYPE, IDC_WZ_CAPTURE_TYPE_LIST, 0, 1, IDD_WIZ_INTRO, choices.captureKind},
        {IDD_WIZ_SC_TYPE, IDC_SC_TYPE_LIST, 1, SP_SC_FILE, IDD_WIZ_CAPTURE_TYPE, choices.destination},
        {IDD_WIZ_CBT_TYPE, IDC_CBT_TYPE_LIST, 2, SP_CBT_RECORDING, IDD_WIZ_CAPTURE_TYPE, choices.trainingOp},
        {IDD_WIZ_AUDIO_TYPE, IDC_AUDIO_TYPE_LIST, 3, SP_AUDIO_RECORDING, IDD_WIZ_CAPTURE_TYPE, choices.audioOp},
        {IDD_WIZ_VIDEO_TYPE, IDC_VIDEO_TYPE_LIST, 4, SP_VIDEO_RECORDING, IDD_WIZ_CAPTURE_TYPE, choices.videoOp},
        {IDD_WIZ_PRESENTATION_TYPE, IDC_PRESENTATION_TYPE_LIST, 5, SP_PRESENTATION_RECORDING, IDD_WIZ_CAPTURE_TYPE,
         choices.movieOp}};
    const HWND back = GetDlgItem(sheet->GetSafeHwnd(), kBackButton);
    for (const auto& p : kPages)
    {
        SCOPED_TRACE(p.list);
        ASSERT_TRUE(sheet->SetActivePage(PageIndexOf(*sheet, p.page)));
        HWND list = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet->GetSafeHwnd()), static_cast<int>(p.list));
        const std::vector<CaptureTypeRow> rows = CaptureTypeRows(p.group);
        ASSERT_EQ(static_cast<int>(rows.size()), ListView_GetItemCount(list));
        const int chosen = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        ASSERT_GE(chosen, 0);
        EXPECT_EQ(p.first, rows[static_cast<size_t>(chosen)].value);
        EXPECT_EQ(p.first, p.value);

        const int last = static_cast<int>(rows.size()) - 1;
        ListView_SetItemState(list, last, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(rows.back().value, p.value);

        SendMessageW(sheet->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kBackButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(back));
        EXPECT_EQ(p.back, sheet->GetPage(sheet->GetActiveIndex())->GetTemplateId());
    }
}

TEST_F(WizardPagesSharingTest, TheCredentialsPageSaysTheTaskRunsWhileItsUserIsLoggedOn)
{
    auto sheet = std::make_unique<CWizTaskPropSheet>(m_scheduler, true);
    ASSERT_TRUE(sheet->CreateWizard(nullptr));
    sheet->SetActivePage(PageIndexOf(*sheet, IDD_WIZ_CREDENTIALS));
    const CString note =
        AppGetWindowText(GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet->GetSafeHwnd()), IDC_CRED_SESSION_NOTE));
    EXPECT_GE(note.Find(L"only while this user is logged on"), 0) << note.ToAnsi(CP_UTF8);
    EXPECT_GE(note.Find(L"empty password keeps the stored one"), 0) << note.ToAnsi(CP_UTF8);
}

// Each screen destination has its own page record of its type; other types have none.
TEST_F(WizardPagesSharingTest, EachScreenDestinationHasItsOwnPageRecord)
{
    CWizTaskPropSheet sheet(m_scheduler, true);
    WizardTask& task = sheet.Task();
    const WizardTask& readOnly = task;
    std::set<const SendParam*> records;
    for (const DestinationEntry& row : kDestinationTable)
    {
        SCOPED_TRACE(row.type);
        SendParam* record = task.DestinationRecord(row.type);
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(row.type, record->GetType());
        EXPECT_EQ(record, readOnly.DestinationRecord(row.type));
        EXPECT_TRUE(records.insert(record).second);
    }
    EXPECT_EQ(&task.web, task.DestinationRecord(SP_SC_WEB));
    for (int other : {0, SP_SC_FILE - 1, int{SP_CBT_RECORDING}, int{SP_SC_SETTINGS}})
        EXPECT_EQ(nullptr, task.DestinationRecord(other)) << other;
}
