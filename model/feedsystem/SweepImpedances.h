// Where the element impedances across the sweep come from. A layout in the
// geometry window gives them at every frequency; measurement files give
// them wherever they were measured; otherwise they are held at f0's. Either
// source is used only when the impedance window's values at f0 are its
// own (transferred from the layout, read from the files), so the sweep
// passes through the point the analysis shows. When a source the design
// names cannot serve, the sweep is held and one line says why.
#pragma once

#include "design/Design.h"
#include "feedsystem/FeedNetwork.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace Duna::FeedSystem {

enum class TImpedanceSource { Held, Geometry, Measurements };

enum class THeldReason {
    None,
    GeometryUnread,     // Detail: the layout's first fault
    GeometryMissing,    // Row: an element row past the layout's elements
    GeometryNotMoved,   // the impedance window's values are not the layout's at f0
    GeometryOutOfRange, // Detail: what the method refused at an end of the sweep
    FileUnread,         // Detail: the reader's message (it names the file)
    FileRange,          // Detail: the file, what it covers and the sweep
};

struct TSweepImpedances {
    TImpedanceSource Source = TImpedanceSource::Held;
    THeldReason Reason = THeldReason::None; // only with Held
    int Row = 0;
    QString Detail;        // Russian (the window's), numbers under the design's separator
    QString DetailEnglish; // the command-line tool's
    // Set for Geometry and Measurements: the elements' matrix at a frequency.
    std::function<TImpedances(long double mhz)> At;
};

// rows: the feed system's element rows in order; z0: the matrix the
// analysis uses at f0 (the design's frequency, the cut list's); f1, f2: the
// sweep's range in MHz.
TSweepImpedances SweepImpedancesOf(const Design::TDesign& design, const std::vector<int>& rows,
                                   const TImpedances& z0, long double f1, long double f2);

// The one line for the user, empty for None.
QString HeldReasonText(const TSweepImpedances& s);
std::string HeldReasonTextEnglish(const TSweepImpedances& s);
// "по геометрии решётки" and the like; the command-line tool's word.
QString SourceText(TImpedanceSource source);
const char* SourceName(TImpedanceSource source);

} // namespace Duna::FeedSystem
