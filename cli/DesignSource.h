// Where a command's design comes from: a design file (when given), then the
// inputs on the command line, which win over the file field by field.
#pragma once

#include "RowOptions.h"

#include "design/Design.h"
#include "design/DesignJson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>

namespace Duna::Cli {

// A bad command line or bad input: the one line the user sees.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the command line says about the design. Row texts are read under
// the command's decimal separator.
struct TInlineDesign {
    struct TRow {
        int Row = 0;
        QString Magnitude, Phase, R, X;
        std::optional<QString> Z0;
    };
    std::vector<TRow> Rows;                      // --row, in the order given
    std::vector<std::pair<int, QString>> Lengths; // --length ROW:L
    std::vector<int> Unchecked;                   // --uncheck ROW
    std::optional<bool> CurrentMode;              // --mode
};

// Parses "N:MAG,PHASE,R,X[,Z0]". The fields are separated by ';', or by ','
// when the decimal separator is '.'.
TInlineDesign::TRow ParseRow(const QString& value, char sep);
// Parses "N:L" (L in wavelengths, 0 to 1, a whole number of fine steps).
std::pair<int, QString> ParseLength(const QString& value);

// Where a design came from, for the user's messages: "design file 'a.duna'"
// or "design on line 3 of 'sweep.jsonl'".
std::string FileOrigin(const QString& path);
std::string LineOrigin(qint64 line, const QString& source);

// The line for a design the reader refused: the origin, then what is wrong
// and, for a bad field, which one and what it must be.
std::string BadDesign(const std::string& origin, const Design::TReadOutcome& outcome);

// Reads a design file as the window opens it; throws EUsage naming the
// file and, in English, what is wrong with it.
Design::TDesign ReadDesign(const QString& path);
// One design object of JSON Lines (the design file's JSON); throws EUsage
// naming the origin.
Design::TDesign ReadDesignJson(const QByteArray& json, const std::string& origin);

// The design a command works on: the file's (or an empty table) with the
// command line's inputs put over it. Throws EUsage.
Design::TDesign ComposeDesign(const std::optional<QString>& file, const TInlineDesign& inline_, char sep);
// The same over a design already read.
Design::TDesign ComposeDesign(Design::TDesign design, const TInlineDesign& inline_, char sep);

// Places a length as the window's controls would reach it: the full range,
// the slider at the whole hundredths, then the spin button's fine steps,
// so the length held is the very value the window would hold.
void PlaceLength(Design::TRowDesign& row, long double length);

} // namespace Duna::Cli
