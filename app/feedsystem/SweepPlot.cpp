/*
 * Draws a frequency sweep as three panels stacked over one frequency axis: each element's
 * amplitude error in dB, each element's phase error in degrees, and the junction's SWR. There is a
 * legend of rows above the panels and the design frequency is marked by a dashed line.
 * DrawSweepPlot first turns each sweep point's per-element results into one series per row, using
 * NaN where a point failed. It then picks each panel's value range with NiceRange and places the
 * legend, titles and panels with SweepLayout from the painter's font metrics. Finally it draws the
 * axes and curves. TSweepPlot only keeps the data and calls the same draw step from its paint
 * event.
 */
#include "feedsystem/SweepPlot.h"

#include "RowColours.h"

#include "Controls.h"
#include "numbers/NumberText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Duna {

namespace {

// Each element's curves in its row's colour, as every window draws the
// row; the SWR in black.
QColor RowColour(int row) { return Platform::ToQColor(RowColor(row)); }

// Pixels: beside the panels; above the legend and between a line of text
// and what follows it; between a panel and the next one's title; between
// a legend line and the next entry, and the line's length.
constexpr double LeftMargin = 64, RightMargin = 16, Pad = 4, PanelGap = 10, EntryGap = 16, SwatchLength = 20;

// A tick label: v with `decimals` digits after the platform's decimal separator.
QString Tick(double v, int decimals)
{
    return QString::fromStdString(Platform::FormatFixed(1, decimals, v, Platform::DecimalSeparator()));
}

// A step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double TickStep(double span, int count)
{
    // Example: span 7 over 5 ticks gives raw 1.4 and power 1; 1 is too small, so the step is 2.
    // The span must be positive for the logarithm, and both callers ensure it is.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    // Reached when raw exceeds 5 × power. Example: span 0.37 over 6 gives raw 0.0617 and power
    // 0.01; 0.01, 0.02 and 0.05 are all too small, so the step is 0.1.
    return 10 * power;
}

int DecimalsFor(double step) { return std::max(0, int(std::ceil(-std::log10(step) - 1e-9))); }

// The panels' titles, top to bottom.
const std::array<QString, 3>& SweepPanelTitles()
{
    // Built once. Index k matches panel k and ranges[k] in DrawSweepPlot.
    static const std::array<QString, 3> titles = {QStringLiteral("Ошибка амплитуды, дБ"),
                                                  QStringLiteral("Ошибка фазы, °"),
                                                  QStringLiteral("КСВ в точке питания (50 Ом)")};
    return titles;
}

// Metrics for the painter's own device, so the layout fits the resolution of whatever it draws on,
// a widget or an image.
QFontMetricsF MetricsOf(const QPainter& p) { return QFontMetricsF(p.font(), p.device()); }

// Text set in its layout rectangle, on the baseline the font gives it there.
void DrawTextIn(QPainter& p, const QRectF& r, const QString& text)
{
    // drawText at a point puts the baseline there, so adding the ascent brings the glyphs' top to
    // r.top().
    p.drawText(QPointF(r.left(), r.top() + MetricsOf(p).ascent()), text);
}

// Draws the frame, the title, grey grid lines with value labels left of the frame and frequency
// labels under it, and the dashed f0 line. frequencyLabels is set only for the bottom panel, so
// the upper panels share its axis labels.
void DrawAxes(QPainter& p, const TPlotAxes& a, const QRectF& titleRect, const QString& title, long double f0,
              bool frequencyLabels)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(a.Area);
    const QFontMetrics fm = p.fontMetrics();
    DrawTextIn(p, titleRect, title);

    const double vStep = TickStep(a.High - a.Low, 5);
    const int vDecimals = DecimalsFor(vStep);
    // Starts at the first multiple of the step at or above Low. The tolerance of a millionth of a
    // step still admits High when accumulated additions overshoot it slightly.
    for (double v = std::ceil(a.Low / vStep) * vStep; v <= a.High + vStep * 1e-6; v += vStep) {
        const double y = a.Y(v);
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.drawLine(QPointF(a.Area.left(), y), QPointF(a.Area.right(), y));
        p.setPen(Qt::black);
        // A value within rounding of zero prints as 0. Example: from −1.0 in steps of 0.5 the
        // third tick may land a hair below zero and would otherwise show as a negative zero.
        const QString t = Tick(std::abs(v) < vStep * 1e-6 ? 0.0 : v, vDecimals);
        // Right-aligned 6 px left of the frame and roughly centred vertically on the grid line.
        p.drawText(QPointF(a.Area.left() - 6 - fm.horizontalAdvance(t), y + fm.ascent() / 2.0 - 1), t);
    }
    const double fStep = TickStep(a.F2 - a.F1, 6);
    const int fDecimals = DecimalsFor(fStep);
    for (double f = std::ceil(a.F1 / fStep) * fStep; f <= a.F2 + fStep * 1e-6; f += fStep) {
        const double x = a.X(f);
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.drawLine(QPointF(x, a.Area.top()), QPointF(x, a.Area.bottom()));
        if (frequencyLabels) {
            p.setPen(Qt::black);
            const QString t = Tick(f, fDecimals);
            p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, a.Area.bottom() + fm.ascent() + 4), t);
        }
    }
    // The design frequency.
    if (f0 >= a.F1 && f0 <= a.F2) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.drawLine(QPointF(a.X(double(f0)), a.Area.top()), QPointF(a.X(double(f0)), a.Area.bottom()));
    }
}

