// The four-part complex value: which branch builds what, which fields each
// operation reads, phases that are never reduced, and the arithmetic faults.
#include "ExtendedNear.h"
#include "XMat.h"

#include <cfloat>
#include <cmath>
#include <complex>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "Complex.h"

using namespace XMat;
using TestComplex::kPi;
using TestComplex::Polar;
using TestComplex::Rect;

namespace {

// Table cases print as their names in failure messages.
template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    // The trailing decltype(c.name, os) removes this overload for any type without a name member,
    // and the comma gives it the return type std::ostream&, so only the case tables below print
    // this way.
    return os << c.name;
}

// Expected values for the four TComplex fields, in the order ExpectFields compares them.
struct Fields {
    long double Re, Im, Modulus, Phase;
};

// One tolerance covers all four fields, so a row with tolerance 0 asks each field to match
// exactly.
void ExpectFields(const TComplex& c, const Fields& want, long double tol)
{
    EXPECT_NEAR_L(c.Re, want.Re, tol);
    EXPECT_NEAR_L(c.Im, want.Im, tol);
    EXPECT_NEAR_L(c.Modulus, want.Modulus, tol);
    EXPECT_NEAR_L(c.Phase, want.Phase, tol);
}

// ---------------------------------------------------------------------------
// Phase rule

struct PhaseCase {
    const char* name;
    long double x, y;
    // The angle PhaseOf must return; on the axes it is an exact constant, elsewhere atan2 of the
    // same point.
    long double expected;
    // Tolerance 0 marks the rows where the phase rule must give the constant exactly, not merely
    // close to it.
    long double tol;
};

// atan2l is an independent route to the same angle; on the axes the rule
// gives exact values.
const PhaseCase kPhaseCases[] = {
    {"positive real axis", 5.0L, 0.0L, 0.0L, 0.0L},
    {"origin", 0.0L, 0.0L, 0.0L, 0.0L},
    {"negative real axis is plus pi", -3.0L, 0.0L, kPi, 0.0L},
    {"negative real axis with minus zero imaginary is still plus pi", -3.0L, -0.0L, kPi, 0.0L},
    {"positive imaginary axis", 0.0L, 5.0L, kPi / 2, 0.0L},
    {"negative imaginary axis", 0.0L, -5.0L, -kPi / 2, 0.0L},
    {"minus zero real part is the imaginary axis", -0.0L, 2.0L, kPi / 2, 0.0L},
    {"first quadrant", 1.0L, 1.0L, std::atan2(1.0L, 1.0L), 1e-18L},
    {"second quadrant", -1.0L, 1.0L, std::atan2(1.0L, -1.0L), 1e-18L},
    {"third quadrant", -1.0L, -1.0L, std::atan2(-1.0L, -1.0L), 1e-18L},
    {"fourth quadrant", 3.0L, -4.0L, std::atan2(-4.0L, 3.0L), 1e-18L},
    // A real part that is tiny but not zero is not the axis.
    {"tiny negative real part on the real axis is plus pi", -1e-4000L, 0.0L, kPi, 0.0L},
    {"tiny negative real part below the axis is near minus pi", -1e-4000L, -1e-4010L,
     std::atan2(-1e-4010L, -1e-4000L), 1e-18L},
    {"tiny positive real part above the axis is near zero", 1e-4000L, 1e-4010L, 1e-10L, 1e-18L},
    // y / x leaves the range; the rule still gives the axis angle.
    {"quotient beyond the range, upward", 1e-3000L, 1e2000L, kPi / 2, 1e-18L},
    {"quotient beyond the range, downward", LDBL_TRUE_MIN, -1.0L, -kPi / 2, 1e-18L},
    {"quotient beyond the range, left and up", -LDBL_TRUE_MIN, 1.0L, kPi / 2, 1e-18L},
};

class PhaseRule : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseRule, AngleOfPoint)
{
    const PhaseCase& c = GetParam();
    // PhaseOf takes the real part first, the reverse of atan2's (y, x) order.
    EXPECT_NEAR_L(PhaseOf(c.x, c.y), c.expected, c.tol);
    // A value built from rectangular parts takes the same angle.
    const TComplex v = Rect(c.x, c.y);
    // The value check is skipped only at the origin; how the all-zero value is built is covered by
    // the ComplexMake table.
    if (c.x != 0.0L || c.y != 0.0L) {
        EXPECT_NEAR_L(v.Phase, c.expected, c.tol);
    }
}

