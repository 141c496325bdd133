#pragma once
// CCmdUI: the state of one menu item while its pop-up menu is about to show, handed to
// the item's update handler so that it can enable, rename or even replace the item.
// A window calls CCmdUI::UpdatePopupMenu on WM_INITMENUPOPUP. Other kinds of items
// (toolbar buttons, status-bar panes) derive from it and act on their own control.
#include "framework/CString.h"
#include <functional>

class CCmdTarget;

class CCmdUI
{
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(bool on = true);
    // 0 unchecked, 1 checked (2, indeterminate, shows as checked in a menu).
    virtual void SetCheck(int state = 1);
    virtual void SetText(const wchar_t* text);

    // Asks the target's update handler for the item's state. When no update handler took
    // it and disableIfNoHandler is set, the item is enabled exactly when a command handler
    // of the target would take it.
    void DoUpdate(CCmdTarget& target, bool disableIfNoHandler);

    // The item's command id (for a pop-up item: its first item's id), its position in its
    // menu or bar, the number of items there, the menu that holds it and its pop-up when
    // it opens one.
    UINT GetID() const { return m_nID; }
    UINT GetIndex() const { return m_nIndex; }
    UINT GetIndexMax() const { return m_nIndexMax; }
    HMENU GetMenu() const { return m_hMenu; }
    HMENU GetSubMenu() const { return m_hSubMenu; }
    // Whether the item's state was set since its update began.
    bool IsEnableChanged() const { return m_bEnableChanged; }

    // A bar walking its buttons or panes, or a handler that inserts or deletes items,
    // moves the item: a handler leaves it on the last item it dealt with, at the menu's
    // new count, and marks the state as set.
    void SetID(UINT id) { m_nID = id; }
    void SetPosition(UINT index, UINT indexMax);
    void SetMenus(HMENU menu, HMENU subMenu);
    void MarkEnableChanged() { m_bEnableChanged = true; }

    using UpdateHandler = std::function<void(CCmdUI& item)>;
    // Offers every item of the pop-up (separators aside) to the handler, in order.
    static void UpdatePopupMenu(HMENU popup, const UpdateHandler& handler);

private:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    HMENU m_hMenu = nullptr;
    HMENU m_hSubMenu = nullptr;
    bool m_bEnableChanged = false;
};