// A non-finite value ends the current stroke, and the next finite point starts a new subpath with
// moveTo. Failed sweep points therefore leave gaps rather than lines drawn across them. v must be
// at least as long as f.
void DrawCurve(QPainter& p, const TPlotAxes& a, const std::vector<double>& f, const std::vector<double>& v,
               const QColor& colour)
{
    QPainterPath path;
    bool started = false;
    for (size_t k = 0; k < f.size(); ++k) {
        if (!std::isfinite(v[k])) {
            started = false;
            continue;
        }
        // Clamping keeps any point outside the range on the frame's edge.
        const QPointF pt(a.X(f[k]), a.Y(std::clamp(v[k], a.Low, a.High)));
        if (started)
            path.lineTo(pt);
        else
            path.moveTo(pt);
        started = true;
    }
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

// floor == 1 selects the SWR behaviour, and any other value adds no lower bound. NaN and infinite
// values are skipped.
TValueRange NiceRange(const std::vector<double>& values, double floor)
{
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const double v : values)
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (!std::isfinite(lo))
        return {floor == 1 ? 1.0 : -1.0, floor == 1 ? 2.0 : 1.0};
    // A flat series would give High == Low and a division by zero in TPlotAxes::Y, so it is
    // widened by 1 on each side.
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    // 8 % of the span on each side. Example for SWR values 1.2 to 2.0: room is 0.064, giving
    // [1.136, 2.064]. For 1.0 to 1.5 the low end of 0.96 is raised to 1.
    const double room = (hi - lo) * 0.08;
    TValueRange r{lo - room, hi + room};
    if (floor == 1)
        r.Low = std::max(1.0, r.Low);
    return r;
}

// Places the legend first, then shares the remaining height among the three panels after their
// titles, the gaps and the lines of text below.
TSweepLayout SweepLayout(const QFontMetricsF& fm, double width, double height, const std::vector<int>& rows)
{
    TSweepLayout layout;
    const double line = fm.height();
    const double right = width - RightMargin;

    // The legend in lines of its own above the first title, left to right
    // in the rows' order, a new line where the next entry would pass the
    // panels' right edge.
    double x = LeftMargin, y = Pad;
    for (const int row : rows) {
        const double label = fm.horizontalAdvance(QStringLiteral("Строка %1").arg(row));
        const double entry = SwatchLength + Pad + label;
        // The x > LeftMargin test keeps the first entry of each line on that line, even if it is
        // wider than the room, so no line is left empty.
        if (x > LeftMargin && x + entry > right) {
            x = LeftMargin;
            y += line;
        }
        // The swatch is a 2 px high strip centred on the text line's middle; DrawSweepPlot draws
        // it as a line through its centre.
        layout.Legend.push_back({row, QRectF(x, y + line / 2 - 1, SwatchLength, 2),
                                 QRectF(x + SwatchLength + Pad, y, label, line)});
        x += entry + EntryGap;
    }
    // With no rows, no legend line is reserved and the first title starts at Pad.
    if (!rows.empty())
        y += line + Pad;

    // Below the last panel: its frequency labels, then the axis's name and
    // the impedances' source on the bottom two lines.
    const double below = Pad + line + 2 * Pad + 2 * line + 2 * Pad;
    const double titled = line + Pad; // a title and the space under it
    // Example: height 440, no legend (y = 4), 16 px lines: (440 − 4 − 68 − 60 − 20) / 3 = 96 px
    // per panel. Too small a picture gives zero-height panels rather than negative ones.
    const double h = std::max(0.0, (height - y - below - 3 * titled - 2 * PanelGap) / 3);
    for (size_t k = 0; k < 3; ++k) {
        layout.Titles[k] = QRectF(LeftMargin, y, fm.horizontalAdvance(SweepPanelTitles()[k]), line);
        layout.Panels[k] = QRectF(LeftMargin, y + titled, right - LeftMargin, h);
        y += titled + h + PanelGap;
    }
    return layout;
}

