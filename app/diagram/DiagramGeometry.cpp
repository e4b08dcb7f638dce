#include "DiagramGeometry.h"

#include "NumberText.h"

#include <cmath>
#include <cstdlib>

namespace Duna::Diagram {

namespace {
// Far-off points saturate well outside the picture; they are clipped.
constexpr int FarOff = 1000000;

int RoundSaturating(long double v) { return Platform::RoundHalfEvenClamped(v, -FarOff, FarOff); }
} // namespace

int ScaledOffset(long double v, double scale) { return RoundSaturating(v * static_cast<long double>(scale)); }

TPixel PixelOf(long double re, long double im, double scale)
{
    return {CentreX + ScaledOffset(re, scale), CentreY - ScaledOffset(im, scale)};
}

double AutoScale(double maxRe, double maxIm)
{
    if (maxRe > maxIm && maxRe > 0)
        return (Width / 2 - 2) / maxRe;
    if (maxIm > 0)
        return (Height / 2 - 2) / maxIm;
    return 1.0;
}

double ZoomScale(double baseScale, int position)
{
    const int n = position - 10;
    const double f = n > 0 ? ZoomIn : ZoomOut;
    double scale = baseScale;
    for (int i = 0; i < std::abs(n); ++i)
        scale = scale * f; // rounded to double at every step
    return scale;
}

int ReadOut(int offset, double scale)
{
    return RoundSaturating(static_cast<long double>(offset) / static_cast<long double>(scale));
}

} // namespace Duna::Diagram
