// Every program declares per-monitor DPI awareness in its manifest, and on a display scaled
// to 144 DPI such a program records a click through a low-level hook and plays it back with
// SetCursorPos onto the same target, and grabs the whole screen. The job runner's manifest also
// asks for no console when nothing started it from one.
#include "framework/CInputHookThread.h"
#include "framework/Handles.h"
#include "testing/TestPump.h"
#include "testing/ScaledDisplay.h"
#include "testing/TestChild.h"
#include "testing/TestRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace
{
// The text of an element of the manifest ("" when absent).
std::string ElementText(const std::string& manifest, const std::string& name)
{
    const size_t open = manifest.find("<" + name);
    const size_t start = open == std::string::npos ? open : manifest.find('>', open);
    const size_t end = start == std::string::npos ? start : manifest.find("</" + name, start);
    return end == std::string::npos ? std::string() : manifest.substr(start + 1, end - start - 1);
}

// The manifest a process of the file starts with (RT_MANIFEST 1); "" when it has none.
std::string StartManifest(const CString& path)
{
    const CModuleHandle module(
        LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module)
        return "";
    std::string text;
    if (HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST))
        if (const void* data = LockResource(LoadResource(module, info)))
            text.assign(static_cast<const char*>(data), SizeofResource(module, info));
    return text;
}
} // namespace

TEST(DpiManifestTest, EveryProgramDeclaresPerMonitorAwareness)
{
    for (const wchar_t* program :
         {L"Vellumor.exe", L"VellRunJobs.exe", L"VellTaskMngr.exe", L"VellScreenSaver.scr", L"dpi_tests.exe"})
    {
        const std::string manifest = StartManifest(TestProgramFolder() + L"\\" + program);
        ASSERT_FALSE(manifest.empty()) << CString(program).ToAnsi() << " has no application manifest.";
        EXPECT_EQ("true/pm", ElementText(manifest, "dpiAware")) << CString(program).ToAnsi();
        EXPECT_EQ("PerMonitorV2, PerMonitor", ElementText(manifest, "dpiAwareness")) << CString(program).ToAnsi();
    }
}

TEST(DpiManifestTest, TheJobRunnerAsksForNoConsoleOfItsOwn)
{
    const std::string manifest = StartManifest(TestProgramFolder() + L"\\VellRunJobs.exe");
    EXPECT_EQ("detached", ElementText(manifest, "consoleAllocationPolicy"));
    EXPECT_NE(
        std::string::npos,
        manifest.find("<consoleAllocationPolicy xmlns=\"http://schemas.microsoft.com/SMI/2024/WindowsSettings\">"));
    EXPECT_EQ("", ElementText(StartManifest(TestProgramFolder() + L"\\Vellumor.exe"), "consoleAllocationPolicy"));
}

namespace
{
const wchar_t kChildVariable[] = L"VELL_DPI_CHILD_SCREEN"; // "width,height" of the unscaled screen
const DWORD kScaledDpi = 144;
} // namespace

