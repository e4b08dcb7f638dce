// The vector diagram's arithmetic, without widgets: value to pixel, the
// autoscale, the zoom series, the mouse read-out and the clipping of lines
// to the picture.
#pragma once

#include <cstdint>
#include <optional>

namespace Duna::Diagram {

inline constexpr int Width = 217;
inline constexpr int Height = 217;
inline constexpr int CentreX = Width / 2;
inline constexpr int CentreY = Height / 2;

// A pixel position; far outside the picture when a value is large, so it
// is held wider than the 32-bit offsets it is made from.
struct TPixel {
    int64_t X;
    int64_t Y;
    bool operator==(const TPixel&) const = default;
};

// Round(v * scale) in extended precision, halves to even, as a 32-bit
// integer. A result that does not fit 32 bits raises XMat::EOverflow.
int32_t ScaledOffset(long double v, double scale);

// Where Re + j Im is drawn: imaginary axis up.
TPixel PixelOf(long double re, long double im, double scale);

// The scale that puts the farthest locus point 2 pixels inside the edge.
// A scale that is not finite (a locus too small for a double) raises
// XMat::EOverflow.
double AutoScale(double maxRe, double maxIm);

// The scale at zoom slider position 0..20 (10 is the base scale); raises
// XMat::EOverflow when it is not finite.
double ZoomScale(double baseScale, int position);
inline constexpr double ZoomIn = 1.2;
inline constexpr double ZoomOut = 0.8333333333333334;

// The value under a pixel offset from the centre (x - cx, or cy - y), as a
// 32-bit integer; raises XMat::EOverflow when it does not fit.
int32_t ReadOut(int offset, double scale);

// The part of the segment a-b that lies within the picture widened by one
// pixel on every side, or nothing when the segment misses it. The clipped
// segment keeps the direction of the whole one, so a line to a far-off
// point leaves the picture where the true line does.
struct TSegment {
    TPixel A;
    TPixel B;
};
std::optional<TSegment> ClipToPicture(const TPixel& a, const TPixel& b);

} // namespace Duna::Diagram
