#include "search/ProfileBuilder.h"

#include "search/ProfilePositions.h"

#include <array>
#include <cmath>

namespace Duna::Search {

using XMat::ComplexAdd;
using XMat::ComplexDiv;
using XMat::ComplexMake;
using XMat::ComplexMul;

namespace {

constexpr long double TwoPi = 2.0L * XMat::Pi;

long double LengthOfEntry(int i)
{
    return Eval::PositionLength(i);
}

// cos and sin of 2*pi*i/10000 for every entry, the same calls on the same
// arguments as the line formula makes, so the same bits. They do not depend
// on the row, so they are computed once per run.
struct TTrigTable {
    std::array<long double, ProfilePoints> Cos;
    std::array<long double, ProfilePoints> Sin;
    TTrigTable()
    {
        for (int i = 0; i < ProfilePoints; ++i) {
            const long double arg = TwoPi * LengthOfEntry(i);
            Cos[i] = std::cos(arg);
            Sin[i] = std::sin(arg);
        }
    }
};

const TTrigTable& Trig()
{
    static const TTrigTable table;
    return table;
}

void FillZero(TProfileRow& out)
{
    const TComplex zero = ComplexMake(0.0L, 0.0L, 0.0L, 0.0L);
    out.fill(zero);
}

// True when the magnitude that the line formula derives (and checks) from
// the parts of v scaled by a factor of at most 1 can never overflow or be
// undefined. Rounding is monotonic, so checking the unscaled parts covers
// every scaled one.
bool SquaresStayFinite(const TComplex& v)
{
    return std::isfinite(v.Re) && std::isfinite(v.Im) && std::isfinite(v.Re * v.Re + v.Im * v.Im);
}

} // namespace

void BuildProfileRowLiteral(const TFeedRow& row, const TComplex& Z0, bool CurrentMode, TProfileRow& out)
{
    if (row.Drive.Modulus == 0.0L) {
        FillZero(out);
        return;
    }
    for (int i = 0; i < ProfilePoints; ++i)
        out[i] = XMat::LineWaveAt(row.Drive, row.Load, Z0, LengthOfEntry(i), CurrentMode);
}

// The line formula per entry is
//   T1 = P * cos, rebuilt from its parts;  T2 = j * (Q * sin);  T1 + T2
// with P = Drive*Load (current) or Drive (voltage) and Q = Drive*Z0
// (current) or (Drive/Load)*Z0 (voltage). P and Q do not depend on the
// length, and the sum reads only the rectangular parts of T1 and T2, so the
// polar parts the formula derives for them on the way are never used: only
// their overflow checks matter, and those are settled once per row. The
// final sum is the formula's own ComplexAdd, so every stored field is the
// same to the bit.
void BuildProfileRow(const TFeedRow& row, const TComplex& Z0, bool CurrentMode, TProfileRow& out)
{
    if (row.Drive.Modulus == 0.0L) {
        FillZero(out);
        return;
    }

    TComplex P, Q;
    bool shortcut = true;
    try {
        P = CurrentMode ? ComplexMul(row.Drive, row.Load) : row.Drive;
        Q = CurrentMode ? ComplexMul(row.Drive, Z0) : ComplexMul(ComplexDiv(row.Drive, row.Load), Z0);
    } catch (const XMat::EMathError&) {
        shortcut = false;
    }
    if (!shortcut || !SquaresStayFinite(P) || !SquaresStayFinite(Q)) {
        // The literal build fails at the same entry with the same error.
        BuildProfileRowLiteral(row, Z0, CurrentMode, out);
        return;
    }

    const TTrigTable& trig = Trig();
    for (int i = 0; i < ProfilePoints; ++i) {
        const long double c = trig.Cos[i];
        const long double s = trig.Sin[i];
        TComplex T1;
        T1.Re = P.Re * c;
        T1.Im = P.Im * c;
        TComplex T2;
        T2.Re = -(Q.Im * s);
        T2.Im = Q.Re * s;
        out[i] = ComplexAdd(T1, T2);
    }
}

} // namespace Duna::Search
