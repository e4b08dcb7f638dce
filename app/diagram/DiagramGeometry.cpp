/*
 * Turns diagram values into pixels and back with half-to-even rounding, picks and zooms the scale,
 * and clips segments to the picture. Round32 and Finite are the guards: offsets and read-outs go
 * through Round32, and the computed scales through Finite. An unusable result becomes
 * XMat::EOverflow instead of a wrapped integer or an infinite scale.
 */
#include "DiagramGeometry.h"

#include "numbers/NumberText.h"
#include "XMat.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Duna::Diagram {

namespace {

int32_t Round32(long double v)
{
    // The negated test also catches NaN. The 4e9 bound keeps the value well inside int64 for
    // rounding, and the exact 32-bit limits are checked after it.
    if (!(std::fabs(v) < 4e9L))
        throw XMat::EOverflow();
    const int64_t r = Platform::RoundHalfEven(v);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw XMat::EOverflow();
    return static_cast<int32_t>(r);
}

double Finite(double scale)
{
    if (!std::isfinite(scale))
        throw XMat::EOverflow();
    return scale;
}

} // namespace

int32_t ScaledOffset(long double v, double scale) { return Round32(v * static_cast<long double>(scale)); }

TPixel PixelOf(long double re, long double im, double scale)
{
    return {CentreX + int64_t{ScaledOffset(re, scale)}, CentreY - int64_t{ScaledOffset(im, scale)}};
}

double AutoScale(double maxRe, double maxIm)
{
    // The larger axis sets the scale; equal maxima fall to the Height branch. Example: Width/2 - 2
    // is 108 - 2 = 106 in integer arithmetic, so maxRe 53 above maxIm gives scale 2. Both maxima
    // zero or below give 1.
    if (maxRe > maxIm && maxRe > 0)
        return Finite((Width / 2 - 2) / maxRe);
    if (maxIm > 0)
        return Finite((Height / 2 - 2) / maxIm);
    return 1.0;
}

double ZoomScale(double baseScale, int position)
{
    // Position 10 gives n = 0 and the base scale unchanged. Position 12 gives base × 1.2 × 1.2,
    // and position 8 gives base × 0.8333… twice.
    const int n = position - 10;
    const double f = n > 0 ? ZoomIn : ZoomOut;
    double scale = baseScale;
    for (int i = 0; i < std::abs(n); ++i)
        scale = scale * f; // rounded to double at every step
    return Finite(scale);
}

int32_t ReadOut(int offset, double scale)
{
    return Round32(static_cast<long double>(offset) / static_cast<long double>(scale));
}

std::optional<TSegment> ClipToPicture(const TPixel& a, const TPixel& b)
{
    // Liang-Barsky against -1..Width, -1..Height, in extended precision:
    // the coordinates are at most a few times 2^31.
    const long double x0 = a.X, y0 = a.Y;
    const long double dx = static_cast<long double>(b.X) - x0, dy = static_cast<long double>(b.Y) - y0;
    long double t0 = 0, t1 = 1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - (-1), Width - x0, y0 - (-1), Height - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return std::nullopt;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return std::nullopt;
            if (t < t1)
                t1 = t;
        }
    }
    auto at = [&](long double t) -> TPixel {
        if (t == 0)
            return a;
        if (t == 1)
            return b;
        return {Platform::RoundHalfEven(x0 + t * dx), Platform::RoundHalfEven(y0 + t * dy)};
    };
    return TSegment{at(t0), at(t1)};
}

} // namespace Duna::Diagram
