// The array's elements as the table, the impedance window, the feed system
// and the pattern all see them: which rows are elements, how a row's
// magnitude and phase become its drive, and the element impedance matrix
// read from the impedance window's texts, with the one list of what can be
// wrong in those texts and how each form says it.
//
// The rule of elements. Row k of the table is element k of the layout. A row
// whose magnitude text is exactly "0" is undriven: it has no line and no
// drive, so every form that works with the rows' lines and currents (the
// impedance window, the feed system and its analysis, the drive command)
// leaves it out and never asks for its impedances ("0.0" is a typed drive,
// not "0": that row is an element). The pattern's voltage mode is the one
// form that drives the layout's elements directly: there each of rows
// 1..Count has a voltage, "0" being a shorted element that still carries the
// current the others induce, so its impedances are read too.
#pragma once

#include "FeedTypes.h"
#include "design/Design.h"
#include "design/DriveSettings.h"
#include "numbers/NumberText.h"

#include <QString>

#include <complex>
#include <vector>

namespace Duna::Elements {

// ---- which rows

// A row is driven unless its magnitude text is exactly "0" (the same
// exact-text test the drive-mode switch uses).
bool IsDriven(const QString& magnitudeText);

struct TElementTexts {
    int Row = 0;       // 1..4
    QString Magnitude; // the drive as the table's texts give it
    QString Phase;     // degrees
};

// The driven rows of a design, in row order.
std::vector<TElementTexts> DrivenElements(const Design::TDesign& design);
// Rows 1..count: the elements of a layout of count elements.
std::vector<int> LayoutRows(int count);
std::vector<int> RowsOf(const std::vector<TElementTexts>& elements);

// ---- the drive of a row

// Magnitude and phase in degrees, as the table builds a row's drive. A
// negative magnitude keeps Re and Im at 0 and carries its sign in Modulus, so
// a product reverses the phasor where a sum sees nothing: the table has
// always done so and every form that shows a table result does the same.
XMat::TComplex DriveOf(long double magnitude, long double phaseDeg);

// The pattern's drive: the phasor m e^(j phase) in double precision, a
// negative magnitude reversing it. Kept apart from DriveOf on purpose: the
// two differ for a negative magnitude and in the last bits, and the pattern
// has always been computed this way.
std::complex<double> PatternDrive(double magnitude, double phaseDeg);

// ---- what can be wrong in the texts

using Platform::TTextFault;

enum class TField { Magnitude, Phase, SelfR, SelfX, MutualR, MutualX };

struct TFault {
    TField Field = TField::Magnitude;
    int Row = 0;   // the row; the first row of a pair
    int Other = 0; // the second row of a pair, else 0
    TTextFault Fault = TTextFault::None;
    friend bool operator==(const TFault&, const TFault&) = default;
};
using TFaults = std::vector<TFault>;

// The form that names a fault: each names the field in its own words.
enum class TForm {
    ImpedanceWindow, // the element impedance window's status line (Russian only)
    Pattern,         // the geometry window and the pattern command
    FeedSystem,      // the feed system: one line per element or pair, R and X alike
    DriveCommand,    // the drive command, for a value given as an option (English only)
};

// The fault as the form says it: Russian for the window, English for the
// command line. A form with no text in a language gives "".
QString FaultTextRu(const TFault& fault, TForm form);
QString FaultTextEn(const TFault& fault, TForm form);
// The fault's own words in a form ("пусто", "не число"), for a field's hint.
QString FaultWordsRu(TTextFault fault, TForm form);

// ---- reading

// One drive read; faults are appended, the value is 0 then.
long double ReadField(const QString& text, char sep, TField field, int row, int other, TFaults& faults);

// The order faults are listed in: the impedance window and the drive command
// list every self impedance before the pairs, as the window's grid shows
// them; the pattern goes row by row (Z11, Z12, .., Z22, Z23, ..).
enum class TOrder { SelfFirst, ByRow };

using TMatrix = std::vector<std::vector<XMat::TComplex>>;

struct TMatrixReading {
    TFaults Faults; // every text that did not read; Z is then not meaningful
    TMatrix Z;      // Z[a][b] for rows[a], rows[b]; symmetric
    bool Ok() const { return Faults.empty(); }
};

// The impedance window's matrix for the given rows (zero-based places in
// the order given), every text read under sep.
TMatrixReading ReadMatrix(const Drive::TDriveSettings& settings, const std::vector<int>& rows, char sep,
                          TOrder order = TOrder::SelfFirst);

} // namespace Duna::Elements
