/*
 * Animates ripples over a picture. Drop adds a disc of height to the current height buffer. Each
 * Render first bends and shades every inner source pixel by the height slopes at it, then computes
 * the next heights into the older buffer and swaps the two buffers. Create must come before any
 * other call, since it sizes both buffers and points the current and older pointers into them.
 * Both loops handle four pixels per step with SSE2 and finish each row pixel by pixel, and the
 * outermost rows and columns of the work image are copied from the source unchanged.
 */
#include "screensaver/CWaterRoutine.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>

namespace
{
__m128i Load(const int* at)
{
    // An unaligned load of four consecutive heights, since a row's x = 1 start leaves no 16-byte
    // alignment.
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Four pixels lit by their slopes: each channel less the slope, held to 0..255 (slopes
// beyond the 16-bit range give the same 0 or 255 as the range's ends); the fourth byte 0.
__m128i Light(__m128i pixels, __m128i slopes)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_unpacklo_epi16(_mm_packs_epi32(slopes, slopes), _mm_packs_epi32(slopes, slopes));
    const __m128i low = _mm_subs_epi16(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = _mm_subs_epi16(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(pairs, pairs));
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0x00FFFFFF));
}
} // namespace

CWaterRoutine::CWaterRoutine(RandomSource random) : m_random(std::move(random)) {}

void CWaterRoutine::Create(int width, int height)
{
    // Negative sizes become 0, so Render on such water returns at once with nothing drawn.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    for (auto& buffer : m_buffers)
        buffer.assign(static_cast<size_t>(m_width) * m_height, 0);
    m_current = m_buffers[0].data();
    m_older = m_buffers[1].data();
    m_flat = true;
}

void CWaterRoutine::ClearHeights()
{
    // Flat buffers are already all zero, so clearing them again is skipped.
    if (m_flat)
        return;
    for (auto& buffer : m_buffers)
        std::fill(buffer.begin(), buffer.end(), 0);
    m_flat = true;
}

void CWaterRoutine::Render(const DWORD* source, DWORD* work)
{
    const size_t count = static_cast<size_t>(m_width) * m_height;
    if (count == 0)
        return;
    // IsFlat stays false after any drop until ClearHeights or Create, however far the waves have
    // calmed.
    if (IsFlat())
    {
        std::memcpy(work, source, count * sizeof(DWORD));
        return;
    }
    // Refract must read the current heights before Spread swaps them, so every frame shows the
    // heights the previous frame left.
    Refract(source, work);
    Spread();
}

void CWaterRoutine::Refract(const DWORD* source, DWORD* work) const
{
    // The whole source is copied first because the loops below never write the outer rows and
    // columns.
    std::memcpy(work, source, static_cast<size_t>(m_width) * m_height * sizeof(DWORD));
    const int w = m_width;
    for (int y = 1; y < m_height - 1; ++y)
    {
        int x = 1;
        // Four pixels at a time; where the water is level they stay as copied.
        for (; x + 5 <= w; x += 4)
        {
            const int i = y * w + x;
            const __m128i here = Load(m_current + i);
            const __m128i slopes = _mm_sub_epi32(here, Load(m_current + i + 1));
            const __m128i downward = _mm_sub_epi32(here, Load(m_current + i + w));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(slopes, downward), _mm_setzero_si128())) == 0xFFFF)
                continue;
            alignas(16) int dx[4], dy[4];
            // The offset is the slope shifted right by 3, so a height of 40 beside 16 gives slope
            // 24, reads the pixel 3 to the right, and darkens each channel by 24.
            _mm_store_si128(reinterpret_cast<__m128i*>(dx), _mm_srai_epi32(slopes, 3));
            _mm_store_si128(reinterpret_cast<__m128i*>(dy), _mm_srai_epi32(downward, 3));
            alignas(16) DWORD pixels[4];
            for (int k = 0; k < 4; ++k)
                pixels[k] = SourcePixel(source, x + k, y, dx[k], dy[k]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(work + i),
                             Light(_mm_load_si128(reinterpret_cast<const __m128i*>(pixels)), slopes));
        }
        for (; x < w - 1; ++x)
        {
            const int i = y * w + x;
            // A negative slope brightens the pixel: slope -16 turns a channel of 100 into 116.
            const int slope = m_current[i] - m_current[i + 1];
            const DWORD pixel = SourcePixel(source, x, y, slope >> 3, (m_current[i] - m_current[i + w]) >> 3);
            DWORD lit = 0;
            for (int shift = 0; shift <= 16; shift += 8)
            {
                int channel = static_cast<int>((pixel >> shift) & 0xFF) - slope;
                lit |= static_cast<DWORD>(std::min(255, std::max(0, channel))) << shift;
            }
            work[i] = lit;
        }
    }
}

