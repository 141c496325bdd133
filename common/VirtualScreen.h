#pragma once
// The virtual screen: the rectangle that holds every monitor, in screen coordinates. The
// primary monitor begins at (0, 0); a monitor left of or above it gives the virtual screen
// negative coordinates. The screen's own device context (GetDC of no window) covers all of
// it in screen coordinates, so grabs of the display are cut to it, not to the primary
// monitor, and the windows and the snapshot a selection is drawn on cover it.
#include "framework/CString.h"

#include <optional>
#include <windows.h>

// The system's virtual screen (SM_XVIRTUALSCREEN ... SM_CYVIRTUALSCREEN), or the layout a
// test has put in its place.
RECT GetVirtualScreenRect();

// What a grab of the display takes of the rectangle it is asked for: the part on the
// virtual screen.
struct ScreenGrabArea
{
    // The area of a grab of asked on the virtual screen as it is now.
    static ScreenGrabArea Of(const RECT& asked);

    RECT asked = {};
    // The virtual screen at the grab.
    RECT screen = {};
    // The part of asked on the screen, which the picture holds; empty when there is none.
    RECT taken = {};

    // Something of asked, but not all of it, lies on the screen.
    bool IsCut() const;
    // Asked is not empty, and nothing of it lies on the screen.
    bool IsOffScreen() const;
    // The sentence that tells the user a picture was cut to the screen.
    CString CutText() const;
    // The sentence that tells the user there was nothing on the screen to grab.
    CString OffScreenText() const;
};

// Puts a layout of its own in place of the system's virtual screen while it lives, and
// the one before it back at its end: the seam through which tests lay out screens that the
// display they run on does not show. Set on the thread that grabs.
class CVirtualScreenLayout
{
public:
    explicit CVirtualScreenLayout(const RECT& screen);
    CVirtualScreenLayout(const CVirtualScreenLayout&) = delete;
    CVirtualScreenLayout& operator=(const CVirtualScreenLayout&) = delete;
    ~CVirtualScreenLayout();

private:
    std::optional<RECT> m_previous;
};
