#include "common/SystemHelpers.h"
#include "common/CErrorInfo.h"
#include "common/CMemoryDC.h"
#include "common/ProgramSearch.h"
#include "framework/AppModule.h"
#include "framework/AppSystemErrorText.h"
#include "framework/Handles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
bool IsClassRegistered(const CString& name)
{
    WNDCLASSEXW info = {sizeof(info)};
    return GetClassInfoExW(AppGetCodeModule(), name, &info) != FALSE;
}

// Draws the cursor onto the display at its own size (an enlarged pointer is larger than
// the default icon size) with its hot spot at position; drawn receives the rectangle drawn
// over. False when the cursor cannot be copied or drawn.
bool DrawCursorOnDisplay(HCURSOR cursor, POINT position, RECT& drawn)
{
    CIconHandle icon(CopyIcon(cursor));
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info))
        return false;
    // Only the hot spot and the size are read: the bitmaps GetIconInfo made are deleted at once.
    CBitmapHandle mask(info.hbmMask);
    CBitmapHandle colour(info.hbmColor);
    BITMAP bits = {};
    if (!GetObjectW(colour ? colour.Get() : mask.Get(), sizeof bits, &bits))
        return false;
    // A monochrome cursor's mask holds its AND and XOR halves one above the other.
    const LONG height = colour ? bits.bmHeight : bits.bmHeight / 2;
    const POINT corner = {position.x - static_cast<LONG>(info.xHotspot), position.y - static_cast<LONG>(info.yHotspot)};
    drawn = {corner.x, corner.y, corner.x + bits.bmWidth, corner.y + height};
    CClientDCHandle screen;
    return screen && DrawIconEx(screen, corner.x, corner.y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

// The program a command line names (its first word, in quotes or up to the first blank);
// arguments receives what follows it.
CString CommandLineProgram(const CString& commandLine, CString& arguments)
{
    if (commandLine.Left(1) == L"\"")
    {
        const int end = commandLine.Find(L'"', 1);
        arguments = end < 0 ? CString() : commandLine.Mid(end + 1);
        return end < 0 ? commandLine.Mid(1) : commandLine.Mid(1, end - 1);
    }
    const int end = commandLine.FindOneOf(L" \t");
    arguments = end < 0 ? CString() : commandLine.Mid(end);
    return end < 0 ? commandLine : commandLine.Left(end);
}

// This process's environment as a block for CreateProcessW with folders put in front of
// PATH (a PATH of only them, in its sorted place, when there is none).
std::wstring EnvironmentWithPathInFront(const CString& folders)
{
    const std::unique_ptr<wchar_t, decltype(&FreeEnvironmentStringsW)> strings(GetEnvironmentStringsW(),
                                                                                FreeEnvironmentStringsW);
    std::vector<std::wstring> entries;
    for (const wchar_t* entry = strings.get(); entry && *entry; entry += wcslen(entry) + 1)
        entries.emplace_back(entry);
    // How an entry's name (which may begin with "=", as "=C:=C:\..." does) orders against PATH.
    const auto orderToPath = [](const std::wstring& entry) {
        const size_t equals = entry.find(L'=', 1);
        const int length = static_cast<int>(equals == std::wstring::npos ? entry.size() : equals);
        return CompareStringOrdinal(entry.c_str(), length, L"PATH", 4, TRUE);
    };
    const std::wstring path = L"PATH=" + std::wstring(folders.GetString());
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const std::wstring& entry) { return orderToPath(entry) == CSTR_EQUAL; });
    if (found == entries.end())
        entries.insert(std::find_if(entries.begin(), entries.end(),
                                    [&](const std::wstring& entry) { return orderToPath(entry) == CSTR_GREATER_THAN; }),
                       path);
    else
    {
        const size_t equals = found->find(L'=', 1);
        const std::wstring rest = equals == std::wstring::npos ? std::wstring() : found->substr(equals + 1);
        *found = rest.empty() ? path : path + L";" + rest;
    }
    std::wstring block;
    for (const std::wstring& entry : entries)
        block += entry + L'\0';
    return block + L'\0';
}
} // namespace

