/*
 * Produces a moving plasma field. On each frame four byte phases advance, and each pixel's byte
 * value is the sum of two cosine terms along the row and two from row to row. That value picks a
 * palette colour, which BlendPixels blends into the caller's pixel rows at m_alpha. The cosine
 * table and the palette are built once, on first use, as function-local statics. Init must run
 * before Render so that m_values covers width x height.
 */
#include "screensaver/CPlasmaRoutine.h"

#include "screensaver/PaletteBlend.h"

#include <algorithm>
#include <cmath>

namespace
{
std::vector<int> MakeCosineTable()
{
    std::vector<int> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<int>(std::cos(i * 0.04908734375) * 30);
    return table;
}

// Eight gradients of 32 colours: black, red, green, yellow, yellow, yellow, green, red,
// black.
std::vector<DWORD> MakePlasmaPalette()
{
    const DWORD stops[9] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0x00FF00, 0xFF0000, 0x000000};
    std::vector<DWORD> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = Gradient(stops[i / 32], stops[i / 32 + 1], i % 32, 32);
    return palette;
}

const std::vector<DWORD>& PlasmaPalette()
{
    static const std::vector<DWORD> palette = MakePlasmaPalette();
    return palette;
}
} // namespace

int CPlasmaRoutine::Cosine(int index)
{
    static const std::vector<int> table = MakeCosineTable();
    return table[index & 255];
}

DWORD CPlasmaRoutine::PaletteColour(int value)
{
    return PlasmaPalette()[value & 255];
}

void CPlasmaRoutine::Init(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Negative sizes are clamped to zero, which gives an empty field where Render draws nothing.
    m_values.assign(static_cast<size_t>(m_width) * m_height, 0);
}

void CPlasmaRoutine::Render(DWORD* pixels)
{
    // The BYTE casts wrap each phase at 256, so phase 1 at 0 minus 2 becomes 254.
    m_phase[0] = static_cast<BYTE>(m_phase[0] + 1);
    m_phase[1] = static_cast<BYTE>(m_phase[1] - 2);
    m_phase[2] = static_cast<BYTE>(m_phase[2] - 1);
    m_phase[3] = static_cast<BYTE>(m_phase[3] + 3);
    // The two terms along the row are the same in every row: made once per frame.
    m_columnPart.resize(m_width);
    for (int x = 0; x < m_width; ++x)
        m_columnPart[x] = Cosine(m_phase[0] + x) + Cosine(m_phase[1] + 2 * x);
    const DWORD* palette = PlasmaPalette().data();
    m_colours.resize(m_width);
    for (int y = 0; y < m_height; ++y)
    {
        const int rowPart = Cosine(m_phase[2] + y) + Cosine(m_phase[3] + 2 * y);
        BYTE* values = &m_values[static_cast<size_t>(y) * m_width];
        for (int x = 0; x < m_width; ++x)
        {
            // The sum of four terms lies in -120..120, and the cast wraps negatives, so -5 becomes
            // palette entry 251.
            values[x] = static_cast<BYTE>(m_columnPart[x] + rowPart);
            m_colours[x] = palette[values[x]];
        }
        BlendPixels(pixels + static_cast<size_t>(y) * m_width, m_colours.data(), m_width, m_alpha);
    }
}
