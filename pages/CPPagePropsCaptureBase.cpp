/*
 * Carries out the steps the capture pages share. When the window is created, it fills the controls
 * through the page's InitControls and then RecordToControls. On WM_DESTROY it lets the page
 * release what it holds before the window goes, and it reads the controls back only while a window
 * exists. The rest are helpers that the pages call from those steps and from their Check: number
 * edits with spin buttons, durations, the browse dialogs, checks that end in FailCheck at the
 * first bad value, and the normal size switch with its remembered size.
 */
#include "pages/CPPagePropsCaptureBase.h"

#include "pagekit/CaptureUiHelpers.h"
#include "pages/MediaPagesIds.h"
#include "pages/PagesIds.h"
#include "common/PathHelpers.h"
#include "common/PathValidation.h"
#include "framework/AppFileDialog.h"
#include "framework/CWaitCursor.h"

#include <memory>

namespace
{
// The smallest window CheckWindowSize accepts, and the number its messages show.
const int kMinimumWidth = 200;
const int kMinimumHeight = 120;
} // namespace

CPPagePropsCaptureBase::CPPagePropsCaptureBase(ICapturePageHost& host, UINT templateId, EnumSendParam type,
                                               int pageIndex, bool waitCursor)
    : CPPagePropsBase(host, templateId, type, pageIndex), m_waitCursor(waitCursor)
{
}

BOOL CPPagePropsCaptureBase::OnInitDialog()
{
    // When asked for, the cursor lasts until the function returns, so it covers the filling of the
    // controls.
    std::unique_ptr<CWaitCursor> wait(m_waitCursor ? new CWaitCursor : nullptr);
    // The base runs first, so the page's controls exist before InitControls and RecordToControls
    // touch them.
    CPPagePropsBase::OnInitDialog();
    InitControls();
    RecordToControls();
    return TRUE;
}

LRESULT CPPagePropsCaptureBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This runs before the base handles the message, so the controls still exist while the page
    // releases what it holds.
    if (message == WM_DESTROY)
        OnDestroyWindow();
    return CPPagePropsBase::WindowProc(message, wParam, lParam);
}

void CPPagePropsCaptureBase::ControlsToRecord()
{
    // A page the user never opened has no window, so nothing is read and its copy stays as it was
    // made or last reset.
    if (GetSafeHwnd())
        ReadControls();
}

void CPPagePropsCaptureBase::BindDuration(CNumberEdit (&edits)[3], const DurationItems& items)
{
    // With these ranges the longest duration the user can type is 999:59:59.
    BindNumber(edits[0], items.hours, 0, 999);
    BindNumber(edits[1], items.minutes, 0, 59);
    BindNumber(edits[2], items.seconds, 0, 59);
}

void CPPagePropsCaptureBase::ShowDuration(const DurationItems& items, unsigned int seconds)
{
    SetDurationEditTexts(static_cast<int>(seconds), GetDlgItem(items.hours), GetDlgItem(items.minutes),
                         GetDlgItem(items.seconds));
}

unsigned int CPPagePropsCaptureBase::ReadDuration(const DurationItems& items) const
{
    return static_cast<unsigned int>(
        GetDurationFromEdits(GetDlgItem(items.hours), GetDlgItem(items.minutes), GetDlgItem(items.seconds)));
}

void CPPagePropsCaptureBase::BindCount(CNumberEdit& edit, UINT id, UINT spin, int minimum, int maximum, int value)
{
    BindNumber(edit, id, minimum, maximum);
    // The edit becomes the spin button's buddy, so the arrows change the edit's text.
    SendMessageW(GetDlgItem(spin), UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(id)), 0);
    SetSpin(spin, minimum, maximum, value);
}