// Each row of kPhaseCases becomes one test instance.
INSTANTIATE_TEST_SUITE_P(Cases, PhaseRule, ::testing::ValuesIn(kPhaseCases),
                         XMatTesting::CaseName());

TEST(PhaseRule, PhaseStaysInHalfOpenRangeUnderRepeatedMulJ)
{
    // j * (j * 3) = -3; the intermediate step leaves Re = -0 and the last one
    // Im = -0, which must not produce -pi.
    const TComplex once = ComplexMulJ(Rect(3.0L, 0.0L));
    // j * (3 + 0j) has real part -0 and imaginary part 3, and a -0 real part counts as the
    // imaginary axis, so the phase is exactly pi/2.
    EXPECT_EQ_L(once.Phase, kPi / 2);
    const TComplex twice = ComplexMulJ(once);
    EXPECT_EQ_L(twice.Re, -3.0L);
    // The imaginary part here is -0; the half-open range (-pi, pi] still gives plus pi.
    EXPECT_EQ_L(twice.Phase, kPi);
    const TComplex thrice = ComplexMulJ(twice);
    // The real part is now -(-0) = +0 and the imaginary part is -3, so the phase is exactly -pi/2.
    EXPECT_EQ_L(thrice.Phase, -kPi / 2);
}

// ---------------------------------------------------------------------------
// ComplexMake

struct MakeCase {
    const char* name;
    // The four ComplexMake arguments in call order, followed by the fields the result must hold.
    long double re, im, modulus, phase;
    Fields want;
    long double tol;
};

// As the rows show, the polar branch runs only when both parts compare equal to zero (so -0
// counts) and the magnitude is above zero, and the rectangular branch only when the magnitude is
// exactly zero and at least one part is not; every other argument set is stored as passed.
const MakeCase kMakeCases[] = {
    // Branch 3: the four arguments are stored as given.
    {"zero value", 0, 0, 0, 0, {0, 0, 0, 0}, 0},
    {"zero magnitude keeps its phase", 0, 0, 0, 1.2L, {0, 0, 0, 1.2L}, 0},
    {"inconsistent parts stored unchanged", 3, 4, 7, 1, {3, 4, 7, 1}, 0},
    {"negative magnitude takes neither branch", 0, 0, -2, 0.5L, {0, 0, -2, 0.5L}, 0},
    {"rectangular parts with a given magnitude", 0, 3, 2, 1, {0, 3, 2, 1}, 0},
    {"rectangular parts with a negative magnitude", 3, 4, -1, 0, {3, 4, -1, 0}, 0},
    // Branch 1: polar form, the phase kept as passed.
    {"polar 350 degrees is not reduced", 0, 0, 3, 350 * kPi / 180,
     {3 * std::cos(350 * kPi / 180), 3 * std::sin(350 * kPi / 180), 3, 350 * kPi / 180}, 1e-18L},
    {"polar phase beyond a turn", 0, 0, 1.5L, 20.0L, {1.5L * std::cos(20.0L), 1.5L * std::sin(20.0L), 1.5L, 20.0L},
     1e-18L},
    {"polar with minus zero parts", -0.0L, -0.0L, 2, 1, {2 * std::cos(1.0L), 2 * std::sin(1.0L), 2, 1}, 1e-18L},
    // Branch 2: rectangular form, the phase argument ignored.
    {"rectangular minus three", -3, 0, 0, 0, {-3, 0, 3, kPi}, 0},
    {"rectangular third quadrant", -1, -1, 0, 0, {-1, -1, std::sqrt(2.0L), -3 * kPi / 4}, 1e-18L},
    {"rectangular negative imaginary", 0, -5, 0, 0, {0, -5, 5, -kPi / 2}, 0},
    {"rectangular ignores the phase argument", 3, 4, 0, 9, {3, 4, 5, std::atan2(4.0L, 3.0L)}, 1e-18L},
};

class MakeBranches : public ::testing::TestWithParam<MakeCase> {};

TEST_P(MakeBranches, Fields)
{
    const MakeCase& c = GetParam();
    ExpectFields(ComplexMake(c.re, c.im, c.modulus, c.phase), c.want, c.tol);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeBranches, ::testing::ValuesIn(kMakeCases),
                         XMatTesting::CaseName());

