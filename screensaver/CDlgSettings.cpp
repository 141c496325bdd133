/*
 * Runs the screen saver's settings dialog. It reads the stored settings and the picture folder
 * when constructed, subclasses and fills its controls in OnInitDialog, and hosts a live
 * CVellScreenSaverWnd preview inside the IDC_SETTINGS_PREVIEW child. Handled commands, slider
 * positions that changed and pool-list edits that alter the paths all end in SaveAll, which writes
 * both the settings and the pool file and asks the preview to reread them. A save failure is shown
 * once, until a save succeeds or OK is pressed. Pool-list notifications are ignored while m_open
 * is false, that is, until OnInitDialog ends and again from WM_DESTROY on.
 */
#include "screensaver/CDlgSettings.h"

#include "framework/AppFileDialog.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/CWaitCursor.h"
#include "screensaver/CDlgAbout.h"
#include "screensaver/CImagePoolFile.h"
#include "screensaver/CVellScreenSaverWnd.h"
#include "screensaver/resource.h"

#include <algorithm>
#include <commctrl.h>

namespace
{
// The combo's index is the effect value itself: SetCurSel(m_settings.effect) shows it and the code
// compares it with the SSE_ constants, so this order must follow theirs.
const wchar_t* const kEffectTexts[] = {L"<No effects/Normal image>",
                                       L"Fire",
                                       L"Plasma",
                                       L"Water",
                                       L"Display left-right",
                                       L"Display right-left",
                                       L"Display up-down",
                                       L"Display down-up",
                                       L"Display in-out horizontally",
                                       L"Display in-out vertically",
                                       L"Display out-in horizontally",
                                       L"Display out-in vertically",
                                       L"Display in-out",
                                       L"Display out-in",
                                       L"Mozaic"};
// The selected index is stored as m_settings.matrix.
const wchar_t* const kMatrixTexts[] = {L"Matrix 5x5", L"Matrix 10x10", L"Matrix 15x15"};
const wchar_t kAddFilter[] = L"Windows Bitmap (*.bmp)|*.bmp|Device Independent Bitmap DIB (*.dib)|*.dib|Portable "
                             L"Network Graphics (*.png)|*.png|JPEG Image File (*.jpg)|*.jpg|CompuServe GIF "
                             L"(*.gif)|*.gif||";
// The switch-time slider: 10 to 20 seconds in steps of one.
const int kSwitchBaseMs = 10000;
const int kSwitchStepMs = 1000;
const int kSwitchSteps = 10;

void Show(HWND control, bool show)
{
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

// GetWindowRect gives screen coordinates, and MapWindowPoints converts the RECT as its two corner
// POINTs into the dialog's client coordinates.
RECT ChildRect(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
} // namespace

CDlgSettings::CDlgSettings(HWND parent) : CDialog(IDD_SETTINGS, parent)
{
    // The dialog's own defaults differ from the saver's: no original size, the pool on.
    m_settings.image = kScreenSaverLogoName;
    m_settings.origSize = false;
    m_settings.pool = true;
    // The defaults are set first, so Read runs after them and can replace them.
    m_settings.Read();
    m_folder = ReadScreenSaverFolder();
}

// Callers test the result for null, because the cast yields null when the window found is not a
// CVellScreenSaverWnd.
CVellScreenSaverWnd* CDlgSettings::Preview() const
{
    return dynamic_cast<CVellScreenSaverWnd*>(CWnd::FromHandle(m_previewWindow));
}

// An empty folder returns an empty list without searching. The pattern's matches are checked again
// below, so only files whose names end in ".bmp", in any case, are kept.
std::vector<CString> CDlgSettings::ListPictureNames(const CString& folder)
{
    std::vector<CString> names;
    WIN32_FIND_DATAW found;
    HANDLE search = folder.IsEmpty() ? INVALID_HANDLE_VALUE : FindFirstFileW(folder + L"\\*.bmp", &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        CString name = found.cFileName;
        // Only the final extension goes: "v1.2.bmp" is the picture "v1.2".
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.Right(4).CompareNoCase(L".bmp") == 0)
            names.push_back(name.Left(name.GetLength() - 4));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The sort ignores case, so "apple" comes before "Birch".
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}

// The order matters. FillPictureCombo may replace m_settings.image before SaveAll writes it,
// SaveAll runs while Preview() is still null, and m_open is set last, so list notifications raised
// by LoadPool are ignored.
BOOL CDlgSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND dialog = GetSafeHwnd();
    CString about;
    if (about.LoadString(IDS_ABOUT_MENU) && !about.IsEmpty())
    {
        HMENU menu = GetSystemMenu(dialog, FALSE);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, IDM_ABOUT, about);
    }
    m_effects.SubclassDlgItem(IDC_SETTINGS_EFFECT_COMBO, dialog);
    m_pictures.SubclassDlgItem(IDC_SETTINGS_PICTURE_COMBO, dialog);
    m_matrix.SubclassDlgItem(IDC_SETTINGS_MATRIX_COMBO, dialog);
    m_pool.SubclassDlgItem(IDC_SETTINGS_POOL_CHECK, dialog);
    m_origSize.SubclassDlgItem(IDC_SETTINGS_ORIG_SIZE, dialog);
    m_parameter.SubclassDlgItem(IDC_SETTINGS_PARAM_SLIDER, dialog);
    m_switchTime.SubclassDlgItem(IDC_SETTINGS_SWITCH_SLIDER, dialog);
    m_poolList.Attach(dialog, IDC_SETTINGS_POOL_LIST);
    for (const wchar_t* text : kEffectTexts)
        m_effects.AddString(text);
    for (const wchar_t* text : kMatrixTexts)
        m_matrix.AddString(text);
    m_switchTime.SetRange(0, kSwitchSteps);
    // For example, a poolTime of 13000 gives (13000 - 10000) / 1000 = position 3.
    m_switchTime.SetPos((m_settings.poolTime - kSwitchBaseMs) / kSwitchStepMs);

