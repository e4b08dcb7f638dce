// Builders read directions as compass bearings: clockwise from north (+y),
// 0 to 360. The pattern is computed in the mathematical azimuth (0 = +x,
// counter-clockwise); these turn one into the other.
#pragma once

#include <cmath>

namespace Duna::Array {

// 0 <= result < 360; an exact 360 after rounding folds to 0.
inline double BearingFromAzimuthDeg(double azimuthDeg)
{
    double b = std::fmod(90.0 - azimuthDeg, 360.0);
    if (b < 0)
        b += 360.0;
    return b >= 360.0 ? 0.0 : b;
}

// The inverse, in the same range.
inline double AzimuthFromBearingDeg(double bearingDeg)
{
    return BearingFromAzimuthDeg(bearingDeg); // the map is its own inverse
}

} // namespace Duna::Array
