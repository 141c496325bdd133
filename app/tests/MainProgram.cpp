/*
 * Drives the program under test as a separate process and inspects it from outside, mostly through
 * the Win32 window calls. MainProgram owns the PROCESS_INFORMATION and main window that Start
 * fills; Start must come first, since the other members aim their commands and searches at that
 * window and process id. Exit, and the destructor when the process still runs, end it. Everything
 * that waits goes through WaitFor, which polls a condition until a time limit. The top-level
 * searches all go through EnumWindows and a per-call Search record.
 */
#include "app/tests/MainProgram.h"

#include "testing/TestProcess.h"
#include "testing/TestPump.h"
#include "testing/TestRoot.h"

namespace app_test
{
namespace
{
const UINT kExitCommand = 57665;
const int kMessageBoxTextId = 0xFFFF;

// One EnumWindows pass: the process to match, the caller's filter, and the windows that passed, in
// the order EnumWindows reports them.
struct Search
{
    DWORD processId;
    std::function<bool(HWND)> wanted;
    std::vector<HWND> found;
};

// Returns TRUE every time, so the enumeration visits every top-level window instead of stopping at
// the first match.
BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && search->wanted(window))
        search->found.push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows(DWORD processId, std::function<bool(HWND)> wanted)
{
    Search search{processId, std::move(wanted), {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The 64-character buffer is enough for the class names compared here. lstrcmpiW ignores case, so
// "#32770" matches however the name is cased.
bool IsClass(HWND window, const wchar_t* name)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    return lstrcmpiW(className, name) == 0;
}

// A box's text: the message box's text control, else every static text joined.
CString BoxText(HWND box)
{
    // A standard message box keeps its text in this control. An empty one falls through, so
    // dialogs without it still give some text.
    if (HWND text = GetDlgItem(box, kMessageBoxTextId))
        if (!TextOf(text).IsEmpty())
            return TextOf(text);
    CString all;
    // Only direct children are walked. Each child's text is added with a newline after it, so the
    // result ends in a newline.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        all += TextOf(child) + L"\n";
    return all;
}

CString ProgramPath()
{
    return TestProgramFolder() + L"\\Vellumor.exe";
}

// In the test program's kill-on-close job: nothing the program starts outlives the tests.
bool StartProcess(PROCESS_INFORMATION& process)
{
    return StartTestProcess((L"\"" + ProgramPath() + L"\"").GetString(), process, TestProgramFolder());
}
} // namespace

// GetTickCount differences are unsigned, so the check stays correct when the tick count wraps. The
// condition is tested before each 20 ms sleep, so a condition that already holds returns true at
// once.
bool WaitFor(const std::function<bool()>& done, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!done())
    {
        if (GetTickCount() - start > limitMs)
            return false;
        Sleep(20);
    }
    return true;
}

CString TextOf(HWND window)
{
    // The text the window keeps, read without a message: the window is another process's.
    wchar_t text[1024] = {};
    InternalGetWindowText(window, text, 1024);
    return text;
}

MainProgram::~MainProgram()
{
    if (m_process.hProcess)
    {
        // A process that has already ended is not sent Exit; only its handles are closed.
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        {
            Exit();
            // Ended before the next test starts one: its single-instance guard goes with it.
            if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT && TerminateProcess(m_process.hProcess, 99))
                WaitForSingleObject(m_process.hProcess, kTestGiveUpMs);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
}

// The first start of a prefix prepares DirectX and the sound devices: it may take long.
// The program arms its hooks before it shows its main window, and takes input once its
// window thread waits for some.
bool MainProgram::Start()
{
    if (!StartProcess(m_process))
    {
        m_errorText.Format(L"The program could not be started (error %lu).", GetLastError());
        return false;
    }
    // The result is not checked here. After the wait, m_window being null is what shows that no
    // visible top-level window with a menu appeared.
    WaitFor(
        [this] {
            std::vector<HWND> frames = TopLevelWindows(
                ProcessId(), [](HWND window) { return IsWindowVisible(window) && GetMenu(window) != nullptr; });
            m_window = frames.empty() ? nullptr : frames.front();
            return m_window != nullptr;
        },
        kStartLimitMs);
    if (!m_window)
        m_errorText = L"The program showed no main window.";
    else if (WaitForInputIdle(m_process.hProcess, kStartLimitMs) != 0)
        m_errorText = L"The program's window thread never waited for input.";
    return m_errorText.IsEmpty();
}

int MainProgram::StartSecondInstance()
{
    PROCESS_INFORMATION process = {};
    if (!StartProcess(process))
        return -1;
    // Stays -1 when the process does not end within the limit, because GetExitCodeProcess is only
    // called after the handle is signalled.
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, kTestGiveUpMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(code);
}

int MainProgram::Exit()
{
    if (!m_process.hProcess)
        return -1;
    if (m_window)
        PostMessageW(m_window, WM_COMMAND, kExitCommand, 0);
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(m_process.hProcess, kTestGiveUpMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(m_process.hProcess, &code);
    // Cleared whether or not the process ended, so a second Exit only waits on the handle again
    // and posts nothing.
    m_window = nullptr;
    return static_cast<int>(code);
}

void MainProgram::Post(UINT command) const
{
    PostMessageW(m_window, WM_COMMAND, command, 0);
}

void MainProgram::Send(UINT command) const
{
    // Unlike Post, this blocks until the handler returns or kTestGiveUpMs passes, whichever comes
    // first.
    SendMessageTimeoutW(m_window, WM_COMMAND, command, 0, SMTO_NORMAL, kTestGiveUpMs, nullptr);
}

bool MainProgram::TookInput(HWND window)
{
    // Invalidating the whole window makes it need painting. GetUpdateRect turns false once
    // WM_PAINT has validated it. A window destroyed meanwhile also counts as done.
    if (!RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE))
        return false;
    return WaitFor([window] { return !IsWindow(window) || !GetUpdateRect(window, nullptr, FALSE); });
}

bool MainProgram::Activate(HWND window)
{
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    // The result of SetForegroundWindow is ignored. The wait below decides, requiring both the
    // system's foreground window and the thread's active window to be this one.
    SetForegroundWindow(window);
    return WaitFor([&] {
        GUITHREADINFO info = {sizeof info};
        return GetForegroundWindow() == window && GetGUIThreadInfo(thread, &info) && info.hwndActive == window;
    });
}

std::vector<Box> MainProgram::Boxes() const
{
    std::vector<Box> boxes;
    for (HWND window : TopLevelWindows(ProcessId(), [](HWND w) { return IsWindowVisible(w) && IsClass(w, L"#32770"); }))
        boxes.push_back({window, BoxText(window)});
    return boxes;
}

Box MainProgram::WaitForBox(const wchar_t* textPart) const
{
    Box found;
    // Boxes is re-read on each poll. The first box, in enumeration order, whose text contains the
    // part wins. On timeout the Box stays default, with a null window, which Answer rejects.
    WaitFor([&] {
        for (const Box& box : Boxes())
            if (box.text.Find(textPart) >= 0)
            {
                found = box;
                return true;
            }
        return false;
    });
    return found;
}

bool MainProgram::Answer(const Box& box, int buttonId)
{
    if (!box.window)
        return false;
    // Posted rather than sent, so a box whose button opens another modal loop cannot hold up the
    // test.
    PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0);
    return WaitFor([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); });
}

