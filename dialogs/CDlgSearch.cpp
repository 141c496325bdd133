/*
 * A search dialog that looks for text in the fields of the host's records and in its output lines.
 * StartSearch copies the data into m_job and runs Search on a worker thread. On that thread Found
 * queues each hit in m_pending under m_lock and posts WM_SEARCH_FOUND once per batch. On the UI
 * thread TakeResults moves the batch into m_rows and the list. The worker's end message calls
 * OnSearchEnded, which takes the last batch and restores the buttons. The dialog opens collapsed
 * at the separator and grows once, on the first Find. Options, history, column widths and
 * placement are kept in the profile under "Find".
 */
#include "dialogs/CDlgSearch.h"

#include "capture/controller/ActionIds.h"
#include "vocabulary/CaptureVocabulary.h"
#include "dialogs/DialogResources.h"
#include "dialogs/SearchFields.h"
#include "common/CPersistWindowPlacement.h"
#include "framework/AppDpi.h"
#include "framework/AppMessageBox.h"
#include "framework/AppProfile.h"
#include "framework/AppWindowText.h"
#include "framework/CFile.h"
#include "framework/CWaitCursor.h"
#include "framework/Handles.h"
#include "framework/ListColumnWidths.h"

#include <algorithm>
#include <objbase.h>

namespace
{
// One section name serves the options, the text history, the column widths and the window
// placement.
const wchar_t kSection[] = L"Find";
// These run parallel to kOptionIds and to the bool arrays in LoadSettings, SaveSettings and
// OnCommand, in the same order.
const wchar_t* const kOptionNames[] = {L"MatchCase", L"MatchWholeWord", L"SearchProps", L"SearchOutput"};
const UINT kOptionIds[] = {IDC_SEARCH_MATCH_CASE, IDC_SEARCH_WHOLE_WORD, IDC_SEARCH_PROPERTIES, IDC_SEARCH_OUTPUT};

bool IsSet(HANDLE event)
{
    // A zero timeout only polls the event, so the worker checks for a stop between items without
    // blocking.
    return WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

// How a control follows the dialog's size: moved right, widened, made taller.
struct Anchor
{
    UINT id;
    bool moves;
    bool widens;
    bool grows;
};
// Layout pairs kAnchors[i] with m_controlRects[i], which OnInitDialog fills in this order; an
// entry added here is laid out as soon as it is added.
const Anchor kAnchors[] = {{IDC_SEARCH_FIND, true, false, false},   {IDC_SEARCH_STOP, true, false, false},
                           {IDCANCEL, true, false, false},          {IDC_SEARCH_ANIMATION, true, false, false},
                           {IDC_SEARCH_TEXT, false, true, false},   {IDC_SEARCH_SEPARATOR, false, true, false},
                           {IDC_SEARCH_LIST, false, true, true}};
} // namespace

CDlgSearch::CDlgSearch(ISearchHost& host, HWND parent) : CDialog(IDD_SEARCH, parent), m_host(host) {}

CDlgSearch::~CDlgSearch()
{
    // The worker calls back into this object and reads m_job, so it is stopped and joined before
    // any member goes away.
    StopWorker();
    DestroyWindow();
}

void CDlgSearch::GetColumns(CArray<CColumn>& columns)
{
    columns.SetSize(2);
    columns[0].title = L"Module Name";
    columns[1].title = L"Found Text";
    CArray<int> widths;
    LoadColumnWidths(kSection, widths);
    // Saved widths are merged into the two default columns.
    MergeColumnWidths(columns, widths);
}

void CDlgSearch::StoreColumnWidths(const CArray<int>& widths)
{
    SaveColumnWidths(kSection, widths);
}

BOOL CDlgSearch::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_animation.SubclassDlgItem(IDC_SEARCH_ANIMATION, GetSafeHwnd());
    m_animation.Open(IDR_SEARCH_ANIMATION);
    ShowWindow(m_animation, SW_HIDE);
    m_status.Create(GetSafeHwnd(), IDC_SEARCH_STATUS);
    m_list.SubclassDlgItem(IDC_SEARCH_LIST, GetSafeHwnd());
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.SetEmptyTitle(IDS_SEARCH_EMPTY);
    InsertColumns(m_list);

