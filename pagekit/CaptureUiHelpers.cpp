#include "pagekit/CaptureUiHelpers.h"

#include "vocabulary/CaptureVocabulary.h"
#include "Info/CaptureKindItems.h"
#include "pagekit/AddressBook.h"
#include "pagekit/CNetworkServerCombo.h"
#include "pagekit/PageKitIds.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/AppWindowText.h"
#include "framework/CWaitCursor.h"

#include <lm.h>

namespace
{
CString FormatCaption(UINT formatId, const wchar_t* group, const wchar_t* item)
{
    CString format, text;
    format.LoadString(formatId);
    text.Format(format, group, item);
    return text;
}

// The names NetServerEnum lists; none when it fails.
std::vector<CString> ReadNetworkServers()
{
    std::vector<CString> names;
    BYTE* buffer = nullptr;
    DWORD read = 0, total = 0;
    NET_API_STATUS status =
        NetServerEnum(nullptr, 101, &buffer, MAX_PREFERRED_LENGTH, &read, &total, SV_TYPE_SERVER, nullptr, nullptr);
    if ((status == NERR_Success || status == ERROR_MORE_DATA) && buffer)
    {
        auto* servers = reinterpret_cast<SERVER_INFO_101*>(buffer);
        for (DWORD i = 0; i < read; ++i)
            names.emplace_back(servers[i].sv101_name);
    }
    if (buffer)
        NetApiBufferFree(buffer);
    return names;
}

NetworkServerSource& NetworkServerSourceSlot()
{
    static NetworkServerSource source = &ReadNetworkServers;
    return source;
}

AddressSource& AddressSourceSlot()
{
    static AddressSource source = &PickAddressesFromAddressBook;
    return source;
}
} // namespace

UINT GetCaptureTypeIconId(int type)
{
    if (const CaptureKindEntry* kind = FindCaptureKind(type))
        return kind->pageIcon;
    if (const DestinationEntry* destination = FindDestination(type))
        return destination->pageIcon;
    const KindOperation* operation = FindKindOperation(type);
    return operation ? operation->pageIcon : 0;
}

CString GetCaptureTypeCaption(int type, bool properties)
{
    if (const CaptureKindEntry* kind = FindCaptureKind(type))
    {
        CString notAvailable;
        notAvailable.LoadString(IDS_PAGE_NOT_AVAILABLE);
        return FormatCaption(properties ? IDS_PAGE_CAPTION_PROPERTIES : IDS_PAGE_CAPTION_SETTINGS, kind->name,
                             notAvailable);
    }
    if (const DestinationEntry* destination = FindDestination(type))
        return FormatCaption(IDS_PAGE_CAPTION_PROPERTIES, CaptureKindOf(CT_SCREEN).name, destination->name);
    if (const KindOperation* operation = FindKindOperation(type))
        return FormatCaption(IDS_PAGE_CAPTION_PROPERTIES, FindKindOfOperation(type)->name, operation->name);
    return CString();
}

