/*
 * Tests the log dialog against the real Application event log. Entries reported under the
 * program's and the job runner's sources are listed in four columns and sorted by header clicks.
 * They are also exported newest first to one reused file, cleared, and shown in the system's
 * Notepad. The fixture empties the log before and after each test and deletes the export file, so
 * each test sees only its own entries. RecordedBoxes answers message boxes, and most tests expect
 * that none was shown. Column widths travel through the scratch profile, and one test runs the job
 * runner itself to get a real failure entry.
 */
#include "Info/InfoGlobalFunctions.h"
#include "dialogs/LogFolder.h"
#include "dialogs/CDlgLogs.h"
#include "dialogs/DialogResources.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "DialogsTestSupport.h"
#include "testing/CStringPrinter.h"
#include "testing/ScratchProfileTest.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"
#include "testing/TestRoot.h"

#include <gtest/gtest.h>

namespace
{
// A source that belongs to neither the program nor the job runner; its entry is not listed, but
// Clear still removes it.
const wchar_t kOtherSource[] = L"VellDialogsTestOther";

// Each test starts on an empty Application log, with a scratch profile, and leaves the
// log empty.
class DlgLogsTest : public ScratchProfileTest
{
protected:
    void SetUp() override
    {
        ScratchProfileTest::SetUp();
        // ASSERT in SetUp stops the test when the log cannot be emptied, since every count below
        // assumes an empty log.
        ASSERT_TRUE(m_log.Clear(nullptr, nullptr)) << m_log.GetErrorText().ToAnsi();
    }
    void TearDown() override
    {
        m_log.Clear(nullptr, nullptr);
        // The export file's name; deleting it lets a following test see that nothing was written
        // when nothing could be exported.
        DeleteFileW(GetLogDirectory() + L"\\Elc1.tmp");
        ScratchProfileTest::TearDown();
    }
    void Report(const wchar_t* source, const wchar_t* text)
    {
        // Every entry is an error with event id 1; only the text, which the dialog splits at
        // double spaces, differs between calls.
        ASSERT_TRUE(m_log.Report(source, GetModulePath(), EVENTLOG_ERROR_TYPE, 1, text)) << m_log.GetErrorText().ToAnsi();
    }
    // The program's and the job runner's entries, their times interleaved.
    void ReportMixed()
    {
        // The message keeps its inner double space: the split takes off the date and time, the
        // source and the type, and leaves the rest whole.
        Report(kProgramEventSource, L"12/01/2026 10:00:05  Vellumor  Screen  Cannot save  the file.");
        Report(kProgramEventSource, L"12/01/2026 09:00:00  Vellumor  Movie  Oldest");
        // Without a separator this entry is left out of the list, but the export still writes it.
        Report(kProgramEventSource, L"no separator at all");
        Report(kJobEventSource, L"12/01/2026 10:00:07  Task  Audio  Newest");
        // There is only one separator after the time, so the text goes to the message column and
        // the source and type stay empty.
        Report(kJobEventSource, L"12/01/2026 09:30:00  The job stopped.");
        // Its month is earlier than the others', so as text it sorts first even though its year is
        // later.
        Report(kProgramEventSource, L"11/30/2027 08:00:00  Vellumor  Screen  A later year");
    }
    CString Row(CLogListCtrl& list, int row)
    {
        return list.GetItemText(row, 0) + L"|" + list.GetItemText(row, 1) + L"|" + list.GetItemText(row, 2) + L"|" +
               list.GetItemText(row, 3);
    }
    static CString FileText(const CString& path)
    {
        // Reads at most 4095 bytes into a zeroed buffer, so the last byte always ends the text.
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        char bytes[4096] = {};
        DWORD read = 0;
        ::ReadFile(file, bytes, sizeof bytes - 1, &read, nullptr);
        CloseHandle(file);
        return CString(bytes);
    }
    POINT HeaderItemCentre(CLogListCtrl& list, int column)
    {
        RECT item = {};
        SendMessageW(list.GetHeaderCtrl(), HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&item));
        // The header rectangle comes in header client coordinates; mapping both corners to the
        // screen gives the point ClickScreen needs.
        MapWindowPoints(list.GetHeaderCtrl(), nullptr, reinterpret_cast<POINT*>(&item), 2);
        return POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    }

