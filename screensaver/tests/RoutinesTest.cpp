// The animated effects on plain pixel buffers, with the random numbers the test chooses.
#include "screensaver/CFireRoutine.h"
#include "screensaver/CPlasmaRoutine.h"
#include "screensaver/CWaterRoutine.h"
#include "screensaver/PaletteBlend.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
RandomSource Always(int value)
{
    return [value] { return value; };
}

// A fixed sequence of numbers 0..32767 that looks random.
RandomSource Sequence(unsigned seed)
{
    return [state = seed]() mutable {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 9) & 0x7FFF);
    };
}

// The effects' rules written out one pixel, one cell at a time, to hold the routines'
// four- and eight-wide paths against. Buffers are wide enough for those paths and for the
// cells they leave at the end of a row.

// Each of the three channels moved (target - channel) x alpha / 256 of the way, the
// quotient cut towards zero; the fourth byte 0.
DWORD BlendRule(DWORD pixel, DWORD colour, int alpha)
{
    DWORD result = 0;
    for (int shift : {0, 8, 16})
    {
        const int from = (pixel >> shift) & 0xFF, to = (colour >> shift) & 0xFF;
        const int moved = (to - from) * alpha;
        result |= static_cast<DWORD>(from + (moved < 0 ? -(-moved / 256) : moved / 256)) << shift;
    }
    return result;
}

std::vector<DWORD> RandomPixels(size_t count, unsigned seed, DWORD mask)
{
    RandomSource random = Sequence(seed);
    std::vector<DWORD> pixels(count);
    for (DWORD& pixel : pixels)
        pixel = (static_cast<DWORD>(random()) << 17 ^ static_cast<DWORD>(random()) << 2 ^ random()) & mask;
    return pixels;
}

// x / 2^n rounded down, as the routines' arithmetic shifts of heights do.
int FloorShift(int value, int n)
{
    const int divisor = 1 << n;
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
} // namespace

TEST(PaletteBlend, EveryPixelOfARowFollowsTheBlendRuleAtEveryOpacity)
{
    const int count = 39; // nine groups of four and three alone
    std::vector<DWORD> colours = RandomPixels(count, 5, 0xFFFFFFFF);
    colours[1] = 0xFFFFFF, colours[2] = 0;
    for (int alpha : {0, 1, 30, 128, 255, 256})
    {
        std::vector<DWORD> pixels = RandomPixels(count, 11 + alpha, 0xFFFFFFFF);
        pixels[1] = 0, pixels[2] = 0xFFFFFF; // the largest moves up and down
        std::vector<DWORD> expected(count);
        for (int i = 0; i < count; ++i)
            expected[i] = BlendRule(pixels[i], colours[i], alpha);
        BlendPixels(pixels.data(), colours.data(), count, alpha);
        EXPECT_EQ(expected, pixels) << "opacity " << alpha;
    }
}

TEST(FireRoutine, SparksOnEveryCellSpreadUpwardsAndBlendWithThePalette)
{
    // rand() % 101 == 0 sparks everywhere, in runs of one cell.
    CFireRoutine fire(Always(0));
    fire.SetAlpha(256);
    fire.Init(8, 4);
    std::vector<DWORD> pixels(8 * 4, 0);
    fire.Render(pixels.data());
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(254, fire.Heat(CFireRoutine::kStartRow, x));
    // The next row: five hot cells of the start row (two beyond the side count cold) of seven.
    EXPECT_EQ(254 * 5 / 7, fire.Heat(3, 3));
    EXPECT_EQ(254 * 3 / 7, fire.Heat(3, 0));
    EXPECT_EQ(254 * 4 / 7, fire.Heat(3, 1));
    // The picture's bottom row shows buffer row 3 at full opacity.
    EXPECT_EQ(CFireRoutine::PaletteColour(fire.Heat(3, 3)), pixels[3]);
    EXPECT_GT(fire.Heat(3, 3), fire.Heat(4, 3)); // cooler as the flames rise
}

TEST(FireRoutine, WithoutSparksThePictureIsDimmedTowardsBlackByTheOpacity)
{
    CFireRoutine fire(Always(100));
    fire.Init(3, 2);
    std::vector<DWORD> pixels(6, 0x00FFFFFF);
    fire.Render(pixels.data());
    for (DWORD pixel : pixels)
        EXPECT_EQ(0x00E2E2E2u, pixel); // 255 - 255 x 30 / 256
}

