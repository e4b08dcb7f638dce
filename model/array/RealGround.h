// The far field of ground-mounted monopoles over real ground. The currents
// stay those over perfect ground (the layout's matrix with its ground-loss
// resistances); only the field is taken over the real ground, ray by ray
// along each element with the plane-wave reflection coefficient for
// vertical polarisation. At elevation psi and azimuth phi (0 = +x, toward
// +y), with s = sin psi and G = k h:
//     r|E| = 30 k |cos psi sum_n (I_n / sin G) J(psi) exp(j k cos psi (x_n cos phi + y_n sin phi))|,
//     J(psi) = int_0^h sin(k(h - z)) (exp(j k z s) + Gv(psi) exp(-j k z s)) dz,
// I_n the base currents as peak phasors.
#pragma once

#include "Impedances.h"

#include <optional>
#include <vector>

namespace Duna::Array {

// The ground's relative permittivity and conductivity (S/m); perfect ground
// reflects a vertically polarised wave whole (Gv = +1) at every angle.
struct TGround {
    bool Perfect = true;
    double EpsR = 1.0;
    double SigmaSm = 0.0;
};

// The usual classes.
inline constexpr TGround PerfectGround{true, 1.0, 0.0};
inline constexpr TGround PoorGround{false, 5.0, 0.001};
inline constexpr TGround AverageGround{false, 13.0, 0.005};
inline constexpr TGround GoodGround{false, 20.0, 0.0303};
inline constexpr TGround SeaWater{false, 81.0, 5.0};

// Gv(psi) = (ec s - sqrt(ec - cos^2 psi)) / (ec s + sqrt(ec - cos^2 psi)),
// ec = epsR - j 60 lambda sigma: -1 at the horizon over any finite ground,
// +1 everywhere over perfect ground.
TComplexD ReflectionVertical(const TGround& ground, double wavelengthM, double elevationRad);

// int_0^G sin(G - u) exp(j a u) du in closed form: the ray integral J with
// u = k z and a = +-s, less its factor 1/k.
TComplexD RayIntegral(double G, double a);

// The field and the gain over one ground of one layout driven by one set of
// currents; z the layout's matrix with its ground losses (the input power's).
class TGroundField {
public:
    // Monopoles only: throws std::invalid_argument for dipoles, or not one
    // current per element.
    TGroundField(const TArrayLayout& layout, const TImpedanceMatrix& z, const std::vector<TComplexD>& currents,
                 const TGround& ground);

    // (r|E|)^2 in V^2 (peak), and its two factors: the element's, which
    // holds the ground, and the array's.
    double FieldPower(double psiRad, double phiRad) const { return ElementPower(psiRad) * ArrayPower(psiRad, phiRad); }
    double ElementPower(double psiRad) const;
    double ArrayPower(double psiRad, double phiRad) const;
    // 10 log10((r|E|)^2 / (30 Re(I^H Z I))): over an isotropic radiator
    // taking the same power; -infinity at a null.
    double GainDbi(double psiRad, double phiRad) const;
    // Re(I^H Z I); 0 or below: the array takes no power.
    double InputPower() const { return m_input; }

private:
    TArrayLayout m_layout;
    std::vector<TComplexD> m_i;
    TGround m_ground;
    double m_input = 0.0;
    double m_G = 0.0;
};

// The figures over ground. Angles in degrees; azimuth as computed (0 = +x).
struct TGroundFigures {
    double TakeoffDeg = 0.0;  // the elevation of the maximum over the upper hemisphere
    double AzimuthDeg = 0.0;  // its azimuth, [0, 360)
    double GainDbi = 0.0;     // the gain there
    // The elevations either side of the takeoff where the cut at its
    // azimuth falls 3 dB (to 10^-0.3 of the maximum); nothing when the low
    // side never does (the beam lies on the horizon).
    std::optional<double> LowDeg, HighDeg;
};

// The maximum over 0 <= psi <= 90, every azimuth, then refined; nothing
// when the array takes no power or radiates none.
std::optional<TGroundFigures> AnalyseOverGround(const TGroundField& field);

} // namespace Duna::Array
