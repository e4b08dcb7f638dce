// The dialog's small plot of a measured one-port: R and X against
// frequency, the operating frequency marked.
#pragma once

#include "measure/MeasurePlotGeometry.h"

#include <QWidget>

#include <optional>

class QPainter;

namespace Duna::Measure {

class TMeasurePlot : public QWidget {
public:
    explicit TMeasurePlot(QWidget* parent = nullptr);
    void SetPoints(std::vector<TPlotPoint> points);
    // Nothing: no frequency is marked.
    void SetMark(std::optional<double> mhz);
    std::optional<double> Mark() const { return m_mark; }

    // The plotting area inside a widget of this size (room for the scale).
    static QRectF PlotArea(const QSize& size);
    void Draw(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<TPlotPoint> m_points;
    std::optional<double> m_mark;
};

} // namespace Duna::Measure