    FillPictureCombo();
    LoadPool();
    m_effects.SetCurSel(m_settings.effect);
    m_origSize.SetCheck(m_settings.origSize ? BST_CHECKED : BST_UNCHECKED);
    ShowParameterControls();
    SetIcons();
    m_pool.SetCheck(m_settings.pool ? BST_CHECKED : BST_UNCHECKED);
    UpdateRemove();
    LayOut();
    SaveAll();
    CreatePreview();
    m_open = true;
    return TRUE;
}

void CDlgSettings::SetIcons()
{
    // Shared icons: the system frees them with the module.
    HINSTANCE module = AppGetResourceHandle();
    const auto load = [module](int size) {
        return reinterpret_cast<LPARAM>(
            LoadImageW(module, MAKEINTRESOURCEW(IDI_SCREEN_SAVER), IMAGE_ICON, size, size, LR_SHARED));
    };
    SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_BIG, load(GetSystemMetrics(SM_CXICON)));
    SendMessageW(GetSafeHwnd(), WM_SETICON, ICON_SMALL, load(GetSystemMetrics(SM_CXSMICON)));
}

// The logo is always entry 0. If the stored image is not among the names (the comparison is
// case-sensitive), entry 0 is selected and m_settings.image becomes the logo's name.
void CDlgSettings::FillPictureCombo()
{
    m_pictures.ResetContent();
    m_pictures.AddString(kScreenSaverLogoName);
    for (const CString& name : ListPictureNames(m_folder))
        m_pictures.AddString(name);
    int selected = 0;
    for (int i = 0; i < m_pictures.GetCount(); ++i)
        if (m_pictures.GetItemText(i) == m_settings.image)
        {
            selected = i;
            break;
        }
    m_pictures.SetCurSel(selected);
    m_settings.image = m_pictures.GetItemText(selected);
}

