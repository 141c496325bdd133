#include "common/CMemoryDC.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/CStringPrinter.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
CString FormatSystemText(DWORD code)
{
    wchar_t text[512] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, 512, nullptr);
    CString result = text;
    return result.TrimRight(L"\r\n");
}

CString WindowsFolder()
{
    wchar_t folder[MAX_PATH] = L"";
    GetWindowsDirectoryW(folder, MAX_PATH);
    return folder;
}
} // namespace

TEST(ErrorTexts, SystemTextsWithoutTheLineBreak)
{
    CString text = GetSystemErrorText(ERROR_ACCESS_DENIED);
    EXPECT_EQ(FormatSystemText(ERROR_ACCESS_DENIED), text);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_NE(L'\n', text[text.GetLength() - 1]);

    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetSystemErrorText(ERROR_FILE_NOT_FOUND), GetLastErrorText());
    EXPECT_TRUE(GetSystemErrorText(0x3FFF1234).IsEmpty());
}

TEST(ErrorTexts, HResultTexts)
{
    EXPECT_EQ(FormatSystemText(static_cast<DWORD>(E_ACCESSDENIED)), GetHResultText(E_ACCESSDENIED));
    EXPECT_FALSE(GetHResultText(E_ACCESSDENIED).IsEmpty());
    EXPECT_EQ(L"Unknown Error: 0x 1", GetHResultText(S_FALSE));
    EXPECT_EQ(L"Unknown Error: 0x 0", GetHResultText(S_OK));
    EXPECT_EQ(L"Unknown Error: 0x12345", GetHResultText(0x12345));
    // A failure code the system has no text for gets the error information's own.
    EXPECT_EQ(L"IDispatch error #4660", GetHResultText(static_cast<HRESULT>(0x80041434)));
}

TEST(ErrorTexts, HResultTextTakesTheFailingComponentsDescriptionOnce)
{
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(S_OK, CreateErrorInfo(&create));
    create->SetDescription(const_cast<LPOLESTR>(L"The component's own words."));
    IErrorInfo* info = nullptr;
    create->QueryInterface(IID_PPV_ARGS(&info));
    SetErrorInfo(0, info);
    info->Release();
    create->Release();

    EXPECT_EQ(L"The component's own words.", GetHResultText(E_FAIL));
    // Nothing is left behind for the next code.
    EXPECT_EQ(FormatSystemText(static_cast<DWORD>(E_FAIL)), GetHResultText(E_FAIL));
    EXPECT_EQ(FormatSystemText(static_cast<DWORD>(E_ACCESSDENIED)), GetHResultText(E_ACCESSDENIED));
}

TEST(LaunchApplication, AMissingProgramGivesTheCodeInTheText)
{
    TestFolder folder;
    const CString commandLine = L"\"" + (folder / L"no such program.exe") + L"\" /x";
    CString error;
    EXPECT_FALSE(LaunchApplication(nullptr, commandLine, error));
    EXPECT_EQ(L"There was a failure launching the application '" + commandLine +
                  L"' calling CreateProcess system function. System error: 2.",
              error);
}

