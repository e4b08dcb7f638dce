// From the texts of the array's layout to the numbers of model/array: the
// layout in metres, the impedance matrix, the presets of the common
// layouts, the currents the table gives (or the voltages it gives and the
// impedance window's matrix) and the figures of the pattern. The geometry
// window and the command-line tool both come through here, so a text reads
// the same way and fails with the same message in both.
#pragma once

#include "array/Impedances.h"
#include "array/Pattern.h"
#include "design/Design.h"
#include "design/DriveSettings.h"
#include "design/GeometrySettings.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Duna::Geometry {

using Array::TComplexD;

// ---- what did not read

enum class TField { Frequency, Length, WireRadius, Elevation, X, Y, GroundLoss, Magnitude, Phase, SelfR, SelfX, MutualR, MutualX };
enum class TFault {
    Empty,
    NotNumber,
    OutOfRange, // a number, but not one the method takes (a length, a frequency, a loss)
    SamePlace,  // two elements at one place (Row and Other)
};

struct TGeometryFault {
    TField Field = TField::Frequency;
    int Row = 0;   // the element (1..4); the first of a pair
    int Other = 0; // the second of a pair, else 0
    TFault Fault = TFault::Empty;
    friend bool operator==(const TGeometryFault&, const TGeometryFault&) = default;
};
using TFaults = std::vector<TGeometryFault>;

// One line for the user: Russian for the window, English for the CLI.
QString FaultTextRu(const TGeometryFault& fault);
QString FaultTextEn(const TGeometryFault& fault);

// ---- the layout and its impedances

// The elements in use: rows 1..Count of the settings.
int ElementCount(const Design::TGeometrySettings& g);

struct TLayoutReading {
    TFaults Faults; // every text that did not read; nothing else is meaningful then
    Array::TArrayLayout Layout;
    bool Ok() const { return Faults.empty(); }
};

// The frequency text is the cut list's (MHz); positions in metres or in
// wavelengths as the settings say; texts under sep.
TLayoutReading ReadLayout(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep);

struct TImpedances {
    TFaults Faults;
    Array::TArrayLayout Layout;
    Array::TImpedanceMatrix Z; // ground losses on the diagonal
    bool Ok() const { return Faults.empty(); }
};
TImpedances ComputeImpedances(const Design::TGeometrySettings& g, const QString& frequencyMHz, char sep);

// An impedance's part as the impedance window takes it: three decimals.
QString ImpedanceText(double ohms, char sep);
// The impedance window's texts with Z's self and mutual impedances written
// over rows 1..n and their pairs; the other rows' texts stay.
Drive::TDriveSettings WithImpedances(Drive::TDriveSettings drive, const Array::TImpedanceMatrix& z, char sep);

// ---- presets

enum class TPreset {
    Pair,       // two elements a quarter wave apart on x
    InLine,     // three in line on x, a quarter wave apart
    FourSquare, // a square of a quarter-wave side: 1 at the origin, 2 on x, 3 on y, 4 across from 1
};

// The settings with the preset's count and positions, in the unit the
// settings are in (metres need the frequency: a fault when it does not
// read). Kind, length and ground losses stay as they were.
std::optional<Design::TGeometrySettings> WithPreset(Design::TGeometrySettings g, TPreset preset,
                                                    const QString& frequencyMHz, char sep, TFaults& faults);

// ---- the pattern of the table's drive

struct TPatternInputs {
    Design::TGeometrySettings Geometry;
    QString FrequencyMHz;
    bool CurrentMode = true;
    // The table's drive by row 1..4: currents (A) or voltages (V),
    // magnitude and phase in degrees.
    std::array<QString, RowCount + 1> Magnitude{};
    std::array<QString, RowCount + 1> Phase{};
    Drive::TDriveSettings Drive; // the impedance window's matrix, for voltages
    std::optional<QString> Elevation; // degrees; the settings' when not given
    char Separator = '.';
};
TPatternInputs PatternInputsOf(const Design::TDesign& design);

enum class TPatternStatus {
    Ok,
    BadInput,        // Faults says what
    SingularMatrix,  // voltage drive and the impedance window's matrix has no inverse
    NoRadiation,     // no current anywhere
    NoJunctionPower, // the feed system takes no power at its junction, or none reaches the elements
};

struct TPatternResult {
    TPatternStatus Status = TPatternStatus::BadInput;
    TFaults Faults;
    Array::TArrayLayout Layout;
    Array::TImpedanceMatrix Z; // the layout's
    double ElevationDeg = 0.0;
    std::vector<TComplexD> Currents;
    Array::TArrayFigures Figures; // for Ok
};

// The currents are the table's (current mode) or Z^-1 V with the impedance
// window's matrix (voltage mode); the gain's input power and the drive
// impedances are the layout's own matrix's.
TPatternResult AnalysePattern(const TPatternInputs& in);

// The same layout driven by another set of currents: the same figures, for
// a second trace.
TPatternResult AnalyseOtherCurrents(const TPatternResult& base, const std::vector<TComplexD>& currents);

// What the built feed system delivers to the layout at f0: a current on each
// element, and the real powers its analysis gives for those currents, into
// the junction and into all the elements together.
struct TFedDrive {
    std::vector<TComplexD> Currents;
    double JunctionPower = 0.0;
    double ElementPower = 0.0;
};

// The pattern of the fed currents with the gain referred to the power into
// the junction, the lines' loss included: the gain over one element the
// currents would have on the elements' power, less 10 log10(JunctionPower /
// ElementPower). The ratio is the feed system's own, so a lossless system
// gives the gain on the elements' power exactly, whatever the impedance
// window's matrix against the layout's. The other figures do not depend on
// the power. A base without figures, or not one current per element, gives
// none.
TPatternResult AnalyseFedDrive(const TPatternResult& base, const TFedDrive& fed);

QString PatternStatusTextRu(TPatternStatus status);
QString PatternStatusTextEn(TPatternStatus status);

// ---- figures as shown

struct TFigureTexts {
    QString Gain, FrontToBack, FrontToRear, MaxAzimuth, Beamwidth; // numbers only, no units
    QString MaxBearing; // the maximum's compass bearing, clockwise from north
};
// infinity: the text of a null ("∞" in the window, "inf" for the CLI);
// none: the beamwidth of a pattern never 3 dB down.
TFigureTexts FigureTexts(const Array::TArrayFigures& f, char sep, const QString& infinity, const QString& none);

// The pattern relative to its maximum, in dB, at points azimuths 0, step, ...
// (-infinity at an exact null).
struct TPatternPoint {
    double AzimuthDeg = 0.0;
    double RelativeDb = 0.0;
    double BearingDeg = 0.0; // the azimuth's compass bearing
};
std::vector<TPatternPoint> RelativePattern(const TPatternResult& r, double stepDeg);
// The same at compass bearings 0, step, ... (clockwise from north), as a
// builder reads a map.
std::vector<TPatternPoint> RelativePatternByBearing(const TPatternResult& r, double stepDeg);

} // namespace Duna::Geometry