    CEventLog m_log;
    DialogHost m_host;
    RecordedBoxes m_boxes;
};
} // namespace

TEST_F(DlgLogsTest, EntriesOfBothSourcesAreSplitAndSorted)
{
    ReportMixed();
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    ShowWindow(dialog, SW_SHOW);
    CLogListCtrl& list = dialog.GetList();
    ASSERT_EQ(5, list.GetItemCount()) << "The text without a separator is left out.";
    const wchar_t* rows[] = {L"11/30/2027 08:00:00|Vellumor|Screen|A later year", L"12/01/2026 09:00:00|Vellumor|Movie|Oldest",
                             L"12/01/2026 09:30:00|||The job stopped.",
                             L"12/01/2026 10:00:05|Vellumor|Screen|Cannot save  the file.",
                             L"12/01/2026 10:00:07|Task|Audio|Newest"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CString(rows[i]), Row(list, i)) << "The date column sorts as text.";
    EXPECT_TRUE(m_boxes.texts.empty());

    // Header clicks sort by the column and toggle; each click lands apart from the last.
    struct Step
    {
        int column;
        bool descending;
        const wchar_t* first;
    } steps[] = {{3, false, L"A later year"}, {3, true, L"The job stopped."}, {1, false, L""}};
    int shift = 6;
    // Column 3 ascending puts "A later year" first. A second click on it toggles to descending,
    // with "The job stopped." first. Column 1 ascending puts the runner line's empty source first.
    for (const Step& step : steps)
    {
        POINT point = HeaderItemCentre(list, step.column);
        // shift flips before use, so the clicks land at -6, +6 and -6 pixels from the centres,
        // twelve pixels apart; two clicks at one spot could be taken as a double click.
        point.x += shift = -shift;
        ASSERT_TRUE(ClickScreen(RECT{point.x, point.y, point.x, point.y}));
        EXPECT_EQ(step.column, list.GetSortHeader().GetSortColumn());
        EXPECT_EQ(step.descending, list.GetSortHeader().IsDescending());
        EXPECT_EQ(CString(step.first), list.GetItemText(0, step.column));
    }

    // A new entry goes to its sorted place.
    LogEntry entry;
    ASSERT_TRUE(SplitLogText(L"01/01/2026 00:00:00  Ab  Screen  inserted", entry));
    // The list is now sorted by column 1 ascending, so the source "Ab" lands after the empty
    // source and before "Task", at index 1.
    EXPECT_EQ(1, list.InsertEntry(entry));
}

TEST_F(DlgLogsTest, ExportWritesBothSourcesNewestFirstToTheSameFile)
{
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    CString path;
    // With an empty log the export fails and, as the next check shows, creates no file.
    EXPECT_FALSE(dialog.ExportToFile(path)) << "Nothing to export.";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(GetLogDirectory() + L"\\Elc1.tmp"));

    ReportMixed();
    ASSERT_TRUE(dialog.ExportToFile(path));
    EXPECT_EQ(0, path.CompareNoCase(GetLogDirectory() + L"\\Elc1.tmp")) << path;
    // Newest first here, unlike the ascending list, with CRLF line ends, and the entry without a
    // separator written last.
    EXPECT_EQ(CString(L"11/30/2027 08:00:00  Vellumor  Screen  A later year\r\n"
                      L"12/01/2026 10:00:07  Task  Audio  Newest\r\n"
                      L"12/01/2026 10:00:05  Vellumor  Screen  Cannot save  the file.\r\n"
                      L"12/01/2026 09:30:00  The job stopped.\r\n"
                      L"12/01/2026 09:00:00  Vellumor  Movie  Oldest\r\n"
                      L"no separator at all\r\n"),
              FileText(path));

    ASSERT_TRUE(m_log.Clear(nullptr, nullptr));
    Report(kJobEventSource, L"12/02/2026 10:00:00  Task  Screen  Alone");
    CString again;
    ASSERT_TRUE(dialog.ExportToFile(again));
    // The export reuses the same path, and the file's text shows the old content was replaced, not
    // appended to.
    EXPECT_EQ(path, again);
    EXPECT_EQ(CString(L"12/02/2026 10:00:00  Task  Screen  Alone\r\n"), FileText(again)) << "The second replaced the first.";
}