TEST(FireRoutine, PaletteIsBlackThenRedYellowAndWhite)
{
    EXPECT_EQ(0u, CFireRoutine::PaletteColour(0));
    EXPECT_EQ(0u, CFireRoutine::PaletteColour(50));
    EXPECT_EQ(0x00FF0000u, CFireRoutine::PaletteColour(135));
    EXPECT_EQ(0x00FFFF00u, CFireRoutine::PaletteColour(220));
    const DWORD top = CFireRoutine::PaletteColour(255);
    EXPECT_EQ(0x00FFFF00u, top & 0x00FFFF00u);
    EXPECT_GT(top & 0xFF, 0u);
}

TEST(PlasmaRoutine, ValuesAreSumsOfFourCosinesWhosePhasesMove)
{
    // A full turn every 128 entries, cut towards zero.
    EXPECT_EQ(30, CPlasmaRoutine::Cosine(0));
    EXPECT_EQ(0, CPlasmaRoutine::Cosine(32));
    EXPECT_EQ(-29, CPlasmaRoutine::Cosine(64));
    EXPECT_EQ(CPlasmaRoutine::Cosine(10), CPlasmaRoutine::Cosine(266));
    EXPECT_EQ(0x00FF0000u, CPlasmaRoutine::PaletteColour(32));
    EXPECT_EQ(0x0000FF00u, CPlasmaRoutine::PaletteColour(64));

    CPlasmaRoutine plasma;
    plasma.SetAlpha(256);
    plasma.Init(4, 3);
    std::vector<DWORD> pixels(12, 0);
    plasma.Render(pixels.data());
    // First frame: phases 1, -2, -1, 3; each entry of the table at those is 29.
    EXPECT_EQ(116, plasma.Value(0, 0));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(CPlasmaRoutine::PaletteColour(plasma.Value(i % 4, i / 4)), pixels[i]);
    const BYTE first = plasma.Value(2, 1);
    plasma.Render(pixels.data());
    EXPECT_NE(first, plasma.Value(2, 1));
}

TEST(WaterRoutine, DropsNeedTenPixelsAndLandFivePixelsInside)
{
    // 9 pixels left rand() % 0 to divide by zero; under 10 there are no drops.
    for (SIZE size : {SIZE{9, 40}, SIZE{40, 9}, SIZE{3, 3}})
    {
        CWaterRoutine water(Always(0));
        water.Create(size.cx, size.cy);
        water.Drop();
        EXPECT_TRUE(water.IsFlat()) << size.cx << "x" << size.cy;
        EXPECT_EQ(0, water.Height(size.cx / 2, size.cy / 2));
    }
    CWaterRoutine small(Always(0));
    small.Create(10, 10);
    small.Drop();
    EXPECT_EQ(50, small.Height(5, 5));
    EXPECT_EQ(50, small.Height(0, 9));

    CWaterRoutine wide(Always(7));
    wide.Create(200, 120);
    wide.Drop(); // centre 5 + 7, 5 + 7; strength 57
    EXPECT_EQ(57, wide.Height(12, 12));
    EXPECT_EQ(57, wide.Height(12, 61));
    EXPECT_EQ(0, wide.Height(12, 62)); // 50 away: outside the circle
    EXPECT_EQ(0, wide.Height(63, 12));
}

TEST(WaterRoutine, FlatWaterCopiesAndRipplesRefractAndSpread)
{
    const int w = 120, h = 100;
    std::vector<DWORD> source(w * h), work(w * h, 0);
    for (int i = 0; i < w * h; ++i)
        source[i] = (i % w) * 6 | ((i / w) * 8) << 8;
    CWaterRoutine water(Always(10));
    water.Create(w, h);
    water.Render(source.data(), work.data());
    EXPECT_EQ(source, work);

    water.Drop(); // centre 15, 15: the circle's edge lies inside the buffer
    water.Render(source.data(), work.data());
    EXPECT_NE(source, work);
    EXPECT_EQ(source[0], work[0]); // the border is never refracted
    // The waves spread: a height inside the circle drops as the edge pulls it down.
    EXPECT_FALSE(water.IsFlat());
    water.ClearHeights();
    EXPECT_TRUE(water.IsFlat());
    EXPECT_EQ(0, water.Height(15, 15));
    water.Render(source.data(), work.data());
    EXPECT_EQ(source, work);
}

