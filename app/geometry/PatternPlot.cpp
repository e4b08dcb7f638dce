/*
 * Draws, with QPainter, the polar azimuth pattern and the top view of the elements. Levels in dB
 * relative to the maximum become a radius through RadiusFraction, and PolarPoint places that
 * radius at an azimuth counted from the +x axis towards +y on screen. DrawPolar draws the rings,
 * the spokes labelled as compass bearings and each trace; DrawPatternPicture puts it above lines
 * of figures. FitSketch is the one mapping from element positions to the picture, used by
 * DrawSketch and by the junction overlay.
 */
#include "PatternPlot.h"

#include "array/Bearing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Duna::GeometryPlot {

double RadiusFraction(double relativeDb)
{
    // A comparison with NaN is false, so NaN, −inf and any level at or below FloorDb all land at
    // the centre.
    if (!(relativeDb > FloorDb)) // a null (-inf) and NaN sit at the centre
        return 0.0;
    // The radius is linear in dB from the floor to 0 dB, so half the floor gives 0.5, and levels
    // above 0 dB are clamped to the rim.
    return std::min(1.0, (relativeDb - FloorDb) / -FloorDb);
}

QPointF PolarPoint(QPointF centre, double radius, double azimuthDeg, double relativeDb)
{
    const double r = radius * RadiusFraction(relativeDb);
    const double a = azimuthDeg * std::numbers::pi / 180.0;
    // Screen y grows downward, so the sine is subtracted: azimuth 90° lies straight above the
    // centre.
    return {centre.x() + r * std::cos(a), centre.y() - r * std::sin(a)};
}

QString SpokeLabel(int azimuthDeg)
{
    // Spokes are placed by azimuth but labelled with the rounded compass bearing of that azimuth.
    return QStringLiteral("%1°").arg(std::lround(Array::BearingFromAzimuthDeg(azimuthDeg)));
}

QString BearingCaption() { return QStringLiteral("пеленг, ° от севера по часовой"); }

TSketchMap FitSketch(const std::vector<Array::TElement>& elements, QRectF area, double margin)
{
    TSketchMap m;
    m.Centre = area.center();
    if (elements.empty())
        return m;
    // Takes the bounding box of the elements, centres the map on its middle and fits the larger
    // span into the smaller free side, which keeps the aspect ratio. Example: a spread of 20 m by
    // 10 m in a 300×200 area with margin 20 gives w 260, h 160 and a scale of 160/20 = 8 px/m.
    // Elements that all coincide have span 0 and get scale 1.
    double x0 = elements[0].X, x1 = x0, y0 = elements[0].Y, y1 = y0;
    for (const Array::TElement& e : elements) {
        x0 = std::min(x0, e.X);
        x1 = std::max(x1, e.X);
        y0 = std::min(y0, e.Y);
        y1 = std::max(y1, e.Y);
    }
    m.X0 = 0.5 * (x0 + x1);
    m.Y0 = 0.5 * (y0 + y1);
    // Clamped to 1 px, so an area smaller than its margins still gives a positive scale.
    const double w = std::max(area.width() - 2 * margin, 1.0), h = std::max(area.height() - 2 * margin, 1.0);
    const double span = std::max(x1 - x0, y1 - y0);
    m.Scale = span > 0.0 ? std::min(w, h) / span : 1.0;
    return m;
}

