#include "RealGround.h"

#include "GoldenSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Duna::Array {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * Pi;
constexpr double Deg = Pi / 180.0;
constexpr double HalfPi = 0.5 * Pi;

// The grid the hemisphere is first searched on, and the step the -3 dB
// walk in elevation takes before it bisects.
constexpr int ElevationSteps = 180; // half a degree
constexpr int AzimuthSteps = 360;   // one degree
constexpr double WalkStep = 0.05 * Deg;
constexpr double Tolerance = 1e-11;

// The maximum of f on [a, b], f unimodal there; the ends count too, since
// the best may sit on one (the horizon over perfect ground).
template <class F>
double GoldenMax(const F& f, double a, double b)
{
    double x = GoldenSectionMax(f, a, b, Tolerance);
    double best = f(x);
    for (double end : {a, b})
        if (const double v = f(end); v > best) {
            best = v;
            x = end;
        }
    return x;
}

// Where f, above half at x0, first falls to half walking by step toward
// limit; nothing when it never does before the limit.
template <class F>
std::optional<double> HalfCrossing(const F& f, double x0, double half, double limit)
{
    const double dir = limit > x0 ? 1.0 : -1.0;
    double prev = x0;
    for (;;) {
        double x = prev + dir * WalkStep;
        const bool last = dir > 0 ? x >= limit : x <= limit;
        if (last)
            x = limit;
        if (f(x) <= half) {
            double in = prev, out = x;
            while (std::fabs(out - in) > Tolerance) {
                const double m = 0.5 * (in + out);
                (f(m) > half ? in : out) = m;
            }
            return 0.5 * (in + out);
        }
        if (last)
            return std::nullopt;
        prev = x;
    }
}

} // namespace

TComplexD ReflectionVertical(const TGround& ground, double wavelengthM, double elevationRad)
{
    if (ground.Perfect)
        return 1.0;
    const TComplexD ec(ground.EpsR, -60.0 * wavelengthM * ground.SigmaSm);
    const double s = std::sin(elevationRad), c = std::cos(elevationRad);
    const TComplexD root = std::sqrt(ec - c * c);
    const TComplexD den = ec * s + root;
    // Only a ground of free space itself (epsR 1, sigma 0) at the horizon
    // gives 0 / 0; it reflects nothing.
    return std::abs(den) == 0.0 ? TComplexD(0.0) : (ec * s - root) / den;
}

TComplexD RayIntegral(double G, double a)
{
    // (e^{jaG} - cos G - j a sin G) / (1 - a^2), with the factor of the
    // numerator that vanishes at a = +1 (at a = -1) taken out by sum-to-
    // product forms and cancelled against the denominator's: no 0 / 0 at
    // the zenith, and no rounding blown up close to it.
    auto sinOver = [G](double e) { return e == 0.0 ? 0.5 * G : std::sin(0.5 * e * G) / e; };
    if (a >= 0.0) {
        const double e = a - 1.0, m = 0.5 * (a + 1.0) * G, q = sinOver(e);
        return TComplexD(2.0 * std::sin(m) * q, std::sin(G) - 2.0 * std::cos(m) * q) / (1.0 + a);
    }
    const double e = a + 1.0, m = 0.5 * (a - 1.0) * G, q = sinOver(e);
    return TComplexD(-2.0 * q * std::sin(m), 2.0 * q * std::cos(m) - std::sin(G)) / (1.0 - a);
}

TGroundField::TGroundField(const TArrayLayout& layout, const TImpedanceMatrix& z,
                           const std::vector<TComplexD>& currents, const TGround& ground)
    : m_layout(layout), m_i(currents), m_ground(ground)
{
    if (layout.Kind != TElementKind::GroundedMonopole)
        throw std::invalid_argument("the ground's field is for ground-mounted monopoles");
    const std::size_t n = currents.size();
    if (n != layout.Elements.size() || z.size() != n)
        throw std::invalid_argument("one current per element, Z n x n");
    m_G = HalfLengthRadians(layout.Kind, layout.LengthDeg);
    TComplexD p = 0.0;
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < n; ++c)
            p += std::conj(currents[r]) * z[r][c] * currents[c];
    m_input = p.real();
}