    RECT client = {};
    GetClientRect(GetSafeHwnd(), &client);
    // This first client size is the base for the dx and dy in Layout.
    m_clientSize = SIZE{client.right, client.bottom};
    for (const Anchor& anchor : kAnchors)
    {
        RECT rect = {};
        GetWindowRect(GetDlgItem(anchor.id), &rect);
        // The screen rectangles are mapped into client coordinates, where SetWindowPos places
        // child windows.
        MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        m_controlRects.emplace_back(anchor.id, rect);
    }

    m_placement = std::make_unique<CPersistWindowPlacement>(GetSafeHwnd(), kSection);
    // The placement is restored before the collapsed height is measured, so the measurement uses
    // the restored window.
    m_placement->Restore(SW_SHOWNORMAL, false, L"");
    LoadSettings();

    // Collapsed: the window ends at the separator until the first search.
    RECT window = {}, separator = {};
    GetWindowRect(GetSafeHwnd(), &window);
    GetWindowRect(GetDlgItem(IDC_SEARCH_SEPARATOR), &separator);
    // Both rectangles are in screen coordinates, so this height includes the title bar, as
    // SetWindowPos expects for the whole window.
    m_collapsedHeight = separator.top - window.top;
    ShowWindow(m_list, SW_HIDE);
    ShowWindow(m_status, SW_HIDE);
    // This resize causes a WM_SIZE with a negative dy; Layout then keeps the hidden list at least
    // zero high.
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, window.right - window.left, m_collapsedHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateCount();
    return TRUE;
}

void CDlgSearch::LoadSettings()
{
    HWND combo = GetDlgItem(IDC_SEARCH_TEXT);
    for (int i = 0; i < kHistorySize; ++i)
    {
        CString name;
        name.Format(L"SearchText%d", i);
        const CString text = AppGetProfileString(kSection, name);
        // Empty slots are skipped, so the history keeps no blank items.
        if (!text.IsEmpty())
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    bool* options[] = {&m_matchCase, &m_wholeWord, &m_searchProperties, &m_searchOutput};
    for (int i = 0; i < 4; ++i)
    {
        *options[i] = AppGetProfileInt(kSection, kOptionNames[i], 0) != 0;
        CheckDlgButton(GetSafeHwnd(), kOptionIds[i], *options[i] ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDlgSearch::SaveSettings()
{
    // Each value that cannot be written is told once, with the system's reason.
    const auto write = [this](bool written) {
        if (written)
            return;
        CString text;
        text.LoadString(IDS_REGISTRY_WRITE_FAILED);
        AppMessageBox(text + L" " + CFile::FormatSystemError(GetLastError()), MB_OK | MB_ICONINFORMATION,
                      GetSafeHwnd());
    };
    HWND combo = GetDlgItem(IDC_SEARCH_TEXT);
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < kHistorySize; ++i)
    {
        CString name;
        name.Format(L"SearchText%d", i);
        wchar_t item[1024] = L"";
        // An index past the last item, or a text of 1024 characters or more, leaves the slot
        // empty; LoadSettings then skips it.
        if (i < count && SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 1024)
            SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        write(AppWriteProfileString(kSection, name, item));
    }
    const bool options[] = {m_matchCase, m_wholeWord, m_searchProperties, m_searchOutput};
    for (int i = 0; i < 4; ++i)
        write(AppWriteProfileInt(kSection, kOptionNames[i], options[i] ? 1 : 0));
}

bool CDlgSearch::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id)
    {
    case IDC_SEARCH_FIND:
        OnFind();
        return true;
    case IDC_SEARCH_STOP:
        OnStop();
        return true;
    case IDC_SEARCH_MATCH_CASE:
    case IDC_SEARCH_WHOLE_WORD:
    case IDC_SEARCH_PROPERTIES:
    case IDC_SEARCH_OUTPUT:
    {
        bool* options[] = {&m_matchCase, &m_wholeWord, &m_searchProperties, &m_searchOutput};
        *options[id - IDC_SEARCH_MATCH_CASE] = IsDlgButtonChecked(GetSafeHwnd(), id) == BST_CHECKED;
        return true;
    }
    default:
        return CDialog::OnCommand(code, id, control);
    }
}

void CDlgSearch::Expand()
{
    // Expanding happens only once; later searches keep the user's size.
    if (!m_collapsed)
        return;
    m_collapsed = false;
    ShowWindow(m_list, SW_SHOW);
    ShowWindow(m_status, SW_SHOW);
    RECT window = {};
    GetWindowRect(GetSafeHwnd(), &window);
    SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, window.right - window.left, window.bottom - window.top + kGrowth,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgSearch::OnFind()
{
    // The list is emptied and the window expanded even for an empty text, which then only restores
    // the buttons.
    ClearResults();
    EnableWindow(GetDlgItem(IDC_SEARCH_STOP), TRUE);
    EnableWindow(GetDlgItem(IDC_SEARCH_FIND), FALSE);
    UpdateCount();
    Expand();
    CString text = AppGetWindowText(GetDlgItem(IDC_SEARCH_TEXT));
    text.Trim();
    if (text.IsEmpty())
    {
        EnableWindow(GetDlgItem(IDC_SEARCH_STOP), FALSE);
        EnableWindow(GetDlgItem(IDC_SEARCH_FIND), TRUE);
        return;
    }
    HWND combo = GetDlgItem(IDC_SEARCH_TEXT);
    // A new text goes first and the oldest items beyond kHistorySize are dropped; a text already
    // in the list keeps its place.
    if (SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString())) ==
        CB_ERR)
    {
        SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
        while (SendMessageW(combo, CB_GETCOUNT, 0, 0) > kHistorySize)
            SendMessageW(combo, CB_DELETESTRING, kHistorySize, 0);
        SetWindowTextW(combo, text);
    }
    StartSearch(text);
}