// Read failures show a box. Any result other than ReadFailed or ReadDone leaves the list empty
// without a message.
void CDlgSettings::LoadPool()
{
    CWaitCursor wait;
    std::vector<CString> paths;
    switch (CImagePoolFile::Read(ImagePoolFilePath(m_folder), paths))
    {
    case CImagePoolFile::ReadFailed:
        AppMessageBox(IDS_POOL_LOAD, MB_ICONEXCLAMATION, GetSafeHwnd());
        break;
    case CImagePoolFile::ReadDone:
        for (const CString& path : paths)
            m_poolList.AddPath(path);
        break;
    default:
        break;
    }
}

// One slider serves fire and plasma (alpha 5..100), water (drop frequency) and the display effects
// (3000..10000). Mosaic uses the matrix combo instead, and no effect shows only nothing but the
// hidden controls.
void CDlgSettings::ShowParameterControls()
{
    HWND label = GetDlgItem(IDC_SETTINGS_PARAM_LABEL);
    const int effect = m_settings.effect;
    Show(label, effect != SSE_NONE);
    Show(m_parameter, effect != SSE_NONE && effect != SSE_MOSAIC);
    Show(m_matrix, effect == SSE_MOSAIC);
    UINT labelId = IDS_FREQ_DISPLAY;
    if (effect == SSE_FIRE || effect == SSE_PLASMA)
    {
        labelId = IDS_ALPHA_FACTOR;
        // The range is set before the position, so a stored value is not clamped to the range left
        // by the previous effect, for example 4000 under 5..100.
        m_parameter.SetRange(5, 100);
        m_parameter.SetPos(effect == SSE_FIRE ? m_settings.alphaFire : m_settings.alphaPlasma);
    }
    else if (effect == SSE_MOSAIC)
    {
        labelId = IDS_MATRIX_SIZE;
        m_matrix.SetCurSel(m_settings.matrix);
    }
    else
    {
        labelId = effect == SSE_WATER ? IDS_FREQ_DROPS : IDS_FREQ_DISPLAY;
        m_parameter.SetRange(3000, 10000);
        m_parameter.SetPos(effect == SSE_WATER ? m_settings.freqWater : m_settings.freqDisplay);
    }
    CString text;
    text.LoadString(labelId);
    SetWindowTextW(label, text);
}

// In pool mode, the list, its buttons and the switch slider replace the picture combo, and the
// preview frame is moved below whichever of the two shows.
void CDlgSettings::LayOut()
{
    const bool pool = m_settings.pool;
    Show(m_pictures, !pool);
    for (UINT id : {IDC_SETTINGS_POOL_LIST, IDC_SETTINGS_ADD, IDC_SETTINGS_REMOVE, IDC_SETTINGS_SWITCH_SLIDER,
                    IDC_SETTINGS_SWITCH_LABEL})
        Show(GetDlgItem(id), pool);
    // The preview takes what is left of the picture frame below the list or the combo.
    HWND dialog = GetSafeHwnd();
    const RECT frame = ChildRect(dialog, GetDlgItem(IDC_SETTINGS_PICTURE_FRAME));
    const RECT above = ChildRect(dialog, pool ? m_poolList.GetSafeHwnd() : m_pictures.GetSafeHwnd());
    // The combo's rect is cut to 14 units high. For a combo at top 30 and a frame from 10 to 200
    // with margin 8, top = 30 + 14 + 6 = 50 and the height is max(200 - 8 - 50, 10) = 142.
    const RECT combo = pool ? above : RECT{above.left, above.top, above.right, above.top + 14};
    const LONG top = (pool ? above.bottom : combo.bottom) + 6;
    const LONG margin = 8;
    MoveWindow(GetDlgItem(IDC_SETTINGS_PREVIEW), frame.left + margin, top, frame.right - frame.left - 2 * margin,
               std::max<LONG>(frame.bottom - margin - top, 10), TRUE);
    if (HWND preview = m_previewWindow)
    {
        RECT area;
        GetClientRect(GetDlgItem(IDC_SETTINGS_PREVIEW), &area);
        MoveWindow(preview, 0, 0, area.right, area.bottom, TRUE);
    }
}

