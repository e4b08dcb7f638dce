// Closed forms of a lossless line in std::complex, independent of the
// program's own four-part arithmetic.
#pragma once

#include <cmath>
#include <complex>

namespace LineReference {

using C = std::complex<long double>;
inline constexpr long double Pi = 3.14159265358979323846264338327950288L;

inline C Polar(long double magnitude, long double degrees) { return std::polar(magnitude, degrees * Pi / 180.0L); }

// Voltage at x wavelengths from the load, drive a current or a voltage.
inline C WaveAt(C drive, C load, long double z0, long double x, bool currentMode)
{
    const C vl = currentMode ? drive * load : drive;
    const C il = currentMode ? drive : drive / load;
    return vl * std::cos(2 * Pi * x) + C(0, 1) * z0 * il * std::sin(2 * Pi * x);
}

inline C InputImpedance(C load, long double z0, long double x)
{
    const long double t = std::tan(2 * Pi * x);
    return z0 * (load + C(0, 1) * z0 * t) / (z0 + C(0, 1) * load * t);
}

inline long double Swr(C z, long double z0)
{
    const long double g = std::abs(z - z0) / std::abs(z + z0);
    return (1 + g) / (1 - g);
}

} // namespace LineReference