void CDlgSearch::StopWorker()
{
    if (!m_worker)
        return;
    // Requesting the stop first lets the join below end at the worker's next check rather than at
    // the end of its search.
    m_worker->RequestStop();
    m_worker.reset(); // waits for the worker to return
    m_searching = false;
}

void CDlgSearch::StartSearch(const CString& text)
{
    CWaitCursor wait;
    StopWorker();
    // The worker reads only this snapshot. m_job is rewritten after StopWorker, so no old worker
    // is still reading it.
    m_job = SearchJob{text, m_matchCase, m_wholeWord, m_searchProperties, m_searchOutput, {}, {}};
    m_host.CopyRecords(m_job.records);
    m_host.CopyOutputLines(m_job.lines);
    // Clearing again after the stop discards any batch the old worker added.
    ClearResults();
    try
    {
        m_worker = std::make_unique<CRunnableThread>(this, GetSafeHwnd());
        m_worker->Start();
    }
    catch (int)
    {
        m_worker.reset();
        AppMessageBox(IDS_SEARCH_THREAD_FAILED, MB_OK | MB_ICONINFORMATION, GetSafeHwnd());
        return;
    }
    m_searching = true;
    EnableWindow(GetDlgItem(IDCANCEL), TRUE);
    ShowWindow(m_animation, SW_SHOW);
    m_animation.Play();
}

void CDlgSearch::OnStop()
{
    // Stop only asks; the buttons and the animation come back in OnSearchEnded when the end
    // message arrives.
    if (m_worker)
        m_worker->RequestStop();
    if (GetFocus() == GetDlgItem(IDC_SEARCH_STOP))
    {
        EnableWindow(GetDlgItem(IDC_SEARCH_FIND), TRUE);
        SetFocus(GetDlgItem(IDC_SEARCH_FIND));
    }
    // Without a worker (it could not start) Find comes back at once.
    if (!m_searching)
    {
        EnableWindow(GetDlgItem(IDC_SEARCH_FIND), TRUE);
        EnableWindow(GetDlgItem(IDC_SEARCH_STOP), FALSE);
    }
}

void CDlgSearch::OnSearchEnded(DWORD threadId)
{
    if (!m_worker || GetThreadId(m_worker->GetThreadHandle()) != threadId)
        return; // the end of a worker already replaced
    m_searching = false;
    // The last hits may sit unposted after a failed post, or behind a post not yet handled, so
    // they are taken here.
    TakeResults();
    m_animation.Stop();
    ShowWindow(m_animation, SW_HIDE);
    EnableWindow(GetDlgItem(IDC_SEARCH_FIND), TRUE);
    EnableWindow(GetDlgItem(IDCANCEL), TRUE);
    if (GetFocus() == GetDlgItem(IDC_SEARCH_STOP))
        SetFocus(GetDlgItem(IDC_SEARCH_FIND));
    EnableWindow(GetDlgItem(IDC_SEARCH_STOP), FALSE);
    UpdateCount();
}

