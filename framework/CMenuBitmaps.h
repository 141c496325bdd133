#pragma once
// CMenuBitmaps: the images of registered toolbars beside the menu commands of the same
// ids. Before a pop-up opens every item gets a callback bitmap (the menu asks its owner
// to measure and draw it). The menu keeps a column for check marks and one for the
// images, so that the text begins past both whatever room a system gives a check mark;
// a checked item shows its check mark in place of its image. An item whose command has
// no toolbar button gets no image.
#include <vector>
#include <windows.h>

class CToolBar;

class CMenuBitmaps
{
public:
    // Adds the toolbar once; the first registered toolbar with a button for a command gives its image.
    void Register(CToolBar* toolBar);
    bool HasToolBars() const { return !m_toolBars.empty(); }

    void PreparePopup(HMENU popup) const;
    // True when the item was a menu item's bitmap (the message is answered).
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

private:
    // The toolbar with a button for the command, and that button's image; null when none.
    const CToolBar* FindImage(UINT id, int& image) const;

    std::vector<CToolBar*> m_toolBars;
};