bool LaunchApplication(STARTUPINFOW* startup, const CString& commandLine, CString& error, DWORD* processId)
{
    CString arguments;
    const CString named = CommandLineProgram(commandLine, arguments);
    const FoundProgram program = LocateProgram(named);
    if (program.file.IsEmpty())
    {
        error.Format(L"The application '%s' is named neither by its full path nor by a name found in the App Paths, "
                     L"the system folder, the Windows folder or the folders of PATH, so it was not started.",
                     named.GetString());
        return false;
    }
    STARTUPINFOW defaultStartup = {sizeof(defaultStartup)};
    // The program's first word is the file found, as the Run box gives it; CreateProcessW
    // may write into the command line, so it gets a copy of its own.
    CString command = L"\"" + program.file + L"\"" + arguments;
    // The folders of the program's App Paths key come first on its PATH, as the Run box puts them.
    std::wstring environment;
    if (!program.pathInFront.IsEmpty())
        environment = EnvironmentWithPathInFront(program.pathInFront);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.file, command.GetBuffer(command.GetLength()), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.empty() ? nullptr : &environment[0], nullptr,
                        startup ? startup : &defaultStartup, &process))
    {
        error.Format(L"There was a failure launching the application '%s' calling CreateProcess system function. "
                     L"System error: %d.",
                     commandLine.GetString(), static_cast<int>(GetLastError()));
        return false;
    }
    CKernelHandle launched(process.hProcess);
    CKernelHandle thread(process.hThread);
    if (processId)
        *processId = process.dwProcessId;
    return true;
}

CString GetLastErrorText()
{
    return GetSystemErrorText(GetLastError());
}

CString GetSystemErrorText(DWORD code)
{
    return AppSystemErrorText(code);
}

CString GetHResultText(HRESULT hr)
{
    CString text;
    text.Format(L"Unknown Error: 0x%2x", static_cast<unsigned>(hr));
    if (FAILED(hr))
    {
        // The error information takes up the description a failing component left on
        // the thread and publishes its own text there; that is cleared again, so a
        // later code is not described with this one's text.
        CString described = CErrorInfo(hr).GetText();
        SetErrorInfo(0, nullptr);
        described.TrimRight(L"\r\n");
        if (!described.IsEmpty())
            text = described;
    }
    return text;
}

RECT DrawMouseCursor(CMemoryDC* memoryDC)
{
    CURSORINFO cursor = {sizeof(cursor)};
    if (!GetCursorInfo(&cursor) || !(cursor.flags & CURSOR_SHOWING))
        return RECT{};

    // The snapshot covers every monitor: the cursor may be on any of them.
    if (memoryDC)
        memoryDC->CreateScreenSized(CClientDCHandle(), 255);
    // A showing cursor without a handle (no window of this program has had the pointer
    // over it) is drawn as the standard arrow, as a handle that cannot be drawn is.
    return DrawCursorAt(cursor.hCursor, cursor.ptScreenPos);
}

RECT DrawCursorAt(HCURSOR cursor, POINT position)
{
    RECT drawn = {};
    if (!DrawCursorOnDisplay(cursor, position, drawn) &&
        !DrawCursorOnDisplay(LoadCursorW(nullptr, IDC_ARROW), position, drawn))
        return RECT{};
    return drawn;
}

void RestoreScreenRect(const RECT& rect, const CMemoryDC* memoryDC)
{
    if (IsRectEmpty(&rect) || !memoryDC || !memoryDC->GetMainDC())
        return;
    CClientDCHandle screen;
    if (!screen)
        return;
    memoryDC->CopyTo(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

CString GetUniqueWindowClassName(const CString& name)
{
    CString candidate = name;
    for (int number = 1; IsClassRegistered(candidate); ++number)
        candidate.Format(L"%s_%d", name.GetString(), number);
    return candidate;
}