TEST(ScaledDisplayTest, At144DpiAClickIsRecordedAndPlayedBackOnItsTargetAndTheWholeScreenIsGrabbed)
{
    CString screen;
    screen.Format(L"%d,%d", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    ScaledDisplay scaled(kScaledDpi);
    ASSERT_TRUE(scaled.IsSet());
    ASSERT_TRUE(SetEnvironmentVariableW(kChildVariable, screen));
    const int code = RunTestsInChild(L"ScaledDisplayChild.*", 60000);
    SetEnvironmentVariableW(kChildVariable, nullptr);
    EXPECT_EQ(0, code) << "The test at 144 DPI failed (its output is above).";
}

namespace
{
// The last left-button press the hook saw, in the hook's (physical) screen points.
std::atomic<LONG> s_pressX{-1};
std::atomic<LONG> s_pressY{-1};

LRESULT CALLBACK RecordPress(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION && message == WM_LBUTTONDOWN)
    {
        const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        s_pressX = event->pt.x;
        s_pressY = event->pt.y;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

// A plain window of one colour at a screen rectangle, shown without activation, that
// counts the presses it gets and keeps where the last one was.
class Target
{
public:
    Target(const RECT& place, COLORREF colour) : m_brush(CreateSolidBrush(colour))
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VellDpiTestTarget";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
    }
    ~Target()
    {
        DestroyWindow(m_window);
        DeleteObject(m_brush);
    }
    HWND Window() const { return m_window; }
    int presses = 0;
    POINT lastPress = {};

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<Target*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == WM_LBUTTONDOWN)
        {
            ++self->presses;
            self->lastPress = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(window, &self->lastPress);
        }
        if (self && message == WM_ERASEBKGND)
        {
            RECT client = {};
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, self->m_brush);
            return 1;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HBRUSH m_brush;
    HWND m_window = nullptr;
};

// The DPI awareness of this thread (2: per monitor), from functions of Windows 10 looked
// up at run time; -1 without them.
const int kPerMonitorAware = 2;
int ThreadDpiAwareness()
{
    using GetContext = void*(WINAPI*)();
    using GetAwareness = int(WINAPI*)(void*);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    auto context = reinterpret_cast<GetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    auto awareness = reinterpret_cast<GetAwareness>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    return context && awareness ? awareness(context()) : -1;
}

void ClickAt(POINT point)
{
    SetCursorPos(point.x, point.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof clicks[0]);
}

// The colour of a pixel of a grab of the whole screen at its full size.
COLORREF GrabbedPixel(int width, int height, POINT at)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    const COLORREF colour = GetPixel(memory, at.x, at.y);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colour;
}
} // namespace

// Runs only as the child of the test above, in a process started at 144 DPI.
TEST(ScaledDisplayChild, RecordsAndPlaysBackAClickAndGrabsTheWholeScreen)
{
    wchar_t screen[64] = {};
    if (!GetEnvironmentVariableW(kChildVariable, screen, 64))
        GTEST_SKIP() << "Started by ScaledDisplayTest only.";
    int width = 0, height = 0;
    ASSERT_EQ(2, swscanf(screen, L"%d,%d", &width, &height));
    HDC display = GetDC(nullptr);
    const int dpi = GetDeviceCaps(display, LOGPIXELSX);
    ReleaseDC(nullptr, display);
    ASSERT_EQ(static_cast<int>(kScaledDpi), dpi) << "The display is not scaled for this process.";
    EXPECT_EQ(kPerMonitorAware, ThreadDpiAwareness()) << "The manifest made the process per-monitor aware.";
    EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN)) << "Screen metrics are scaled: the program is not DPI aware.";
    EXPECT_EQ(height, GetSystemMetrics(SM_CYSCREEN));

    // The whole screen, to its last pixel: a green square in the bottom right corner.
    Target corner(RECT{width - 40, height - 40, width, height}, RGB(0, 255, 0));
    EXPECT_TRUE(PumpUntil([&] { return GrabbedPixel(width, height, POINT{width - 20, height - 20}) == RGB(0, 255, 0); }))
        << "The grab misses the screen's bottom right corner.";

    // Recorded: the hook's point of a press on the target.
    Target target(RECT{300, 200, 420, 260}, RGB(0, 0, 255));
    CInputHookThread hooks;
    ASSERT_TRUE(hooks.Start(GetModuleHandleW(nullptr), {{WH_MOUSE_LL, RecordPress}}));
    ClickAt(POINT{360, 230});
    ASSERT_TRUE(PumpUntil([&] { return target.presses == 1 && s_pressX >= 0; }));
    hooks.Stop();
    const POINT recorded = {s_pressX, s_pressY};
    EXPECT_EQ(360, recorded.x);
    EXPECT_EQ(230, recorded.y);

    // Played back: the cursor goes to the recorded point and presses there, on the target.
    SetCursorPos(5, 5);
    ClickAt(recorded);
    ASSERT_TRUE(PumpUntil([&] { return target.presses == 2; })) << "The played-back press missed its target.";
    EXPECT_EQ(recorded.x, target.lastPress.x);
    EXPECT_EQ(recorded.y, target.lastPress.y);
}
