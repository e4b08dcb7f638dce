// The cut list: for every checked row at its present length, the length of
// cable to cut at the operating frequency, as the window shows it and as it
// is copied or saved. The user's inputs are a plain value the design file
// can keep.
#pragma once

#include "FeedTypes.h"
#include "cutlist/CutLengths.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace Duna::CutList {

struct TRowCable {
    int Cable = 0;         // index into Cables()
    QString Vf;            // the typed factor; read when Cable is "другой"
    QString MinimumLength; // metres; empty: no minimum
    friend bool operator==(const TRowCable&, const TRowCable&) = default;
};

// What the user typed and chose, texts as typed under the separator in force.
struct TCutListSettings {
    QString Frequency;                          // MHz
    std::array<TRowCable, RowCount + 1> Rows{}; // 1..4; 0 unused
    QString Allowance;                          // mm per line end
    // Half a wavelength added to every listed line, in the list only.
    bool HalfWaveToAll = false;
    friend bool operator==(const TCutListSettings&, const TCutListSettings&) = default;
};

// 3.55 MHz, RG-213 on every row (the factor for "другой" preset to 0.66), no
// minimum, no allowance.
TCutListSettings DefaultSettings(char sep);

// A row of the main window as the cut list needs it.
struct TLineState {
    bool Checked = false;
    long double LineLen = 0; // wavelengths
    // The Z0 (ohms) the row's length was computed for; 0: not known, no
    // comparison with the cable.
    long double Z0 = 0;
};
using TLineStates = std::array<TLineState, RowCount + 1>; // 1..4

struct TCutLine {
    int Row = 0;
    QString Cable; // the cable's name, as design files keep it
    // The row's Z0 is not the cable's: the length is one for another line.
    // Known whatever the other inputs.
    bool Z0Differs = false;
    // False when an input the row depends on is bad: only Row, Cable,
    // Z0Differs and Note are filled then.
    bool Computed = false;
    long double Vf = 0;
    long double Electrical = 0;  // the row's own length, wavelengths
    long double Wavelengths = 0; // electrical, every addition included
    int WholeAdded = 0;          // whole wavelengths added for the minimum
    bool HalfWave = false;       // half a wavelength added ("+λ/2 ко всем")
    bool Reached = true;         // false: the minimum is out of reach
    long double Metres = 0;      // physical length of Wavelengths
    long double CutMetres = 0;   // plus the allowance at both ends
    // As shown; HalfText is "0.5" with half a wavelength added, else "0".
    QString VfText, DegreesText, WavelengthsText, AddedText, HalfText, MetresText, FeetInchesText, FeetText, CutText,
        Note;
};

struct TCutList {
    // Short Russian hints for the bad inputs; empty where the input is good.
    QString FrequencyHint;
    QString AllowanceHint;
    std::array<QString, RowCount + 1> VfHint{};
    std::array<QString, RowCount + 1> MinimumHint{};

    bool HalfWaveToAll = false;
    long double Frequency = 0; // MHz
    long double Allowance = 0; // mm
    QString FrequencyText;     // 3.55
    QString WavelengthText;    // free space, metres: 84.449
    QString AllowanceText;     // 20
    std::vector<TCutLine> Lines; // the checked rows, in row order

    // Every hint, frequency first, then the allowance, then the rows.
    QStringList Hints() const;
    bool InputsOk() const { return Hints().isEmpty(); }
    // Something worth copying: at least one line, every line computed.
    bool Exportable() const;
};

// What the array's layout asks of a row's line: the distance from the
// junction to the row's element plus the slack, in metres; or a hint when a
// text of the layout it depends on is bad. Neither for a design without a
// layout and for a row that is no element of it.
struct TGeometricMinimum {
    std::optional<long double> Metres;
    QString Hint;
};
using TGeometricMinimums = std::array<TGeometricMinimum, RowCount + 1>; // 1..4

// The minimum a row's line must reach: a typed text wins (an empty text is
// not typed); without one the layout's, else none (0).
TCheckedValue EffectiveMinimum(const QString& typed, const TGeometricMinimum& geometric, char sep);
// The minimum cell's hint while nothing is typed: "по геометрии: 15.928"
// with a layout's minimum, "по геометрии: ?" when it does not read, else
// empty.
QString GeometricMinimumText(const TGeometricMinimum& geometric, char sep);

// Every caller passes the layout's minimums (empty ones without a layout),
// so the lines of every list reach their elements.
TCutList MakeCutList(const TCutListSettings& settings, const TLineStates& lines, char sep,
                     const TGeometricMinimums& geometric);

// The table: headings and one line's cells, left to right.
QStringList ColumnHeadings();
QStringList CellTexts(const TCutLine& line);

// UTF-8 text for the bench: a heading block, then the table with tabs, as
// the window shows it; lines end in "\n".
QString ExportText(const TCutList& list);
// The same as CSV for a spreadsheet: a UTF-8 byte-order mark first, so that
// spreadsheet programs read the Cyrillic; ";" between fields, feet as a
// decimal number, the frequency and the allowance on every line beside its
// cable, so a line copied elsewhere still says how it was cut.
QString ExportCsv(const TCutList& list);

} // namespace Duna::CutList
