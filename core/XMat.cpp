#include "XMat.h"

#include <cmath>

namespace XMat {

namespace {

constexpr long double TwoPi = 2.0L * Pi;

// A value that left the extended range, or a meaningless one, is an error,
// never a silent infinity or NaN.
inline long double Checked(long double v)
{
    if (std::isnan(v))
        throw EInvalidOp();
    if (std::isinf(v))
        throw EOverflow();
    return v;
}

inline long double Hypot(long double re, long double im)
{
    // Written out rather than hypotl: the squares and their sum are the
    // defined computation, and their overflow is an error.
    const long double s = Checked(Checked(re * re) + Checked(im * im));
    return std::sqrt(s);
}

inline void DeriveRect(TComplex& c)
{
    c.Re = Checked(c.Modulus * std::cos(c.Phase));
    c.Im = Checked(c.Modulus * std::sin(c.Phase));
}

inline void DerivePolar(TComplex& c)
{
    c.Phase = PhaseOf(c.Re, c.Im);
    c.Modulus = Hypot(c.Re, c.Im);
}

} // namespace

long double PhaseOf(long double x, long double y)
{
    if (x > 0.0L)
        return std::atan(y / x);
    if (x < 0.0L)
        return y >= 0.0L ? std::atan(y / x) + Pi : std::atan(y / x) - Pi;
    if (y > 0.0L)
        return Pi / 2.0L;
    if (y < 0.0L)
        return -Pi / 2.0L;
    return 0.0L;
}

TComplex ComplexMake(long double Re, long double Im, long double Modulus, long double Phase)
{
    TComplex c;
    if (Re == 0.0L && Im == 0.0L && Modulus > 0.0L) {
        c.Modulus = Modulus;
        c.Phase = Phase;
        DeriveRect(c);
    } else if (Modulus == 0.0L && (Re != 0.0L || Im != 0.0L)) {
        c.Re = Re;
        c.Im = Im;
        c.Modulus = Hypot(Re, Im);
        c.Phase = PhaseOf(Re, Im);
    } else {
        c.Re = Re;
        c.Im = Im;
        c.Modulus = Modulus;
        c.Phase = Phase;
    }
    return c;
}

TComplex ComplexAdd(const TComplex& A, const TComplex& B)
{
    TComplex c;
    c.Re = Checked(A.Re + B.Re);
    c.Im = Checked(A.Im + B.Im);
    DerivePolar(c);
    return c;
}

TComplex ComplexMul(const TComplex& A, const TComplex& B)
{
    TComplex c;
    c.Modulus = Checked(A.Modulus * B.Modulus);
    c.Phase = Checked(A.Phase + B.Phase);
    DeriveRect(c);
    return c;
}

TComplex ComplexDiv(const TComplex& A, const TComplex& B)
{
    if (B.Modulus == 0.0L) {
        if (A.Modulus == 0.0L || std::isnan(A.Modulus))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    TComplex c;
    c.Modulus = Checked(A.Modulus / B.Modulus);
    c.Phase = Checked(A.Phase - B.Phase);
    DeriveRect(c);
    return c;
}

TComplex ComplexMulJ(const TComplex& A)
{
    TComplex c;
    c.Re = -A.Im;
    c.Im = A.Re;
    DerivePolar(c);
    return c;
}

TComplex LineInputImpedance(const TComplex& Load, const TComplex& Z0, long double Length)
{
    const long double t = Checked(std::tan(TwoPi * Length));

    TComplex N = ComplexMulJ(Z0);
    N = ComplexMake(Checked(N.Re * t), Checked(N.Im * t), 0.0L, 0.0L);
    N = ComplexAdd(Load, N);
    N = ComplexMul(Z0, N);

    TComplex D = ComplexMulJ(Load);
    D = ComplexMake(Checked(D.Re * t), Checked(D.Im * t), 0.0L, 0.0L);
    D = ComplexAdd(Z0, D);

    TComplex Zin = ComplexDiv(N, D);

    // On a lossless line the input resistance has the sign of the load's
    // resistance. A load with negative resistance (an element of an array
    // that returns power to its line) keeps its negative input resistance:
    // the impedance is the true one, and the rows joined in parallel need
    // it so. For any other load a negative real part is only rounding
    // residue (a purely reactive load leaves about 1e-18 of either sign): it
    // becomes 0 and the reactance keeps its sign.
    if (Zin.Re < 0.0L && !(Load.Re < 0.0L))
        Zin = ComplexMake(0.0L, Zin.Im, 0.0L, 0.0L);
    return Zin;
}

long double LineSWR(const TComplex& Z, const TComplex& Z0, TUndefinedSWR undefined)
{
    long double num = 0.0L;
    long double den = 0.0L;
    try {
        num = Hypot(Z.Re - Z0.Re, Z.Im - Z0.Im);
        den = Hypot(Z.Re + Z0.Re, Z.Im + Z0.Im);
    } catch (const EMathError&) {
        if (undefined == TUndefinedSWR::Throw)
            throw;
        return TotalReflectionSWR;
    }
    if (den == 0.0L) {
        if (num == 0.0L) {
            if (undefined == TUndefinedSWR::Throw)
                throw EInvalidOp();
            return TotalReflectionSWR;
        }
        // Z = -Z0, a negative resistance equal to the line's: the reflection
        // has no bound, which is total reflection too.
        return TotalReflectionSWR;
    }
    const long double G = num / den;
    // Total reflection, or a reflection that falls short of it only by what
    // the arithmetic leaves over: no finite ratio. Any other reflection,
    // however strong, is shown as it is.
    if (G >= 1.0L || 1.0L - G < TotalReflectionResidue)
        return TotalReflectionSWR;
    return (1.0L + G) / (1.0L - G);
}

TComplex LineWaveAt(const TComplex& Drive, const TComplex& Load, const TComplex& Z0, long double x,
                    bool CurrentMode)
{
    const long double arg = TwoPi * x;
    const long double c = std::cos(arg);
    const long double s = std::sin(arg);

    TComplex T1 = CurrentMode ? ComplexMul(Drive, Load) : Drive;
    T1.Re *= c;
    T1.Im *= c;
    T1 = ComplexMake(T1.Re, T1.Im, 0.0L, 0.0L);

    TComplex T2 = CurrentMode ? ComplexMul(Drive, Z0) : ComplexMul(ComplexDiv(Drive, Load), Z0);
    T2.Re *= s;
    T2.Im *= s;
    T2 = ComplexMulJ(T2);

    return ComplexAdd(T1, T2);
}

TComplex PhaseDiffDeg(const TComplex& A, const TComplex& B)
{
    TComplex Q = ComplexDiv(A, B);
    Q.Phase = Q.Phase * 180.0L / Pi;
    return Q;
}

} // namespace XMat
