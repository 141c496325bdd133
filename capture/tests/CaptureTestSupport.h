#pragma once
// Test support for the capture destinations: a window painted a known colour to
// grab, a scratch folder, and read-back of written image files (first bytes,
// size, pixels).
#include "Info/InfoScFile.h"
#include "Info/InfoScSettings.h"
#include "common/tests/ScreenTestWindow.h"
#include "testing/TestFolder.h"
#include "framework/CImage.h"
#include "framework/CString.h"
#include "framework/Handles.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"

#include <cstdlib>
#include <gdiplus.h>
#include <memory>
#include <string>

namespace capture_test
{
// A colour of the web-safe palette, so that GIF's 8-bit palette keeps it
// exactly.
const COLORREF kPaint = RGB(0, 153, 255);
const RECT kPaintRect = {200, 150, 280, 210}; // 80 x 60
const int kPaintWidth = 80;
const int kPaintHeight = 60;

// An image file decoded by GDI+: its size and the colour at its centre.
struct DecodedImage
{
    bool ok = false;
    int width = 0;
    int height = 0;
    COLORREF centre = 0;
};

inline DecodedImage Decode(const CString& path)
{
    DecodedImage image;
    if (!AppGdiplusInit())
        return image;
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return image;
    image.width = static_cast<int>(bitmap->GetWidth());
    image.height = static_cast<int>(bitmap->GetHeight());
    Gdiplus::Color colour;
    if (bitmap->GetPixel(image.width / 2, image.height / 2, &colour) != Gdiplus::Ok)
        return image;
    image.centre = RGB(colour.GetR(), colour.GetG(), colour.GetB());
    image.ok = true;
    return image;
}

// Keeps the user's screen-capture settings and file record while a test writes its own,
// and writes them back at its end.
class SavedScreenSettings
{
public:
    SavedScreenSettings()
    {
        m_settings.LoadFromRegistry();
        m_file.LoadFromRegistry();
    }
    SavedScreenSettings(const SavedScreenSettings&) = delete;
    SavedScreenSettings& operator=(const SavedScreenSettings&) = delete;
    ~SavedScreenSettings()
    {
        m_settings.SaveToRegistry(0);
        m_file.SaveToRegistry(0);
    }

private:
    InfoScSettings m_settings;
    InfoScFile m_file;
};

// The pixels of a bitmap file; none when it cannot be read.
inline screen_test::Pixels FilePixels(const CString& path)
{
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    screen_test::Pixels pixels = screen_test::ReadPixels(bitmap);
    if (bitmap)
        DeleteObject(bitmap);
    return pixels;
}

// True when each channel differs by at most tolerance.
inline bool ColourNear(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The colour the display shows at a screen point.
inline COLORREF ScreenPixel(POINT point)
{
    CClientDCHandle screen;
    return GetPixel(screen, point.x, point.y);
}

// The colour a window selection's highlight shows over a pixel of the colour: the
// snapshot dimmed by a constant alpha of 222 over black (within a step of rounding).
inline COLORREF Highlighted(COLORREF colour)
{
    return RGB(GetRValue(colour) * 222 / 255, GetGValue(colour) * 222 / 255, GetBValue(colour) * 222 / 255);
}
} // namespace capture_test
