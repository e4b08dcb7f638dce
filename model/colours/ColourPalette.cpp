/*
 * Supplies the default band colours and picks black or white text for a background. ContrastRatio
 * converts each colour's red, green and blue bytes to linear light, weights them into a relative
 * luminance, and forms (lighter + 0.05) / (darker + 0.05). TextColourOn compares the background
 * with black and with white and returns the one with the higher ratio.
 */
#include "colours/ColourPalette.h"

#include <algorithm>
#include <cmath>

namespace Duna::Shell {

namespace {

constexpr Platform::TColor kBlack = 0x000000;
constexpr Platform::TColor kWhite = 0xFFFFFF;

// Red + 256 × green + 65536 × blue.
constexpr Platform::TColor Rgb(unsigned red, unsigned green, unsigned blue)
{
    return red | (green << 8) | (blue << 16);
}

double Linear(unsigned channel)
{
    const double c = channel / 255.0;
    // The sRGB curve: channel 0 gives 0, channel 255 gives 1, and mid-values are darkened by the
    // 2.4 power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Platform::TColor c)
{
    // Red sits in the lowest byte; the top byte does not count.
    return 0.2126 * Linear(c & 0xFF) + 0.7152 * Linear((c >> 8) & 0xFF) + 0.0722 * Linear((c >> 16) & 0xFF);
}

} // namespace

TDevColors DefaultDevColours()
{
    return {0,
            Rgb(255, 90, 90),   // 10 - 20 %
            Rgb(255, 150, 70),  // 5 - 10 %
            Rgb(255, 200, 60),  // 2 - 5 %
            Rgb(255, 240, 90),  // 1 - 2 %
            Rgb(200, 235, 90),  // 0.5 - 1 %
            Rgb(140, 220, 110), // 0.2 - 0.5 %
            // Luminance about 0.18, where white and black text both keep a
            // contrast of 4.5 or more.
            Rgb(0, 136, 0)};    // 0 - 0.2 %
}

double ContrastRatio(Platform::TColor a, Platform::TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Platform::TColor TextColourOn(Platform::TColor background)
{
    // On a tie, black is chosen.
    return ContrastRatio(background, kBlack) >= ContrastRatio(background, kWhite) ? kBlack : kWhite;
}

} // namespace Duna::Shell
