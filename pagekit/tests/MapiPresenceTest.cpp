/*
 * Checks that IsMapiPresent follows the MAPI value of the profile's MAIL section, and that once it
 * has answered true it keeps that answer; the user's own value is saved first and written back at
 * the end.
 */
#include "pagekit/MapiPresence.h"
#include "common/LibrarySearch.h"
#include <gtest/gtest.h>

#include <windows.h>

TEST(MapiPresenceTest, MapiPresenceFollowsTheProfileAndATrueAnswerIsKept)
{
    wchar_t saved[16] = {};
    GetProfileStringW(L"MAIL", L"MAPI", L"", saved, 16);

    WriteProfileStringW(L"MAIL", L"MAPI", L"0");
    EXPECT_FALSE(IsMapiPresent());
    WriteProfileStringW(L"MAIL", L"MAPI", L"1");
    bool dllFound = IsSystemLibraryPresent(L"MAPI32.DLL");
    EXPECT_EQ(dllFound, IsMapiPresent());
    WriteProfileStringW(L"MAIL", L"MAPI", L"0");
    // After writing "0" again the answer still equals the earlier one: a true answer stays true.
    EXPECT_EQ(dllFound, IsMapiPresent());

    // When nothing was stored before, writing null deletes the key instead of leaving an empty
    // value.
    WriteProfileStringW(L"MAIL", L"MAPI", saved[0] ? saved : nullptr);
}
