#include "common/CRecentFileList2.h"

CRecentFileList2::CRecentFileList2(UINT firstCommandId, RecentFileAcceptor acceptor, UINT start, const wchar_t* section,
                                   const wchar_t* entryFormat, int size, int maxDisplayLength)
    : CRecentFileList(start, section, entryFormat, size, maxDisplayLength), m_nFirstCommandId(firstCommandId),
      m_acceptor(acceptor)
{
}

void CRecentFileList2::UpdateMenu(CCmdUI* cmdUI)
{
    if (!cmdUI->GetSubMenu())
    {
        CRecentFileList::UpdateMenu(cmdUI);
        return;
    }
    CCmdUI parent = *cmdUI;
    cmdUI->SetMenus(parent.GetSubMenu(), nullptr);
    // The placeholder is the submenu's first item.
    cmdUI->SetPosition(0, static_cast<UINT>(GetMenuItemCount(parent.GetSubMenu())));
    CRecentFileList::UpdateMenu(cmdUI);
    cmdUI->SetMenus(parent.GetMenu(), parent.GetSubMenu());
    cmdUI->SetPosition(parent.GetIndex(), parent.GetIndexMax());
}

bool CRecentFileList2::IsAcceptable(const wchar_t* fullPath) const
{
    return m_acceptor && m_acceptor(fullPath);
}
