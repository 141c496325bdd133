/*
 * Keeps a fixed-size list of recent paths, newest first, with empty strings filling the unused
 * slots at the end. Add moves a path to the front or pushes it in there, and Remove closes the gap
 * with an empty slot at the end. ReadList and WriteList map each slot to a profile entry named
 * from the entry format with a one-based number. UpdateMenu replaces one placeholder menu item
 * with a numbered item for each filled slot, shortening paths with AbbreviatePath.
 */
#include "framework/CRecentFileList.h"
#include "framework/AppProfile.h"

namespace
{
// The length of the root that a shortened path keeps: "C:\" or "\\server\share\".
int RootLength(const CString& path)
{
    if (path.Left(2) == L"\\\\")
    {
        int server = path.Find(L'\\', 2);
        int share = server < 0 ? -1 : path.Find(L'\\', server + 1);
        // For "\\srv\sh\x", server is 5 and share is 8, so the root is 9 characters; a UNC path
        // without a share keeps no root.
        return share < 0 ? 0 : share + 1;
    }
    return path.GetLength() >= 3 && path[1] == L':' ? 3 : 0;
}

// Shortens a path to maxLength by putting "..." in place of its first folders; when even
// "root\...\name" is too long, the name alone (atLeastName) or nothing is left.
CString AbbreviatePath(const CString& path, int maxLength, bool atLeastName)
{
    if (maxLength <= 0 || path.GetLength() <= maxLength)
        return path;
    CString root = path.Left(RootLength(path));
    // Each pass drops one more folder after the root, so the first fit keeps the most folders.
    // Example: "C:\a\bb\file.txt" with maxLength 14 tries "C:\...\bb\file.txt" (18), then
    // "C:\...\file.txt" (15), and then falls back to "file.txt" or nothing.
    for (int pos = path.Find(L'\\', root.GetLength()); pos >= 0; pos = path.Find(L'\\', pos + 1))
    {
        CString shortened = root + L"...\\" + path.Mid(pos + 1);
        if (shortened.GetLength() <= maxLength)
            return shortened;
    }
    return atLeastName ? path.Mid(path.ReverseFind(L'\\') + 1) : CString();
}
} // namespace

CRecentFileList::CRecentFileList(UINT start, const wchar_t* section, const wchar_t* entryFormat, int size,
                                 int maxDisplayLength)
    : m_nStart(start), m_strSectionName(section), m_strEntryFormat(entryFormat), m_nMaxDisplayLength(maxDisplayLength)
{
    m_arrNames.SetSize(size);
}

CString CRecentFileList::EntryName(int index) const
{
    CString name;
    name.Format(m_strEntryFormat, index + 1);
    return name;
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_arrNames.RemoveAt(index);
    // The empty string appended keeps the size fixed and the filled slots at the front.
    m_arrNames.Add(CString());
}

void CRecentFileList::Add(const wchar_t* pathName)
{
    if (GetSize() == 0 || !pathName || !*pathName)
        return;
    // A path already listed, compared without case, moves to the front instead of being
    // duplicated; otherwise the last slot is dropped.
    int found = GetSize() - 1; // a new path pushes the oldest entry out
    for (int i = 0; i < GetSize(); ++i)
        if (m_arrNames[i].CompareNoCase(pathName) == 0)
        {
            found = i;
            break;
        }
    m_arrNames.RemoveAt(found);
    m_arrNames.InsertAt(0, CString(pathName));
}

bool CRecentFileList::GetDisplayName(CString& name, int index, bool atLeastName) const
{
    // An empty slot gives false, which ends UpdateMenu's loop at the first unused slot.
    if (index < 0 || index >= GetSize() || m_arrNames[index].IsEmpty())
        return false;
    name = AbbreviatePath(m_arrNames[index], m_nMaxDisplayLength, atLeastName);
    return true;
}

void CRecentFileList::UpdateMenu(CCmdUI* cmdUI)
{
    HMENU menu = cmdUI->GetMenu();
    if (!menu)
        return;
    if (m_strOriginal.IsEmpty())
    {
        // The placeholder's text is saved once, to be shown again whenever the list is empty.
        wchar_t text[256] = L"";
        GetMenuStringW(menu, cmdUI->GetIndex(), text, ARRAYSIZE(text), MF_BYPOSITION);
        m_strOriginal = text;
    }
    // The items of an earlier update go; the one at the item's position stays as the placeholder.
    for (int i = 1; i < GetSize(); ++i)
        DeleteMenu(menu, cmdUI->GetID() + i, MF_BYCOMMAND);
    if (GetSize() == 0 || m_arrNames[0].IsEmpty())
    {
        cmdUI->SetText(m_strOriginal);
        cmdUI->Enable(false);
        cmdUI->SetPosition(cmdUI->GetIndex(), static_cast<UINT>(GetMenuItemCount(menu)));
        return;
    }
    UINT index = cmdUI->GetIndex();
    // The placeholder goes and the items take its position: item i gets command ID + i and the
    // number start + i + 1, so with start 0 the first reads "&1 path".
    DeleteMenu(menu, index, MF_BYPOSITION);
    CString name;
    for (int i = 0; i < GetSize() && GetDisplayName(name, i); ++i)
    {
        name.Replace(L"&", L"&&"); // a path's "&" is not an accelerator
        CString text;
        text.Format(L"&%d %s", static_cast<int>(m_nStart) + i + 1, name.GetString());
        InsertMenuW(menu, index++, MF_BYPOSITION | MF_STRING, cmdUI->GetID() + i, text);
    }
    cmdUI->SetPosition(index - 1, static_cast<UINT>(GetMenuItemCount(menu)));
    cmdUI->MarkEnableChanged();
}

void CRecentFileList::ReadList()
{
    for (int i = 0; i < GetSize(); ++i)
        m_arrNames[i] = AppGetProfileString(m_strSectionName, EntryName(i), L"");
}

void CRecentFileList::WriteList()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        const CString& name = m_arrNames[i];
        // Empty slots are written as null rather than as an empty string.
        AppWriteProfileString(m_strSectionName, EntryName(i), name.IsEmpty() ? nullptr : name.GetString());
    }
}