double TGroundField::ElementPower(double psiRad) const
{
    const double s = std::sin(psiRad);
    const TComplexD gv = ReflectionVertical(m_ground, m_layout.Wavelength(), psiRad);
    // 30 k (1/k) J: the k of the integral's variable cancels the field's.
    const TComplexD e = 30.0 * std::cos(psiRad) * (RayIntegral(m_G, s) + gv * RayIntegral(m_G, -s)) / std::sin(m_G);
    return std::norm(e);
}

double TGroundField::ArrayPower(double psiRad, double phiRad) const
{
    const double kc = TwoPi / m_layout.Wavelength() * std::cos(psiRad);
    const double c = std::cos(phiRad), s = std::sin(phiRad);
    TComplexD sum = 0.0;
    for (std::size_t n = 0; n < m_i.size(); ++n) {
        const TElement& e = m_layout.Elements[n];
        sum += m_i[n] * std::polar(1.0, kc * (e.X * c + e.Y * s));
    }
    return std::norm(sum);
}

double TGroundField::GainDbi(double psiRad, double phiRad) const
{
    const double p = FieldPower(psiRad, phiRad);
    if (!(p > 0.0) || !(m_input > 0.0))
        return -std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(p / (30.0 * m_input));
}

std::optional<TGroundFigures> AnalyseOverGround(const TGroundField& field)
{
    if (!(field.InputPower() > 0.0))
        return std::nullopt;
    const double dPsi = HalfPi / ElevationSteps, dPhi = TwoPi / AzimuthSteps;
    // A pattern round in azimuth has no beam direction of its own: it
    // reports north (bearing 0), not wherever rounding puts the maximum.
    double best = 0.0, psi0 = 0.0, phi0 = HalfPi;
    for (int i = 0; i <= ElevationSteps; ++i) {
        const double e = field.ElementPower(i * dPsi);
        for (int j = 0; j < AzimuthSteps; ++j) {
            const double phi = HalfPi + j * dPhi;
            if (const double p = e * field.ArrayPower(i * dPsi, phi); p > best * (1.0 + 1e-12)) {
                best = p;
                psi0 = i * dPsi;
                phi0 = phi;
            }
        }
    }
    if (!(best > 0.0))
        return std::nullopt;
    double lowest = best;
    for (int j = 0; j < AzimuthSteps; ++j)
        lowest = std::min(lowest, field.FieldPower(psi0, HalfPi + j * dPhi));
    const bool round = best - lowest <= 1e-12 * best;
    // Within a grid cell of the best point: the best azimuth for each
    // elevation, and the best of those.
    auto bestPhi = [&](double psi) {
        if (round)
            return phi0;
        return GoldenMax([&](double phi) { return field.ArrayPower(psi, phi); }, phi0 - dPhi, phi0 + dPhi);
    };
    auto alongPsi = [&](double psi) { return field.FieldPower(psi, bestPhi(psi)); };
    const double psi = GoldenMax(alongPsi, std::max(psi0 - dPsi, 0.0), std::min(psi0 + dPsi, HalfPi));
    double phi = std::fmod(bestPhi(psi), TwoPi);
    if (phi < 0.0)
        phi += TwoPi;

    TGroundFigures f;
    f.TakeoffDeg = psi / Deg;
    f.AzimuthDeg = phi / Deg;
    f.GainDbi = field.GainDbi(psi, phi);
    // 3 dB down exactly (a factor 10^-0.3, not a half), as read off a plot
    // in dB.
    const double half = std::pow(10.0, -0.3) * field.FieldPower(psi, phi);
    auto cut = [&](double x) { return field.FieldPower(x, phi); };
    const auto low = HalfCrossing(cut, psi, half, 0.0);
    if (low) {
        f.LowDeg = *low / Deg;
        if (const auto high = HalfCrossing(cut, psi, half, HalfPi))
            f.HighDeg = *high / Deg;
    }
    return f;
}

} // namespace Duna::Array