TEST(MakeBranches, OddMultiplesOfNinetyDegreesLeaveAResidueNotAZero)
{
    // pi/2 is not exact in extended precision; the residue is what the user's
    // values carry, and it must not be rounded away (it decides phase branches
    // further on).
    for (int k : {1, 3, -1, 5}) {
        SCOPED_TRACE(k);
        // The polar branch keeps the phase k * pi/2 as passed, so the cosine of an inexact quarter
        // turn lands in Re.
        const TComplex c = ComplexMake(0, 0, 2, k * kPi / 2);
        EXPECT_NE(c.Re, 0.0L);
        // The bound scales with the modulus of 2.
        EXPECT_LE(std::fabs(c.Re), 2e-18L);
        EXPECT_NEAR_L(std::fabs(c.Im), 2.0L, 1e-18L);
        EXPECT_EQ_L(c.Modulus, 2.0L);
        // For k = 3 and k = 5 this phase lies outside (-pi, pi], which shows the polar branch
        // never reduces it.
        EXPECT_EQ_L(c.Phase, k * kPi / 2);
    }
}

// ---------------------------------------------------------------------------
// Which fields each operation reads

// 3 + 4j claiming to be 7 at 1 rad: any result tells which half was read.
const TComplex kSplit = ComplexMake(3, 4, 7, 1);
// Modulus 1 and phase 0, so a product or quotient with it returns the other operand's polar half
// unchanged.
const TComplex kOne = Rect(1, 0);
// All four fields are zero, so a sum with it returns the other operand's Re and Im, rebuilt
// through the phase rule.
const TComplex kZero = ComplexMake(0, 0, 0, 0);

struct ReadCase {
    const char* name;
    // The operation is wrapped in a function so that it runs inside each test instance.
    std::function<TComplex()> op;
    Fields want;
};

// kSplit's parts give modulus 5 while its polar half says 7 at 1 rad, so a result of 5 shows the
// parts were read and a result of 7 shows the polar half was.
const ReadCase kReadCases[] = {
    {"sum reads Re and Im", [] { return ComplexAdd(kSplit, kZero); }, {3, 4, 5, std::atan2(4.0L, 3.0L)}},
    {"sum reads Re and Im of the right operand", [] { return ComplexAdd(kZero, kSplit); },
     {3, 4, 5, std::atan2(4.0L, 3.0L)}},
    {"times j reads Re and Im", [] { return ComplexMulJ(kSplit); }, {-4, 3, 5, std::atan2(3.0L, -4.0L)}},
    {"product reads Modulus and Phase", [] { return ComplexMul(kSplit, kOne); },
     {7 * std::cos(1.0L), 7 * std::sin(1.0L), 7, 1}},
    {"product reads Modulus and Phase of the right operand", [] { return ComplexMul(kOne, kSplit); },
     {7 * std::cos(1.0L), 7 * std::sin(1.0L), 7, 1}},
    {"quotient reads Modulus and Phase", [] { return ComplexDiv(kSplit, kOne); },
     {7 * std::cos(1.0L), 7 * std::sin(1.0L), 7, 1}},
    {"negative magnitude carries through a product", [] { return ComplexMul(ComplexMake(0, 0, -2, 0.5L), kOne); },
     {-2 * std::cos(0.5L), -2 * std::sin(0.5L), -2, 0.5L}},
    {"parts scaled in place without rebuilding keep the old polar form",
     [] {
         TComplex s = Rect(3, 4);
         // Only the rectangular half doubles here; Modulus stays 5 and Phase keeps atan2(4, 3), so
         // the product is built from 5, not 10.
         s.Re *= 2;
         s.Im *= 2;
         return ComplexMul(s, kOne);
     },
     {5 * std::cos(std::atan2(4.0L, 3.0L)), 5 * std::sin(std::atan2(4.0L, 3.0L)), 5, std::atan2(4.0L, 3.0L)}},
};

class FieldsRead : public ::testing::TestWithParam<ReadCase> {};

// One shared tolerance of 2e-18 covers every row.
TEST_P(FieldsRead, ResultComesFromTheFieldsRead) { ExpectFields(GetParam().op(), GetParam().want, 2e-18L); }

INSTANTIATE_TEST_SUITE_P(Cases, FieldsRead, ::testing::ValuesIn(kReadCases),
                         XMatTesting::CaseName());

// ---------------------------------------------------------------------------
// Phases are never reduced