void CPPagePropsCaptureBase::SetSpin(UINT spin, int minimum, int maximum, int value)
{
    // UDM_SETRANGE32 takes the low end in wParam and the high end in lParam; UDM_SETPOS32 takes
    // the position in lParam.
    SendMessageW(GetDlgItem(spin), UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
    SendMessageW(GetDlgItem(spin), UDM_SETPOS32, 0, value);
}

void CPPagePropsCaptureBase::BrowseFolderInto(UINT edit, const wchar_t* title)
{
    CString folder = GetText(edit);
    // The folder goes in as the starting point and comes back as the choice; if the user cancels,
    // the edit keeps its text.
    if (BrowseForFolder(GetSafeHwnd(), folder, title))
        SetText(edit, folder);
}

void CPPagePropsCaptureBase::BrowseFileInto(UINT edit, const wchar_t* filter)
{
    FileDialogRequest request;
    request.initialPath = GetText(edit);
    request.filter = filter;
    request.flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    request.owner = GetSafeHwnd();
    const FileDialogResult result = AppFileDialog(request);
    // Only the first chosen path is used, and a cancelled dialog leaves the edit as it was.
    if (result.chosen && !result.paths.empty())
        SetText(edit, result.paths.front());
}

bool CPPagePropsCaptureBase::CheckNameAndFolder(const CString& name, UINT nameId, const CString& folder,
                                                UINT folderId)
{
    CString error;
    // The name is checked before the folder, so a bad name is reported even when the folder is bad
    // too.
    if (!ValidateFileName(name, error))
        return FailCheck(error, MB_ICONEXCLAMATION, nameId);
    if (!ValidatePath(folder, error))
        return FailCheck(error, MB_ICONEXCLAMATION, folderId);
    return true;
}

bool CPPagePropsCaptureBase::CheckPlayedFile(const CString& path, UINT edit,
                                             const std::function<bool(const CString&)>& hasExtension,
                                             const CString& extensionMessage)
{
    CString name, extension, folder, error;
    // The name is checked with its extension but without its folder; the extension test then sees
    // the whole path.
    SplitPath(path, name, extension, folder);
    if (!ValidateFileName(name + extension, error))
        return FailCheck(error, MB_ICONEXCLAMATION, edit);
    if (!hasExtension(path))
        return FailCheck(extensionMessage, MB_ICONEXCLAMATION, edit);
    // This comes last, so a file whose name or extension fails is refused before its folder is
    // looked at.
    if (!EnsurePathExists(folder, true, GetSafeHwnd()))
        return FailCheck(LoadText(IDS_PAGE_PATH_MISSING, folder), MB_ICONEXCLAMATION, edit);
    return true;
}

bool CPPagePropsCaptureBase::CheckAudioInput(const CString& device, const CString& format, const CString& pin,
                                             bool deviceAndFormat, const AudioInputItems& items)
{
    // The text "<ERROR>" counts as missing, just as an empty one does.
    auto missing = [](const CString& value) { return value.IsEmpty() || value == L"<ERROR>"; };
    if (deviceAndFormat && missing(device))
        return FailCheck(LoadText(IDS_MEDIA_AUDIO_DEVICE_MISSING), MB_ICONEXCLAMATION, items.device);
    if (deviceAndFormat && missing(format))
        return FailCheck(LoadText(IDS_MEDIA_AUDIO_FORMAT_MISSING), MB_ICONEXCLAMATION, items.format);
    // The pin is checked whatever deviceAndFormat is. For example, with it false, an empty device
    // and format pass, but an empty pin fails with the focus on items.pin.
    if (pin.IsEmpty())
        return FailCheck(LoadText(IDS_MEDIA_AUDIO_PIN_MISSING), MB_ICONEXCLAMATION, items.pin);
    return true;
}

bool CPPagePropsCaptureBase::CheckWindowSize(int width, int height, const SizeItems& items)
{
    CString text;
    // Width is checked first: a 150 by 100 window fails on the width with 200 in the message, and
    // the height is not looked at.
    if (width < kMinimumWidth)
    {
        text.Format(LoadText(IDS_MEDIA_WIDTH_TOO_SMALL), kMinimumWidth);
        return FailCheck(text, MB_ICONEXCLAMATION, items.width);
    }
    if (height < kMinimumHeight)
    {
        text.Format(LoadText(IDS_MEDIA_HEIGHT_TOO_SMALL), kMinimumHeight);
        return FailCheck(text, MB_ICONEXCLAMATION, items.height);
    }
    return true;
}

void CPPagePropsCaptureBase::ShowNormalSize(bool on, bool restore, const SizeItems& items, RememberedSize& remembered,
                                            int width, int height)
{
    // The first call for this RememberedSize starts it from the width and height given.
    if (!remembered.set)
    {
        remembered.width.Format(L"%d", width);
        remembered.height.Format(L"%d", height);
        remembered.set = true;
    }
    const CString shownWidth = GetText(items.width), shownHeight = GetText(items.height);
    // The zeros of a normal size shown before are no typed size: they do not replace one.
    if (!(on || restore) || (on && !(shownWidth == L"0" && shownHeight == L"0")))
    {
        // The shown texts are taken when the switch is off without restore, or when it goes on
        // over texts other than two zeros. For example, with "640" and "480" shown, turning the
        // switch on remembers them and shows "0"; turning it off with restore brings "640" and
        // "480" back.
        remembered.width = shownWidth;
        remembered.height = shownHeight;
    }
    if (on)
    {
        SetText(items.width, L"0");
        SetText(items.height, L"0");
    }
    else if (restore)
    {
        SetText(items.width, remembered.width);
        SetText(items.height, remembered.height);
    }
    EnableItems({items.width, items.height, items.widthLabel, items.heightLabel}, !on);
}

void CPPagePropsCaptureBase::EnableItems(std::initializer_list<UINT> ids, bool enable)
{
    for (UINT id : ids)
        EnableItem(id, enable);
}