namespace
{
// The places a bare program name is looked for, set for one test: a program registered in
// the user's App Paths, a folder added to PATH, and a current folder that holds planted
// copies of programs and is on PATH as ".".
class ProgramSearchPlaces
{
public:
    ProgramSearchPlaces()
    {
        wchar_t folder[MAX_PATH] = L"";
        GetCurrentDirectoryW(MAX_PATH, folder);
        m_oldCurrent = folder;
        const DWORD length = GetEnvironmentVariableW(L"PATH", nullptr, 0);
        GetEnvironmentVariableW(L"PATH", m_oldPath.GetBuffer(static_cast<int>(length)), length);
        m_oldPath.ReleaseBuffer();

        WriteBytes(registered / L"tool.exe", "");
        const CString value = L"\"" + (registered / L"tool.exe") + L"\"";
        RegSetKeyValueW(HKEY_CURRENT_USER, kAppPathsKey, nullptr, REG_SZ, value.GetString(),
                        static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
        WriteBytes(onPath / L"VellOnPath.exe", "");
        // A file no one may open, as a Store program's alias cannot be, and a folder with
        // a program's name.
        WriteBytes(onPath / L"VellUnreadable.exe", "");
        m_unreadable.Reset(CreateFileW(onPath / L"VellUnreadable.exe", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
        CreateDirectoryW(onPath / L"VellFolder.exe", nullptr);
        SetEnvironmentVariableW(L"PATH", m_oldPath + L";.;" + onPath.Path());
        for (const wchar_t* planted : {L"cmd.exe", L"VellPlanted.exe", L"VellOnPath.exe"})
            CopyFileW(SystemProgramPath(L"cmd.exe"), current / planted, FALSE);
        SetCurrentDirectoryW(current.Path());
    }
    ~ProgramSearchPlaces()
    {
        SetCurrentDirectoryW(m_oldCurrent);
        SetEnvironmentVariableW(L"PATH", m_oldPath);
        RegDeleteTreeW(HKEY_CURRENT_USER, kAppPathsKey);
        RegDeleteKeyW(HKEY_CURRENT_USER, kAppPathsKey);
    }
    ProgramSearchPlaces(const ProgramSearchPlaces&) = delete;
    ProgramSearchPlaces& operator=(const ProgramSearchPlaces&) = delete;

    static constexpr const wchar_t* kAppPathsKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VellRegistered.exe";
    TestFolder registered;
    TestFolder onPath;
    TestFolder current;

private:
    CString m_oldCurrent;
    CString m_oldPath;
    CKernelHandle m_unreadable;
};
} // namespace

TEST(FindProgram, FindsANameAsTheRunBoxDoesButNeverInTheCurrentFolder)
{
    ProgramSearchPlaces places;
    const struct
    {
        const wchar_t* name;
        CString program; // empty: not found
    } kCases[] = {
        {L"cmd.exe", SystemProgramPath(L"cmd.exe")},
        {L"cmd", SystemProgramPath(L"cmd.exe")},
        {L"regedit", WindowsFolder() + L"\\regedit.exe"},
        {L"VellRegistered", places.registered / L"tool.exe"},
        {L"VellRegistered.exe", places.registered / L"tool.exe"},
        {L"VellOnPath", places.onPath / L"VellOnPath.exe"},
        {L"VellUnreadable", places.onPath / L"VellUnreadable.exe"},
        {L"VellFolder", L""},
        {L"VellPlanted.exe", L""},
        {L"VellNowhere", L""},
        {L"C:\\Tools\\editor", L"C:\\Tools\\editor.exe"},
        {L"C:\\Tools.v2\\editor", L"C:\\Tools.v2\\editor.exe"},
        {L"\\\\server\\share\\editor.com", L"\\\\server\\share\\editor.com"},
        {L"system32\\cmd.exe", L""},
        {L"\\Windows\\system32\\cmd.exe", L""},
        {L"C:cmd.exe", L""},
        {L"", L""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(0, FindProgram(c.name).CompareNoCase(c.program))
            << "The program found for '" << CString(c.name).ToAnsi() << "' is '" << FindProgram(c.name).ToAnsi()
            << "', not '" << c.program.ToAnsi() << "'.";
}

// A program the search does not find is not started, whichever form its name has.
TEST(LaunchApplication, AProgramNotFoundIsNotStarted)
{
    ProgramSearchPlaces places;
    const struct
    {
        const wchar_t* commandLine;
        const wchar_t* program;
    } kCases[] = {
        {L"VellPlanted.exe /c exit", L"VellPlanted.exe"},
        {L"\"VellPlanted\" /c exit", L"VellPlanted"},
        {L"system32\\cmd.exe /c exit", L"system32\\cmd.exe"},
        {L"C:cmd.exe", L"C:cmd.exe"},
        {L"", L""},
    };
    for (const auto& c : kCases)
    {
        CString error;
        EXPECT_FALSE(LaunchApplication(nullptr, c.commandLine, error)) << CString(c.commandLine).ToAnsi();
        EXPECT_EQ(L"The application '" + CString(c.program) +
                      L"' is named neither by its full path nor by a name found in the App Paths, the system "
                      L"folder, the Windows folder or the folders of PATH, so it was not started.",
                  error);
    }
}

TEST(LaunchApplication, StartsTheProcessWithoutWaiting)
{
    TestFolder folder;
    CString marker = folder / L"launched.txt";
    STARTUPINFOW startup = {sizeof(startup)};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    CString error;
    const struct
    {
        STARTUPINFOW* startup;
        CString program;
    } kCases[] = {{nullptr, SystemProgramPath(L"cmd.exe")}, {&startup, L"cmd"}};
    for (const auto& c : kCases)
    {
        DeleteFileW(marker);
        ASSERT_TRUE(LaunchApplication(c.startup, c.program + L" /c echo started> \"" + marker + L"\"", error))
            << error.ToAnsi();
        // The started process writes the marker on its own.
        EXPECT_TRUE(PumpUntil([&marker] { return GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES; }));
    }
}

namespace
{
// A program's App Paths key of the root for one test, with its value and, when given,
// the folders of its "Path" value; removed when it goes.
class AppPathsEntry
{
public:
    AppPathsEntry(HKEY root, const wchar_t* name, DWORD type, const CString& value, const CString& folders = CString())
        : m_root(root), m_key(CString(L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + name)
    {
        RegSetKeyValueW(root, m_key, nullptr, type, value.GetString(),
                        static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
        if (!folders.IsEmpty())
            RegSetKeyValueW(root, m_key, L"Path", REG_SZ, folders.GetString(),
                            static_cast<DWORD>((folders.GetLength() + 1) * sizeof(wchar_t)));
    }
    ~AppPathsEntry()
    {
        RegDeleteTreeW(m_root, m_key);
        RegDeleteKeyW(m_root, m_key);
    }
    AppPathsEntry(const AppPathsEntry&) = delete;
    AppPathsEntry& operator=(const AppPathsEntry&) = delete;

private:
    HKEY m_root;
    CString m_key;
};
} // namespace

// An App Paths value counts only when it names an existing file by its full path; the
// user's key comes before the machine's, and a value that does not count leaves the search
// to the folders.
TEST(FindProgram, TakesAnAppPathsValueOnlyForAnExistingFileByItsFullPath)
{
    TestFolder tools;
    WriteBytes(tools / L"tool.exe", "");
    WriteBytes(tools / L"other.exe", "");
    WriteBytes(tools / L"held.exe", "");
    CreateDirectoryW(tools / L"folder.exe", nullptr);
    const CKernelHandle held(
        CreateFileW(tools / L"held.exe", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.IsValid());
    SetEnvironmentVariableW(L"VELL_TOOLS", tools.Path());
    // A relative value would name the current folder's file.
    wchar_t current[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, current);
    SetCurrentDirectoryW(tools.Path());
    const struct
    {
        const char* what;
        DWORD userType;
        CString userValue;    // empty: no key of the user's
        CString machineValue; // empty: no key of the machine's
        CString program;      // empty: not found
    } kCases[] = {
        {"an expandable value", REG_EXPAND_SZ, L"%VELL_TOOLS%\\tool.exe", L"", tools / L"tool.exe"},
        {"the Windows folder's program without \".exe\"", REG_EXPAND_SZ, L"%SystemRoot%\\notepad", L"",
         WindowsFolder() + L"\\notepad.exe"},
        {"the machine's value", REG_SZ, L"", tools / L"tool.exe", tools / L"tool.exe"},
        {"the user's value before the machine's", REG_SZ, tools / L"tool.exe", tools / L"other.exe",
         tools / L"tool.exe"},
        {"a relative value", REG_SZ, L"tool.exe", L"", L""},
        {"a value without \".exe\"", REG_SZ, tools / L"tool", L"", tools / L"tool.exe"},
        {"a quoted value with arguments", REG_SZ, L"\"" + (tools / L"tool.exe") + L"\" -x", L"", tools / L"tool.exe"},
        {"a folder", REG_SZ, tools / L"folder.exe", L"", L""},
        {"a missing file", REG_SZ, tools / L"none.exe", L"", L""},
        {"a file that cannot be opened", REG_SZ, tools / L"held.exe", L"", tools / L"held.exe"},
    };
    for (const auto& c : kCases)
    {
        std::unique_ptr<AppPathsEntry> user, machine;
        if (!c.userValue.IsEmpty())
            user = std::make_unique<AppPathsEntry>(HKEY_CURRENT_USER, L"VellRow.exe", c.userType, c.userValue);
        if (!c.machineValue.IsEmpty())
            machine = std::make_unique<AppPathsEntry>(HKEY_LOCAL_MACHINE, L"VellRow.exe", REG_SZ, c.machineValue);
        EXPECT_EQ(0, FindProgram(L"VellRow").CompareNoCase(c.program))
            << "For " << c.what << " the program found is '" << FindProgram(L"VellRow").ToAnsi() << "', not '"
            << c.program.ToAnsi() << "'.";
    }
    SetCurrentDirectoryW(current);
    SetEnvironmentVariableW(L"VELL_TOOLS", nullptr);
}

// The folders of a program's App Paths key come first on the PATH the program sees, and
// the rest of PATH follows.
TEST(LaunchApplication, TheProgramSeesItsAppPathsFoldersInFrontOfPath)
{
    TestFolder folder;
    const CString folders = (folder / L"first") + L";" + (folder / L"second");
    AppPathsEntry entry(HKEY_CURRENT_USER, L"VellWithPath.exe", REG_SZ, SystemProgramPath(L"cmd.exe"), folders);
    const CString marker = folder / L"path.txt";
    CString error;
    ASSERT_TRUE(LaunchApplication(nullptr, L"VellWithPath /c echo %PATH%> \"" + marker + L"\"", error))
        << error.ToAnsi();
    std::string seen;
    EXPECT_TRUE(PumpUntil([&] { return ReadFileBytes(marker, seen) && seen.find('\n') != std::string::npos; }))
        << "The started program wrote no PATH.";
    wchar_t ownPath[32767] = L"";
    GetEnvironmentVariableW(L"PATH", ownPath, 32767);
    EXPECT_EQ((folders + L";" + ownPath).ToAnsi() + "\r\n", seen);
    // This process's own PATH stays as it was.
    EXPECT_EQ(-1, CString(ownPath).Find(folders));
}

TEST(GetUniqueWindowClassName, SkipsNamesThatAreRegistered)
{
    WNDCLASSEXW wc = {sizeof(wc)};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    const CString base = L"VellHelpersUniqueName";

    EXPECT_EQ(base, GetUniqueWindowClassName(base));
    wc.lpszClassName = base;
    ASSERT_TRUE(RegisterClassExW(&wc));
    EXPECT_EQ(base + L"_1", GetUniqueWindowClassName(base));
    CString second = base + L"_1";
    wc.lpszClassName = second;
    ASSERT_TRUE(RegisterClassExW(&wc));
    EXPECT_EQ(base + L"_2", GetUniqueWindowClassName(base));

    UnregisterClassW(base, wc.hInstance);
    EXPECT_EQ(base, GetUniqueWindowClassName(base));
    UnregisterClassW(second, wc.hInstance);
}

namespace
{
const COLORREF kBackground = RGB(0, 200, 0);
const POINT kCursorAt = {300, 250};

// A top-most window of one colour under the mouse cursor, so the cursor drawn onto the
// display is seen against a known background.
class CursorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = m_background;
        wc.lpszClassName = L"VellCursorBackground";
        RegisterClassW(&wc);
        m_window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                   nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(m_window);
        SetCursorPos(kCursorAt.x, kCursorAt.y);
        SetCursor(wc.hCursor);
        UpdateWindow(m_window);
        ASSERT_TRUE(PumpUntilInFront(m_window));
        ASSERT_TRUE(PumpUntil([this] { return IsReady(); }))
            << "The window did not come to the front, painted, with a cursor over it.";
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        UnregisterClassW(L"VellCursorBackground", GetModuleHandleW(nullptr));
        DeleteObject(m_background);
    }

    // The system reports the cursor of the foreground window's thread: ready when that is
    // this window, showing a cursor, and the window is painted where the cursor goes.
    bool IsReady() const
    {
        CURSORINFO cursor = {sizeof(cursor)};
        const RECT around = {kCursorAt.x - 64, kCursorAt.y - 64, kCursorAt.x + 64, kCursorAt.y + 64};
        return GetForegroundWindow() == m_window && GetCursorInfo(&cursor) && (cursor.flags & CURSOR_SHOWING) &&
               cursor.hCursor && CountOtherPixels(around) == 0;
    }

    // The pixels of rect on the screen, row by row. The rectangle is grabbed once and
    // read from memory.
    static std::vector<COLORREF> ScreenPixels(const RECT& rect)
    {
        int width = rect.right - rect.left, height = rect.bottom - rect.top;
        HDC screen = GetDC(nullptr);
        HDC grab = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = SelectObject(grab, bitmap);
        BitBlt(grab, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(GetPixel(grab, x, y));
        SelectObject(grab, old);
        DeleteObject(bitmap);
        DeleteDC(grab);
        return pixels;
    }

    // How many pixels of rect on the screen differ from the background colour.
    static int CountOtherPixels(const RECT& rect)
    {
        const std::vector<COLORREF> pixels = ScreenPixels(rect);
        return static_cast<int>(pixels.size() - std::count(pixels.begin(), pixels.end(), kBackground));
    }

    HBRUSH m_background = CreateSolidBrush(kBackground);
    HWND m_window = nullptr;
};
} // namespace

TEST_F(CursorFixture, DrawsTheCursorAndRestoresTheScreen)
{
    POINT at;
    GetCursorPos(&at);
    ASSERT_EQ(kCursorAt.x, at.x);
    CMemoryDC snapshot;
    RECT drawn = DrawMouseCursor(&snapshot);
    ASSERT_FALSE(IsRectEmpty(&drawn));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), drawn.right - drawn.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), drawn.bottom - drawn.top);
    EXPECT_TRUE(PtInRect(&drawn, at));
    EXPECT_GT(CountOtherPixels(drawn), 0);

    // The snapshot was taken before the cursor was drawn.
    ASSERT_TRUE(snapshot.GetMainDC());
    EXPECT_EQ(kBackground, GetPixel(snapshot.GetMainDC(), at.x, at.y));
    RestoreScreenRect(drawn, &snapshot);
    EXPECT_EQ(0, CountOtherPixels(drawn));
}

TEST_F(CursorFixture, CursorThatCannotBeDrawnGivesTheArrowAtThePointer)
{
    // A handle this process cannot draw, as another program's cursor is under Wine.
    BYTE andMask[32 * 32 / 8], xorMask[32 * 32 / 8];
    std::fill(std::begin(andMask), std::end(andMask), BYTE(0x0F));
    std::fill(std::begin(xorMask), std::end(xorMask), BYTE(0));
    HCURSOR gone = CreateCursor(GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
    ASSERT_TRUE(gone);
    ASSERT_TRUE(DestroyCursor(gone));
    CMemoryDC snapshot;
    HDC screen = GetDC(nullptr);
    ASSERT_TRUE(snapshot.CreateScreenSized(screen, 255));
    ReleaseDC(nullptr, screen);

    const RECT drawn = DrawCursorAt(gone, kCursorAt);
    ASSERT_FALSE(IsRectEmpty(&drawn));
    EXPECT_TRUE(PtInRect(&drawn, kCursorAt));
    EXPECT_GT(CountOtherPixels(drawn), 0);
    const std::vector<COLORREF> fallback = ScreenPixels(drawn);
    RestoreScreenRect(drawn, &snapshot);

    const RECT arrow = DrawCursorAt(LoadCursorW(nullptr, IDC_ARROW), kCursorAt);
    EXPECT_TRUE(EqualRect(&drawn, &arrow));
    EXPECT_TRUE(ScreenPixels(arrow) == fallback) << "the fallback is the standard arrow";
    RestoreScreenRect(arrow, &snapshot);
    EXPECT_EQ(0, CountOtherPixels(arrow));
}

// An enlarged pointer is drawn at its own size, not squeezed to the default icon size: a
// black cursor of 64 by 64 with its hot spot at its corner covers the whole square.
TEST_F(CursorFixture, ALargeCursorIsDrawnAtItsOwnSize)
{
    const int side = 64;
    std::vector<BYTE> andMask(side * side / 8, 0), xorMask(side * side / 8, 0);
    HCURSOR large = CreateCursor(GetModuleHandleW(nullptr), 0, 0, side, side, andMask.data(), xorMask.data());
    ASSERT_TRUE(large);
    CMemoryDC snapshot;
    HDC screen = GetDC(nullptr);
    ASSERT_TRUE(snapshot.CreateScreenSized(screen, 255));
    ReleaseDC(nullptr, screen);

    const RECT drawn = DrawCursorAt(large, kCursorAt);
    const RECT expected = {kCursorAt.x, kCursorAt.y, kCursorAt.x + side, kCursorAt.y + side};
    EXPECT_TRUE(EqualRect(&expected, &drawn)) << "The cursor was drawn over " << drawn.right - drawn.left << " by "
                                              << drawn.bottom - drawn.top << " pixels instead of " << side << ".";
    const RECT farCorner = {expected.right - 8, expected.bottom - 8, expected.right, expected.bottom};
    EXPECT_EQ(64, CountOtherPixels(farCorner)) << "The far corner of the cursor's square was not drawn.";
    RestoreScreenRect(expected, &snapshot);
    DestroyCursor(large);
}

// The system gives no handle when the window under the pointer set no cursor (as when no
// window of a job has had the pointer over it): the standard arrow is drawn all the same.
TEST_F(CursorFixture, ShowingCursorWithoutAHandleGivesTheArrowAtThePointer)
{
    SetClassLongPtrW(m_window, GCLP_HCURSOR, 0);
    SetCursor(nullptr);
    CURSORINFO cursor = {sizeof(cursor)};
    ASSERT_TRUE(GetCursorInfo(&cursor));
    ASSERT_TRUE(cursor.flags & CURSOR_SHOWING);
    ASSERT_EQ(nullptr, cursor.hCursor);

    CMemoryDC snapshot;
    const RECT drawn = DrawMouseCursor(&snapshot);
    ASSERT_FALSE(IsRectEmpty(&drawn));
    EXPECT_TRUE(PtInRect(&drawn, kCursorAt));
    const std::vector<COLORREF> drawnPixels = ScreenPixels(drawn);
    RestoreScreenRect(drawn, &snapshot);
    EXPECT_EQ(0, CountOtherPixels(drawn));

    const RECT arrow = DrawCursorAt(LoadCursorW(nullptr, IDC_ARROW), kCursorAt);
    EXPECT_TRUE(EqualRect(&drawn, &arrow));
    EXPECT_TRUE(ScreenPixels(arrow) == drawnPixels) << "the cursor drawn is the standard arrow";
    RestoreScreenRect(arrow, &snapshot);
}

TEST_F(CursorFixture, RestoreNeedsASnapshotAndARectangle)
{
    CMemoryDC snapshot;
    HDC screen = GetDC(nullptr);
    ASSERT_TRUE(snapshot.CreateScreenSized(screen, 255));
    ReleaseDC(nullptr, screen);
    RECT drawn = DrawMouseCursor(nullptr);
    ASSERT_FALSE(IsRectEmpty(&drawn));
    int cursorPixels = CountOtherPixels(drawn);
    ASSERT_GT(cursorPixels, 0);

    CMemoryDC withoutDC;
    RestoreScreenRect(drawn, &withoutDC);
    RestoreScreenRect(drawn, nullptr);
    RECT none = {};
    RestoreScreenRect(none, &snapshot);
    EXPECT_EQ(cursorPixels, CountOtherPixels(drawn));

    RestoreScreenRect(drawn, &snapshot);
    EXPECT_EQ(0, CountOtherPixels(drawn));
}
