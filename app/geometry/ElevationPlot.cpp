/*
 * Draws the elevation cut as a half disc over the horizon line. ElevationFrame fits the centre and
 * radius into the area. ElevationPoint maps an angle and a relative level to a pixel using
 * RadiusFraction, which is shared with the azimuth plot. DrawElevation uses both to draw the
 * rings, the labelled spokes and the trace.
 */
#include "ElevationPlot.h"

#include "PatternPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Duna::GeometryPlot {

QPointF ElevationPoint(QPointF centre, double radius, double angleDeg, double relativeDb)
{
    // Degrees to radians. Subtracting the sine turns upward because screen y grows downward: angle
    // 90 lands at (cx, cy − r).
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double r = radius * RadiusFraction(relativeDb);
    return {centre.x() + r * std::cos(a), centre.y() - r * std::sin(a)};
}

void ElevationFrame(QRectF area, QPointF& centre, double& radius)
{
    // Room for the spokes' labels around the disc.
    const double margin = 24.0;
    // The radius is bounded by half the width and by the height, each less the margin for labels,
    // and is at least 1. Example: a 300 × 200 area gives min(126, 152) = 126.
    radius = std::max(1.0, std::min(0.5 * area.width() - margin, area.height() - 2.0 * margin));
    centre = QPointF(area.center().x(), area.bottom() - margin);
}

void DrawElevation(QPainter& p, QRectF area, const std::vector<double>& relativeDb)
{
    QPointF c;
    double radius = 0.0;
    ElevationFrame(area, c, radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.setPen(QPen(QColor(200, 200, 200), 1.0));
    // Rings from 0 dB down in RingStepDb steps while above FloorDb. drawArc counts angles in
    // sixteenths of a degree, so 0 to 180 × 16 is the upper half.
    for (int db = 0; db > FloorDb; db -= RingStepDb) {
        const double r = radius * RadiusFraction(db);
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    p.setPen(QPen(Qt::black, 1.0));
    for (int a = 0; a <= 180; a += 30) {
        const QPointF end = ElevationPoint(c, radius, a, 0.0);
        // The 0° and 180° spokes are the horizon, drawn black; the rest are grey.
        p.setPen(QPen(a % 180 == 0 ? Qt::black : QColor(200, 200, 200), 1.0));
        p.drawLine(c, end);
        p.setPen(Qt::black);
        // Example: the 150° spoke is labelled 30, the elevation behind.
        const int shown = a <= 90 ? a : 180 - a; // an elevation on either side
        const QPointF at = ElevationPoint(c, radius + 12.0, a, 0.0);
        p.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, QString::number(shown) + QChar(0xB0));
    }
    if (relativeDb.size() > 1) {
        QPainterPath path;
        // The samples are spread evenly over 0 to 180°, so 361 samples are 0.5° apart. Requiring
        // more than one sample avoids a division by zero.
        const double step = 180.0 / static_cast<double>(relativeDb.size() - 1);
        for (std::size_t i = 0; i < relativeDb.size(); ++i) {
            const QPointF q = ElevationPoint(c, radius, static_cast<double>(i) * step, relativeDb[i]);
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p.setPen(QPen(QColor(0, 0, 200), 2.0));
        p.drawPath(path);
    }
    // Restores the pen and render hints saved above, so the caller's painter is unchanged.
    p.restore();
}

} // namespace Duna::GeometryPlot
