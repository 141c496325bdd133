#pragma once
// CMovieFrameGrabber: grabs parts of the display into one reused frame, so that a movie
// frame costs a copy of the pixels and no new device contexts, bitmap or picture. The
// screen's own device context (which counts in screen coordinates on every monitor) and
// the memory device context are taken once; the frame is a bottom-up 32-bit DIB
// section (the AVI writer takes its pixels without conversion) that is made again only
// when the size of the grab changes.
//
// The picture a grab gives is the frame itself: a later grab of the same size draws
// into the same bitmap. The bitmap is selected into no device context between grabs.
#include "common/VirtualScreen.h"
#include "framework/CImage.h"
#include "framework/Handles.h"

#include <memory>

class CMovieFrameGrabber
{
public:
    CMovieFrameGrabber();
    CMovieFrameGrabber(const CMovieFrameGrabber&) = delete;
    CMovieFrameGrabber& operator=(const CMovieFrameGrabber&) = delete;

    // The part of the rectangle on the virtual screen (every monitor); null when nothing
    // of it is there.
    std::shared_ptr<const CImage> GrabRect(const RECT& rect);
    // The bounds of the region, cut the same way, white outside it; null for an empty
    // region.
    std::shared_ptr<const CImage> GrabRegion(HRGN region);
    // The window's visible frame (GetWindowBounds), cut the same way; null for no window.
    std::shared_ptr<const CImage> GrabWindow(HWND window);
    // What the last grab was asked for and what it took of it (empty for no region or
    // window).
    const ScreenGrabArea& GetLastArea() const { return m_lastArea; }
    // When picture is this grabber's frame: its layout and its pixels, all drawing into
    // it done. False for any other picture.
    bool GetPixels(HBITMAP picture, BITMAPINFOHEADER& layout, const void*& pixels) const;

private:
    // Copies the part of asked on the screen (clipped to the region, in display
    // coordinates, when given) into a frame of that part's size.
    std::shared_ptr<const CImage> Grab(const RECT& asked, HRGN clip);
    // A frame of the size: the current one, or a new one when the size differs.
    bool PrepareFrame(int width, int height);

    CClientDCHandle m_display;
    CCreatedDCHandle m_memory;
    std::shared_ptr<CImage> m_frame;
    BITMAPINFOHEADER m_layout = {};
    const void* m_pixels = nullptr;
    ScreenGrabArea m_lastArea;
};
