// The azimuth pattern of an array and the figures read off it. At
// elevation D and azimuth phi (phi measured from +x toward +y in the plane
// across the elements; D out of that plane) the field is
//     F(phi) = E(D) * sum_n I_n exp(j k cos D (x_n cos phi + y_n sin phi)),
// time as e^{jwt}, so the beam leans toward the element whose current lags.
// E is the element's own factor, 1 at D = 0. Monopoles and dipoles share
// it: both are elements across the azimuth plane.
#pragma once

#include "Impedances.h"

#include <optional>
#include <vector>

namespace Duna::Array {

// E(D) for an element of the given length: (cos(H sin D) - cos H) /
// ((1 - cos H) cos D), H its half-length in radians; for a quarter-wave
// monopole (a half-wave dipole) cos((pi/2) sin D) / cos D. 0 at D = 90.
double ElementFactor(TElementKind kind, double lengthDeg, double elevationDeg);

// One array, one set of currents, one elevation: |F|^2 at any azimuth.
class TPattern {
public:
    TPattern(const TArrayLayout& layout, const std::vector<TComplexD>& currents, double elevationDeg);

    // |sum_n I_n exp(...)|^2: the array factor's power, without E.
    double ArrayPower(double phiRad) const;
    // |F|^2, E included.
    double Power(double phiRad) const { return ElementPower * ArrayPower(phiRad); }
    // |F|^2 at phi_i = 2 pi i / out.size(), i = 0 .. size-1: a whole turn
    // for drawing. Reuses out's storage.
    void Sample(std::vector<double>& out) const;

    double ElementPower = 1.0; // E(D)^2

private:
    std::vector<double> A_, B_; // k cos D x_n, k cos D y_n
    std::vector<TComplexD> I_;
};

// Z_i = sum_j Z_ij I_j / I_i; nothing for an element with no current.
std::vector<std::optional<TComplexD>> DriveImpedances(const TImpedanceMatrix& z, const std::vector<TComplexD>& i);

// I = Z^-1 V by elimination with partial pivoting; nothing when Z is
// singular (to working precision).
std::optional<std::vector<TComplexD>> CurrentsFromVoltages(const TImpedanceMatrix& z,
                                                           const std::vector<TComplexD>& v);

enum class TArrayOutcome {
    Ok,
    SingularMatrix, // voltage drive: Z has no inverse
    NoRadiation,    // every current zero, or the pattern vanishes everywhere
};

struct TArrayFigures {
    double GainDb = 0.0;        // over one element alone, same elevation
    double FrontToBackDb = 0.0; // +infinity at a null
    double FrontToRearDb = 0.0; // +infinity when the whole rear half is a null
    double MaxAzimuthDeg = 0.0; // [0, 360)
    // The half-power (-3 dB) arc that holds the maximum, up to a whole turn;
    // nothing when the pattern never falls to half power.
    std::optional<double> BeamwidthDeg;
    std::vector<TComplexD> Currents;
    std::vector<std::optional<TComplexD>> DriveImpedances;
};

struct TArrayAnalysis {
    TArrayOutcome Outcome = TArrayOutcome::Ok;
    TArrayFigures Figures; // meaningful for Ok only
};

// Currents given. z from ImpedanceMatrix (ground losses on its diagonal) or
// any matrix of measured values; element 1's self resistance there is the
// reference the gain is over.
TArrayAnalysis AnalyseCurrents(const TArrayLayout& layout, const TImpedanceMatrix& z,
                               const std::vector<TComplexD>& currents, double elevationDeg);

// Voltages given: the currents are Z^-1 V.
TArrayAnalysis AnalyseVoltages(const TArrayLayout& layout, const TImpedanceMatrix& z,
                               const std::vector<TComplexD>& voltages, double elevationDeg);

} // namespace Duna::Array