void CDlgSearch::TakeResults()
{
    std::vector<SearchResult> taken;
    {
        CSectionLock lock(m_lock);
        // The swap happens under the lock and the rows are built outside it, so the worker is held
        // up only briefly; clearing the flag lets the next hit post again.
        taken.swap(m_pending);
        m_foundPosted = false;
    }
    if (taken.empty())
        return;
    // A batch may hold thousands of rows: the list makes room once and draws once.
    SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    // The list makes room for the whole batch at once.
    SendMessageW(m_list, LVM_SETITEMCOUNT, static_cast<WPARAM>(m_list.GetItemCount()) + taken.size(), 0);
    for (SearchResult& result : taken)
    {
        // Each result sits behind its own unique_ptr, so the address stored in the item stays
        // valid as m_rows grows.
        m_rows.push_back(std::make_unique<SearchResult>(std::move(result)));
        const SearchResult& row = *m_rows.back();
        const int item = m_list.InsertItem(m_list.GetItemCount(), row.module, reinterpret_cast<LPARAM>(&row));
        m_list.SetItemText(item, 1, row.text);
    }
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_list, nullptr, TRUE);
    UpdateCount();
}

void CDlgSearch::ClearResults()
{
    // The items that point into m_rows are deleted before the results they point to.
    m_list.DeleteAllItems();
    m_rows.clear();
    CSectionLock lock(m_lock);
    m_pending.clear();
    m_foundPosted = false;
}

void CDlgSearch::UpdateCount()
{
    CString format, text;
    format.LoadString(IDS_SEARCH_COUNT);
    text.Format(format, m_list.GetItemCount());
    m_status.SetText(text);
}

bool CDlgSearch::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom == IDC_SEARCH_LIST && header.code == NM_DBLCLK)
    {
        OnDoubleClick();
        result = 0;
        return true;
    }
    return CDialog::OnNotify(header, result);
}

void CDlgSearch::OnDoubleClick()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    const SearchResult& result = *GetResult(row);
    // For output rows, page holds the line's index, as SearchLines stores it.
    if (result.type == kOutputType)
        m_host.ShowOutputLine(result.page, m_job.text, m_job.matchCase);
    else
        m_host.ShowRecordControl(static_cast<EnumSendParam>(result.type), result.page, result.controlId,
                                 m_job.text, m_job.matchCase);
}

void CDlgSearch::OnCancel()
{
    // While searching, Cancel only stops the search and disables itself; OnSearchEnded enables it
    // again, and a second press then closes the dialog.
    if (IsSearching())
    {
        EnableWindow(GetDlgItem(IDCANCEL), FALSE);
        m_worker->RequestStop();
        return;
    }
    SaveSettings();
    CDialog::OnCancel();
}

