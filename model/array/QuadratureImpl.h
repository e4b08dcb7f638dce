// The Gauss-Kronrod rule behind IntegrateGK15 (Quadrature.h).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace Duna::Array {

namespace QuadratureDetail {

// Nodes and weights of the 15-point Kronrod rule on [-1, 1] and of the
// 7-point Gauss rule it extends (the Gauss nodes are the odd-indexed ones).
inline constexpr std::array<double, 8> KronrodNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851, 0.864864423359769072789712788640926,
    0.741531185599394439863864773280788, 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
inline constexpr std::array<double, 8> KronrodWeights = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
inline constexpr std::array<double, 4> GaussWeights = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780, 0.381830050505118944950369775488975,
    0.417959183673469387755102040816327};

struct TPiece {
    std::complex<double> Kronrod;
    double Error;
};

template <class F>
TPiece Rule(F& f, double a, double b)
{
    const double c = 0.5 * (a + b), h = 0.5 * (b - a);
    const std::complex<double> fc = f(c);
    std::complex<double> k = KronrodWeights[7] * fc;
    std::complex<double> g = GaussWeights[3] * fc;
    for (int i = 0; i < 7; ++i) {
        const double dx = h * KronrodNodes[i];
        const std::complex<double> s = f(c - dx) + f(c + dx);
        k += KronrodWeights[i] * s;
        if (i % 2 == 1)
            g += GaussWeights[i / 2] * s;
    }
    return {k * h, std::abs((k - g) * h)};
}

template <class F>
void Refine(F& f, double a, double b, const TPiece& whole, double tol, int depth, TQuadratureResult& out)
{
    if (whole.Error <= tol || depth >= 40 || b - a <= 1e-15 * std::max(std::fabs(a), std::fabs(b))) {
        out.Value += whole.Kronrod;
        out.ErrorEstimate += whole.Error;
        if (whole.Error > tol)
            out.Converged = false;
        return;
    }
    const double m = 0.5 * (a + b);
    const TPiece left = Rule(f, a, m), right = Rule(f, m, b);
    Refine(f, a, m, left, 0.5 * tol, depth + 1, out);
    Refine(f, m, b, right, 0.5 * tol, depth + 1, out);
}

} // namespace QuadratureDetail

template <class F>
TQuadratureResult IntegrateGK15(F&& f, double a, double b, double relTol, double absTol)
{
    using namespace QuadratureDetail;
    // A first coarse pass over eight pieces sets the scale the relative
    // tolerance is taken of, so a sharp peak is not judged against a
    // one-piece guess that missed it.
    constexpr int first = 8;
    std::array<TPiece, first> pieces;
    std::complex<double> rough = 0.0;
    const double step = (b - a) / first;
    for (int i = 0; i < first; ++i) {
        pieces[i] = Rule(f, a + i * step, i + 1 == first ? b : a + (i + 1) * step);
        rough += pieces[i].Kronrod;
    }
    const double tol = std::max(absTol, relTol * std::abs(rough));
    TQuadratureResult out{0.0, 0.0, true};
    for (int i = 0; i < first; ++i)
        Refine(f, a + i * step, i + 1 == first ? b : a + (i + 1) * step, pieces[i], tol / first, 0, out);
    return out;
}

} // namespace Duna::Array