TEST(PhaseNotReduced, ProductCarriesTheSumOfPhases)
{
    // Polar takes degrees here, as the expected 200 * pi / 180 shows; 170 + 30 stays 200 degrees
    // rather than becoming -160.
    const TComplex p = ComplexMul(Polar(1, 170), Polar(1, 30));
    EXPECT_NEAR_L(p.Phase, 200 * kPi / 180, 1e-18L);
    EXPECT_NEAR_L(p.Re, std::cos(200 * kPi / 180), 1e-18L);
    EXPECT_NEAR_L(p.Im, std::sin(200 * kPi / 180), 1e-18L);
}

TEST(PhaseNotReduced, QuotientCarriesTheDifferenceOfPhases)
{
    // 350 - (-30) = 380 degrees, more than a full turn, and it is kept.
    EXPECT_NEAR_L(ComplexDiv(Polar(1, 350), Polar(1, -30)).Phase, 380 * kPi / 180, 1e-18L);
    // -170 - 30 = -200 degrees, below -pi, and the quotient keeps it as well.
    EXPECT_NEAR_L(ComplexDiv(Polar(2, -170), Polar(4, 30)).Phase, -200 * kPi / 180, 1e-18L);
}

TEST(PhaseNotReduced, SumRestartsFromThePhaseRule)
{
    // A sum is rebuilt from its parts, so its phase is back in (-pi, pi].
    const TComplex s = ComplexAdd(Polar(1, 350), kZero);
    // 350 degrees comes back as -10 because the sum is rebuilt from Re and Im.
    EXPECT_NEAR_L(s.Phase, -10 * kPi / 180, 1e-18L);
}

// ---------------------------------------------------------------------------
// Named values

TEST(Operations, OppositeValuesSumToTheZeroValue)
{
    // Tolerance 0: the cancelled sum must be the exact zero value, with phase 0 from the phase
    // rule at the origin.
    ExpectFields(ComplexAdd(Rect(1, 0), Rect(-1, 0)), {0, 0, 0, 0}, 0);
}

TEST(Operations, TimesJTurnsAQuarter)
{
    // j * (3 + 4j) = -4 + 3j, with modulus 5 and a phase in the second quadrant.
    ExpectFields(ComplexMulJ(Rect(3, 4)), {-4, 3, 5, std::atan2(3.0L, -4.0L)}, 1e-18L);
}

// Seeded random operands against std::complex<long double>: every result is
// consistent and agrees with the textbook product, quotient and sum.
TEST(Operations, AgreeWithStdComplexOnRandomOperands)
{
    // The fixed seed makes the 300 operand pairs the same on every run.
    std::mt19937_64 rng(0x5eed'0001);
    // Magnitudes start at 0.01, so a divisor is never zero.
    std::uniform_real_distribution<long double> mag(0.01L, 1000.0L);
    // Angles span two turns either way, so the polar operands often carry unreduced phases.
    std::uniform_real_distribution<long double> deg(-720.0L, 720.0L);
    std::uniform_real_distribution<long double> part(-500.0L, 500.0L);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const TComplex a = Polar(mag(rng), deg(rng));
        // Odd iterations pair two polar operands; even ones pair a polar operand with a
        // rectangular one.
        const TComplex b = (i % 2) ? Polar(mag(rng), deg(rng)) : Rect(part(rng), part(rng));
        const std::complex<long double> ca(a.Re, a.Im), cb(b.Re, b.Im);

        // Checks and references share one index order: 0 sum, 1 product, 2 quotient, 3 times j.
        const TComplex checks[] = {ComplexAdd(a, b), ComplexMul(a, b), ComplexDiv(a, b), ComplexMulJ(a)};
        const std::complex<long double> refs[] = {ca + cb, ca * cb, ca / cb, std::complex<long double>(0, 1) * ca};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const TComplex& c = checks[k];
            const long double scale = std::abs(refs[k]);
            // The tolerance is relative; a sum of two large, nearly opposite operands can be small
            // while its rounding error follows the operands, so |b| joins the bound only for k ==
            // 0.
            const long double tol = 1e-17L * (scale + std::abs(ca) + (k == 0 ? std::abs(cb) : 0.0L));
            EXPECT_NEAR_L(c.Re, refs[k].real(), tol);
            EXPECT_NEAR_L(c.Im, refs[k].imag(), tol);
            EXPECT_NEAR_L(c.Modulus, scale, tol);
            // Consistent: the polar half describes the rectangular half.
            EXPECT_NEAR_L(c.Modulus * std::cos(c.Phase), c.Re, tol);
            EXPECT_NEAR_L(c.Modulus * std::sin(c.Phase), c.Im, tol);
        }
        // Products and quotients add and subtract the phases exactly as given.
        EXPECT_EQ_L(ComplexMul(a, b).Phase, a.Phase + b.Phase);
        EXPECT_EQ_L(ComplexDiv(a, b).Phase, a.Phase - b.Phase);
    }
}

