/*
 * Runs a wizard page that plays a file. OnInitDialog copies the record's fields into the edits and
 * binds them as number fields. OnCommand handles Browse, Normal and the sound box. CheckNext runs
 * from the base page's Next after its range checks and stores the file, then the window, then the
 * repeat count and the duration. The window's controls and fields are used only when HasWindow
 * finds the width field set.
 */
#include "VellWizSchTask/CWizTaskPlayingPage.h"

#include "vocabulary/CaptureVocabulary.h"
#include "pagekit/CaptureUiHelpers.h"
#include "common/PathHelpers.h"
#include "common/PathValidation.h"
#include "VellWizSchTask/WizardChecks.h"

// The lambda captures nothing, so it converts to the plain function pointer that Media holds.
const CWizTaskPlayingPage::Media CWizTaskPlayingPage::kVideoMedia = {
    L"Video Files (*.avi; *.mov; *.mpg; *.mpeg; *.m1v)|*.avi; *.mov; *.mpg; *.mpeg; *.m1v||",
    [](const CString& path) { return IsVideoFileExtension(path, false); },
    L"Invalid video file extension for current operation. A video file extension shoud be .avi, .gt, .mov, .mpg, "
    L".mpeg or .m1v."};

CWizTaskPlayingPage::CWizTaskPlayingPage(const WizardWay& way, UINT templateId, UINT titleId, UINT subtitleId,
                                         const Items& items, const Fields& fields, const Media& media)
    : CWizTaskPage(way, templateId, titleId, subtitleId), m_items(items), m_fields(fields), m_media(media)
{
}

BOOL CWizTaskPlayingPage::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    SendMessageW(GetDlgItem(m_items.file), EM_LIMITTEXT, 260, 0);
    SetItemText(m_items.file, m_fields.file);
    SetDurationEditTexts(static_cast<int>(m_fields.duration), GetDlgItem(m_items.hours), GetDlgItem(m_items.minutes),
                         GetDlgItem(m_items.seconds));
    // The fields are bound only after their texts are shown, because a number field takes the
    // value it already shows; the repeat spin is set up before its edit is bound for the same
    // reason.
    BindDuration(m_items.hours, m_items.minutes, m_items.seconds);
    SetUpSpin(m_items.repeatSpin, m_items.repeat, 0, 20, m_fields.repeat);
    BindNumber(m_items.repeat, 0, 20);
    // A page without a window stops here, because its window fields are null.
    if (!HasWindow())
        return TRUE;
    SetItemInt(m_items.left, *m_fields.left);
    SetItemInt(m_items.top, *m_fields.top);
    SetItemInt(m_items.width, *m_fields.width);
    SetItemInt(m_items.height, *m_fields.height);
    for (UINT id : {m_items.left, m_items.top, m_items.width, m_items.height})
        BindNumber(id, 0, 9999);
    CheckItem(m_items.audio, *m_fields.audio);
    // Both sizes at 0 mean the file's own size. ShowNormal(true) then keeps the shown "0" texts as
    // the values to restore.
    const bool normal = *m_fields.width == 0 && *m_fields.height == 0;
    CheckItem(m_items.normal, normal);
    if (normal)
        ShowNormal(true);
    return TRUE;
}

// "Normal" shows 0 for the width and height and keeps what was typed for its unchecking.
void CWizTaskPlayingPage::ShowNormal(bool normal)
{
    // Example: the user types width 640 and height 480, then checks Normal. "640" and "480" are
    // kept, and the edits show 0 and are disabled. Unchecking Normal shows 640 and 480 again.
    if (normal)
    {
        m_keptWidth = GetItemText(m_items.width);
        m_keptHeight = GetItemText(m_items.height);
    }
    SetItemText(m_items.width, normal ? CString(L"0") : m_keptWidth);
    SetItemText(m_items.height, normal ? CString(L"0") : m_keptHeight);
    EnableItem(m_items.width, !normal);
    EnableItem(m_items.height, !normal);
}

bool CWizTaskPlayingPage::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == BN_CLICKED && id == m_items.browse)
    {
        BrowseForFile(m_items.file, m_media.filter);
        return true;
    }
    if (HasWindow() && code == BN_CLICKED && id == m_items.normal)
    {
        ShowNormal(IsItemChecked(id));
        return true;
    }
    // The sound box writes to the record as soon as it is clicked; Next does not read it again.
    if (HasWindow() && code == BN_CLICKED && id == m_items.audio)
    {
        *m_fields.audio = IsItemChecked(id);
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskPlayingPage::CheckFile()
{
    // The file is stored before any check, so a refused path still stays in the record.
    m_fields.file = GetItemText(m_items.file);
    CString name, extension, folder, error;
    SplitPath(m_fields.file, name, extension, folder);
    if (!ValidateTaskFileName(name + extension, error))
        return Refuse(error, m_items.file);
    // This needs takesExtension, which is null in a Media whose page checks its file itself; such
    // pages override CheckFile.
    if (!m_media.takesExtension(m_fields.file))
        return Refuse(m_media.wrongExtension, m_items.file);
    if (!EnsurePathExists(folder, true, GetSheetWindow()))
    {
        error.Format(L"The path '%s' does not exist.", folder.GetString());
        return Refuse(error, m_items.file);
    }
    return true;
}

bool CWizTaskPlayingPage::CheckWindow()
{
    *m_fields.left = GetItemInt(m_items.left);
    *m_fields.top = GetItemInt(m_items.top);
    const bool normal = IsItemChecked(m_items.normal);
    *m_fields.width = normal ? 0 : GetItemInt(m_items.width);
    *m_fields.height = normal ? 0 : GetItemInt(m_items.height);
    CString error;
    // With Normal checked, the size check is skipped. Otherwise a non-zero result picks the field
    // that gets the focus: 1 means the width, any other value the height. Refuse returns false, so
    // the page stays.
    const int tooSmall = normal ? 0 : CheckWindowSize(*m_fields.width, *m_fields.height, error);
    return tooSmall == 0 || Refuse(error, tooSmall == 1 ? m_items.width : m_items.height);
}

bool CWizTaskPlayingPage::CheckNext()
{
    // The window is checked only after the file passes. The repeat count and duration are stored
    // only when both checks pass.
    if (!CheckFile() || (HasWindow() && !CheckWindow()))
        return false;
    m_fields.repeat = GetItemInt(m_items.repeat);
    m_fields.duration = static_cast<unsigned int>(
        GetDurationFromEdits(GetDlgItem(m_items.hours), GetDlgItem(m_items.minutes), GetDlgItem(m_items.seconds)));
    return true;
}
