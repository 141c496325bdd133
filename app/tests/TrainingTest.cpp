// Training capture from the main window: Record in the training kind, given as a command or
// as the Ctrl+Shift+F9 hot key, records the user's input into the record's ".vtf" file until
// the record's duration ends it.
#include "app/AppIds.h"
#include "app/tests/ProfileFixture.h"
#include "app/tests/ProgramInput.h"
#include "Info/InfoCBTRecording.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

namespace app_test
{
namespace
{
const wchar_t kCommonKey[] = L"Software\\Talvono Software\\Talvono Vellumor\\Common";
const wchar_t* const kChoiceValues[] = {L"CaptType", L"CBTType"};

class TrainingTest : public ProfileFixture
{
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        savedRecording.LoadFromRegistry();
        for (int i = 0; i < 2; ++i)
            hadChoice[i] = Read(kChoiceValues[i], savedChoice[i]);
    }
    void TearDown() override
    {
        ProfileFixture::TearDown();
        savedRecording.SaveToRegistry(0);
        for (int i = 0; i < 2; ++i)
            if (hadChoice[i])
                Write(kChoiceValues[i], savedChoice[i]);
            else
                RegDeleteKeyValueW(HKEY_CURRENT_USER, kCommonKey, kChoiceValues[i]);
    }
    static bool Read(const wchar_t* name, DWORD& value)
    {
        DWORD size = sizeof value;
        return RegGetValueW(HKEY_CURRENT_USER, kCommonKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
               ERROR_SUCCESS;
    }
    static void Write(const wchar_t* name, DWORD value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kCommonKey, name, REG_DWORD, &value, sizeof value);
    }

    // The training kind with recording chosen, recording for two seconds into the folder;
    // then the program starts.
    void StartForRecording()
    {
        InfoCBTRecording recording(L"session", folder.Path(), true, false, L"", L"", L"", false, false, 2, false);
        ASSERT_TRUE(recording.SaveToRegistry(0));
        Write(L"CaptType", 2);
        Write(L"CBTType", 1);
        StartProgram();
    }
    // Mouse moves are the session's events; true once the recording has written its file.
    bool MovesReachTheTrainingFile(DWORD limitMs = 30000) const
    {
        const CString file = folder / L"session.vtf";
        return MoveUntil([&] { return GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES; }, limitMs);
    }
    // How long the program's window takes to answer a message: a busy window thread also
    // keeps the low-level hook from being called.
    DWORD AnswerTime()
    {
        const DWORD start = GetTickCount();
        DWORD_PTR result = 0;
        SendMessageTimeoutW(program.Window(), WM_NULL, 0, 0, SMTO_NORMAL, kTestGiveUpMs, &result);
        return GetTickCount() - start;
    }

    TestFolder folder;
    InfoCBTRecording savedRecording;
    DWORD savedChoice[2] = {};
    bool hadChoice[2] = {};
};

TEST_F(TrainingTest, RecordWritesTheUsersInputIntoTheTrainingFile)
{
    ASSERT_NO_FATAL_FAILURE(StartForRecording());
    program.Post(ID_CAPTURE_RECORD);
    EXPECT_TRUE(MovesReachTheTrainingFile());
    EXPECT_TRUE(program.Boxes().empty());
}

// In the training kind a low-level hook turns Ctrl+Shift+F9 into Record.
TEST_F(TrainingTest, CtrlShiftF9StartsTheRecording)
{
    // The program arms its hot keys before it shows its window, so one press right after
    // the start records.
    ASSERT_NO_FATAL_FAILURE(StartForRecording());
    const DWORD answer = AnswerTime();
    ASSERT_TRUE(PressTrainingHotKey(program.Window())) << program.Describe().GetString();
    EXPECT_TRUE(MovesReachTheTrainingFile()) << "The window answered in " << answer << " ms "
                                             << program.Describe().GetString();
    EXPECT_TRUE(program.Boxes().empty());
}
} // namespace
} // namespace app_test
