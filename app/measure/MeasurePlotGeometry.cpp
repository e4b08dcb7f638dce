#include "measure/MeasurePlotGeometry.h"

#include <algorithm>

namespace Duna::Measure {

TPlotGeometry::TPlotGeometry(const QRectF& area, const std::vector<TPlotPoint>& points) : m_area(area)
{
    if (!points.empty()) {
        m_lowMhz = points.front().Mhz;
        m_highMhz = points.back().Mhz;
    }
    // Zero stays in view: whether X is above or below it is what the user
    // reads first.
    for (const TPlotPoint& p : points) {
        m_lowOhms = std::min({m_lowOhms, p.R, p.X});
        m_highOhms = std::max({m_highOhms, p.R, p.X});
    }
    // A file of one frequency, or flat values, still spans the area.
    if (m_highMhz <= m_lowMhz) {
        m_lowMhz -= 0.5;
        m_highMhz += 0.5;
    }
    if (m_highOhms <= m_lowOhms)
        m_highOhms = m_lowOhms + 1;
}

double TPlotGeometry::MhzToX(double mhz) const
{
    return m_area.left() + (mhz - m_lowMhz) / (m_highMhz - m_lowMhz) * m_area.width();
}

double TPlotGeometry::OhmsToY(double ohms) const
{
    // Up is more ohms.
    return m_area.bottom() - (ohms - m_lowOhms) / (m_highOhms - m_lowOhms) * m_area.height();
}

} // namespace Duna::Measure