// Reports every folder as not writable, so the dialog has to fall back to the user's own folder.
bool NeverWritable(const CString&)
{
    return false;
}

// A standard user cannot write a program's folder below the system's program folder: the
// export then goes to the user's own log folder.
TEST_F(DlgLogsTest, WhereTheProgramsFolderCannotBeWrittenTheExportIsTheUsers)
{
    const CString folder = GetUserDataFolder() + L"\\Log";
    // Remembered so that the test removes the Log folder only when the export created it.
    const bool existed = GetFileAttributesW(folder) != INVALID_FILE_ATTRIBUTES;
    InfoGlobalFunctions::SetFolderWritableCheck(NeverWritable);
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    ReportMixed();
    CString path;
    const bool exported = dialog.ExportToFile(path);
    // Cleared straight after the export, ahead of the checks below.
    InfoGlobalFunctions::SetFolderWritableCheck(nullptr);

    EXPECT_TRUE(exported);
    EXPECT_EQ(0, path.CompareNoCase(folder + L"\\Elc1.tmp")) << path;
    EXPECT_NE(-1, FileText(path).Find(L"Vellumor  Movie  Oldest"));
    DeleteFileW(path);
    if (!existed)
        RemoveDirectoryW(folder);
}

TEST_F(DlgLogsTest, ClearEmptiesTheWholeApplicationLog)
{
    ReportMixed();
    Report(kOtherSource, L"another program's entry");
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    ASSERT_EQ(5, dialog.GetList().GetItemCount());
    // The click empties the whole log, not only the two sources the list shows, as the empty read
    // for the other source confirms.
    ClickButton(dialog, IDC_LOG_CLEAR);
    EXPECT_EQ(0, dialog.GetList().GetItemCount());
    CStringArray texts;
    ASSERT_TRUE(m_log.Read(nullptr, kOtherSource, texts));
    EXPECT_TRUE(texts.IsEmpty());
    EXPECT_TRUE(m_boxes.texts.empty());
}

TEST_F(DlgLogsTest, ColumnWidthsComeBackInTheNextDialog)
{
    {
        CDlgLogs dialog(m_host);
        ASSERT_TRUE(dialog.Create(m_host));
        // The widths a first dialog has in a fresh profile.
        const int defaults[] = {80, 60, 60, 150};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(defaults[i], dialog.GetList().GetColumnWidth(i));
        dialog.GetList().SetColumnWidth(3, 210);
    }
    // Leaving the block destroyed the dialog, which stored the widths as this comma list.
    EXPECT_EQ(CString(L"80,60,60,210"), StoredText(L"LisColSizes", L"Log"));
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    EXPECT_EQ(210, dialog.GetList().GetColumnWidth(3));
}

// A folder with a planted notepad.exe (the test editor, which records that it was started)
// as the current folder, where the file dialogs may lead the user; put back at the end.
class PlantedNotepadFolder
{
public:
    PlantedNotepadFolder()
    {
        GetCurrentDirectoryW(MAX_PATH, m_previous);
        // planted is true only when the copy, the variable naming the record file and the change
        // of current folder all succeed; && stops at the first failure.
        planted = CopyFileW(TestProgramFolder() + L"\\Args Recorder.exe", m_folder / L"notepad.exe", FALSE) &&
                  SetEnvironmentVariableW(L"VELL_ARGS_RECORD", StartRecord()) &&
                  SetCurrentDirectoryW(m_folder.Path());
    }
    ~PlantedNotepadFolder()
    {
        // Puts back the folder the test started in and removes the variable.
        SetCurrentDirectoryW(m_previous);
        SetEnvironmentVariableW(L"VELL_ARGS_RECORD", nullptr);
    }
    CString StartRecord() const { return m_folder / L"started.txt"; }

