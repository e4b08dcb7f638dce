#include "SineIntegrals.h"

#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>

namespace Duna::Array {

namespace {

using Ext = long double;

constexpr Ext EulerGamma = 0.577215664901532860606512090082402431L;
constexpr Ext HalfPi = 1.57079632679489661923132169163975144L;
constexpr Ext Eps = std::numeric_limits<Ext>::epsilon();

// Below this the power series converges quickly and its alternating terms
// stay below 2^2/2 = 2 in size, so little is lost to cancellation; above it
// the continued fraction for E1(ix) needs only a few dozen steps.
constexpr Ext SeriesLimit = 2.0L;

// Power series: Si = sum (-1)^n x^(2n+1) / ((2n+1) (2n+1)!),
// Ci = gamma + ln x + sum_{n>=1} (-1)^n x^(2n) / (2n (2n)!).
TSiCi BySeries(Ext x)
{
    Ext si = 0.0L, ci = 0.0L;
    Ext term = x; // x^m / m! with m = 1
    si = x;
    for (int m = 2; m < 200; ++m) {
        term *= x / m; // now x^m / m!
        const Ext sign = ((m / 2) % 2 == 0) ? 1.0L : -1.0L;
        const Ext part = sign * term / m;
        if (m % 2 == 0)
            ci += part;
        else
            si += part;
        if (term / m < Eps * Eps && m > 4)
            break;
    }
    return {static_cast<double>(si), static_cast<double>(EulerGamma + std::log(x) + ci)};
}

// E1(ix) = -Ci(x) + i (Si(x) - pi/2) by its continued fraction, evaluated
// with the modified Lentz method.
TSiCi ByContinuedFraction(Ext x)
{
    using C = std::complex<Ext>;
    const Ext tiny = std::numeric_limits<Ext>::min() * 1e10L;
    C b(1.0L, x);
    C c(1.0L / tiny, 0.0L);
    C d = 1.0L / b;
    C h = d;
    for (int i = 2; i < 10000; ++i) {
        const Ext a = -static_cast<Ext>(i - 1) * (i - 1);
        b += 2.0L;
        d = 1.0L / (a * d + b);
        c = b + a / c;
        const C del = c * d;
        h *= del;
        if (std::abs(del.real() - 1.0L) + std::abs(del.imag()) < Eps)
            break;
    }
    h *= C(std::cos(x), -std::sin(x));
    return {static_cast<double>(HalfPi + h.imag()), static_cast<double>(-h.real())};
}

} // namespace

TSiCi SiCi(double x)
{
    const Ext ax = std::fabs(static_cast<Ext>(x));
    if (ax == 0.0L)
        return {0.0, -std::numeric_limits<double>::infinity()};
    TSiCi r = ax <= SeriesLimit ? BySeries(ax) : ByContinuedFraction(ax);
    if (x < 0.0) {
        r.Si = -r.Si;
        r.Ci = std::numeric_limits<double>::quiet_NaN(); // complex there
    }
    return r;
}

double Si(double x)
{
    return SiCi(x).Si;
}

double Ci(double x)
{
    if (!(x > 0.0))
        throw std::domain_error("Ci is defined for positive arguments only");
    return SiCi(x).Ci;
}

} // namespace Duna::Array
