// XMat: four-part complex values and the formulas of a lossless line.
//
// A TComplex carries the rectangular and the polar form side by side. Sums
// work on Re/Im and derive Modulus/Phase; products and quotients work on
// Modulus/Phase and derive Re/Im. Callers that scale Re/Im in place must
// rebuild the value with ComplexMake before it reaches ComplexMul/ComplexDiv.
//
// Everything is 80-bit extended (long double on x86-64). The exact order of
// the operations matters: the window compares texts rounded from these
// values, so a shortcut that changes the last bits changes what users see.
#pragma once

#include <stdexcept>
#include <string>

namespace XMat {

struct TComplex {
    long double Re = 0.0L;
    long double Im = 0.0L;
    long double Modulus = 0.0L;
    long double Phase = 0.0L; // radians, never reduced to a range
};

// pi to full extended precision.
inline constexpr long double Pi = 3.14159265358979323846264338327950288L;

// Arithmetic faults. what() is the message the user sees.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The angle of the point (x, y), in (-pi, pi]. Exact comparisons with zero.
long double PhaseOf(long double x, long double y);

TComplex ComplexMake(long double Re, long double Im, long double Modulus, long double Phase);
TComplex ComplexAdd(const TComplex& A, const TComplex& B);
TComplex ComplexMul(const TComplex& A, const TComplex& B);
TComplex ComplexDiv(const TComplex& A, const TComplex& B);
TComplex ComplexMulJ(const TComplex& A);

// Input impedance of a line of electrical length Length (wavelengths)
// terminated by Load. Its real part has the sign of the load's resistance:
// negative for a load with negative resistance, never negative otherwise.
TComplex LineInputImpedance(const TComplex& Load, const TComplex& Z0, long double Length);

// The value LineSWR gives for total reflection (|Z - Z0| >= |Z + Z0|, as for
// any impedance with a negative real part) and for a reflection whose
// distance from total, 1 - G, is below the residue the arithmetic leaves on
// a purely reactive impedance.
inline constexpr long double TotalReflectionSWR = 9999.99L;
inline constexpr long double TotalReflectionResidue = 1e-12L;

// What LineSWR does where the reflection has no value at all: Z and Z0 both
// zero (0/0), a part that is not a number, or parts too large to square.
// The table throws (the guard shows the arithmetic error); the feed
// system's analysis shows such a junction as totally reflecting.
enum class TUndefinedSWR { Throw, TotalReflection };

// Standing-wave ratio from an impedance seen on the line, the one rule for
// every form: G = |Z - Z0| / |Z + Z0|, then
//   Z = -Z0 (G without bound), G >= 1 (total reflection, as for any negative
//   resistance) and 1 - G below the residue:  TotalReflectionSWR;
//   undefined (see TUndefinedSWR):            as undefined says;
//   otherwise:                                 (1 + G) / (1 - G).
long double LineSWR(const TComplex& Z, const TComplex& Z0, TUndefinedSWR undefined = TUndefinedSWR::Throw);

// Voltage at distance x (wavelengths) from the load end of a line whose load
// is driven with Drive: a current when CurrentMode, else a voltage.
TComplex LineWaveAt(const TComplex& Drive, const TComplex& Load, const TComplex& Z0, long double x,
                    bool CurrentMode);

// A / B with its Phase in degrees; for display only.
TComplex PhaseDiffDeg(const TComplex& A, const TComplex& B);

} // namespace XMat