    bool planted = false;

private:
    TestFolder m_folder;
    wchar_t m_previous[MAX_PATH] = L"";
};

// Notepad of the system folder shows the export; a notepad.exe of the current folder is
// never started in its place.
TEST_F(DlgLogsTest, ViewWithNotepadOpensTheExport)
{
    Report(kProgramEventSource, L"12/01/2026 10:00:05  Vellumor  Screen  For Notepad");
    PlantedNotepadFolder current;
    ASSERT_TRUE(current.planted);
    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    ClickButton(dialog, IDC_LOG_EXPORT);
    HWND notepad = nullptr;
    // Waits for either outcome, Notepad's window or the record file, so a wrongly started program
    // ends the wait as quickly as the right one.
    ASSERT_TRUE(PumpUntil([&] {
        notepad = FindWindowW(L"Notepad", nullptr);
        return notepad || Exists(current.StartRecord());
    }));
    EXPECT_FALSE(Exists(current.StartRecord())) << "The notepad.exe of the current folder was started.";
    ASSERT_TRUE(notepad);
    DWORD process = 0;
    GetWindowThreadProcessId(notepad, &process);
    // SYNCHRONIZE lets the test wait for the exit below; the limited query right is enough for
    // QueryFullProcessImageNameW.
    CKernelHandle handle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    wchar_t image[MAX_PATH] = L"";
    DWORD length = MAX_PATH;
    ASSERT_TRUE(QueryFullProcessImageNameW(handle, 0, image, &length));
    EXPECT_EQ(0, SystemProgramPath(L"notepad.exe").CompareNoCase(image)) << CString(image).ToAnsi();
    CString title;
    // Notepad shows "Untitled" until it has loaded the file.
    PumpUntil([&] { return (title = AppGetWindowText(notepad)).Left(4).CompareNoCase(L"Elc1") == 0; });
    EXPECT_EQ(0, title.CompareNoCase(L"Elc1.tmp - Notepad")) << title.ToAnsi();
    // Closes Notepad and waits for its process to end, so that it does not outlive the test.
    PostMessageW(notepad, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntilSignalled(handle));
    EXPECT_TRUE(m_boxes.texts.empty());
}

TEST_F(DlgLogsTest, AFailedJobOfTheRunnerIsListed)
{
    TestFolder folder;
    // The wave file is named in an empty test folder, so it does not exist when the runner starts.
    const CString command = L"\"" + TestProgramFolder() + L"\\VellRunJobs.exe\" -type VELLUMOR_AUDIO -audioType 0 -file \"" +
                            (folder / L"gone.wav") + L"\" -repeat 0 -duration 0";
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write to its command line, so it gets a modifiable copy.
    std::wstring line = command.GetString();
    ASSERT_TRUE(CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    // Gives the runner up to 60000 ms to end.
    ASSERT_TRUE(PumpUntilSignalled(process.hProcess, 60000));
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(2u, exitCode);

    CDlgLogs dialog(m_host);
    ASSERT_TRUE(dialog.Create(m_host));
    // The runner's failure is the only entry, since SetUp emptied the log.
    ASSERT_EQ(1, dialog.GetList().GetItemCount());
    EXPECT_EQ(CString(L"Task"), dialog.GetList().GetItemText(0, 1));
    EXPECT_EQ(CString(L"Audio"), dialog.GetList().GetItemText(0, 2));
    EXPECT_NE(-1, dialog.GetList().GetItemText(0, 3).Find(L"gone.wav"));
}
