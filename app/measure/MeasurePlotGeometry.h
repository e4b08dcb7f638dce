// Where the R and X of a measured one-port fall on the dialog's small plot:
// a pure mapping from values to pixels, kept apart from the painting so it
// is checked without a widget.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace Duna::Measure {

struct TPlotPoint {
    double Mhz = 0;
    double R = 0;
    double X = 0;
};

class TPlotGeometry {
public:
    // area: the plotting area in pixels; the frequency axis spans the
    // points' range, the ohms axis spans R and X of all points and 0.
    TPlotGeometry(const QRectF& area, const std::vector<TPlotPoint>& points);

    double MhzToX(double mhz) const;
    double OhmsToY(double ohms) const;
    double LowMhz() const { return m_lowMhz; }
    double HighMhz() const { return m_highMhz; }
    double LowOhms() const { return m_lowOhms; }
    double HighOhms() const { return m_highOhms; }

private:
    QRectF m_area;
    double m_lowMhz = 0, m_highMhz = 1, m_lowOhms = 0, m_highOhms = 1;
};

} // namespace Duna::Measure
