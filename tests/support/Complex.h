// Four-part complex values for test inputs: Rect from the real and
// imaginary parts, Polar from a modulus and an angle in degrees; ComplexMake
// fills in the other two parts as it does for the program's own values.
#pragma once

#include "XMat.h"

#include <cmath>

namespace TestComplex {

// pi from the maths library, not from the unit under test.
inline const long double kPi = std::acos(-1.0L);

inline XMat::TComplex Rect(long double re, long double im) { return XMat::ComplexMake(re, im, 0.0L, 0.0L); }

inline XMat::TComplex Polar(long double modulus, long double degrees)
{
    return XMat::ComplexMake(0.0L, 0.0L, modulus, degrees * kPi / 180.0L);
}

} // namespace TestComplex