// ---------------------------------------------------------------------------
// Arithmetic faults

struct FaultCase {
    const char* name;
    std::function<void()> op;
    // The exact message the std::runtime_error must carry.
    const char* what;
};

// Compared character for character with EXPECT_STREQ, so any change to the thrown text breaks
// these rows.
const char* const kZeroDivide = "Floating point division by zero";
const char* const kInvalid = "Invalid floating point operation";
const char* const kOverflow = "Floating point overflow";

// 1e3000 fits the long double range but not double; its square 1e6000 exceeds the range.
const TComplex kHuge = ComplexMake(0, 0, 1e3000L, 0);
const TComplex kTiny = ComplexMake(0, 0, 1e-3000L, 0);

// A zero divisor under a dividend that is not zero is division by zero, including a negative or
// zero-with-phase dividend, while zero by zero is invalid; Rect and ComplexMulJ overflow once a
// part squared leaves the range, even when the modulus itself would fit.
const FaultCase kFaultCases[] = {
    {"divide by the zero value", [] { ComplexDiv(kOne, kZero); }, kZeroDivide},
    {"divide by zero magnitude with a phase", [] { ComplexDiv(kOne, ComplexMake(0, 0, 0, 1.2L)); }, kZeroDivide},
    {"divide a negative magnitude by zero", [] { ComplexDiv(ComplexMake(0, 0, -2, 0), kZero); }, kZeroDivide},
    {"zero by zero", [] { ComplexDiv(kZero, kZero); }, kInvalid},
    {"zero with a phase by zero", [] { ComplexDiv(ComplexMake(0, 0, 0, 1.2L), kZero); }, kInvalid},
    {"product modulus overflows", [] { ComplexMul(kHuge, kHuge); }, kOverflow},
    {"quotient modulus overflows", [] { ComplexDiv(kHuge, kTiny); }, kOverflow},
    {"rectangular parts square beyond the range", [] { Rect(1e2500L, 1); }, kOverflow},
    {"rectangular imaginary part squares beyond the range", [] { Rect(1, -1e2500L); }, kOverflow},
    {"sum overflows", [] { ComplexAdd(ComplexMake(LDBL_MAX, 0, 1, 0), ComplexMake(LDBL_MAX, 0, 1, 0)); },
     kOverflow},
    {"times j of parts that square beyond the range", [] { ComplexMulJ(ComplexMake(1e2500L, 0, 1, 0)); },
     kOverflow},
};

class ArithmeticFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ArithmeticFaults, RaiseTheRuntimeErrorTheUserSees)
{
    const FaultCase& c = GetParam();
    try {
        // Falling through to the next line means no exception was thrown.
        c.op();
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.what);
    } catch (...) {
        // Any exception of another type fails the row instead of escaping the test.
        ADD_FAILURE() << "raised something that is not a std::runtime_error";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArithmeticFaults, ::testing::ValuesIn(kFaultCases),
                         XMatTesting::CaseName());

TEST(ArithmeticFaults, UnderflowPassesSilently)
{
    // Assigned inside EXPECT_NO_THROW so the results can be checked afterwards.
    TComplex p, q, r;
    // 1e-3000 squared is 1e-6000, below the range; the modulus becomes zero without an error.
    EXPECT_NO_THROW(p = ComplexMul(kTiny, kTiny));
    // 1e-3000 / 1e3000 also underflows and raises nothing.
    EXPECT_NO_THROW(q = ComplexDiv(kTiny, kHuge));
    EXPECT_NO_THROW(r = Rect(1e-2500L, 0)); // its square is below the smallest subnormal
    EXPECT_EQ_L(p.Modulus, 0.0L);
    EXPECT_EQ_L(q.Modulus, 0.0L);
    // Re keeps the value passed even though its square underflowed.
    EXPECT_EQ_L(r.Re, 1e-2500L);
}

} // namespace
