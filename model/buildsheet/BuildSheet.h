// What a builder takes outside, as texts and numbers: the design's name and
// date, the table, the layout seen from above with the junction, the
// azimuth pattern, each line's cable and length to cut, and the junction's
// impedance with the parts of the L-network that matches it to 50 ohms,
// and for a switchable array the relay map of each beam direction.
// The window prints it and the command line writes it as PDF; both paint
// this one content.
#pragma once

#include "design/Design.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Duna::BuildSheet {

struct TTable {
    QStringList Header;
    std::vector<QStringList> Rows;
};

struct TPlace {
    double X = 0.0, Y = 0.0; // metres, x east, y north
};

struct TSheet {
    QString Title; // "Лист сборки: four-square"
    QString Date;  // "18.12.2026"
    TTable Table;  // the main table's rows: drive, load and line length
    TTable Lines;  // per line: cable, electrical length, added λ, metres to cut
    QStringList LineNotes; // what the cut list could not give, or says of a line
    // The top view; empty without a layout.
    std::vector<TPlace> Elements;
    std::optional<TPlace> Junction;
    QString LayoutNote; // the junction and slack, or why there is no view
    // The azimuth pattern relative to its maximum (dB), a point each degree
    // of mathematical azimuth from +x; empty when there is none.
    std::vector<double> PatternDb;
    QStringList PatternFigures; // each naming its reference
    // The junction at f0 and the matching network; or why not.
    QStringList JunctionLines;
    // A switchable array's relay map: per beam direction of the preset that
    // placed the layout, which element each line goes to; empty otherwise.
    TTable Relays;
};

// name: the design's name (its file's base name); date: the day printed.
TSheet MakeSheet(const Design::TDesign& design, const QString& name, const QDate& date);

} // namespace Duna::BuildSheet
