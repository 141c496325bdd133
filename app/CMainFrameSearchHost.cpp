#include "app/CMainFrameSearchHost.h"

#include "app/CMainFrame.h"
#include "capture/controller/CLocalController.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "framework/AppWindowText.h"

namespace
{
struct FindControl
{
    UINT id;
    HWND found;
};

BOOL CALLBACK FindVisibleControl(HWND child, LPARAM param)
{
    auto& find = *reinterpret_cast<FindControl*>(param);
    if (static_cast<UINT>(GetDlgCtrlID(child)) != find.id || !IsWindowVisible(child))
        return TRUE;
    find.found = child;
    return FALSE;
}

bool IsEdit(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return _wcsicmp(name, L"Edit") == 0;
}
} // namespace

CMainFrameSearchHost::CMainFrameSearchHost(CMainFrame& frame, CLocalController& controller)
    : m_frame(frame), m_controller(controller)
{
}

void CMainFrameSearchHost::CopyRecords(std::vector<std::unique_ptr<SendParam>>& records)
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    for (const DestinationEntry& destination : kDestinationTable)
    {
        records.push_back(destination.create());
        TakeLiveOrStoredRecord(destination, screen ? screen->GetRecord(destination.type) : nullptr, *records.back());
    }
    // Each kind's recording, then its playing: the live record of its manager or the stored one.
    for (const CaptureKindEntry& kind : kCaptureKindTable)
        for (const KindOperation* operation : {&kind.recording, &kind.playing})
            if (operation->type != 0)
            {
                records.push_back(operation->create());
                TakeLiveOrStoredRecord(*operation, m_controller.GetLiveRecord(kind.type, operation == &kind.recording),
                                       *records.back());
            }
}

void CMainFrameSearchHost::CopyOutputLines(CStringArray& lines)
{
    for (const CString& line : m_frame.GetOutputBar().GetLines())
        lines.Add(line);
}

// The output window compares an upper-case line with the text as given when case does
// not matter: the text goes in upper case then.
void CMainFrameSearchHost::ShowOutputLine(int line, const CString& text, bool matchCase)
{
    CString wanted = text;
    if (!matchCase)
        wanted.MakeUpper();
    m_frame.GetOutputBar().FindInLine(line, wanted, matchCase);
}

void CMainFrameSearchHost::ShowRecordControl(EnumSendParam type, int page, UINT controlId, const CString& text,
                                             bool matchCase)
{
    CTreeCtrlCaptureTypes& tree = m_frame.GetCaptureTypesBar().GetTree();
    if (!tree.SelectRecordType(type, page, true, true))
        return;
    if (CFormVwProperties* view = m_frame.GetPropertiesView())
        FocusControlText(view->GetSafeHwnd(), controlId, text, matchCase);
}

bool FocusControlText(HWND window, UINT controlId, const CString& text, bool matchCase)
{
    FindControl find = {controlId, nullptr};
    if (window)
        EnumChildWindows(window, FindVisibleControl, reinterpret_cast<LPARAM>(&find));
    if (!find.found)
        return false;
    SetFocus(find.found);
    if (!IsEdit(find.found))
        return true;
    CString content = AppGetWindowText(find.found), wanted = text;
    if (!matchCase)
    {
        content.MakeUpper();
        wanted.MakeUpper();
    }
    const int start = content.Find(wanted);
    if (start >= 0)
        SendMessageW(find.found, EM_SETSEL, start, start + wanted.GetLength());
    return true;
}
