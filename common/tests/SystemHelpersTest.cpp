#include "common/CMemoryDC.h"
#include "common/SystemHelpers.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/CStringPrinter.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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
        {L"VellRegistered", places.registered / L"tool.exe"},
        {L"VellRegistered.exe", places.registered / L"tool.exe"},
        {L"VellOnPath", places.onPath / L"VellOnPath.exe"},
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
