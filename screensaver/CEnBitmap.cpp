/*
 * Builds a background-coloured copy of a picture and the held bitmap's pixels at any size. Both go
 * through Redraw, which selects the picture and a new screen-compatible bitmap into two memory DCs
 * and lets a callback draw.
 */
#include "screensaver/CEnBitmap.h"

#include "common/CMemoryDC.h"

void CEnBitmap::Attach(HBITMAP bitmap)
{
    m_bitmap.Reset(bitmap);
}

HBITMAP CEnBitmap::Redraw(HBITMAP picture, int width, int height, const DrawStep& draw)
{
    // Zero or negative sizes fail early, so callers such as GetPixels get null rather than an
    // empty bitmap.
    if (!picture || width <= 0 || height <= 0)
        return nullptr;
    CClientDCHandle screen;
    CBitmapHandle result(CreateCompatibleBitmap(screen, width, height));
    CCreatedDCHandle source(CreateCompatibleDC(screen));
    CCreatedDCHandle target(CreateCompatibleDC(screen));
    if (!source || !target || !result)
        return nullptr;
    {
        // Both pictures leave their DCs before the DCs go and before the result is given.
        CSelectedObject sourcePicture(source, picture);
        CSelectedObject targetPicture(target, result);
        // COLORONCOLOR makes StretchBlt drop rows and columns when shrinking, rather than blend
        // them.
        SetStretchBltMode(target, COLORONCOLOR);
        if (!draw(target, source))
            return nullptr;
    }
    // Release hands the bitmap to the caller; until this point it stays with result.
    return result.Release();
}

bool CEnBitmap::CopyImage(HBITMAP picture, COLORREF background)
{
    BITMAP info;
    if (!picture || !GetObjectW(picture, sizeof(info), &info))
        return false;
    HBITMAP copy = Redraw(picture, info.bmWidth, info.bmHeight, [&](HDC target, HDC source) {
        RECT all = {0, 0, info.bmWidth, info.bmHeight};
        FillRect(target, &all, CGdiHandle<HBRUSH>(CreateSolidBrush(background)));
        return BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    });
    if (!copy)
        return false;
    Attach(copy);
    return true;
}

std::vector<DWORD> CEnBitmap::GetPixels(int width, int height) const
{
    BITMAP info;
    if (!m_bitmap || !GetObjectW(m_bitmap, sizeof(info), &info))
        return {};
    CBitmapHandle sized(Redraw(m_bitmap, width, height, [&](HDC target, HDC source) {
        return StretchBlt(target, 0, 0, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }));
    if (!sized)
        return {};
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO header = {};
    CMemoryDC::FillInfoHeader32(header.bmiHeader, width, -height); // top row first
    // GetDIBits must copy every one of the height rows; otherwise the result is empty rather than
    // partial.
    if (GetDIBits(CClientDCHandle(), sized, 0, height, pixels.data(), &header, DIB_RGB_COLORS) != height)
        return {};
    // Clearing the top byte leaves only the 0x00RRGGBB colour.
    for (DWORD& pixel : pixels)
        pixel &= 0x00FFFFFF;
    return pixels;
}
