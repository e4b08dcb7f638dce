#include "Pattern.h"

#include "GoldenSection.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Duna::Array {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Deg = Pi / 180.0;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Below this fraction of the maximum a direction counts as a null: the
// rounding of a sum that cancels exactly leaves about 1e-32 of it.
constexpr double NullFraction = 1e-20;

// The grid the maximum is first looked for on; golden-section search then
// finishes it inside one grid step.
constexpr int SearchPoints = 3600;

double Wrap(double phi)
{
    phi = std::fmod(phi, TwoPi);
    return phi < 0.0 ? phi + TwoPi : phi;
}

// The maximum of f on [a, b], f unimodal there.
template <class F>
double GoldenMax(const F& f, double a, double b)
{
    return GoldenSectionMax(f, a, b, 1e-12);
}

// The best of f over [a, b] sampled at n + 1 points, then refined; the ends
// count as they are, since the best may sit on one.
template <class F>
double MaxOn(const F& f, double a, double b, int n, double& best)
{
    const double step = (b - a) / n;
    int at = 0;
    best = -1.0;
    for (int i = 0; i <= n; ++i) {
        const double p = f(a + i * step);
        if (p > best) {
            best = p;
            at = i;
        }
    }
    const double lo = a + std::max(at - 1, 0) * step, hi = a + std::min(at + 1, n) * step;
    const double phi = GoldenMax(f, lo, hi);
    const double p = f(phi);
    if (p > best) {
        best = p;
        return phi;
    }
    return a + at * step;
}

// How far from phi0 the power first falls to half of pMax, walking in
// direction dir (+1 or -1) on the search grid, then bisecting the grid step
// where it does; nothing when it never does within a whole turn.
template <class F>
std::optional<double> HalfPowerOffset(const F& f, double phi0, double pMax, double dir)
{
    const double step = TwoPi / SearchPoints;
    const double half = 0.5 * pMax;
    for (int i = 1; i <= SearchPoints; ++i) {
        if (f(phi0 + dir * i * step) <= half) {
            double lo = (i - 1) * step, hi = i * step;
            while (hi - lo > 1e-12) {
                const double m = 0.5 * (lo + hi);
                (f(phi0 + dir * m) > half ? lo : hi) = m;
            }
            return 0.5 * (lo + hi);
        }
    }
    return std::nullopt;
}

double RatioDb(double front, double other)
{
    return other <= NullFraction * front ? Infinity : 10.0 * std::log10(front / other);
}

} // namespace

double ElementFactor(TElementKind kind, double lengthDeg, double elevationDeg)
{
    const double H = HalfLengthRadians(kind, lengthDeg);
    const double c = std::cos(elevationDeg * Deg);
    if (std::fabs(c) < 1e-15)
        return 0.0;
    const double cosH = std::cos(H);
    return (std::cos(H * std::sin(elevationDeg * Deg)) - cosH) / ((1.0 - cosH) * c);
}

TPattern::TPattern(const TArrayLayout& layout, const std::vector<TComplexD>& currents, double elevationDeg)
    : I_(currents)
{
    if (currents.size() != layout.Elements.size())
        throw std::invalid_argument("one current per element");
    const double e = ElementFactor(layout.Kind, layout.LengthDeg, elevationDeg);
    ElementPower = e * e;
    const double kc = TwoPi / layout.Wavelength() * std::cos(elevationDeg * Deg);
    for (const TElement& el : layout.Elements) {
        A_.push_back(kc * el.X);
        B_.push_back(kc * el.Y);
    }
}

double TPattern::ArrayPower(double phiRad) const
{
    const double c = std::cos(phiRad), s = std::sin(phiRad);
    double re = 0.0, im = 0.0;
    for (std::size_t n = 0; n < I_.size(); ++n) {
        const double a = A_[n] * c + B_[n] * s;
        const double ca = std::cos(a), sa = std::sin(a);
        re += I_[n].real() * ca - I_[n].imag() * sa;
        im += I_[n].real() * sa + I_[n].imag() * ca;
    }
    return re * re + im * im;
}

void TPattern::Sample(std::vector<double>& out) const
{
    const std::size_t m = out.size();
    for (std::size_t i = 0; i < m; ++i)
        out[i] = ElementPower * ArrayPower(TwoPi * static_cast<double>(i) / static_cast<double>(m));
}

std::vector<std::optional<TComplexD>> DriveImpedances(const TImpedanceMatrix& z, const std::vector<TComplexD>& i)
{
    const std::size_t n = i.size();
    if (z.size() != n)
        throw std::invalid_argument("Z must be n x n for n currents");
    std::vector<std::optional<TComplexD>> out(n);
    for (std::size_t r = 0; r < n; ++r) {
        if (z[r].size() != n)
            throw std::invalid_argument("Z must be n x n for n currents");
        if (i[r] == 0.0)
            continue;
        TComplexD v = 0.0;
        for (std::size_t c = 0; c < n; ++c)
            v += z[r][c] * i[c];
        out[r] = v / i[r];
    }
    return out;
}

