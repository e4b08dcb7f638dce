// The maximum of a function known to be unimodal on an interval, by golden
// section: the pattern's beam and the takeoff over ground are refined this way
// from the best point of a coarse scan.
#pragma once

#include <cmath>

namespace Duna::Array {

// The middle of the last bracket, once it is narrower than tolerance.
template <class F>
double GoldenSectionMax(const F& f, double a, double b, double tolerance)
{
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = b - r * (b - a), d = a + r * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > tolerance) {
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - r * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + r * (b - a);
            fd = f(d);
        }
    }
    return 0.5 * (a + b);
}

} // namespace Duna::Array
