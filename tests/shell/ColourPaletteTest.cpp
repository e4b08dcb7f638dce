/*
 * Tests the palette helpers: ContrastRatio against reference pairs in both argument orders,
 * TextColourOn picking black or white text for a background, and the default seven-band palette
 * for readability, hue order and distinct colours. The local Rgb and Hue helpers pack and unpack
 * colours with red in the lowest byte, the same layout the colour file records use, so test
 * colours compare directly with loaded ones.
 */
#include "colours/ColourPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

using namespace Duna::Shell;

namespace {

constexpr Platform::TColor kBlack = 0x000000;
constexpr Platform::TColor kWhite = 0xFFFFFF;

// Red + 256 × green + 65536 × blue.
constexpr Platform::TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Hue in degrees, 0 = red, 120 = green.
double Hue(Platform::TColor c)
{
    // Each channel is masked to its own byte, so a top byte does not change the hue.
    const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = ((c >> 16) & 0xFF) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    // A grey has no hue and gets 0, the same value as pure red.
    if (hi == lo)
        return 0;
    // The hue comes from the dominant channel. For yellow (255, 255, 0), hi == r is tested first,
    // (g - b) / (hi - lo) = 1, and 1 × 60 gives 60 degrees. Negative results from the red sector
    // are wrapped into 0..360 below.
    double h = hi == r ? std::fmod((g - b) / (hi - lo), 6.0) : hi == g ? (b - r) / (hi - lo) + 2 : (r - g) / (hi - lo) + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

struct ContrastCase {
    const char* name;
    Platform::TColor a, b;
    double ratio; // published values of the accessibility guidelines
};

// Lets gtest name a failing parameter by its case name instead of printing its bytes.
void PrintTo(const ContrastCase& c, std::ostream* os) { *os << c.name; }

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, RatioBothWays)
{
    const ContrastCase& c = GetParam();
    // The tolerance is 0.01 because the expected ratios have two decimals. Checking both argument
    // orders shows the result does not depend on which colour is lighter.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Contrast,
                         ::testing::Values(ContrastCase{"BlackOnWhite", kBlack, kWhite, 21.0},
                                           ContrastCase{"Same", Rgb(10, 200, 30), Rgb(10, 200, 30), 1.0},
                                           ContrastCase{"GreyOnWhite", Rgb(0x77, 0x77, 0x77), kWhite, 4.48},
                                           ContrastCase{"RedOnBlack", Rgb(255, 0, 0), kBlack, 5.25},
                                           ContrastCase{"BlueOnWhite", Rgb(0, 0, 255), kWhite, 8.59},
                                           // A loaded colour may carry a top byte; it is no colour.
                                           ContrastCase{"TopByteIgnored", 0xFF000000u | kWhite, kBlack, 21.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    Platform::TColor background;
    Platform::TColor text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextColour : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextColour, TheOneThatReads)
{
    EXPECT_EQ(TextColourOn(GetParam().background), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, TextColour,
                         ::testing::Values(TextCase{"Black", kBlack, kWhite}, TextCase{"White", kWhite, kBlack},
                                           TextCase{"Yellow", Rgb(255, 255, 0), kBlack},
                                           TextCase{"Navy", Rgb(0, 0, 128), kWhite},
                                           TextCase{"Red", Rgb(255, 0, 0), kBlack},
                                           TextCase{"Blue", Rgb(0, 0, 255), kWhite},
                                           // Either side of mid-grey (luminance 0.179).
                                           TextCase{"Grey116", Rgb(116, 116, 116), kWhite},
                                           TextCase{"Grey120", Rgb(120, 120, 120), kBlack}),
                         [](const auto& info) { return std::string(info.param.name); });

// Normal text is readable at a contrast of 4.5 or more.
constexpr double kReadable = 4.5;

TEST(DefaultPalette, BlackTextReadsOnBandsOneToSix)
{
    const TDevColors p = DefaultDevColours();
    // The loop starts at 1 because slot 0 is not a colour. Each of bands 1 to 6 must reach 4.5:1
    // against black text.
    for (int k = 1; k <= 6; ++k)
        EXPECT_GE(ContrastRatio(p[k], kBlack), kReadable) << "band " << k;
}

TEST(DefaultPalette, BandSevenReadsWithWhiteAndWithBlackText)
{
    const TDevColors p = DefaultDevColours();
    // Band 7 must reach 4.5 against both text colours, so either one can be drawn on it.
    EXPECT_GE(ContrastRatio(p[7], kWhite), kReadable);
    EXPECT_GE(ContrastRatio(p[7], kBlack), kReadable);
}

TEST(DefaultPalette, GreenThroughYellowToRed)
{
    const TDevColors p = DefaultDevColours();
    EXPECT_NEAR(Hue(p[7]), 120, 15) << "closest match green";
    EXPECT_NEAR(Hue(p[1]), 0, 10) << "widest deviation red";
    // Yellow lies between.
    EXPECT_TRUE(std::any_of(p.begin() + 2, p.begin() + 6, [](auto c) { return std::fabs(Hue(c) - 60) < 10; }));
    // Because hue must rise strictly from band 1 to band 7, band 1's red must sit at or just above
    // 0 degrees. A red leaning towards blue would read near 360 and fail.
    for (int k = 1; k < 7; ++k)
        EXPECT_LT(Hue(p[k]), Hue(p[k + 1])) << "bands " << k << " and " << k + 1;
    // Every band its own colour, none with a top byte.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(p[k] >> 24, 0u) << k;
        for (int j = k + 1; j <= 7; ++j)
            EXPECT_NE(p[k], p[j]) << k << " " << j;
    }
}

} // namespace
