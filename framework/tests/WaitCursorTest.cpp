// The application's wait cursor: counted begins and ends, the cursor of before restored.
#include "framework/CWaitCursor.h"
#include <gtest/gtest.h>

TEST(WaitCursorTest, TheCursorOfBeforeComesBackAfterTheLastEnd)
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    SetCursor(arrow);
    AppBeginWaitCursor();
    {
        CWaitCursor nested;
        EXPECT_EQ(wait, GetCursor());
    }
    // One begin is still open.
    EXPECT_EQ(wait, GetCursor());
    AppEndWaitCursor();
    EXPECT_EQ(arrow, GetCursor());

    // An end without a begin (a wait cursor ended early, then its owner ends it again)
    // leaves the cursor alone and the next begin and end still work.
    SetCursor(LoadCursorW(nullptr, IDC_CROSS));
    AppEndWaitCursor();
    EXPECT_EQ(LoadCursorW(nullptr, IDC_CROSS), GetCursor());
    {
        CWaitCursor again;
        EXPECT_EQ(wait, GetCursor());
    }
    EXPECT_EQ(LoadCursorW(nullptr, IDC_CROSS), GetCursor());
}
