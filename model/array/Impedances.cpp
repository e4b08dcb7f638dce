#include "Impedances.h"

#include "Quadrature.h"
#include "SineIntegrals.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Duna::Array {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double EulerGamma = std::numbers::egamma;

// The monopole and its image make a dipole fed with twice the voltage at
// the same current: half the dipole's impedance.
double KindFactor(TElementKind kind)
{
    return kind == TElementKind::GroundedMonopole ? 0.5 : 1.0;
}

bool IsHalfWave(TElementKind kind, double lengthDeg)
{
    return lengthDeg == (kind == TElementKind::GroundedMonopole ? 90.0 : 180.0);
}

// Dipole of half-length H (radians) side by side at rho (radians, k*d).
// The field of a sinusoidal current I_m sin(H - |z|) at distance rho is
//   E_z = -j (eta/4pi) I_m [e^-jr1/r1 + e^-jr2/r2 - 2 cos H e^-jr0/r0],
// r0, r1, r2 measured from the centre and the two ends; the voltage it
// induces on the other element, weighted by that element's current and
// referred to the two base currents I_m sin H, gives
//   Z12 = j (eta/4pi) / sin^2 H * integral_{-H}^{H} [...] sin(H - |t|) dt.
// The integrand is even in t, so twice the integral over [0, H].
TComplexD DipoleMutualIntegral(double H, double rho)
{
    const double cosH = std::cos(H);
    const double rho2 = rho * rho;
    auto wave = [](double r) { return TComplexD(std::cos(r), -std::sin(r)) / r; };
    auto integrand = [&](double t) {
        const double r0 = std::sqrt(rho2 + t * t);
        const double r1 = std::sqrt(rho2 + (t - H) * (t - H));
        const double r2 = std::sqrt(rho2 + (t + H) * (t + H));
        return (wave(r1) + wave(r2) - 2.0 * cosH * wave(r0)) * std::sin(H - t);
    };
    const TQuadratureResult q = IntegrateGK15(integrand, 0.0, H, 1e-10, 1e-14);
    const double s = std::sin(H);
    return TComplexD(0.0, 2.0 * EtaOver4Pi / (s * s)) * q.Value;
}

} // namespace

double HalfLengthRadians(TElementKind kind, double lengthDeg)
{
    const double limit = kind == TElementKind::GroundedMonopole ? 180.0 : 360.0;
    if (!(lengthDeg > 0.0 && lengthDeg < limit))
        throw std::invalid_argument("element length out of range");
    const double h = lengthDeg * Pi / 180.0;
    return kind == TElementKind::GroundedMonopole ? h : 0.5 * h;
}

TComplexD MutualImpedanceHalfWave(TElementKind kind, double distanceWl)
{
    if (!(distanceWl > 0.0))
        throw std::invalid_argument("elements must stand apart");
    // k = 2 pi, L = 1/2 in wavelengths.
    const double d = distanceWl, L = 0.5;
    const double s = std::sqrt(d * d + L * L);
    const TSiCi a0 = SiCi(TwoPi * d);
    const TSiCi a1 = SiCi(TwoPi * (s + L));
    // s - L loses digits to cancellation for small d; d^2 / (s + L) does not.
    const TSiCi a2 = SiCi(TwoPi * (d * d / (s + L)));
    const double r = EtaOver4Pi * (2.0 * a0.Ci - a1.Ci - a2.Ci);
    const double x = -EtaOver4Pi * (2.0 * a0.Si - a1.Si - a2.Si);
    return KindFactor(kind) * TComplexD(r, x);
}

TComplexD MutualImpedanceIntegral(TElementKind kind, double lengthDeg, double distanceWl)
{
    if (!(distanceWl > 0.0))
        throw std::invalid_argument("elements must stand apart");
    const double H = HalfLengthRadians(kind, lengthDeg);
    return KindFactor(kind) * DipoleMutualIntegral(H, TwoPi * distanceWl);
}

TComplexD MutualImpedance(TElementKind kind, double lengthDeg, double distanceWl)
{
    if (IsHalfWave(kind, lengthDeg))
        return MutualImpedanceHalfWave(kind, distanceWl);
    return MutualImpedanceIntegral(kind, lengthDeg, distanceWl);
}

TComplexD SelfImpedance(TElementKind kind, double lengthDeg, double radiusWl)
{
    const double H = HalfLengthRadians(kind, lengthDeg);
    const double kl = 2.0 * H; // the whole dipole's length, k*l
    const TSiCi one = SiCi(kl), two = SiCi(2.0 * kl);
    const double sinKl = std::sin(kl), cosKl = std::cos(kl);
    // Radiated power referred to the current maximum (Carter's form).
    const double rm = 2.0 * EtaOver4Pi
                      * (EulerGamma + std::log(kl) - one.Ci + 0.5 * sinKl * (two.Si - 2.0 * one.Si)
                         + 0.5 * cosKl * (EulerGamma + std::log(kl / 2.0) + two.Ci - 2.0 * one.Ci));
    double xm = 2.0 * one.Si + cosKl * (2.0 * one.Si - two.Si);
    // The one term the wire's thickness enters; it carries sin(kl), which
    // is zero at the half-wave length, so there the radius drops out.
    if (!IsHalfWave(kind, lengthDeg)) {
        if (!(radiusWl > 0.0))
            throw std::invalid_argument("the wire radius must be positive");
        const double ka2l = 2.0 * TwoPi * radiusWl * radiusWl / (kl / TwoPi); // 2 k a^2 / l
        xm -= sinKl * (2.0 * one.Ci - two.Ci - Ci(ka2l));
    }
    xm *= EtaOver4Pi;
    const double s = std::sin(H);
    return KindFactor(kind) * TComplexD(rm, xm) / (s * s);
}

TImpedanceMatrix ImpedanceMatrix(const TArrayLayout& layout)
{
    if (!(layout.FrequencyHz > 0.0))
        throw std::invalid_argument("the frequency must be positive");
    const double lambda = layout.Wavelength();
    const std::size_t n = layout.Elements.size();
    const TComplexD self = SelfImpedance(layout.Kind, layout.LengthDeg, layout.WireRadius / lambda);
    TImpedanceMatrix z(n, std::vector<TComplexD>(n));
    for (std::size_t i = 0; i < n; ++i) {
        z[i][i] = self + layout.Elements[i].GroundLoss;
        for (std::size_t j = i + 1; j < n; ++j) {
            const double dx = layout.Elements[j].X - layout.Elements[i].X;
            const double dy = layout.Elements[j].Y - layout.Elements[i].Y;
            const double d = std::hypot(dx, dy) / lambda;
            if (d == 0.0)
                throw std::invalid_argument("two elements stand at one place");
            z[i][j] = z[j][i] = MutualImpedance(layout.Kind, layout.LengthDeg, d);
        }
    }
    return z;
}

} // namespace Duna::Array