void FillImageTypeCombo(HWND combo, int index, bool shortNames, bool bitmapOnly)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    const int count = bitmapOnly ? 2 : 5;
    for (int type = 0; type < count; ++type)
        SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(type),
                     reinterpret_cast<LPARAM>(GetImageTypeName(type, shortNames).GetString()));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FillAudioFileTypeCombo(HWND combo, int index, bool shortNames)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(GetAudioTypeName(0, shortNames).GetString()));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FillVideoFileTypeCombo(HWND combo, int index, bool shortNames)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(GetVideoTypeName(0, shortNames).GetString()));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FillSelectionTypeCombo(HWND combo, int index, bool hotKeys)
{
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (int type = SCT_FREE_HAND; type < kScreenCaptureTypeCount; ++type)
    {
        CString name = GetSelectionTypeName(type);
        if (hotKeys && type == SCT_ACTIVE_WINDOW)
            name += L"      Alt + PrtScr";
        else if (hotKeys && type == SCT_DESKTOP)
            name += L"                 PrtScr";
        SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(name.GetString()));
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FillNetworkServerCombo(HWND combo, const CString& selected)
{
    CNetworkServerCombo::Fill(combo, selected, NetworkServerSourceSlot());
}

void SelectNetworkServer(HWND combo, const CString& server)
{
    CNetworkServerCombo::Select(combo, server);
}

NetworkServerSource SetNetworkServerSource(NetworkServerSource source)
{
    NetworkServerSource previous = std::move(NetworkServerSourceSlot());
    NetworkServerSourceSlot() = std::move(source);
    return previous;
}

bool CheckWindowTextNotEmpty(HWND control, UINT messageId)
{
    if (GetWindowTextLengthW(control) > 0)
        return true;
    AppMessageBox(messageId, MB_OK | MB_ICONEXCLAMATION, GetParent(control));
    SetFocus(control);
    return false;
}

void SetDurationEditTexts(int seconds, HWND hours, HWND minutes, HWND secondsEdit)
{
    const std::vector<CString> parts = FormatDurationParts(seconds);
    HWND edits[] = {hours, minutes, secondsEdit};
    for (size_t i = 0; i < 3; ++i)
        SetWindowTextW(edits[i], parts[i]);
}

void SetRectEditTexts(const RECT& rect, HWND left, HWND top, HWND right, HWND bottom)
{
    const LONG values[] = {rect.left, rect.top, rect.right, rect.bottom};
    HWND edits[] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        SetWindowTextW(edits[i], std::to_wstring(values[i]).c_str());
}

std::vector<CString> FormatDurationParts(int seconds)
{
    return {CString(std::to_wstring(seconds / 3600).c_str()), CString(std::to_wstring((seconds % 3600) / 60).c_str()),
            CString(std::to_wstring(seconds % 60).c_str())};
}

int GetDurationFromEdits(HWND hours, HWND minutes, HWND seconds)
{
    auto value = [](HWND edit) { return _wtoi(AppGetWindowText(edit)); };
    return (value(hours) * 60 + value(minutes)) * 60 + value(seconds);
}

void ExtractSmtpAddresses(const std::vector<CString>& in, std::vector<CString>& out)
{
    out.clear();
    for (const CString& text : in)
        if (text.Left(5) == L"smtp:" || text.Left(5) == L"SMTP:")
            out.push_back(text.Mid(5));
}

AddressSource SetAddressSource(AddressSource source)
{
    AddressSource previous = std::move(AddressSourceSlot());
    AddressSourceSlot() = std::move(source);
    return previous;
}

void AppendPickedAddress(HWND window, HWND edit, int count)
{
    CString picked = AddressSourceSlot()(window, count);
    if (picked.IsEmpty())
        return;
    SetWindowTextW(edit, AppendAddressToList(AppGetWindowText(edit), picked));
}

CString AppendAddressToList(const CString& list, const CString& address)
{
    CString text = list;
    if (!text.IsEmpty() && text.Right(1) != L",")
        text += L",";
    return text + address;
}

void EndWaitCursor()
{
    AppEndWaitCursor();
}

namespace
{
// The list keeps a copy; the loaded icon is shared and the system frees it.
void AddIcon(HIMAGELIST images, UINT id)
{
    if (HICON icon = LoadIconW(AppGetResourceHandle(), MAKEINTRESOURCEW(id)))
        ImageList_AddIcon(images, icon);
}
} // namespace

int AddListItemWithSubItem(HWND list, const CString& text, const CString& subText, int image, LPARAM data)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<wchar_t*>(text.GetString());
    item.iImage = image;
    item.lParam = data;
    int row = ListView_InsertItem(list, &item);
    if (row >= 0)
        ListView_SetItemText(list, row, 1, const_cast<wchar_t*>(subText.GetString()));
    return row;
}

int FillCaptureTypeDescriptionList(HWND list, int kind)
{
    const CaptureKindEntry* row = FindCaptureKind(kind);
    if (!row)
        return 0;
    int image = 0;
    for (const CaptureKindItem& item : CaptureKindItems(*row))
        AddListItemWithSubItem(list, item.name, item.description, image++, item.type);
    return image;
}

void LoadCaptureTypeIcons(HIMAGELIST images, int group, bool withGroupIcon)
{
    if (group == 0)
    {
        for (const CaptureKindEntry& kind : kCaptureKindTable)
            AddIcon(images, kind.pageIcon);
        return;
    }
    const CaptureKindEntry* kind = FindCaptureKind(group);
    if (!kind)
        return;
    if (withGroupIcon)
        AddIcon(images, kind->pageIcon);
    for (const CaptureKindItem& item : CaptureKindItems(*kind))
        AddIcon(images, item.pageIcon);
}
