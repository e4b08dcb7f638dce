// The vertical cut through the beam over the ground: a half disc, the
// horizon in front on the right, the zenith up, the horizon behind on the
// left; rings every 10 dB as in the azimuth plot. The value-to-pixel
// mapping is a plain function; the draw step takes any QPainter.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

namespace Duna::GeometryPlot {

// angleDeg from the front horizon (0) over the zenith (90) to the back
// horizon (180); the radius as in the azimuth plot (the floor at the centre).
QPointF ElevationPoint(QPointF centre, double radius, double angleDeg, double relativeDb);

// The half disc's centre and radius in area: the centre on the horizon line
// near the bottom, the disc as wide as fits.
void ElevationFrame(QRectF area, QPointF& centre, double& radius);

// Rings, spokes every 30° with their labels, the horizon, and the cut
// (relativeDb evenly from 0 to 180; none drawn when empty).
void DrawElevation(QPainter& p, QRectF area, const std::vector<double>& relativeDb);

} // namespace Duna::GeometryPlot
