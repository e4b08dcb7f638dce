#include "feedsystem/SweepPlot.h"

#include "numbers/NumberText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Duna {

namespace {

// The elements' colours in the order of their rows; the SWR in black.
const QColor RowColours[] = {QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 140, 0), QColor(160, 0, 160)};

constexpr double LeftMargin = 64, RightMargin = 16, TopMargin = 28, BottomMargin = 56, PanelGap = 26;

QString Tick(double v, int decimals)
{
    return QString::fromStdString(Platform::FormatFixed(1, decimals, v, Platform::DecimalSeparator()));
}

// A step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double TickStep(double span, int count)
{
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

int DecimalsFor(double step) { return std::max(0, int(std::ceil(-std::log10(step) - 1e-9))); }

void DrawAxes(QPainter& p, const TPlotAxes& a, const QString& title, long double f0, bool frequencyLabels)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(a.Area);
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(QPointF(a.Area.left(), a.Area.top() - 6), title);

    const double vStep = TickStep(a.High - a.Low, 5);
    const int vDecimals = DecimalsFor(vStep);
    for (double v = std::ceil(a.Low / vStep) * vStep; v <= a.High + vStep * 1e-6; v += vStep) {
        const double y = a.Y(v);
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.drawLine(QPointF(a.Area.left(), y), QPointF(a.Area.right(), y));
        p.setPen(Qt::black);
        const QString t = Tick(std::abs(v) < vStep * 1e-6 ? 0.0 : v, vDecimals);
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
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    const double room = (hi - lo) * 0.08;
    TValueRange r{lo - room, hi + room};
    if (floor == 1)
        r.Low = std::max(1.0, r.Low);
    return r;
}

std::vector<QRectF> PanelAreas(double width, double height)
{
    const double h = (height - TopMargin - BottomMargin - 2 * PanelGap) / 3;
    std::vector<QRectF> areas;
    for (int k = 0; k < 3; ++k)
        areas.emplace_back(LeftMargin, TopMargin + k * (h + PanelGap), width - LeftMargin - RightMargin, h);
    return areas;
}

void DrawSweepPlot(QPainter& p, double width, double height, const TSweepPlotData& data)
{
    p.fillRect(QRectF(0, 0, width, height), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    std::vector<double> f;
    for (const auto& point : data.Points)
        f.push_back(double(point.MHz));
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
            const bool ok = point.Ok() && i < point.Elements.size();
            db[i].push_back(ok ? double(point.Elements[i].ErrorDb) : nan);
            deg[i].push_back(ok ? double(point.Elements[i].ErrorDeg) : nan);
        }
        swr.push_back(point.Ok() ? double(std::min<long double>(point.Swr, 100)) : nan);
    }
    for (size_t i = 0; i < n; ++i) {
        allDb.insert(allDb.end(), db[i].begin(), db[i].end());
        allDeg.insert(allDeg.end(), deg[i].begin(), deg[i].end());
    }
    const std::vector<QRectF> areas = PanelAreas(width, height);
    const TValueRange ranges[] = {NiceRange(allDb, 0), NiceRange(allDeg, 0), NiceRange(swr, 1)};
    const QString titles[] = {QStringLiteral("Ошибка амплитуды, дБ"), QStringLiteral("Ошибка фазы, °"),
                              QStringLiteral("КСВ в точке питания (50 Ом)")};
    for (int k = 0; k < 3; ++k) {
        const TPlotAxes a{areas[size_t(k)], f.front(), f.back(), ranges[k].Low, ranges[k].High};
        DrawAxes(p, a, titles[k], data.F0, k == 2);
        if (k == 2)
            DrawCurve(p, a, f, swr, Qt::black);
        else
            for (size_t i = 0; i < n; ++i)
                DrawCurve(p, a, f, k == 0 ? db[i] : deg[i], RowColours[size_t(data.Rows[i] - 1) % 4]);
    }
    // The legend and the frequency axis's label.
    const QFontMetrics fm = p.fontMetrics();
    double x = areas[0].right();
    for (size_t i = n; i-- > 0;) {
        const QString t = QStringLiteral("Строка %1").arg(data.Rows[i]);
        x -= fm.horizontalAdvance(t) + 30;
        p.setPen(QPen(RowColours[size_t(data.Rows[i] - 1) % 4], 2));
        p.drawLine(QPointF(x, areas[0].top() - 10), QPointF(x + 20, areas[0].top() - 10));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 24, areas[0].top() - 6), t);
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(areas[2].left(), height - 8 - fm.height()),
               QStringLiteral("Частота, МГц (штрих — %1 МГц)").arg(Tick(double(data.F0), 4)));
    p.drawText(QPointF(areas[2].left(), height - 8), FeedSystem::SourceText(data.Impedances));
}

TSweepPlot::TSweepPlot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SweepPlot"));
    setMinimumSize(460, 440);
}

void TSweepPlot::SetData(TSweepPlotData data)
{
    m_data = std::move(data);
    update();
}

void TSweepPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawSweepPlot(p, width(), height(), m_data);
}

} // namespace Duna
