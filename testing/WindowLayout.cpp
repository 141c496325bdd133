#include "testing/WindowLayout.h"
#include "testing/TestPump.h"

#include <cwchar>

namespace
{

struct Span
{
    LONG start;
    LONG end;
};

// A control of the system (USER's and the common controls'), which places its parts itself.
bool IsSystemControl(HWND window)
{
    static const wchar_t* const kUserClasses[] = {L"Button",  L"Edit",     L"ComboBox", L"ComboLBox",
                                                  L"ListBox", L"Static",   L"ScrollBar"};
    static const wchar_t* const kCommonPrefixes[] = {L"Sys", L"msctls_", L"ToolbarWindow32", L"ComboBoxEx32",
                                                     L"tooltips_class32"};
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    for (const wchar_t* user : kUserClasses)
        if (lstrcmpiW(name, user) == 0)
            return true;
    for (const wchar_t* prefix : kCommonPrefixes)
        if (_wcsnicmp(name, prefix, wcslen(prefix)) == 0)
            return true;
    return false;
}

// The child's client area in its parent's client coordinates.
RECT ClientInParent(HWND child, HWND parent)
{
    RECT client = {};
    GetClientRect(child, &client);
    MapWindowPoints(child, parent, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

Span Along(const RECT& rect, bool vertical)
{
    return vertical ? Span{rect.top, rect.bottom} : Span{rect.left, rect.right};
}

void Scroll(HWND parent, bool vertical, WORD request)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(request, 0), 0, SMTO_NORMAL,
                        kTestGiveUpMs, &result);
}

// The child's extent can be seen along the axis: whole now, or its start at the scroll's
// top and its end at its bottom.
bool Reached(HWND child, HWND parent, bool vertical)
{
    RECT client = {};
    GetClientRect(parent, &client);
    const LONG length = vertical ? client.bottom : client.right;
    Span now = Along(ClientInParent(child, parent), vertical);
    if (now.start >= 0 && now.end <= length)
        return true;
    const DWORD bar = vertical ? WS_VSCROLL : WS_HSCROLL;
    if (!(GetWindowLongPtrW(parent, GWL_STYLE) & bar))
        return false;
    Scroll(parent, vertical, SB_TOP);
    const bool startShows = Along(ClientInParent(child, parent), vertical).start >= 0;
    Scroll(parent, vertical, SB_BOTTOM);
    const bool endShows = Along(ClientInParent(child, parent), vertical).end <= length;
    Scroll(parent, vertical, SB_TOP);
    return startShows && endShows;
}

CString Describe(HWND window)
{
    wchar_t name[64] = {}, text[80] = {};
    GetClassNameW(window, name, 64);
    GetWindowTextW(window, text, 80);
    RECT place = {};
    GetWindowRect(window, &place);
    CString line;
    line.Format(L"%s %d \"%s\" (%ld,%ld)-(%ld,%ld)", name, GetDlgCtrlID(window), text, place.left, place.top,
                place.right, place.bottom);
    return line;
}

BOOL CALLBACK Judge(HWND child, LPARAM found)
{
    HWND parent = GetParent(child);
    if (!IsWindowVisible(child) || !parent || IsSystemControl(parent))
        return TRUE;
    if (!Reached(child, parent, false) || !Reached(child, parent, true))
    {
        RECT client = {};
        GetClientRect(parent, &client);
        CString line;
        line.Format(L"%s in %s of client %ldx%ld", Describe(child).GetString(), Describe(parent).GetString(),
                    client.right, client.bottom);
        reinterpret_cast<std::vector<CString>*>(found)->push_back(line);
    }
    return TRUE;
}
} // namespace

std::vector<CString> UnreachableWindows(HWND top)
{
    std::vector<CString> found;
    EnumChildWindows(top, Judge, reinterpret_cast<LPARAM>(&found));
    return found;
}

CString JoinLines(const std::vector<CString>& lines)
{
    CString joined;
    for (const CString& line : lines)
        joined += line + L"\n";
    return joined;
}
