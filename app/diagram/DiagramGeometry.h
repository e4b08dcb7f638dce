// The vector diagram's arithmetic, without widgets: value to pixel, the
// autoscale, the zoom series and the mouse read-out.
#pragma once

namespace Duna::Diagram {

inline constexpr int Width = 217;
inline constexpr int Height = 217;
inline constexpr int CentreX = Width / 2;
inline constexpr int CentreY = Height / 2;

struct TPixel {
    int X;
    int Y;
    bool operator==(const TPixel&) const = default;
};

// Round(v * scale) in extended precision, halves to even. Far-off values
// saturate well outside the picture (they are clipped anyway).
int ScaledOffset(long double v, double scale);

// Where Re + j Im is drawn: imaginary axis up.
TPixel PixelOf(long double re, long double im, double scale);

// The scale that puts the farthest locus point 2 pixels inside the edge.
double AutoScale(double maxRe, double maxIm);

// The scale at zoom slider position 0..20 (10 is the base scale).
double ZoomScale(double baseScale, int position);
inline constexpr double ZoomIn = 1.2;
inline constexpr double ZoomOut = 0.8333333333333334;

// The value under a pixel offset from the centre (x - cx, or cy - y).
int ReadOut(int offset, double scale);

} // namespace Duna::Diagram
