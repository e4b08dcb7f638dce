// The sine and cosine integrals
//     Si(x) = integral from 0 to x of sin(t)/t dt,
//     Ci(x) = gamma + ln x + integral from 0 to x of (cos(t) - 1)/t dt,
// which Carter's closed forms for the impedances of thin sinusoidal-current
// elements are written in. Computed in extended precision so that the
// differences those forms take (2 Ci u0 - Ci u1 - Ci u2) keep their digits.
#pragma once

namespace Duna::Array {

// Si for any x (odd in x).
double Si(double x);

// Ci for x > 0; throws std::domain_error for x <= 0 (Ci has a logarithmic
// pole at 0 and is complex for negative x).
double Ci(double x);

// Both at once, sharing the work: the impedance sums want them together.
struct TSiCi {
    double Si = 0.0;
    double Ci = 0.0;
};
TSiCi SiCi(double x);

} // namespace Duna::Array
