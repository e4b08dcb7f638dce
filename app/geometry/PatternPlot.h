// The pictures of the geometry window: the polar azimuth pattern and the
// top view of the elements. The value-to-pixel mappings are plain functions
// (tested without a widget); the draw steps take any QPainter, so the
// window, the PNG and the SVG export draw the same picture.
#pragma once

#include "array/Impedances.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace Duna::GeometryPlot {

// Rings every 10 dB down to here; the centre is this far below the maximum.
inline constexpr double FloorDb = -40.0;
inline constexpr int RingStepDb = 10;

// 1 at the maximum (0 dB), 0 at the floor and below (a null included).
double RadiusFraction(double relativeDb);

// Azimuth measured from +x (right) toward +y (up), as the layout's axes in
// the top view: 0° to the right, 90° up. The layout's y is north and x is
// east, so up is north on both pictures.
QPointF PolarPoint(QPointF centre, double radius, double azimuthDeg, double relativeDb);

// The label of the spoke at an azimuth: its compass bearing, clockwise from
// north ("0°" up, "90°" to the right).
QString SpokeLabel(int azimuthDeg);
// The caption that says what the spokes' degrees are.
QString BearingCaption();

// The top view: metres to pixels, the elements centred in area with a
// margin, y up; one scale for both axes so the square stays square.
struct TSketchMap {
    double Scale = 1.0; // pixels per metre
    double X0 = 0.0, Y0 = 0.0; // the metres at the area's centre
    QPointF Centre;
    QPointF Map(double x, double y) const { return {Centre.x() + (x - X0) * Scale, Centre.y() - (y - Y0) * Scale}; }
};
TSketchMap FitSketch(const std::vector<Array::TElement>& elements, QRectF area, double margin);
// The top view's margin, clear of the axes in the corner.
inline constexpr double SketchMargin = 36.0;

struct TTrace {
    std::vector<double> RelativeDb; // a whole turn, equally spaced from azimuth 0
    QColor Colour;
    QString Name; // in the legend, drawn when there are two traces
};

// Rings, spokes every 30° and their labels, then the traces and, for more
// than one, their legend in the top left corner.
void DrawPolar(QPainter& p, QRectF area, const std::vector<TTrace>& traces);
// The pattern and, under it, the lines of figures: what the export holds.
void DrawPatternPicture(QPainter& p, QRectF area, const std::vector<TTrace>& traces, const QStringList& figures);
// The elements as numbered dots, with north and east marked.
void DrawSketch(QPainter& p, QRectF area, const std::vector<Array::TElement>& elements);
// North (y) as an arrow up and east (x) to the right, from the corner at o.
void DrawNorthArrow(QPainter& p, QPointF o);

} // namespace Duna::GeometryPlot
