#include "common/CPerUserSetting.h"
#include "testing/MachineKey.h"
#include "testing/PrivateUserRegistry.h"
#include <gtest/gtest.h>

namespace
{
::testing::Environment* const kSettingsPrivateRegistry = ::testing::AddGlobalTestEnvironment(new PrivateUserRegistry);

const wchar_t* const kKey = L"Software\\Talvono Software\\Talvono Vellumor\\PerUserSettingTest";

class CPerUserSettingTest : public ::testing::Test
{
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    void TearDown() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
        RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    }

    static void SetUserString(const wchar_t* name, const wchar_t* text)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * 2));
    }
    static void SetUserDWORD(const wchar_t* name, DWORD value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_DWORD, &value, sizeof value);
    }
    static CString UserString(const wchar_t* name)
    {
        wchar_t text[256] = {};
        DWORD size = sizeof text;
        RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, text, &size);
        return text;
    }

    MachineKey machine{kKey};
};
} // namespace

// The user's value wins; the machine's stands in when the user has none (or one of
// another type); nothing at all leaves the caller's value as it was.
TEST_F(CPerUserSettingTest, ReadsTheUsersValueFirstAndTheMachinesAsFallback)
{
    const struct
    {
        const wchar_t* user;    // null: no value
        const wchar_t* machine; // null: no value
        bool found;
        const wchar_t* read;
    } cases[] = {
        {L"C:\\user", L"C:\\machine", true, L"C:\\user"},
        {nullptr, L"C:\\machine", true, L"C:\\machine"},
        {L"C:\\user", nullptr, true, L"C:\\user"},
        {L"", L"C:\\machine", true, L""},
        {nullptr, nullptr, false, L"before"},
    };
    const CPerUserSetting setting(kKey, L"Folder");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.user ? c.user : L"(none)") << " / "
                                        << (c.machine ? c.machine : L"(none)"));
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"Folder");
        if (c.user)
            SetUserString(L"Folder", c.user);
        if (c.machine)
            machine.SetString(L"Folder", c.machine);
        CString text = L"before";
        EXPECT_EQ(c.found, setting.GetString(text));
        EXPECT_EQ(CString(c.read), text);
    }

    const CPerUserSetting flag(kKey, L"Flag");
    machine.SetDWORD(L"Flag", 1);
    DWORD value = 7;
    ASSERT_TRUE(flag.GetDWORD(value));
    EXPECT_EQ(1u, value) << "the machine's value when the user has none";
    SetUserString(L"Flag", L"not a number");
    value = 7;
    ASSERT_TRUE(flag.GetDWORD(value));
    EXPECT_EQ(1u, value) << "the machine's value when the user's is of another type";
    SetUserDWORD(L"Flag", 0);
    ASSERT_TRUE(flag.GetDWORD(value));
    EXPECT_EQ(0u, value) << "the user's value over the machine's";
    const CPerUserSetting missing(kKey, L"Missing");
    value = 7;
    EXPECT_FALSE(missing.GetDWORD(value));
    EXPECT_EQ(7u, value);
}

// A standard user may only read the machine's key: the setting still reads it, and a
// write lands under the user's key, the machine's value untouched.
TEST_F(CPerUserSettingTest, AReadOnlyMachineKeyIsReadAndWritesGoToTheUser)
{
    machine.SetString(L"Folder", L"C:\\machine");
    machine.SetDWORD(L"Flag", 1);
    ASSERT_TRUE(machine.MakeReadOnly()) << "the machine's key must refuse writing for this test to mean anything";

    const CPerUserSetting folder(kKey, L"Folder");
    const CPerUserSetting flag(kKey, L"Flag");
    CString text;
    DWORD value = 0;
    EXPECT_TRUE(folder.GetString(text));
    EXPECT_EQ(CString(L"C:\\machine"), text);
    EXPECT_TRUE(flag.GetDWORD(value));
    EXPECT_EQ(1u, value);

    CString error;
    EXPECT_TRUE(folder.SetString(L"C:\\user", error)) << error.ToAnsi();
    EXPECT_TRUE(flag.SetDWORD(0, error)) << error.ToAnsi();
    EXPECT_TRUE(folder.GetString(text));
    EXPECT_EQ(CString(L"C:\\user"), text);
    EXPECT_TRUE(flag.GetDWORD(value));
    EXPECT_EQ(0u, value);
    EXPECT_EQ(CString(L"C:\\user"), UserString(L"Folder"));
    EXPECT_EQ(CString(L"C:\\machine"), machine.GetString(L"Folder"));
}

// Writing never touches the machine's key, even where it could (an administrator).
TEST_F(CPerUserSettingTest, WritingLeavesAWritableMachineKeyAlone)
{
    machine.SetString(L"Folder", L"C:\\machine");
    CString error;
    ASSERT_TRUE(CPerUserSetting(kKey, L"Folder").SetString(L"C:\\user", error)) << error.ToAnsi();
    ASSERT_TRUE(CPerUserSetting(kKey, L"Flag").SetDWORD(0, error)) << error.ToAnsi();
    EXPECT_EQ(CString(L"C:\\machine"), machine.GetString(L"Folder"));
    EXPECT_FALSE(machine.HasValue(L"Flag"));
}
