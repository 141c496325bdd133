// An error code's text comes from the system's table, or from a library's own table when the
// library is given; the raw text keeps its line break, the trimmed text has none, and a code
// no table holds has no text.
#include "framework/AppSystemErrorText.h"
#include "testing/CStringPrinter.h"
#include <gtest/gtest.h>

#include <wininet.h>

TEST(AppSystemErrorTextTest, TextsComeFromTheTableOfTheirSource)
{
    const CModuleHandle wininet(LoadLibraryW(L"wininet.dll"));
    ASSERT_TRUE(wininet.IsValid());
    const struct
    {
        const char* name;
        DWORD code;
        HMODULE module;
        const wchar_t* text; // lower case part of the text; null: no text
    } cases[] = {
        {"system code", ERROR_FILE_NOT_FOUND, nullptr, L"file not found"},
        {"system HRESULT", static_cast<DWORD>(E_OUTOFMEMORY), nullptr, L"memory"},
        {"unknown code", 0xDEADBEEF, nullptr, nullptr},
        {"WinInet code in its library", ERROR_INTERNET_NAME_NOT_RESOLVED, wininet.Get(),
         L"server name could not be resolved"},
        {"WinInet code in the system's table", ERROR_INTERNET_NAME_NOT_RESOLVED, nullptr, nullptr},
        {"system code in WinInet's table", ERROR_FILE_NOT_FOUND, wininet.Get(), nullptr},
    };
    for (const auto& row : cases)
    {
        const CLocalMemory<wchar_t> message = AppSystemMessage(row.code, row.module);
        CString text = AppSystemErrorText(row.code, row.module);
        if (!row.text)
        {
            EXPECT_FALSE(message.IsValid()) << row.name;
            EXPECT_TRUE(text.IsEmpty()) << row.name;
            continue;
        }
        ASSERT_TRUE(message.IsValid()) << row.name;
        const CString raw(message.Get());
        EXPECT_EQ(L'\n', raw[raw.GetLength() - 1]) << row.name << ": the table's text keeps its line break";
        EXPECT_EQ(CString(raw).TrimRight(), text) << row.name;
        EXPECT_NE(L'\n', text[text.GetLength() - 1]) << row.name;
        EXPECT_NE(-1, text.MakeLower().Find(row.text)) << row.name << ": " << text.ToAnsi();
    }
}
