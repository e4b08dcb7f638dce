/*
 * Paints a measured one-port's R and X against frequency, using TPlotGeometry to map values into a
 * fixed plotting area with a zero line, scale labels and an optional dashed mark at the operating
 * frequency. SetPoints and SetMark store their data and schedule a repaint; paintEvent hands its
 * painter to Draw, which takes any QPainter.
 */
#include "measure/MeasurePlot.h"

#include "numbers/NumberText.h"

#include <QPainter>
#include <QPainterPath>

namespace Duna::Measure {

namespace {

QString Number(double v, int decimals)
{
    return QString::fromStdString(Platform::FormatFixed(0, decimals, v, Platform::DecimalSeparator()));
}

} // namespace

TMeasurePlot::TMeasurePlot(QWidget* parent) : QWidget(parent)
{
    setFixedSize(360, 180);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TMeasurePlot::SetPoints(std::vector<TPlotPoint> points)
{
    m_points = std::move(points);
    update();
}

void TMeasurePlot::SetMark(std::optional<double> mhz)
{
    m_mark = mhz;
    update();
}

QRectF TMeasurePlot::PlotArea(const QSize& size)
{
    // In the fixed 360 by 180 widget the area runs x 44 to 352 and y 8 to 158, leaving room for
    // ohm labels on the left and frequency labels below.
    return QRectF(44, 8, size.width() - 52, size.height() - 30);
}

void TMeasurePlot::Draw(QPainter& p) const
{
    const QRectF area = PlotArea(size());
    // The geometry is rebuilt each paint from the current points, so ranges follow SetPoints.
    const TPlotGeometry g(area, m_points);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::gray);
    p.drawRect(area);
    const double zero = g.OhmsToY(0);
    p.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
    p.setPen(Qt::black);
    const QFontMetrics fm(p.font());
    auto leftLabel = [&](double ohms) {
        const QString t = Number(ohms, 0);
        // Right-aligned 4 pixels left of the area and centred on the value by half the ascent.
        p.drawText(QPointF(area.left() - 4 - fm.horizontalAdvance(t), g.OhmsToY(ohms) + fm.ascent() / 2.0), t);
    };
    leftLabel(g.HighOhms());
    leftLabel(g.LowOhms());
    // Zero gets its own label only strictly inside the range; otherwise the low or high label
    // already reads it.
    if (g.LowOhms() < 0 && g.HighOhms() > 0)
        leftLabel(0);
    const double below = area.bottom() + fm.ascent() + 4;
    p.drawText(QPointF(area.left(), below), Number(g.LowMhz(), 3));
    const QString high = Number(g.HighMhz(), 3) + QStringLiteral(" МГц");
    p.drawText(QPointF(area.right() - fm.horizontalAdvance(high), below), high);

    // The member pointer picks R or X, so one lambda draws both curves and their legend rows.
    auto curve = [&](double TPlotPoint::*value, const QColor& colour, const QString& name, int legendRow) {
        QPainterPath path;
        for (size_t k = 0; k < m_points.size(); ++k) {
            const QPointF at(g.MhzToX(m_points[k].Mhz), g.OhmsToY(m_points[k].*value));
            if (k == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(colour, 1.5));
        p.drawPath(path);
        // A single point makes a path of no length, so a dot shows it.
        if (m_points.size() == 1)
            p.drawEllipse(path.currentPosition(), 2, 2);
        p.drawText(QPointF(area.left() + 6, area.top() + (legendRow + 1) * (fm.height() + 1)), name);
    };
    curve(&TPlotPoint::R, QColor(0, 0, 200), QStringLiteral("R"), 0);
    curve(&TPlotPoint::X, QColor(200, 0, 0), QStringLiteral("X"), 1);

    if (m_mark) {
        const double x = g.MhzToX(*m_mark);
        p.setPen(QPen(QColor(0, 140, 0), 1, Qt::DashLine));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

void TMeasurePlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Draw(p);
}

} // namespace Duna::Measure
