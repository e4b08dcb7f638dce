/*
 * Measures a value's deviation from a reference in thousandths of a percent and picks a cell's
 * colours from the closed band that number falls in.
 */
#include "document/DeviationBands.h"

#include <cmath>
#include <limits>

namespace Duna {

int32_t Deviation(double value, double reference)
{
    // A zero reference gives no ratio: only a zero value counts as no deviation.
    if (reference == 0.0)
        return value == 0.0 ? 0 : BeyondBands;
    // Evaluated in extended precision, as the values' texts were compared.
    const long double ratio =
        100000.0L * (static_cast<long double>(value) - static_cast<long double>(reference)) /
        static_cast<long double>(reference);
    // For value 1.01 and reference 1 the result is 1000, which falls in band 501..1000 and takes
    // devColors[5].
    const long double magnitude = std::fabs(ratio);
    if (!std::isfinite(magnitude))
        return BeyondBands;
    const long double rounded = std::nearbyint(magnitude);
    // Finite ratios too large for int32_t count as BeyondBands.
    if (rounded > static_cast<long double>(std::numeric_limits<int32_t>::max()))
        return BeyondBands;
    return static_cast<int32_t>(rounded);
}

TBandColours BandColours(int32_t d, Platform::TColor currentBackground,
                         const std::array<Platform::TColor, 8>& devColors)
{
    TBandColours c{currentBackground, BandBlack};
    // Above 20000, BeyondBands included, the background is white; a negative d keeps
    // currentBackground, and devColors[0] is never used.
    if (d > 20000)
        c.Background = BandWhite;
    // 0..100 shares colour 7 with the next band but is written in white.
    if (d >= 0 && d <= 100) {
        c.Background = devColors[7];
        c.Font = BandWhite;
    } else if (d >= 101 && d <= 200) {
        c.Background = devColors[7];
    } else if (d >= 201 && d <= 500) {
        c.Background = devColors[6];
    } else if (d >= 501 && d <= 1000) {
        c.Background = devColors[5];
    } else if (d >= 1001 && d <= 2000) {
        c.Background = devColors[4];
    } else if (d >= 2001 && d <= 5000) {
        c.Background = devColors[3];
    } else if (d >= 5001 && d <= 10000) {
        c.Background = devColors[2];
    } else if (d >= 10001 && d <= 20000) {
        c.Background = devColors[1];
    }
    return c;
}

} // namespace Duna
