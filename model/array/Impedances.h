// Self and mutual impedances of an array's elements by the induced-EMF
// method: thin wires carrying sinusoidal currents, all parallel and side by
// side, equal in length. Two kinds:
//   - vertical monopoles over perfect ground: each with its image is a
//     dipole of twice its height, and its impedances are exactly half that
//     dipole's;
//   - dipoles in free space, each at (x, y) in the plane across them.
// Impedances are referred to the feed-point (base) currents, in ohms.
#pragma once

#include <complex>
#include <vector>

namespace Duna::Array {

using TComplexD = std::complex<double>;

enum class TElementKind { GroundedMonopole, Dipole };

// eta0 / (4 pi): the free-space wave impedance over 4 pi, in ohms.
inline constexpr double EtaOver4Pi = 29.9792458;
inline constexpr double LightSpeed = 299792458.0; // m/s

// The electrical half-length k*h of the dipole an element stands for, in
// radians: a monopole's height itself (90 degrees: pi/2), a dipole's half
// its length (180 degrees: pi/2). Throws std::invalid_argument outside the
// lengths the thin-wire method is good for here (over 0, and short of a
// full wave for a dipole, half a wave for a monopole, where the feed sits
// at a current null).
double HalfLengthRadians(TElementKind kind, double lengthDeg);

// Mutual impedance of two equal parallel elements side by side at
// distanceWl wavelengths (> 0). At a half-wave dipole's length (a
// quarter-wave monopole's) Carter's closed form; any other length the
// induced-EMF integral, numerically.
TComplexD MutualImpedance(TElementKind kind, double lengthDeg, double distanceWl);

// The induced-EMF integral itself, for any length (the closed form's oracle
// and the general case): adaptive Gauss-Kronrod to 1e-10 relative.
TComplexD MutualImpedanceIntegral(TElementKind kind, double lengthDeg, double distanceWl);

// Carter's closed form for half-wave dipoles side by side (halved for a
// quarter-wave monopole): lengthDeg must be 180 for a dipole, 90 for a
// monopole.
TComplexD MutualImpedanceHalfWave(TElementKind kind, double distanceWl);

// Self impedance of one element of wire radius radiusWl wavelengths, by the
// closed induced-EMF forms for a dipole of any length (referred to the feed
// current). At the half-wave dipole's length the radius drops out: the
// thin-wire 73.08 + j42.52 ohms (half of it for a quarter-wave monopole).
// Elsewhere radiusWl must be > 0; throws std::invalid_argument if not.
TComplexD SelfImpedance(TElementKind kind, double lengthDeg, double radiusWl);

struct TElement {
    double X = 0.0;          // metres
    double Y = 0.0;          // metres
    double GroundLoss = 0.0; // ohms added to the self resistance
};

struct TArrayLayout {
    TElementKind Kind = TElementKind::GroundedMonopole;
    double FrequencyHz = 0.0;
    double LengthDeg = 90.0;
    double WireRadius = 0.0; // metres; unused at the half-wave length
    std::vector<TElement> Elements;

    double Wavelength() const { return LightSpeed / FrequencyHz; }
};

using TImpedanceMatrix = std::vector<std::vector<TComplexD>>;

// Z[i][j] for the layout's elements, ground losses on the diagonal. Two
// elements at one place throw std::invalid_argument (their mutual
// impedance would be the self impedance of neither).
TImpedanceMatrix ImpedanceMatrix(const TArrayLayout& layout);

} // namespace Duna::Array
