#include "capture/selection/SelectionCursorSet.h"

#include "common/ScreenCaptureTypes.h"
#include "vocabulary/SelectionCursorIds.h"

namespace
{
// The system cursors a selection replaces, and their value names under
// "Control Panel\Cursors" (OCR_SIZE has none).
struct SystemCursor
{
    DWORD id;
    const wchar_t* name;
};

const SystemCursor kSystemCursors[SelectionCursorSet::kCursorCount] = {
    {OCR_NORMAL, L"Arrow"},
    {OCR_IBEAM, L"IBeam"},
    {OCR_SIZENS, L"SizeNS"},
    {OCR_SIZEWE, L"SizeWE"},
    {OCR_SIZENWSE, L"SizeNWSE"},
    {OCR_SIZENESW, L"SizeNESW"},
    {OCR_SIZEALL, L"SizeAll"},
    {OCR_SIZE, nullptr},
    {OCR_WAIT, L"Wait"},
    {OCR_CROSS, L"Crosshair"},
    {OCR_APPSTARTING, L"AppStarting"},
    {OCR_NO, L"No"},
    {OCR_UP, L"UpArrow"},
    {OCR_HAND, L"Hand"},
};

const wchar_t kSystemRoot[] = L"%SYSTEMROOT%";
} // namespace

SelectionCursorSet::SelectionCursorSet(ISystemCursors& cursors) : m_cursors(&cursors) {}

SelectionCursorSet::~SelectionCursorSet()
{
    Restore();
}

UINT SelectionCursorSet::ResourceOf(int type)
{
    switch (type)
    {
    case SCT_FREE_HAND:
        return IDCUR_SELECTION_FREE_HAND;
    case SCT_POLYGON:
        return IDCUR_SELECTION_POLYGON;
    case SCT_RECTANGLE:
    case SCT_ELLIPSE:
        return IDCUR_SELECTION_AREA;
    case SCT_WINDOW:
        return IDCUR_SELECTION_WINDOW;
    case SCT_DESKTOP:
        return IDCUR_SELECTION_DESKTOP;
    default:
        return IDCUR_SELECTION_DEFAULT;
    }
}

void SelectionCursorSet::Replace()
{
    const UINT resource = ResourceOf(m_type);
    for (int i = 0; i < kCursorCount; ++i)
    {
        if (m_saved[i])
            continue; // already replaced; its kept copy is the user's cursor
        HCURSOR selection = m_cursors->LoadResourceCursor(resource);
        if (!selection)
            continue;
        HCURSOR kept = m_cursors->CopySystemCursor(kSystemCursors[i].id);
        if (!kept)
        {
            // Without a copy the cursor could not be put back: leave it alone.
            DestroyCursor(selection);
            continue;
        }
        m_saved[i] = kept;
        m_cursors->SetSystemCursor(selection, kSystemCursors[i].id);
    }
}

void SelectionCursorSet::Restore()
{
    for (int i = 0; i < kCursorCount; ++i)
    {
        if (!m_saved[i])
            continue;
        HCURSOR kept = m_saved[i];
        m_saved[i] = nullptr;
        CString file = UserCursorFile(i);
        HCURSOR user = file.IsEmpty() ? nullptr : m_cursors->LoadCursorFile(file);
        if (user)
        {
            DestroyCursor(kept);
            m_cursors->SetSystemCursor(user, kSystemCursors[i].id);
        }
        else
        {
            m_cursors->SetSystemCursor(kept, kSystemCursors[i].id);
        }
    }
}

bool SelectionCursorSet::IsReplaced() const
{
    for (HCURSOR saved : m_saved)
        if (saved)
            return true;
    return false;
}

CString SelectionCursorSet::UserCursorFile(int index)
{
    const wchar_t* name = kSystemCursors[index].name;
    if (!name)
        return CString();
    wchar_t value[500] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Cursors", name,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, value, &size) != ERROR_SUCCESS)
        return CString();
    CString file = value;
    if (file.Find(kSystemRoot) < 0)
        return CString();
    wchar_t expanded[1024] = {};
    ExpandEnvironmentStringsW(L"SYSTEMROOT=%SYSTEMROOT%", expanded, 1024);
    const wchar_t* root = wcschr(expanded, L'=') + 1;
    file.Replace(kSystemRoot, root);
    return file;
}