std::optional<std::vector<TComplexD>> CurrentsFromVoltages(const TImpedanceMatrix& z,
                                                           const std::vector<TComplexD>& v)
{
    const std::size_t n = v.size();
    if (z.size() != n)
        throw std::invalid_argument("Z must be n x n for n voltages");
    TImpedanceMatrix a = z;
    std::vector<TComplexD> b = v;
    double scale = 0.0;
    for (const auto& row : a) {
        if (row.size() != n)
            throw std::invalid_argument("Z must be n x n for n voltages");
        for (const TComplexD& e : row)
            scale = std::max(scale, std::abs(e));
    }
    // A pivot this small next to the largest entry leaves a solution made
    // of rounding noise: the matrix is singular as far as we can tell.
    const double tiny = scale * 1e-13;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t r = k + 1; r < n; ++r)
            if (std::abs(a[r][k]) > std::abs(a[p][k]))
                p = r;
        if (!(std::abs(a[p][k]) > tiny))
            return std::nullopt;
        std::swap(a[p], a[k]);
        std::swap(b[p], b[k]);
        for (std::size_t r = k + 1; r < n; ++r) {
            const TComplexD f = a[r][k] / a[k][k];
            for (std::size_t c = k; c < n; ++c)
                a[r][c] -= f * a[k][c];
            b[r] -= f * b[k];
        }
    }
    std::vector<TComplexD> x(n);
    for (std::size_t k = n; k-- > 0;) {
        TComplexD s = b[k];
        for (std::size_t c = k + 1; c < n; ++c)
            s -= a[k][c] * x[c];
        x[k] = s / a[k][k];
    }
    return x;
}

TArrayAnalysis AnalyseCurrents(const TArrayLayout& layout, const TImpedanceMatrix& z,
                               const std::vector<TComplexD>& currents, double elevationDeg)
{
    TArrayAnalysis out;
    TArrayFigures& f = out.Figures;
    f.Currents = currents;
    f.DriveImpedances = DriveImpedances(z, currents);

    // The power the array takes in: I^H Re(Z) I (the reactive part of a
    // symmetric Z gives no real power).
    double input = 0.0;
    for (std::size_t r = 0; r < currents.size(); ++r)
        for (std::size_t c = 0; c < currents.size(); ++c)
            input += z[r][c].real() * (std::conj(currents[r]) * currents[c]).real();

    const TPattern pattern(layout, currents, elevationDeg);
    // The element factor is common to the array and the one element it is
    // compared with, so the array factor alone decides the figures.
    auto p = [&](double phi) { return pattern.ArrayPower(phi); };
    double pMax = 0.0;
    const double phiMax = Wrap(MaxOn(p, 0.0, TwoPi, SearchPoints, pMax));
    if (!(pMax > 0.0) || !(input > 0.0) || z.empty()) {
        out.Outcome = TArrayOutcome::NoRadiation;
        return out;
    }
    f.MaxAzimuthDeg = phiMax / Deg;
    f.GainDb = 10.0 * std::log10(pMax * z[0][0].real() / input);
    f.FrontToBackDb = RatioDb(pMax, p(phiMax + Pi));
    double rear = 0.0;
    MaxOn(p, phiMax + 0.5 * Pi, phiMax + 1.5 * Pi, SearchPoints / 2, rear);
    f.FrontToRearDb = RatioDb(pMax, rear);
    // The arc at or above half power that holds the maximum, however far it
    // reaches: a broad beam of two nearly equal lobes runs past the back.
    // Once the power falls on one side it falls on the other within a turn.
    const auto right = HalfPowerOffset(p, phiMax, pMax, 1.0);
    const auto left = right ? HalfPowerOffset(p, phiMax, pMax, -1.0) : std::nullopt;
    if (right && left)
        f.BeamwidthDeg = (*right + *left) / Deg;
    return out;
}

TArrayAnalysis AnalyseVoltages(const TArrayLayout& layout, const TImpedanceMatrix& z,
                               const std::vector<TComplexD>& voltages, double elevationDeg)
{
    const auto currents = CurrentsFromVoltages(z, voltages);
    if (!currents) {
        TArrayAnalysis out;
        out.Outcome = TArrayOutcome::SingularMatrix;
        return out;
    }
    return AnalyseCurrents(layout, z, *currents, elevationDeg);
}

} // namespace Duna::Array
