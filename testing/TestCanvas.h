#pragma once
// A top-down 32-bit DIB section selected into a memory DC: a surface of known pixels for
// the drawing tests.
#include "framework/Handles.h"

#include <optional>
#include <windows.h>

class TestCanvas
{
public:
    TestCanvas(int width, int height) : m_dc(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap.Reset(CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_selected.emplace(m_dc, m_bitmap);
    }
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    void Fill(const RECT& rect, COLORREF color)
    {
        FillRect(m_dc, &rect, CGdiHandle<HBRUSH>(CreateSolidBrush(color)));
    }
    HDC dc() const { return m_dc; }

private:
    CCreatedDCHandle m_dc;
    CBitmapHandle m_bitmap;
    // Declared last: the bitmap leaves the DC before either is deleted.
    std::optional<CSelectedObject> m_selected;
};
