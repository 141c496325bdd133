/*
 * Shows an output log in a read-only edit view. AppendLine adds each text as one line at the end
 * and first removes the oldest lines so the count stays within a limit. All the line work rests on
 * GetTextLineCount, which ignores the empty line after the final line break. Typing is blocked:
 * only caret keys reach the control, and Ctrl+C or Ctrl+Insert copies. A right click shows the
 * output menu and sends the chosen command to the main window, and the edit commands are enabled
 * by the selection or the text present.
 */
#include "capture/output/CEditViewOutput.h"

#include "capture/output/OutputIds.h"
#include "framework/AppMainWnd.h"
#include "framework/AppModule.h"
#include "framework/Handles.h"

#include <algorithm>

namespace
{
// Vertical scroll bar, automatic scrolling both ways; long lines are not wrapped.
const DWORD kOutputEditStyle = WS_VSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;

// These keys fall through to the edit control's own handling, so the caret and selection still
// move.
bool MovesCaret(UINT key)
{
    switch (key)
    {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

bool IsCtrlDown()
{
    // GetKeyState sets the high bit, making the value negative, while the key is down.
    return GetKeyState(VK_CONTROL) < 0;
}
} // namespace

CEditViewOutput::CEditViewOutput() : CEditView(kOutputEditStyle)
{
}

int CEditViewOutput::GetTextLineCount() const
{
    int length = GetTextLength();
    if (length == 0)
        return 0;
    // The edit control counts the empty line after a final line break as a line.
    int lines = GetLineCount();
    // For example, "a\r\nb\r\n" has 3 control lines with an empty last one, so 2 are counted.
    return LineLength(LineIndex(lines - 1)) == 0 ? lines - 1 : lines;
}

void CEditViewOutput::RemoveFirstLine()
{
    if (GetTextLineCount() == 0)
        return;
    // The 2 covers the "\r\n" that AppendLine ends each line with. For example, "ab\r\ncd\r\n"
    // selects 0 to 4.
    SetSel(0, LineLength(0) + 2);
    ReplaceSel(L"");
}

void CEditViewOutput::TrimToLimit(int maxLines)
{
    if (!GetSafeHwnd())
        return;
    // A negative limit counts as 0 and empties the text.
    int keep = (std::max)(0, maxLines);
    while (GetTextLineCount() > keep)
        RemoveFirstLine();
}

void CEditViewOutput::AppendLine(const CString& text, int maxLines)
{
    if (!GetSafeHwnd())
        return;
    // Trimming to one below the limit leaves room for the new line; a limit below 1 counts as 1,
    // keeping only the new line.
    TrimToLimit((std::max)(1, maxLines) - 1);
    int end = GetTextLength();
    SetSel(end, end);
    CString line = text;
    // Line breaks become spaces so each call adds exactly one line, as the trimming counts.
    line.Replace(L'\n', L' ');
    line.Replace(L'\r', L' ');
    // The true lets the append be undone.
    ReplaceSel(line + L"\r\n", true);
}

std::vector<CString> CEditViewOutput::GetLines() const
{
    std::vector<CString> lines;
    // Without a window there are no lines.
    int count = GetSafeHwnd() ? GetTextLineCount() : 0;
    for (int line = 0; line < count; ++line)
        lines.push_back(GetLine(line));
    return lines;
}

bool CEditViewOutput::FindInLine(int line, const CString& text, bool matchCase)
{
    if (!GetSafeHwnd())
        return false;
    bool found = false;
    if (line >= 0 && line < GetTextLineCount())
    {
        CString shown = GetLine(line);
        // Only the line is uppercased; text is used as given, so a case-blind search needs
        // uppercase text.
        if (!matchCase)
            shown.MakeUpper();
        int at = shown.Find(text);
        if (at >= 0)
        {
            int start = LineIndex(line) + at;
            SetSel(start, start + text.GetLength());
            found = true;
        }
    }
    // Focus moves to the view whether or not the text was found.
    SetFocus(*this);
    return found;
}

bool CEditViewOutput::HasSelection() const
{
    int start = 0, end = 0;
    GetSel(start, end);
    return start != end;
}

bool CEditViewOutput::IsCommandEnabled(UINT id) const
{
    switch (id)
    {
    case ID_EDIT_COPY:
    case ID_EDIT_CLEAR:
        return HasSelection();
    case ID_EDIT_SELECT_ALL:
    case ID_EDIT_CLEAR_ALL:
        return GetTextLength() > 0;
    // Returning false leaves these commands disabled for the read-only output.
    default: // Cut, Paste, Undo and the rest
        return false;
    }
}

bool CEditViewOutput::RunEditCommand(UINT id)
{
    switch (id)
    {
    case ID_EDIT_COPY:
        Copy();
        return true;
    case ID_EDIT_CLEAR:
        Clear();
        return true;
    case ID_EDIT_SELECT_ALL:
        SetSel(0, -1, true);
        return true;
    case ID_EDIT_CLEAR_ALL:
        SetSel(0, -1, true);
        Clear();
        return true;
    // False lets the caller handle ids this view does not run.
    default:
        return false;
    }
}

// Returning true swallows the key, so Delete and Backspace never reach the control.
bool CEditViewOutput::OnKeyDown(UINT key)
{
    if (MovesCaret(key))
        return false;
    if (IsCtrlDown() && (key == 'C' || key == VK_INSERT))
        Copy();
    return true;
}

void CEditViewOutput::OnRightButtonDown(LPARAM point)
{
    // The edit control takes the focus (and places the caret) as on a left click.
    if (GetFocus() != *this)
    {
        SendMessageW(*this, WM_LBUTTONDOWN, MK_RBUTTON, point);
        SendMessageW(*this, WM_LBUTTONUP, 0, point);
    }
    CMenuHandle menu(LoadMenuW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDR_OUTPUT_MENU)));
    if (!menu)
        return;
    POINT cursor;
    GetCursorPos(&cursor);
    // TPM_RETURNCMD returns the chosen command instead of posting it; 0 means none was chosen.
    UINT chosen = static_cast<UINT>(TrackPopupMenu(GetSubMenu(menu, 0), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x,
                                                   cursor.y, 0, *this, nullptr));
    // The menu is freed before the command is sent.
    menu.Reset();
    if (chosen != 0 && AppGetMainWnd())
        SendMessageW(AppGetMainWnd(), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

LRESULT CEditViewOutput::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // A key OnKeyDown swallowed returns 0 and never reaches the edit control.
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        break;
    case WM_CHAR:
        return 0; // nothing is typed into the output
    case WM_RBUTTONDOWN:
        OnRightButtonDown(lParam);
        return 0;
    case WM_CONTEXTMENU:
        return 0; // the output menu replaces the edit control's own
    default:
        break;
    }
    return CEditView::WindowProc(message, wParam, lParam);
}
