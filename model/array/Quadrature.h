// Adaptive Gauss-Kronrod integration (7-point Gauss inside 15-point
// Kronrod) of a complex-valued function over a finite interval. An interval
// whose Kronrod and Gauss sums differ by more than its share of the
// tolerance is halved, so the work goes where the integrand bends: near a
// thin wire's own surface in a self-impedance integral, say.
#pragma once

#include <complex>

namespace Duna::Array {

struct TQuadratureResult {
    std::complex<double> Value;
    double ErrorEstimate = 0.0;
    bool Converged = true; // false when the depth limit stopped the halving
};

// f is called as std::complex<double>(double). The result is good to about
// max(absTol, relTol * |integral|).
template <class F>
TQuadratureResult IntegrateGK15(F&& f, double a, double b, double relTol, double absTol = 0.0);

} // namespace Duna::Array

#include "QuadratureImpl.h"