bool MainProgram::NoBoxFor(DWORD ms) const
{
    const DWORD start = GetTickCount();
    // Polls every 50 ms for the whole span, so a box that shows and closes between polls goes
    // unseen.
    while (GetTickCount() - start < ms)
    {
        if (!Boxes().empty())
            return false;
        Sleep(50);
    }
    return true;
}

HWND MainProgram::ChildWhere(const std::function<bool(HWND)>& wanted) const
{
    // The callback must be a plain function pointer, so the lambda captures nothing. The filter
    // and the result travel in this record through the LPARAM.
    struct Find
    {
        const std::function<bool(HWND)>* wanted;
        HWND found;
    } find{&wanted, nullptr};
    // EnumChildWindows also visits grandchildren. Returning FALSE stops at the first match, so
    // later matches are never reported.
    EnumChildWindows(
        m_window,
        [](HWND child, LPARAM data) {
            auto* f = reinterpret_cast<Find*>(data);
            if (!(*f->wanted)(child))
                return TRUE;
            f->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

HWND MainProgram::ChildById(UINT id) const
{
    // GetDlgCtrlID gives 0 for a window without an id, so ChildById(0) may return any such window.
    return ChildWhere([id](HWND child) { return static_cast<UINT>(GetDlgCtrlID(child)) == id; });
}

HWND MainProgram::ShownChildById(UINT id) const
{
    return ChildWhere(
        [id](HWND child) { return static_cast<UINT>(GetDlgCtrlID(child)) == id && IsWindowVisible(child); });
}

HWND MainProgram::ChildByText(const wchar_t* text) const
{
    return ChildWhere([text](HWND child) { return TextOf(child) == text; });
}

HWND MainProgram::TopLevelByText(const wchar_t* text) const
{
    std::vector<HWND> found =
        TopLevelWindows(ProcessId(), [text](HWND window) { return TextOf(window) == text; });
    return found.empty() ? nullptr : found.front();
}

CString MainProgram::Describe() const
{
    CString all;
    for (HWND w : TopLevelWindows(ProcessId(), [](HWND) { return true; }))
    {
        CString one;
        one.Format(L"[%p vis %d menu %p '%s'] ", w, IsWindowVisible(w), GetMenu(w), TextOf(w).GetString());
        all += one;
    }
    return all;
}

bool SaveScreenshot(const CString& path)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The positive height makes a bottom-up DIB, the row order the BMP file expects, so the bits
    // are written as they are.
    BITMAPINFOHEADER header = {sizeof header, width, height, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // The bitmap is deselected before its bits are read, so the memory DC no longer holds it while
    // the file is written.
    SelectObject(memory, old);
    // BMP rows are padded to a multiple of 4 bytes. For example, width 1366 gives 4098 bytes, and
    // (4098 + 3) & ~3 = 4100.
    const DWORD rowSize = (width * 3 + 3) & ~3;
    const DWORD imageSize = rowSize * height;
    BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof header + imageSize), 0, 0,
                             static_cast<DWORD>(sizeof file + sizeof header)};
    bool saved = false;
    HANDLE out = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE)
    {
        DWORD written = 0;
        saved = WriteFile(out, &file, sizeof file, &written, nullptr) &&
                WriteFile(out, &header, sizeof header, &written, nullptr) &&
                WriteFile(out, bits, imageSize, &written, nullptr);
        CloseHandle(out);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

SIZE FirstBitmapSize(const CString& folder)
{
    SIZE size = {};
    WIN32_FIND_DATAW found;
    // Only the name of the first match is kept. The search handle is closed at once, and which
    // file comes first is up to FindFirstFileW.
    HANDLE search = FindFirstFileW(folder + L"\\*.bmp", &found);
    if (search == INVALID_HANDLE_VALUE)
        return size;
    FindClose(search);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(nullptr, folder + L"\\" + found.cFileName, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info = {};
    // A file that fails to load, or a bitmap whose details cannot be read, leaves the size at 0 by
    // 0.
    if (bitmap && GetObjectW(bitmap, sizeof info, &info))
        size = SIZE{info.bmWidth, info.bmHeight};
    DeleteObject(bitmap);
    return size;
}
} // namespace app_test
