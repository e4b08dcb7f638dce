// The real feed system worked forward: every element fed through its own
// lossy line, the lines joined at one junction driven with one voltage. The
// currents that flow then, against the ones the design asked for, show how
// far the built system is from the design across the band.
//
// Each line carries its element's voltage and current back to the junction:
//   V_in = cosh(gl) V + Z0 sinh(gl) I,   I_in = sinh(gl) / Z0 V + cosh(gl) I,
// and with V = Z I at the elements and every V_in equal to the junction's Vj,
//   (diag(cosh gl) Z + diag(Z0 sinh gl)) I = Vj (1, ..., 1).
#pragma once

#include "feedsystem/CableLoss.h"

#include <functional>
#include <vector>

namespace Duna::FeedSystem {

// A square matrix of element impedances (self on the diagonal, mutual off
// it), ohms; row-major, indices from 0.
class TImpedances {
public:
    TImpedances() = default;
    explicit TImpedances(int n) : N(n), Cells(size_t(n) * size_t(n)) {}
    int Size() const { return N; }
    Complex& operator()(int row, int col) { return Cells[size_t(row) * size_t(N) + size_t(col)]; }
    const Complex& operator()(int row, int col) const { return Cells[size_t(row) * size_t(N) + size_t(col)]; }

private:
    int N = 0;
    std::vector<Complex> Cells;
};

struct TFeedLine {
    long double Z0 = 50;          // ohms, real
    long double Wavelengths = 0;  // electrical length at f0, every whole and half wavelength included
    long double Vf = 0.66L;       // velocity factor
    TLossConstants Loss;          // Lossless by default
};

struct TFeedSystem {
    long double F0 = 0;  // MHz, where Wavelengths hold and Z was given
    TImpedances Z;       // at f0
    // What the design asked for: currents, or with VoltageMode the element
    // voltages V = Z I.
    std::vector<Complex> Design;
    bool VoltageMode = false;
    std::vector<TFeedLine> Lines; // one per element, same order
};

// A line's physical length in metres: its electrical length at f0 in cable.
long double PhysicalLength(const TFeedLine& line, long double f0MHz);

enum class TOutcome {
    Ok,
    BadInput,    // sizes disagree, a frequency, Z0, VF or length out of range
    ZeroDesign,  // the first element's design value is zero: no reference
    Singular,    // the network has no unique solution (a short at the junction, an open one)
};
// What the window shows (Russian) and what the command-line tool prints.
QString OutcomeText(TOutcome outcome);
const char* OutcomeTextEnglish(TOutcome outcome);

struct TElementResult {
    Complex Current; // scaled: the first element has its design value
    Complex Voltage; // V = Z I
    // The compared quantity (current, or voltage in voltage mode) against
    // the design, both relative to the first element's (NaN for an element
    // whose design value is zero):
    long double ErrorDb = 0;  // 20 log10(|x/x1| / |d/d1|)
    long double ErrorDeg = 0; // arg(x/x1) - arg(d/d1), in (-180, 180]
    long double Power = 0;    // Re(V conj I), watts for the scaled values
    bool PowerNegative = false; // the element gives power back to the system
    long double PowerShare = 0; // of the junction's input power, 0..1
};

struct TLineResult {
    Complex InputCurrent;        // at the junction
    long double InputPower = 0;  // Re(Vj conj I_in); negative when the line gives power to the junction
    long double LossPower = 0;   // InputPower minus the element's power: what the line dissipates
    // 10 log10(input / element power); NaN when either is not positive, as
    // for the line of an element that returns power.
    long double LossDb = 0;
    // What the line dissipates, 0..1: of its own input power; for the line
    // of an element that returns power (its input power may be tiny or of
    // either sign) of the junction's input power.
    long double LossFraction = 0;
    bool ElementReturnsPower = false;
};

struct TNetworkResult {
    TOutcome Outcome = TOutcome::Ok;
    long double MHz = 0;
    Complex JunctionVoltage;
    Complex Zj;                   // Vj / sum of I_in
    long double InputPower = 0;   // into the junction
    long double Swr = 0;          // on a 50-ohm feeder at the junction
    long double LinesLossShare = 0; // all lines' loss as a share of the input power
    std::vector<TElementResult> Elements;
    std::vector<TLineResult> Lines;
    bool Ok() const { return Outcome == TOutcome::Ok; }
};

// The system at mhz with the element impedances z there (f0's for the
// design frequency); the lines keep their f0 physical lengths.
TNetworkResult Analyse(const TFeedSystem& system, long double mhz, const TImpedances& z);
inline TNetworkResult Analyse(const TFeedSystem& system) { return Analyse(system, system.F0, system.Z); }

// SWR of an impedance on a line of impedance z0: XMat's LineSWR, with a
// reflection that has no value (z = z0 = 0, a part not a number) shown as
// total reflection.
long double Swr(Complex z, long double z0);

struct TSweep {
    long double F1 = 0; // MHz; 0 for both: f0 -3 % .. f0 +3 %
    long double F2 = 0;
    int Points = 61;
    // The element impedances at a frequency (MHz); unset: f0's throughout.
    std::function<TImpedances(long double mhz)> ImpedancesAt;
};

// One result per point, F1 to F2 evenly, both ends included; a single point
// is F1. An empty list when Points < 1 or F2 < F1.
std::vector<TNetworkResult> Sweep(const TFeedSystem& system, const TSweep& sweep);

} // namespace Duna::FeedSystem