TEST(FireRoutine, WideFramesFollowTheSpreadAndBlendRules)
{
    const int w = 53, h = 12, rows = h + 3;
    CFireRoutine fire(Sequence(7));
    fire.SetAlpha(77);
    fire.Init(w, h);
    std::vector<DWORD> pixels = RandomPixels(w * h, 3, 0xFFFFFF);
    std::vector<int> heat(w * rows, 0);
    for (int frame = 0; frame < 3; ++frame)
    {
        const std::vector<DWORD> before = pixels;
        fire.Render(pixels.data());
        // The sparks are the frame's own; from them up each cell of the next row becomes
        // the seventh of its old heat, the cell below it and the five cells around it on
        // the row below (cold beyond the sides).
        for (int x = 0; x < w; ++x)
            heat[CFireRoutine::kStartRow * w + x] = fire.Heat(CFireRoutine::kStartRow, x);
        for (int y = CFireRoutine::kStartRow; y < h + 2; ++y)
            for (int x = 0; x < w; ++x)
            {
                int sum = heat[(y - 1) * w + x] + heat[(y + 1) * w + x];
                for (int dx = -2; dx <= 2; ++dx)
                    sum += x + dx >= 0 && x + dx < w ? heat[y * w + x + dx] : 0;
                heat[(y + 1) * w + x] = sum / 7;
            }
        for (int y = CFireRoutine::kStartRow + 1; y < rows; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(heat[y * w + x], fire.Heat(y, x)) << "frame " << frame << ", row " << y << ", column " << x;
        for (int i = 0; i < w * h; ++i)
            ASSERT_EQ(BlendRule(before[i], CFireRoutine::PaletteColour(heat[(i / w + 3) * w + i % w]), 77), pixels[i])
                << "frame " << frame << ", pixel " << i;
    }
}

TEST(PlasmaRoutine, WideFramesBlendEveryPixelWithItsValuesColour)
{
    const int w = 37, h = 5;
    CPlasmaRoutine plasma;
    plasma.SetAlpha(200);
    plasma.Init(w, h);
    std::vector<DWORD> pixels = RandomPixels(w * h, 9, 0xFFFFFF);
    for (int frame = 1; frame <= 3; ++frame)
    {
        const std::vector<DWORD> before = pixels;
        plasma.Render(pixels.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The phases move 1, -2, -1 and 3 entries a frame.
                const BYTE value =
                    static_cast<BYTE>(CPlasmaRoutine::Cosine(frame + x) + CPlasmaRoutine::Cosine(-2 * frame + 2 * x) +
                                      CPlasmaRoutine::Cosine(-frame + y) + CPlasmaRoutine::Cosine(3 * frame + 2 * y));
                ASSERT_EQ(value, plasma.Value(x, y)) << "frame " << frame << " at " << x << ", " << y;
                ASSERT_EQ(BlendRule(before[y * w + x], CPlasmaRoutine::PaletteColour(value), 200), pixels[y * w + x])
                    << "frame " << frame << " at " << x << ", " << y;
            }
    }
}

TEST(WaterRoutine, WideFramesFollowTheRefractionAndWaveRules)
{
    const int w = 61, h = 47;
    CWaterRoutine water(Sequence(21));
    water.Create(w, h);
    water.Drop();
    water.Drop();
    const std::vector<DWORD> source = RandomPixels(w * h, 4, 0xFFFFFF);
    std::vector<DWORD> work(w * h, 0);
    std::vector<int> current(w * h), older(w * h, 0);
    for (int i = 0; i < w * h; ++i)
        current[i] = water.Height(i % w, i / w);
    for (int frame = 0; frame < 4; ++frame)
    {
        water.Render(source.data(), work.data());
        // Inside the border each pixel is the source pixel its slopes to the right and
        // downwards point to (an eighth of each, its own when that lies outside), each
        // channel less the slope to the right and held to 0..255; the border is the source.
        std::vector<DWORD> expected = source;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
            {
                const int i = y * w + x, slope = current[i] - current[i + 1];
                const int sx = x + FloorShift(slope, 3), sy = y + FloorShift(current[i] - current[i + w], 3);
                const DWORD pixel = sx >= 0 && sx < w && sy >= 0 && sy < h ? source[sy * w + sx] : source[i];
                DWORD lit = 0;
                for (int shift : {0, 8, 16})
                    lit |= static_cast<DWORD>(std::clamp(static_cast<int>((pixel >> shift) & 0xFF) - slope, 0, 255))
                           << shift;
                expected[i] = lit;
            }
        ASSERT_EQ(expected, work) << "frame " << frame;
        // Each inner height becomes a quarter of its eight neighbours' sum less its older
        // value, less a 32nd of that; the border keeps the older heights.
        std::vector<int> next = older;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
            {
                const int i = y * w + x;
                int sum = 0;
                for (int d : {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1})
                    sum += current[i + d];
                const int value = FloorShift(sum, 2) - older[i];
                next[i] = value - FloorShift(value, 5);
            }
        older = current;
        current = next;
        for (int i = 0; i < w * h; ++i)
            ASSERT_EQ(current[i], water.Height(i % w, i / w)) << "frame " << frame << ", height " << i;
    }
}
