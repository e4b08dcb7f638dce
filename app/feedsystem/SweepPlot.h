// The sweep drawn: each element's amplitude and phase error and the
// junction's SWR against frequency, three panels one above the other with
// a common frequency axis and the design frequency marked. The mapping from
// values to pixels is plain arithmetic, testable without a widget; the
// widget's paint event and the PNG export call the same draw step.
#pragma once

#include "feedsystem/FeedNetwork.h"
#include "feedsystem/SweepImpedances.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QPainter;

namespace Duna {

struct TSweepPlotData {
    std::vector<FeedSystem::TNetworkResult> Points;
    std::vector<int> Rows; // the elements' rows, for the legend
    long double F0 = 0;
    // Said under the plot: held, from the layout, from the measurements.
    FeedSystem::TImpedanceSource Impedances = FeedSystem::TImpedanceSource::Held;
};

// One panel's axes: values in [Low, High] on the vertical, frequencies in
// [F1, F2] across, drawn inside Area.
struct TPlotAxes {
    QRectF Area;
    double F1 = 0, F2 = 1;
    double Low = 0, High = 1;
    double X(double mhz) const { return Area.left() + (mhz - F1) / (F2 - F1) * Area.width(); }
    double Y(double value) const { return Area.bottom() - (value - Low) / (High - Low) * Area.height(); }
};

// A range that holds every value with a little room and never collapses
// (a flat line gets +-1 around it; SWR starts at 1).
struct TValueRange {
    double Low = 0, High = 1;
};
TValueRange NiceRange(const std::vector<double>& values, double floor);

// Where each part of the plot sits in a width x height picture, for the
// font it is drawn in: the three panels, each panel's title, and the
// legend's entry for each of the rows (a short line in the row's colour and
// its label).
struct TLegendEntry {
    int Row = 0;
    QRectF Swatch;
    QRectF Label;
};
struct TSweepLayout {
    std::array<QRectF, 3> Panels;
    std::array<QRectF, 3> Titles;
    std::vector<TLegendEntry> Legend;
};
TSweepLayout SweepLayout(const QFontMetricsF& fm, double width, double height, const std::vector<int>& rows);

// Draws the whole plot into a width x height picture.
void DrawSweepPlot(QPainter& painter, double width, double height, const TSweepPlotData& data);

class TSweepPlot : public QWidget {
    Q_OBJECT
public:
    explicit TSweepPlot(QWidget* parent);
    void SetData(TSweepPlotData data);
    const TSweepPlotData& Data() const { return m_data; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TSweepPlotData m_data;
};

} // namespace Duna