DWORD CWaterRoutine::SourcePixel(const DWORD* source, int x, int y, int dx, int dy) const
{
    // A slope that points outside the buffer refracts nothing.
    const int sx = x + dx, sy = y + dy;
    return sx >= 0 && sx < m_width && sy >= 0 && sy < m_height ? source[sy * m_width + sx] : source[y * m_width + x];
}

void CWaterRoutine::Spread()
{
    // Each height: (the sum of its eight neighbours) / 4 less its older value, calmed by
    // a 32nd; four at a time.
    const int w = m_width;
    // New heights go into the older buffer in place, because each older value is read once at its
    // own index before being overwritten.
    const int* h = m_current;
    for (int y = 1; y < m_height - 1; ++y)
    {
        int x = 1;
        for (; x + 5 <= w; x += 4)
        {
            const int i = y * w + x;
            __m128i sum = _mm_add_epi32(Load(h + i - 1), Load(h + i + 1));
            sum = _mm_add_epi32(sum, _mm_add_epi32(Load(h + i - w), Load(h + i + w)));
            sum = _mm_add_epi32(sum, _mm_add_epi32(Load(h + i - w - 1), Load(h + i - w + 1)));
            sum = _mm_add_epi32(sum, _mm_add_epi32(Load(h + i + w - 1), Load(h + i + w + 1)));
            const __m128i next = _mm_sub_epi32(_mm_srai_epi32(sum, 2), Load(m_older + i));
            // Damping removes a 32nd: neighbours of 100 each sum to 800, giving 200 after the
            // shift; less an older 40 this is 160, and storing 160 - 5 gives 155.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m_older + i), _mm_sub_epi32(next, _mm_srai_epi32(next, 5)));
        }
        for (; x < w - 1; ++x)
        {
            const int i = y * w + x;
            int next = ((h[i - 1] + h[i + 1] + h[i - w] + h[i + w] + h[i - w - 1] + h[i - w + 1] + h[i + w - 1] +
                         h[i + w + 1]) >>
                        2) -
                       m_older[i];
            m_older[i] = next - (next >> 5);
        }
    }
    // The freshly computed heights become current, and the previous ones become the older buffer
    // for the next frame.
    std::swap(m_current, m_older);
}

void CWaterRoutine::Drop()
{
    // The guard keeps the moduli below at 1 or more.
    if (m_width < 10 || m_height < 10)
        return;
    // cx falls in 5..width-5; for width 100 it is 5 + (0..90), so 5..95.
    const int cx = 5 + m_random() % (m_width - 9);
    const int cy = 5 + m_random() % (m_height - 9);
    const int strength = 50 + m_random() % 451;
    // The disc is clipped to the buffer, and only points strictly nearer than kRadius are raised.
    for (int y = std::max(0, cy - kRadius); y < std::min(m_height, cy + kRadius + 1); ++y)
        for (int x = std::max(0, cx - kRadius); x < std::min(m_width, cx + kRadius + 1); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < kRadius * kRadius)
                m_current[y * m_width + x] += strength;
    m_flat = false;
}
