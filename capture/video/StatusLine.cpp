#include "capture/video/StatusLine.h"

#include "capture/video/CStatusLine.h"
#include "framework/Handles.h"

namespace
{
constexpr int kLongestText = 127;

// The shared tools; users counts the StatusInit calls whose windows still live.
struct StatusTools
{
    CGdiHandle<HBRUSH> highlight;
    CGdiHandle<HBRUSH> shadow;
    CGdiHandle<HFONT> font; // null when it could not be made: the stock system font stands in
    int height = 0;
    int users = 0;
} g_tools;

HGDIOBJ StatusFont()
{
    return g_tools.font ? static_cast<HGDIOBJ>(g_tools.font.Get()) : GetStockObject(SYSTEM_FONT);
}

void FillEdge(HDC dc, HBRUSH brush, int x, int y, int width, int height)
{
    CSelectedObject selected(dc, brush);
    PatBlt(dc, x, y, width, height, PATCOPY);
}

} // namespace

void StatusPaintText(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    wchar_t text[kLongestText + 1] = L"";
    GetWindowTextW(window, text, kLongestText + 1);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    CSelectedObject font(dc, StatusFont());
    RECT inside = client;
    InflateRect(&inside, -1, -1);
    ExtTextOutW(dc, 4, 1, ETO_OPAQUE, &inside, text, static_cast<UINT>(wcslen(text)), nullptr);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    FillEdge(dc, g_tools.shadow, client.left, client.top, 1, height);
    FillEdge(dc, g_tools.shadow, client.left, client.top, width, 1);
    FillEdge(dc, g_tools.highlight, client.right - 1, client.top + 1, 1, height - 1);
    FillEdge(dc, g_tools.highlight, client.left + 1, client.bottom - 1, width - 1, 1);
}

void StatusCreateTools()
{
    if (g_tools.highlight)
        return;
    g_tools.highlight.Reset(CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT)));
    g_tools.shadow.Reset(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
    g_tools.font.Reset(CreateFontW(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Helv"));
    TEXTMETRICW metrics{};
    {
        CClientDCHandle screen;
        CSelectedObject font(screen, StatusFont());
        GetTextMetricsW(screen, &metrics);
    }
    g_tools.height = metrics.tmHeight * 3 / 2;
}

void StatusDeleteTools()
{
    g_tools.highlight.Reset();
    g_tools.shadow.Reset();
    g_tools.font.Reset();
}

bool StatusInit(HINSTANCE instance, bool previousInstance)
{
    StatusCreateTools();
    ++g_tools.users;
    if (previousInstance)
        return true;
    const UINT style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HBRUSH face = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    return AppRegisterSelfBoundWndClass<CStatusLine>(instance, CStatusLine::kClassName, style, arrow, face) &&
           AppRegisterSelfBoundWndClass<CStatusText>(instance, CStatusText::kClassName, style, arrow, face);
}

void StatusReleaseTools()
{
    // The last status line gives the tools back.
    if (g_tools.users > 0 && --g_tools.users == 0)
        StatusDeleteTools();
}

int StatusGetHeight()
{
    return g_tools.height;
}

void StatusSetText(HWND status, const wchar_t* text)
{
    SetDlgItemTextW(status, CStatusLine::kTextChild, text ? text : L"");
}
