#include "screensaver/PaletteBlend.h"

#include <emmintrin.h>

namespace
{
// Eight 16-bit channels moved towards their targets: c + (t - c) x alpha / 256 with the
// quotient cut towards zero, as |t - c| x alpha / 256 (at most 255 x 256, which fits an
// unsigned 16-bit lane) given the sign of t - c.
__m128i BlendChannels(__m128i channels, __m128i targets, __m128i alpha)
{
    const __m128i difference = _mm_sub_epi16(targets, channels);
    const __m128i sign = _mm_srai_epi16(difference, 15);
    const __m128i magnitude = _mm_sub_epi16(_mm_xor_si128(difference, sign), sign);
    const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(magnitude, alpha), 8);
    return _mm_add_epi16(channels, _mm_sub_epi16(_mm_xor_si128(step, sign), sign));
}
} // namespace

void BlendPixels(DWORD* pixels, const DWORD* colours, int count, int alpha)
{
    int i = 0;
    if (alpha >= 0 && alpha <= 256)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
        // The fourth byte of a pixel is no channel: it comes out 0.
        const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
        for (; i + 4 <= count; i += 4)
        {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i));
            const __m128i low = BlendChannels(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(c, zero), factor);
            const __m128i high = BlendChannels(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(c, zero), factor);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_and_si128(_mm_packus_epi16(low, high), rgb));
        }
    }
    for (; i < count; ++i)
        pixels[i] = Blend(pixels[i], colours[i], alpha);
}