void DrawSweepPlot(QPainter& p, double width, double height, const TSweepPlotData& data)
{
    p.fillRect(QRectF(0, 0, width, height), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    std::vector<double> f;
    for (const auto& point : data.Points)
        f.push_back(double(point.MHz));
    // Needs at least two points with a rising frequency. This also guarantees F2 > F1 for
    // TPlotAxes::X and a positive span for TickStep.
    if (f.size() < 2 || !(f.back() > f.front())) {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("Нет развёртки"));
        return;
    }
    const size_t n = data.Rows.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<double>> db(n), deg(n);
    std::vector<double> swr, allDb, allDeg;
    for (const auto& point : data.Points) {
        for (size_t i = 0; i < n; ++i) {
            // A failed point, or one with fewer elements than rows, puts NaN in that row's series.
            // The curve breaks there and NiceRange skips it.
            const bool ok = point.Ok() && i < point.Elements.size();
            db[i].push_back(ok ? double(point.Elements[i].ErrorDb) : nan);
            deg[i].push_back(ok ? double(point.Elements[i].ErrorDeg) : nan);
        }
        // SWR is capped at 100 so that a near-open junction cannot stretch the panel and flatten
        // the rest of the curve.
        swr.push_back(point.Ok() ? double(std::min<long double>(point.Swr, 100)) : nan);
    }
    // All rows are pooled so every row's curve shares one range in each error panel.
    for (size_t i = 0; i < n; ++i) {
        allDb.insert(allDb.end(), db[i].begin(), db[i].end());
        allDeg.insert(allDeg.end(), deg[i].begin(), deg[i].end());
    }
    const TSweepLayout layout = SweepLayout(MetricsOf(p), width, height, data.Rows);
    // Only the SWR range has the floor of 1.
    const TValueRange ranges[] = {NiceRange(allDb, 0), NiceRange(allDeg, 0), NiceRange(swr, 1)};
    for (int k = 0; k < 3; ++k) {
        // All three panels share the first and last swept frequencies, so their grid lines align.
        const TPlotAxes a{layout.Panels[size_t(k)], f.front(), f.back(), ranges[k].Low, ranges[k].High};
        DrawAxes(p, a, layout.Titles[size_t(k)], SweepPanelTitles()[size_t(k)], data.F0, k == 2);
        if (k == 2)
            DrawCurve(p, a, f, swr, Qt::black);
        else
            for (size_t i = 0; i < n; ++i)
                DrawCurve(p, a, f, k == 0 ? db[i] : deg[i], RowColour(data.Rows[i]));
    }
    // The legend and the frequency axis's label.
    for (const TLegendEntry& e : layout.Legend) {
        // The legend line is drawn through the swatch's centre, 2 px wide in the row's colour.
        const double y = e.Swatch.center().y();
        p.setPen(QPen(RowColour(e.Row), 2));
        p.drawLine(QPointF(e.Swatch.left(), y), QPointF(e.Swatch.right(), y));
        p.setPen(Qt::black);
        DrawTextIn(p, e.Label, QStringLiteral("Строка %1").arg(e.Row));
    }
    // The axis name and the impedance source sit on the last two lines: baselines 8 px above the
    // bottom, one line apart, in the space SweepLayout reserved.
    const QFontMetrics fm = p.fontMetrics();
    const QRectF& bottom = layout.Panels[2];
    p.setPen(Qt::black);
    p.drawText(QPointF(bottom.left(), height - 8 - fm.height()),
               QStringLiteral("Частота, МГц (штрих — %1 МГц)").arg(Tick(double(data.F0), 4)));
    p.drawText(QPointF(bottom.left(), height - 8), FeedSystem::SourceText(data.Impedances));
}

TSweepPlot::TSweepPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SweepPlot"));
    // Smallest size at which the three panels keep a usable height.
    setMinimumSize(460, 440);
}

void TSweepPlot::SetData(TSweepPlotData data)
{
    m_data = std::move(data);
    // Only schedules a repaint; the drawing happens in paintEvent.
    update();
}

void TSweepPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Draws at the widget's current size, so the layout follows resizing.
    DrawSweepPlot(p, width(), height(), m_data);
}

} // namespace Duna