void DrawPolar(QPainter& p, QRectF area, const std::vector<TTrace>& traces)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font());
    // Room outside the outer ring for the widest azimuth label.
    const double label = std::max(fm.height(), fm.horizontalAdvance(QStringLiteral("300°"))) + 4.0;
    // A line under the rings for the caption that names the degrees.
    const QRectF rings = area.adjusted(0, 0, 0, -fm.lineSpacing());
    // The radius is at least 10 px even when the area is too small for the labels.
    const double radius = std::max(10.0, 0.5 * std::min(rings.width(), rings.height()) - label);
    const QPointF c = rings.center();

    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    p.setBrush(Qt::NoBrush);
    // Rings run from 0 dB down in RingStepDb steps, stopping before the floor.
    for (int db = 0; db > FloorDb; db -= RingStepDb) {
        const double r = radius * RadiusFraction(db);
        p.drawEllipse(c, r, r);
    }
    for (int az = 0; az < 360; az += 30)
        p.drawLine(c, PolarPoint(c, radius, az, 0.0));

    p.setPen(Qt::darkGray);
    for (int db = 0; db > FloorDb; db -= RingStepDb) {
        // Between the spokes, clear of the azimuth labels.
        const QPointF at = PolarPoint(c, radius, 75.0, db);
        p.drawText(QPointF(at.x() + 2, at.y() + fm.ascent()), QString::number(db));
    }
    for (int az = 0; az < 360; az += 30) {
        const QPointF at = PolarPoint(c, radius + 0.5 * label, az, 0.0);
        const QString t = SpokeLabel(az);
        const QRectF box(at.x() - 30, at.y() - fm.height() / 2, 60, fm.height());
        p.drawText(box, Qt::AlignCenter, t);
    }

    // What the degrees are, in the bottom right corner under the rings.
    p.drawText(area.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignBottom, BearingCaption());

    for (const TTrace& t : traces) {
        const size_t n = t.RelativeDb.size();
        if (n == 0)
            continue;
        QPainterPath path;
        // i runs up to n inclusive, and i % n takes the first sample again, so the path closes.
        // Sample i sits at 360·i/n degrees.
        for (size_t i = 0; i <= n; ++i) {
            const QPointF pt = PolarPoint(c, radius, 360.0 * static_cast<double>(i) / n, t.RelativeDb[i % n]);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(t.Colour, 2));
        p.drawPath(path);
    }
    // A legend once there is more than one trace to tell apart.
    if (traces.size() > 1) {
        double y = area.top() + 4;
        for (const TTrace& t : traces) {
            p.setPen(QPen(t.Colour, 2));
            p.drawLine(QPointF(area.left() + 4, y + fm.height() / 2), QPointF(area.left() + 22, y + fm.height() / 2));
            p.setPen(Qt::black);
            p.drawText(QPointF(area.left() + 26, y + fm.ascent()), t.Name);
            y += fm.lineSpacing();
        }
    }
    p.restore();
}

void DrawPatternPicture(QPainter& p, QRectF area, const std::vector<TTrace>& traces, const QStringList& figures)
{
    const QFontMetricsF fm(p.font());
    // One line per figure plus 8 px goes to the text; the polar part gets the rest, but at least
    // 20 px.
    const double text = fm.lineSpacing() * figures.size() + 8;
    DrawPolar(p, QRectF(area.left(), area.top(), area.width(), std::max(area.height() - text, 20.0)), traces);
    p.save();
    p.setPen(Qt::black);
    double y = area.bottom() - text + 4 + fm.ascent();
    for (const QString& line : figures) {
        p.drawText(QPointF(area.left() + 8, y), line);
        y += fm.lineSpacing();
    }
    p.restore();
}

void DrawSketch(QPainter& p, QRectF area, const std::vector<Array::TElement>& elements)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow stands in the bottom-left corner; SketchMargin keeps the elements clear of it.
    DrawNorthArrow(p, QPointF(area.left() + 14, area.bottom() - 14));

    const TSketchMap m = FitSketch(elements, area, SketchMargin); // clear of the north arrow in the corner
    const QFontMetricsF fm(p.font());
    for (size_t i = 0; i < elements.size(); ++i) {
        const QPointF at = m.Map(elements[i].X, elements[i].Y);
        p.setPen(Qt::black);
        p.setBrush(QColor(0x30, 0x60, 0xC0));
        p.drawEllipse(at, 5, 5);
        p.drawText(at + QPointF(7, -7), QString::number(i + 1));
    }
    p.restore();
}

void DrawNorthArrow(QPainter& p, QPointF o)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1.5));
    // The north shaft is 30 px long and the east stub 24 px, each labelled with its axis.
    const QPointF tip = o - QPointF(0, 30);
    p.drawLine(o, tip);
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygonF({tip, tip + QPointF(-4, 8), tip + QPointF(4, 8)}));
    p.drawLine(o, o + QPointF(24, 0));
    p.setPen(Qt::black);
    p.drawText(tip + QPointF(-5, -4), QStringLiteral("С (y)"));
    p.drawText(o + QPointF(27, 4), QStringLiteral("В (x)"));
    p.restore();
}

} // namespace Duna::GeometryPlot