// If Create fails, m_previewWindow stays null, so Preview() returns null and every caller skips
// the preview.
void CDlgSettings::CreatePreview()
{
    auto* preview = new CVellScreenSaverWnd();
    // The window deletes itself when it goes with the dialog.
    if (preview->Create(GetDlgItem(IDC_SETTINGS_PREVIEW), RECT{}))
        m_previewWindow = preview->GetSafeHwnd();
    else
        delete preview;
}

// Both writes are attempted even if the first fails. Only a success of both clears
// m_saveFailureTold, so the next failure is shown again.
bool CDlgSettings::SaveAll()
{
    CWaitCursor wait;
    const bool settingsWritten = WriteSettings();
    const bool poolWritten = WritePoolFile();
    if (CVellScreenSaverWnd* preview = Preview())
        preview->RequestRead(200);
    if (settingsWritten && poolWritten)
        m_saveFailureTold = false;
    return settingsWritten && poolWritten;
}

bool CDlgSettings::WriteSettings()
{
    if (m_settings.Write())
        return true;
    CString text;
    text.LoadString(IDS_SETTINGS_SAVE);
    ReportSaveFailure(text);
    return false;
}

bool CDlgSettings::WritePoolFile()
{
    // m_savedPool takes the list before the write, whatever the write's result; OnNotify compares
    // the list with it to tell path changes from state changes.
    m_savedPool = m_poolList.GetPaths();
    CString text;
    switch (CImagePoolFile::Write(m_folder, m_savedPool))
    {
    case CImagePoolFile::WriteNoFolder: {
        CString format;
        format.LoadString(IDS_POOL_FOLDER);
        text.Format(format, m_folder.GetString());
        ReportSaveFailure(text);
        return false;
    }
    case CImagePoolFile::WriteFailed:
        text.LoadString(IDS_POOL_SAVE);
        ReportSaveFailure(text);
        return false;
    default:
        return true;
    }
}

// Once shown, failures stay silent until SaveAll succeeds or OnOK clears the flag.
void CDlgSettings::ReportSaveFailure(const CString& text)
{
    // The box's own loop may bring more changes, each failing the same way.
    if (m_saveFailureTold)
        return;
    m_saveFailureTold = true;
    AppMessageBox(text, MB_ICONEXCLAMATION, GetSafeHwnd());
}

void CDlgSettings::AddPictures()
{
    FileDialogRequest request;
    request.filter = kAddFilter;
    request.flags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    request.owner = GetSafeHwnd();
    for (const CString& path : AppFileDialog(request).paths)
        m_poolList.AddPath(path);
}

void CDlgSettings::UpdateRemove()
{
    EnableWindow(GetDlgItem(IDC_SETTINGS_REMOVE), m_poolList.GetSelectedCount() > 0);
}

// Each handled branch falls through to SaveAll. Unhandled commands go to the base class and save
// nothing.
bool CDlgSettings::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == CBN_SELCHANGE && id == IDC_SETTINGS_EFFECT_COMBO)
    {
        // std::max turns CB_ERR (-1, no selection) into 0, the first entry.
        m_settings.effect = std::max(m_effects.GetCurSel(), 0);
        ShowParameterControls();
    }
    else if (code == CBN_SELCHANGE && id == IDC_SETTINGS_PICTURE_COMBO)
        m_settings.image = m_pictures.GetItemText(m_pictures.GetCurSel());
    else if (code == CBN_SELCHANGE && id == IDC_SETTINGS_MATRIX_COMBO)
        m_settings.matrix = std::max(m_matrix.GetCurSel(), 0);
    else if (code == BN_CLICKED && id == IDC_SETTINGS_ORIG_SIZE)
        m_settings.origSize = m_origSize.GetCheck() == BST_CHECKED;
    else if (code == BN_CLICKED && id == IDC_SETTINGS_POOL_CHECK)
    {
        m_settings.pool = m_pool.GetCheck() == BST_CHECKED;
        LayOut();
        if (CVellScreenSaverWnd* preview = Preview())
            preview->EnablePoolTimer(m_settings.pool);
    }
    else if (code == BN_CLICKED && id == IDC_SETTINGS_ADD)
        AddPictures();
    else if (code == BN_CLICKED && id == IDC_SETTINGS_REMOVE)
    {
        m_poolList.RemoveSelected();
        UpdateRemove();
    }
    else
        return CDialog::OnCommand(code, id, control);
    SaveAll();
    return true;
}

