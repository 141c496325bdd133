// The per-user registration of the engine's wave writer, on private stand-ins of
// HKEY_LOCAL_MACHINE (handed over for reading only, so that any write to it fails) and
// HKEY_CURRENT_USER.
#include "audio/WavDestClass.h"
#include "audio/WavWriterRegistration.h"
#include "testing/CStringPrinter.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A server that is there: the test program itself.
CString ProgramPath()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

CString ClassKey()
{
    wchar_t text[40] = L"";
    StringFromGUID2(CLSID_WavDest, text, 40);
    return CString(L"Software\\Classes\\CLSID\\") + text;
}

CString ReadText(HKEY root, const CString& key, const wchar_t* name)
{
    wchar_t text[MAX_PATH] = L"";
    DWORD bytes = sizeof(text);
    return RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, text, &bytes) == ERROR_SUCCESS ? CString(text)
                                                                                               : CString();
}

void WriteServer(HKEY root, const CString& server)
{
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(root, ClassKey() + L"\\InprocServer32", nullptr, REG_SZ, server.GetString(),
                                             static_cast<DWORD>((server.GetLength() + 1) * sizeof(wchar_t))));
}

bool HasKey(HKEY root, const CString& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

class WavWriterRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::wstring base = L"Software\\VellumorTests\\WavDest" + std::to_wstring(GetCurrentProcessId());
        RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
        m_base = base.c_str();
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, (base + L"\\Machine").c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &m_machine, nullptr));
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, (base + L"\\User").c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &m_user, nullptr));
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(m_machine, nullptr, 0, KEY_READ, &m_machineRead));
    }
    void TearDown() override
    {
        for (HKEY key : {m_machine, m_user, m_machineRead})
            if (key)
                RegCloseKey(key);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_base);
        RegDeleteKeyW(HKEY_CURRENT_USER, m_base);
    }

    // Registers with the private keys in place of the two predefined ones.
    bool Register(const CString& server, bool& registered, CString& error)
    {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machineRead);
        RegOverridePredefKey(HKEY_CURRENT_USER, m_user);
        const bool done = RegisterWavWriterForUser(server, registered, error);
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        return done;
    }

    CString m_base;
    HKEY m_machine = nullptr;
    HKEY m_machineRead = nullptr;
    HKEY m_user = nullptr;
};

TEST_F(WavWriterRegistrationTest, AnUnregisteredClassIsRegisteredForTheUserOnly)
{
    const CString server = ProgramPath();
    bool registered = false;
    CString error;
    ASSERT_TRUE(Register(server, registered, error)) << error.GetString();
    EXPECT_TRUE(registered);
    EXPECT_EQ(kWavDestName, ReadText(m_user, ClassKey(), nullptr));
    EXPECT_EQ(server, ReadText(m_user, ClassKey() + L"\\InprocServer32", nullptr));
    EXPECT_EQ(L"Both", ReadText(m_user, ClassKey() + L"\\InprocServer32", L"ThreadingModel"));
    EXPECT_FALSE(HasKey(m_machine, L"Software\\Classes"));

    // Once registered, a second start writes nothing.
    ASSERT_TRUE(Register(server, registered, error)) << error.GetString();
    EXPECT_FALSE(registered);
}

TEST_F(WavWriterRegistrationTest, ARegistrationThatServesIsKeptAndOneWhoseServerIsGoneIsRenewed)
{
    const CString program = ProgramPath();
    const CString newServer = L"C:\\Program Files\\Vellumor\\VellWavDest.dll";
    const struct
    {
        bool machine;
        CString server;
        bool renewed;
    } cases[] = {
        {true, program, false},                       // the system's filter, for every user
        {true, L"C:\\gone\\wavdest.ax", false},       // another's, for every user: not ours to mend
        {false, program, false},                      // the user's, still there
        {false, L"C:\\gone\\VellWavDest.dll", true},  // the user's, moved away
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.machine ? "machine " : "user ") << c.server.ToAnsi(CP_UTF8));
        RegDeleteTreeW(m_machine, L"Software");
        RegDeleteTreeW(m_user, L"Software");
        WriteServer(c.machine ? m_machine : m_user, c.server);
        bool registered = false;
        CString error;
        ASSERT_TRUE(Register(newServer, registered, error)) << error.GetString();
        EXPECT_EQ(c.renewed, registered);
        const CString userServer = ReadText(m_user, ClassKey() + L"\\InprocServer32", nullptr);
        EXPECT_EQ(c.machine ? CString() : c.renewed ? newServer : c.server, userServer);
    }
}
} // namespace