void CDlgSearch::Layout(int dx, int dy)
{
    for (size_t i = 0; i < m_controlRects.size(); ++i)
    {
        const Anchor& anchor = kAnchors[i];
        RECT rect = m_controlRects[i].second;
        // Example: with a first client size of 400 by 300 resized to 500 by 350, dx is 100 and dy
        // is 50. Find moves right by 100 and the text box widens by 100. With a 22-pixel status
        // bar, the list's bottom becomes 300 + 50 - 22 - 4 = 324.
        if (anchor.moves)
            OffsetRect(&rect, dx, 0);
        if (anchor.widens)
            rect.right += dx;
        if (anchor.grows)
        {
            // The list ends above the status bar.
            RECT status = {};
            GetWindowRect(m_status, &status);
            // Clamped at the top so that a window smaller than the first size never gives a
            // negative height.
            rect.bottom = std::max<LONG>(rect.top, m_clientSize.cy + dy - (status.bottom - status.top) - 4);
        }
        SetWindowPos(GetDlgItem(anchor.id), nullptr, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_status.Reposition();
}

void CDlgSearch::OnDpiChanged(UINT oldDpi, UINT newDpi)
{
    // The layout starts from the rectangles the controls had at the first size; at a new
    // scale they are those of the new DPI, as the controls the system lays out again.
    auto scale = [&](LONG length) { return static_cast<LONG>(AppScaleDpi(length, oldDpi, newDpi)); };
    for (auto& control : m_controlRects)
    {
        RECT& rect = control.second;
        rect = {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
    }
    m_clientSize = {scale(m_clientSize.cx), scale(m_clientSize.cy)};
    m_collapsedHeight = scale(m_collapsedHeight);
}

void CDlgSearch::OnGetMinMaxInfo(MINMAXINFO& info) const
{
    info.ptMinTrackSize.x = kMinWidth;
    // While collapsed, equal minimum and maximum heights keep the window from being resized
    // vertically.
    if (m_collapsed)
        info.ptMinTrackSize.y = info.ptMaxTrackSize.y = m_collapsedHeight;
    else
        info.ptMinTrackSize.y = m_collapsedHeight + 20;
}

LRESULT CDlgSearch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SEARCH_FOUND:
        TakeResults();
        return 0;
    case WM_RUNNABLE_FAILED:
    case WM_RUNNABLE_STOPPED:
    case WM_RUNNABLE_FINISHED:
        // The thread id in wParam lets OnSearchEnded ignore a replaced worker.
        OnSearchEnded(static_cast<DWORD>(wParam));
        return 0;
    case WM_GETMINMAXINFO:
        // The height is zero until OnInitDialog measures it, and until then the default limits
        // apply.
        if (m_collapsedHeight)
        {
            OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        }
        break;
    case WM_SIZE:
        // Sizes sent before OnInitDialog recorded the rectangles are ignored.
        if (!m_controlRects.empty())
        {
            // The list's extra height is what the window has below its collapsed size.
            Layout(LOWORD(lParam) - m_clientSize.cx, HIWORD(lParam) - m_clientSize.cy);
        }
        break;
    case WM_DESTROY:
        // The worker is stopped first so that nothing posts to the window or adds to m_pending
        // during the saves below.
        StopWorker();
        if (m_placement)
            m_placement->SaveWithSize(0, m_collapsedHeight);
        SaveSettings();
        SaveColumnLayout(m_list);
        ClearResults();
        break;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// The first hit of a batch posts; the rest join the batch until the dialog takes it. A
// post that fails leaves the batch to the next hit or to the end of the search.
void CDlgSearch::Found(const SearchResult& result)
{
    // This runs on the worker thread; m_pending and m_foundPosted are shared with the UI thread
    // only under m_lock.
    bool post = false;
    {
        CSectionLock lock(m_lock);
        m_pending.push_back(result);
        post = !m_foundPosted;
        m_foundPosted = true;
    }
    // The post is made outside the lock, so the UI thread is never blocked waiting for it.
    if (post && !PostMessageW(GetSafeHwnd(), WM_SEARCH_FOUND, 0, 0))
    {
        CSectionLock lock(m_lock);
        m_foundPosted = false;
    }
}

bool CDlgSearch::Search(HANDLE stop)
{
    // Every field is checked for a stop before it is matched, and a stop gives false at once.
    if (m_job.searchProperties)
        for (const auto& record : m_job.records)
            for (const SearchField& field : SearchableFields(*record))
            {
                if (IsSet(stop))
                    return false;
                if (MatchesSearch(field.text, m_job.text, m_job.matchCase, m_job.wholeWord))
                    Found(SearchResult{GetCaptureTypeFullName(record->GetType()), field.text, record->GetType(),
                                       field.page, field.controlId});
            }
    // When output lines are not searched, the search counts as complete.
    return !m_job.searchOutput || SearchLines(stop);
}

bool CDlgSearch::SearchLines(HANDLE stop)
{
    CString module;
    module.LoadString(IDS_SEARCH_OUTPUT_WINDOW);
    const CStringArray& lines = m_job.lines;
    for (int line = 0; line < lines.GetSize(); ++line)
    {
        if (IsSet(stop))
            return false;
        if (MatchesSearch(lines[line], m_job.text, m_job.matchCase, m_job.wholeWord))
            Found(SearchResult{module, lines[line], kOutputType, line, 0});
    }
    return true;
}

void CDlgSearch::Run(CRunnableThread* thread)
{
    CComApartment apartment;
    // A stop already set means Search never runs. Finished is reported only when Search ran to its
    // end; every other case is reported as Stopped.
    const bool done = !IsSet(thread->GetStopEvent()) && Search(thread->GetStopEvent());
    thread->SetStatus(done ? CRunnableThread::StatusFinished : CRunnableThread::StatusStopped, L"");
}