// Maps the current effect to the setting the slider edits; mosaic and no effect have none. It
// returns true only when the value actually changed, so an unchanged position causes no save.
bool CDlgSettings::ReadParameterSlider()
{
    const int effect = m_settings.effect;
    int* setting = nullptr;
    if (effect == SSE_FIRE)
        setting = &m_settings.alphaFire;
    else if (effect == SSE_PLASMA)
        setting = &m_settings.alphaPlasma;
    else if (effect == SSE_WATER)
        setting = &m_settings.freqWater;
    else if (effect >= SSE_LEFT_RIGHT && effect <= SSE_OUT_IN)
        setting = &m_settings.freqDisplay;
    const int position = m_parameter.GetPos();
    if (!setting || *setting == position)
        return false;
    *setting = position;
    return true;
}

bool CDlgSettings::ReadSwitchSlider()
{
    // For example, position 7 gives 7 * 1000 + 10000 = 17000 ms.
    const int time = m_switchTime.GetPos() * kSwitchStepMs + kSwitchBaseMs;
    if (m_settings.poolTime == time)
        return false;
    m_settings.poolTime = time;
    return true;
}

void CDlgSettings::OnSliderMoved(HWND slider)
{
    // Both callers pass only one of the two sliders, so any handle other than the parameter
    // slider's means the switch slider.
    const bool changed = slider == m_parameter.GetSafeHwnd() ? ReadParameterSlider() : ReadSwitchSlider();
    if (changed)
        SaveAll();
}

bool CDlgSettings::OnNotify(const NMHDR& header, LRESULT& result)
{
    // NM_RELEASEDCAPTURE marks the end of a drag on either slider. This handles the final position
    // that WindowProc skips while it arrives as TB_THUMBTRACK.
    if (header.code == NM_RELEASEDCAPTURE &&
        (header.idFrom == IDC_SETTINGS_PARAM_SLIDER || header.idFrom == IDC_SETTINGS_SWITCH_SLIDER))
    {
        OnSliderMoved(header.hwndFrom);
        result = 0;
        return true;
    }
    if (header.code != LVN_ITEMCHANGED || header.idFrom != IDC_SETTINGS_POOL_LIST)
        return CDialog::OnNotify(header, result);
    // Returning false leaves the notification unhandled during initialization and destruction.
    if (!m_open)
        return false;
    UpdateRemove();
    // A click tells of several changes of the rows' states; only rows added or removed
    // change what is saved.
    if (m_poolList.GetPaths() != m_savedPool)
        SaveAll();
    result = 0;
    return true;
}

void CDlgSettings::OnOK()
{
    // The sliders' positions as they are now, however they got there.
    ReadParameterSlider();
    ReadSwitchSlider();
    // OK closes only what was saved: a failure told before is told again, and the dialog
    // stays open.
    m_saveFailureTold = false;
    if (SaveAll())
        EndDialog(IDOK);
}

LRESULT CDlgSettings::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        m_open = false;
    // A slider tells of every move, by keys too; the end of a drag comes as the thumb's
    // final position, its steps are not saved one by one.
    const HWND from = reinterpret_cast<HWND>(lParam);
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && LOWORD(wParam) != TB_THUMBTRACK && from &&
        (from == m_parameter.GetSafeHwnd() || from == m_switchTime.GetSafeHwnd()))
    {
        OnSliderMoved(from);
        return 0;
    }
    // The low four bits of a WM_SYSCOMMAND wParam are used by the system, so they are masked off
    // before comparing with IDM_ABOUT.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == IDM_ABOUT)
    {
        CDlgAbout(GetSafeHwnd()).DoModal();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
