// The layout's pattern over the ground the design names: the ground read
// from its texts, the figures over the whole upper hemisphere (takeoff
// elevation, beam bearing, gain in dBi, the -3 dB elevation range), the
// azimuth figures at the takeoff elevation, and the elevation cut at the
// beam's bearing. The currents are those of the pattern over perfect
// ground; the geometry window and the command-line tool both read them
// from here.
#pragma once

#include "ArrayGeometry.h"
#include "array/RealGround.h"

#include <QString>

#include <optional>
#include <vector>

namespace Duna::Geometry {

struct TGroundFault {
    bool Sigma = false; // the conductivity's text, else the permittivity's
    TFault Fault = TFault::Empty;
    friend bool operator==(const TGroundFault&, const TGroundFault&) = default;
};
QString GroundFaultTextRu(const TGroundFault& fault);
QString GroundFaultTextEn(const TGroundFault& fault);

// The class's values, or the typed ones (epsR at least 1, sigma not
// negative) under sep; the fault of the first text that does not read.
struct TGroundReading {
    std::optional<TGroundFault> Fault;
    Array::TGround Ground;
};
TGroundReading ReadGround(Design::TGroundKind kind, const QString& eps, const QString& sigma, char sep);

enum class TGroundStatus {
    Ok,
    NoBase,      // the pattern over perfect ground has no figures
    Dipoles,     // the model takes ground-mounted monopoles only
    NoRadiation, // the field vanishes over the whole hemisphere
};

struct TGroundResult {
    TGroundStatus Status = TGroundStatus::NoBase;
    Array::TGround Ground;
    Array::TGroundFigures Figures;      // for Ok
    double BearingDeg = 0.0;            // the beam's compass bearing
    double FrontToBackDb = 0.0;         // in azimuth at the takeoff elevation; +infinity at a null
    std::optional<double> BeamwidthDeg; // the same; nothing when never 3 dB down
    // What the field is rebuilt from.
    Array::TArrayLayout Layout;
    Array::TImpedanceMatrix Z;
    std::vector<TComplexD> Currents;
};

// The base's layout, matrix and currents over the ground.
TGroundResult AnalyseGround(const TPatternResult& base, const Array::TGround& ground);

QString GroundStatusTextRu(TGroundStatus status);
QString GroundStatusTextEn(TGroundStatus status);

// The gain in dBi at the beam's bearing, elevations 0, step, ... up to 90
// (-infinity at a null); empty unless Ok.
struct TElevationPoint {
    double ElevationDeg = 0.0;
    double GainDbi = 0.0;
};
std::vector<TElevationPoint> ElevationCut(const TGroundResult& r, double stepDeg);

// The vertical plane through the beam for a plot: n + 1 points (n > 0)
// evenly from the horizon in front (0) over the zenith (90) to the horizon
// behind (180), in dB below the maximum (-infinity at a null).
std::vector<double> ElevationPlane(const TGroundResult& r, int n);

// The figures as shown, numbers only: angles and the gain to three
// decimals, F/B to two and the beamwidth to one as over perfect ground.
struct TGroundTexts {
    QString Takeoff, Bearing, GainDbi, LowElevation, HighElevation, FrontToBack, Beamwidth;
};
// none: an end of the -3 dB range, or the beamwidth, that is not there;
// infinity: the F/B of a null.
TGroundTexts GroundTexts(const TGroundResult& r, char sep, const QString& infinity, const QString& none);

} // namespace Duna::Geometry
