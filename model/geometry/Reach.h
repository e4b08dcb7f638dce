// How far each line must reach: from the junction, where the lines meet,
// to its element, plus the slack the user asks for. The junction is the
// centroid of the elements in use (the mean of their positions) unless the
// user typed a point; row k's line goes to element k, as everywhere else, so
// rows past the layout's count have no geometric minimum. Distances are
// along the ground: the straight line between the two points, in metres.
#pragma once

#include "cutlist/CutList.h"
#include "design/Design.h"
#include "design/GeometrySettings.h"

#include <QString>

#include <array>
#include <optional>

namespace Duna::Geometry {

struct TReach {
    // Without a layout nothing below is meaningful and every minimum is
    // empty: the cut list is what it always was.
    bool Present = false;
    // The first text that did not read (the layout's positions, the
    // frequency for positions in wavelengths, the junction, the slack): the
    // window's words and the command line's. Empty when all read. A layout
    // that does not read gives no minimums; a junction or a slack that does
    // not read gives each element's row the fault as its hint.
    QString FaultRu;
    QString FaultEn;
    double JunctionX = 0.0; // metres
    double JunctionY = 0.0;
    double SlackM = 0.0;
    int Count = 0;          // the elements in use, rows 1..Count
    std::array<double, RowCount + 1> Distance{}; // junction to element, metres
    // What the cut list takes: distance + slack per element row, or the
    // fault as its hint.
    CutList::TGeometricMinimums Minimums{};
    bool Ok() const { return Present && FaultRu.isEmpty(); }
};

// The frequency text is the cut list's (MHz): positions in wavelengths need
// it. Texts under sep.
TReach ReachOf(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep);
// The design's own layout and frequency, under its separator.
CutList::TGeometricMinimums GeometricMinimumsOf(const Design::TDesign& design);

} // namespace Duna::Geometry
