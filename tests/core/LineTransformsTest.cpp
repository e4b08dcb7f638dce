// Lossless-line formulas checked against the textbook closed forms, written
// independently here with std::complex<long double>, plus the named cases the
// window's rows run into: matched lines, quarter and half waves, loads with
// negative or no resistance, total reflection and zero drives.
#include "ExtendedNear.h"
#include "XMat.h"

#include <algorithm>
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
using Cx = std::complex<long double>;

namespace {

// Table cases print as their names in failure messages.
template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    return os << c.name;
}

const Cx kJ(0.0L, 1.0L);

Cx AsCx(const TComplex& c) { return Cx(c.Re, c.Im); }

// Zin = Z0 (ZL cos + j Z0 sin) / (Z0 cos + j ZL sin): the same impedance as
// the tangent form, without the tangent's pole at a quarter wave.
Cx ClosedFormZin(Cx zl, long double z0, long double length)
{
    const long double a = 2.0L * kPi * length;
    const long double c = std::cos(a), s = std::sin(a);
    return z0 * (zl * c + kJ * z0 * s) / (z0 * c + kJ * zl * s);
}

// The input resistance has the sign of the load's: negative for a load
// with negative resistance, never negative (0 at worst) for any other.
void ExpectSignOfTheLoad(const TComplex& zin, long double loadR)
{
    if (loadR < 0.0L)
        EXPECT_LT(zin.Re, 0.0L);
    else
        EXPECT_GE(zin.Re, 0.0L);
}

long double ClosedFormSWR(Cx z, long double z0)
{
    const long double g = std::abs(z - z0) / std::abs(z + z0);
    return (1.0L + g) / (1.0L - g);
}

struct LoadEnd {
    Cx v, i; // voltage across and current into the load
};

LoadEnd LoadEndOf(Cx drive, Cx load, bool currentMode)
{
    return currentMode ? LoadEnd{drive * load, drive} : LoadEnd{drive, drive / load};
}

Cx ClosedFormWave(Cx drive, Cx load, long double z0, long double x, bool currentMode)
{
    const LoadEnd e = LoadEndOf(drive, load, currentMode);
    const long double a = 2.0L * kPi * x;
    return e.v * std::cos(a) + kJ * z0 * e.i * std::sin(a);
}

// Difference of two angles, brought into (-pi, pi].
long double AngleGap(long double a, long double b) { return std::remainder(a - b, 2.0L * kPi); }

void ExpectCx(const TComplex& got, Cx want, long double tol)
{
    EXPECT_NEAR_L(got.Re, want.real(), tol);
    EXPECT_NEAR_L(got.Im, want.imag(), tol);
}

// Every result handed to the window is consistent: Modulus and Phase are
// those of Re + j Im.
void ExpectConsistent(const TComplex& c, long double tol)
{
    EXPECT_NEAR_L(c.Modulus, std::hypot(c.Re, c.Im), tol);
    if (c.Modulus > tol) {
        EXPECT_NEAR_L(c.Modulus * std::cos(c.Phase), c.Re, tol);
        EXPECT_NEAR_L(c.Modulus * std::sin(c.Phase), c.Im, tol);
    }
}

// Random rows of the kind the feed table accepts, from a fixed seed.
class RandomRows : public ::testing::Test {
protected:
    static constexpr int kCases = 400;
    std::mt19937_64 rng{0x0DE7'2024'0001ULL};
    std::uniform_real_distribution<long double> unit{0.0L, 1.0L};

    long double Between(long double lo, long double hi) { return lo + (hi - lo) * unit(rng); }
    long double Z0()
    {
        static const long double choices[] = {25, 37.5L, 50, 75, 100, 240, 300, 450, 600};
        // Mostly the offered choices, sometimes a typed-in value.
        if (unit(rng) < 0.7L)
            return choices[static_cast<int>(unit(rng) * 9) % 9];
        return Between(5, 800);
    }
    // A quarter of the loads have negative resistance, which the table accepts.
    Cx Load() { return Cx(unit(rng) < 0.25L ? Between(-300, -0.5L) : Between(0.5L, 600), Between(-600, 600)); }
    Cx Drive() { return std::polar(Between(0.01L, 100), Between(-360, 720) * kPi / 180); }
    // A length away from the quarter-wave points, where the tangent form
    // loses digits in proportion to 1 / distance.
    long double LengthAwayFromQuarters()
    {
        for (;;) {
            const long double l = unit(rng);
            if (std::fabs(l - 0.25L) > 1e-3L && std::fabs(l - 0.75L) > 1e-3L)
                return l;
        }
    }
};

// ---------------------------------------------------------------------------
// Random cases against the closed forms

TEST_F(RandomRows, InputImpedanceMatchesClosedForm)
{
    for (int i = 0; i < kCases; ++i) {
        const long double z0 = Z0(), len = LengthAwayFromQuarters();
        const Cx zl = Load();
        SCOPED_TRACE(::testing::Message() << "case " << i << ": ZL " << XMatTesting::Ext(zl.real()) << " "
                                          << XMatTesting::Ext(zl.imag()) << ", Z0 " << XMatTesting::Ext(z0)
                                          << ", L " << XMatTesting::Ext(len));
        const TComplex zin = LineInputImpedance(Rect(zl.real(), zl.imag()), Rect(z0, 0), len);
        const Cx want = ClosedFormZin(zl, z0, len);
        // Extended precision holds this to a few 1e-18; double would not.
        const long double tol = 1e-16L * std::abs(want);
        ExpectCx(zin, want, tol);
        ExpectSignOfTheLoad(zin, zl.real());
        ExpectConsistent(zin, tol);
    }
}

TEST_F(RandomRows, SWRMatchesClosedFormAndIsTheSameAllAlongTheLine)
{
    for (int i = 0; i < kCases; ++i) {
        const long double z0 = Z0(), len = LengthAwayFromQuarters();
        const Cx zl(Between(0.5L, 600), Between(-600, 600)); // passive: the SWR is a property of the load
        SCOPED_TRACE(i);
        const long double want = ClosedFormSWR(zl, z0);
        const long double g = (want - 1) / (want + 1);
        // (1 + G) / (1 - G) magnifies an error in G by 2 / (1 - G).
        const long double tol = 1e-17L * want / (1 - g);
        if (1 - g < TotalReflectionResidue) {
            EXPECT_EQ_L(LineSWR(Rect(zl.real(), zl.imag()), Rect(z0, 0)), TotalReflectionSWR);
            continue;
        }
        EXPECT_NEAR_L(LineSWR(Rect(zl.real(), zl.imag()), Rect(z0, 0)), want, tol);
        // A lossless line does not change the SWR: seen from the input end it
        // is the load's.
        const TComplex zin = LineInputImpedance(Rect(zl.real(), zl.imag()), Rect(z0, 0), len);
        EXPECT_NEAR_L(LineSWR(zin, Rect(z0, 0)), want, tol);
    }
}

TEST_F(RandomRows, VoltageAlongTheLineMatchesClosedFormInBothDriveModes)
{
    for (int i = 0; i < kCases; ++i) {
        const bool currentMode = (i % 2) == 0;
        const long double z0 = Z0(), x = unit(rng);
        const Cx zl = Load(), drive = Drive();
        SCOPED_TRACE(::testing::Message() << "case " << i << (currentMode ? " current" : " voltage") << " mode, x "
                                          << XMatTesting::Ext(x));
        const TComplex d = Polar(std::abs(drive), std::arg(drive) * 180 / kPi);
        const TComplex v = LineWaveAt(d, Rect(zl.real(), zl.imag()), Rect(z0, 0), x, currentMode);
        const Cx want = ClosedFormWave(AsCx(d), zl, z0, x, currentMode);
        const LoadEnd e = LoadEndOf(AsCx(d), zl, currentMode);
        const long double tol = 1e-17L * (std::abs(e.v) + z0 * std::abs(e.i));
        ExpectCx(v, want, tol);
        EXPECT_NEAR_L(v.Modulus, std::abs(want), tol);
        if (std::abs(want) > 1e6L * tol) {
            EXPECT_NEAR_L(AngleGap(v.Phase, std::arg(want)), 0.0L, 1e-6L);
        }
        ExpectConsistent(v, tol);
        // The phase of a sum comes from the phase rule.
        EXPECT_GT(v.Phase, -kPi);
        EXPECT_LE(v.Phase, kPi);
    }
}

TEST_F(RandomRows, PhaseDiffDegIsTheQuotientWithItsPhaseInDegrees)
{
    for (int i = 0; i < kCases; ++i) {
        SCOPED_TRACE(i);
        const long double ma = Between(0.01L, 100), pa = Between(-360, 720);
        const long double mb = Between(0.5L, 900), pb = Between(-360, 720);
        const TComplex q = PhaseDiffDeg(Polar(ma, pa), Polar(mb, pb));
        const Cx want = std::polar(ma, pa * kPi / 180) / std::polar(mb, pb * kPi / 180);
        EXPECT_NEAR_L(q.Modulus, ma / mb, 1e-18L * (ma / mb));
        ExpectCx(q, want, 1e-17L * std::abs(want));
        // Not reduced to a range: the plain difference of the two phases.
        EXPECT_NEAR_L(q.Phase, pa - pb, 1e-15L);
    }
}

// ---------------------------------------------------------------------------
// Named impedance cases

struct ZinCase {
    const char* name;
    long double r, x, z0, length;
    Cx want;
    long double tol;
};

const ZinCase kZinCases[] = {
    {"matched line at length 0", 50, 0, 50, 0, {50, 0}, 1e-16L},
    {"matched line at 0.1", 50, 0, 50, 0.1L, {50, 0}, 1e-15L},
    {"matched line at a quarter wave", 50, 0, 50, 0.25L, {50, 0}, 1e-15L},
    {"matched line at 0.9", 50, 0, 50, 0.9L, {50, 0}, 1e-15L},
    {"quarter wave transforms 100 to 25", 100, 0, 50, 0.25L, {25, 0}, 1e-15L},
    {"three quarter wave transforms 100 to 25", 100, 0, 50, 0.75L, {25, 0}, 1e-15L},
    {"quarter wave of a complex load", 30, -40, 50, 0.25L, Cx(2500) / Cx(30, -40), 1e-15L},
    {"half wave gives back the load", 100, 0, 50, 0.5L, {100, 0}, 1e-15L},
    {"half wave gives back a complex load", 30, -40, 75, 0.5L, {30, -40}, 1e-15L},
    {"length 0 gives the load", 30, -40, 75, 0, {30, -40}, 1e-16L},
    {"full wave gives the load", 30, -40, 75, 1, {30, -40}, 1e-15L},
    // Negative resistance: the true impedance, its real part negative.
    {"negative resistance at length 0 is the load", -20, 10, 50, 0, {-20, 10}, 1e-16L},
    {"negative resistance at 0.1", -20, 10, 50, 0.1L, ClosedFormZin({-20, 10}, 50, 0.1L), 1e-15L},
    {"negative resistance at a quarter wave", -20, 10, 50, 0.25L, {-100, -50}, 1e-14L},
    {"negative resistance at half a wave is the load", -20, 10, 50, 0.5L, {-20, 10}, 1e-15L},
    {"rear element of a four-square at length 0", -0.124L, -0.757L, 50, 0, {-0.124L, -0.757L}, 1e-17L},
    // No resistance: the real part is rounding residue, the reactance keeps
    // the sign the line gives it.
    {"inductive reactance at length 0", 0, 50, 50, 0, {0, 50}, 1e-16L},
    {"inductive reactance at 0.1", 0, 50, 50, 0.1L, {0, 50 * (1 + std::tan(0.2L * kPi)) / (1 - std::tan(0.2L * kPi))},
     1e-14L},
    {"capacitive reactance at 0.1", 0, -50, 50, 0.1L,
     {0, 50 * (std::tan(0.2L * kPi) - 1) / (1 + std::tan(0.2L * kPi))}, 1e-14L},
    {"short circuit at 0.1", 0, 0, 50, 0.1L, {0, 50 * std::tan(0.2L * kPi)}, 1e-14L},
};

class InputImpedanceCases : public ::testing::TestWithParam<ZinCase> {};

TEST_P(InputImpedanceCases, ShownImpedance)
{
    const ZinCase& c = GetParam();
    const TComplex zin = LineInputImpedance(Rect(c.r, c.x), Rect(c.z0, 0), c.length);
    ExpectCx(zin, c.want, c.tol);
    ExpectSignOfTheLoad(zin, c.r);
    ExpectConsistent(zin, c.tol);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputImpedanceCases, ::testing::ValuesIn(kZinCases), XMatTesting::CaseName());

TEST(InputImpedanceCases, InductiveLoadReadsAsTheRowShowsIt)
{
    // +j50 on a 50 ohm line: +50 at the load, about +315.7 at 0.1 wavelength.
    EXPECT_NEAR_L(LineInputImpedance(Rect(0, 50), Rect(50, 0), 0).Im, 50.0L, 1e-15L);
    EXPECT_NEAR_L(LineInputImpedance(Rect(0, 50), Rect(50, 0), 0.1L).Im, 315.68757573375L, 1e-9L);
}

// A reactance sweeps the whole line without ever changing sign against the
// closed form, whichever sign the rounding residue of its real part takes.
TEST(InputImpedanceCases, PureReactanceKeepsItsSignAllAlongTheLine)
{
    for (long double x : {50.0L, -50.0L, 120.0L, -7.5L}) {
        for (int k = 0; k < 100; ++k) {
            const long double len = k / 100.0L;
            const Cx want = ClosedFormZin({0, x}, 50, len);
            if (std::fabs(want.imag()) < 1e-6L || std::fabs(want.imag()) > 1e8L)
                continue; // too near a zero or a pole of the reactance to speak of a sign
            SCOPED_TRACE(::testing::Message() << "X " << XMatTesting::Ext(x) << ", length " << k << "/100");
            const TComplex zin = LineInputImpedance(Rect(0, x), Rect(50, 0), len);
            EXPECT_GE(zin.Re, 0.0L);
            EXPECT_LE(zin.Re, 1e-15L * std::fabs(want.imag()));
            EXPECT_NEAR_L(zin.Im, want.imag(), 1e-14L * std::fabs(want.imag()));
        }
    }
}

TEST(InputImpedanceCases, NegativeResistanceKeepsItsSignAllAlongTheLine)
{
    // An element that returns power: its line shows a negative input
    // resistance at every length, and the SWR of total reflection.
    for (int k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        const long double len = k / 100.0L;
        const TComplex zin = LineInputImpedance(Rect(-20, 10), Rect(50, 0), len);
        const Cx want = ClosedFormZin({-20, 10}, 50, len);
        EXPECT_LT(zin.Re, 0.0L);
        ExpectCx(zin, want, 1e-15L * std::abs(want));
        EXPECT_EQ_L(LineSWR(zin, Rect(50, 0)), TotalReflectionSWR);
    }
}

TEST(InputImpedanceCases, ZeroLineImpedanceAtLengthZeroIsAnInvalidOperation)
{
    // A Z0 typed as 0: at length 0 both the numerator and the divisor vanish.
    try {
        LineInputImpedance(Rect(30, -40), Rect(0, 0), 0);
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

// ---------------------------------------------------------------------------
// SWR

struct SWRCase {
    const char* name;
    Cx z;
    long double z0;
    long double want;
    long double tol;
};

const SWRCase kSWRCases[] = {
    {"matched", {50, 0}, 50, 1, 0},
    {"twice the line impedance", {100, 0}, 50, 2, 1e-17L},
    {"half the line impedance", {25, 0}, 50, 2, 1e-17L},
    {"resistance and reactance equal to the line impedance", {50, 50}, 50, (3 + std::sqrt(5.0L)) / 2, 1e-17L},
    {"high but finite", {400000, 0}, 50, 8000, 1e-10L},
    {"just under the total-reflection figure", {50 * 9999.98L, 0}, 50, 9999.98L, 1e-10L},
    // A strong but finite reflection is shown as computed, far beyond 9999.99.
    {"tiny resistance", {0.000405L, 0}, 50, 50 / 0.000405L, 1e-9L},
    {"huge resistance", {1e12L, 0}, 50, 1e12L / 50, 1e1L},
    {"ratio just short of the residue", {50 * 1.9e12L, 0}, 50, 1.9e12L, 1e5L},
    // Total reflection has no finite ratio; the row shows a fixed number.
    {"pure reactance", {0, 50}, 50, TotalReflectionSWR, 0},
    {"pure negative reactance", {0, -80}, 50, TotalReflectionSWR, 0},
    {"short circuit", {0, 0}, 50, TotalReflectionSWR, 0},
    // 1 - G below 1e-12 is a residue of the arithmetic: total reflection.
    {"reflection within the residue of total", {50 * 2.1e12L, 0}, 50, TotalReflectionSWR, 0},
    {"reflection above one from a negative resistance", {-20, 0}, 50, TotalReflectionSWR, 0},
    {"negative resistance with a reactance", {-0.124L, -0.757L}, 50, TotalReflectionSWR, 0},
    // |Z + Z0| = 0: a reflection without bound, not a division fault.
    {"minus the line impedance", {-50, 0}, 50, TotalReflectionSWR, 0},
};

class SWRCases : public ::testing::TestWithParam<SWRCase> {};

TEST_P(SWRCases, Ratio)
{
    // Where the reflection has a value, the table's rule and the feed
    // system's are one: the same ratio whichever way the undefined goes.
    const SWRCase& c = GetParam();
    EXPECT_NEAR_L(LineSWR(Rect(c.z.real(), c.z.imag()), Rect(c.z0, 0)), c.want, c.tol);
    EXPECT_EQ_L(LineSWR(Rect(c.z.real(), c.z.imag()), Rect(c.z0, 0), TUndefinedSWR::TotalReflection),
                LineSWR(Rect(c.z.real(), c.z.imag()), Rect(c.z0, 0)));
}

// Where it has none: the table throws the arithmetic error its guard shows,
// the feed system's analysis shows total reflection.
struct UndefinedSWRCase {
    const char* name;
    TComplex z;
    TComplex z0;
    const char* error; // what the table's error says
};

const UndefinedSWRCase kUndefinedSWRCases[] = {
    {"no impedance on no line", Rect(0, 0), Rect(0, 0), "Invalid floating point operation"},
    // Built by hand: ComplexMake itself refuses such parts.
    {"a part too large to square", TComplex{1e2500L, 0, 1e2500L, 0}, Rect(50, 0), "Floating point overflow"},
    {"a part that is not a number", TComplex{std::nanl(""), 0, 0, 0}, Rect(50, 0), "Invalid floating point operation"},
};

class UndefinedSWRCases : public ::testing::TestWithParam<UndefinedSWRCase> {};

TEST_P(UndefinedSWRCases, ThrownOrTotalReflection)
{
    const UndefinedSWRCase& c = GetParam();
    try {
        LineSWR(c.z, c.z0);
        ADD_FAILURE() << "no error raised";
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ_L(LineSWR(c.z, c.z0, TUndefinedSWR::TotalReflection), TotalReflectionSWR);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedSWRCases, ::testing::ValuesIn(kUndefinedSWRCases), XMatTesting::CaseName());

INSTANTIATE_TEST_SUITE_P(Cases, SWRCases, ::testing::ValuesIn(kSWRCases), XMatTesting::CaseName());

TEST(SWRCases, ReactiveInputImpedanceIsTotalReflection)
{
    // The real part left by the line is zero or a residue; either way the
    // SWR must not come out as a huge or negative number.
    for (int k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ_L(LineSWR(LineInputImpedance(Rect(0, 50), Rect(50, 0), k / 100.0L), Rect(50, 0)),
                    TotalReflectionSWR);
    }
}

// ---------------------------------------------------------------------------
// Voltage along the line

struct ModeCase {
    const char* name;
    bool currentMode;
};
const ModeCase kModes[] = {{"current_mode", true}, {"voltage_mode", false}};

class WaveInMode : public ::testing::TestWithParam<ModeCase> {
protected:
    const TComplex drive = Polar(2, 30);
    const TComplex load = Rect(30, -40);
    const TComplex z0 = Rect(75, 0);
    bool Current() const { return GetParam().currentMode; }
    LoadEnd End() const { return LoadEndOf(AsCx(drive), AsCx(load), Current()); }
    long double Scale() const { return std::abs(End().v) + 75 * std::abs(End().i); }
};

TEST_P(WaveInMode, AtTheLoadIsTheLoadVoltage)
{
    const TComplex v = LineWaveAt(drive, load, z0, 0, Current());
    ExpectCx(v, End().v, 1e-17L * Scale());
    ExpectConsistent(v, 1e-17L * Scale());
}

TEST_P(WaveInMode, AtAQuarterWaveIsJZ0TimesTheLoadCurrent)
{
    const TComplex v = LineWaveAt(drive, load, z0, 0.25L, Current());
    ExpectCx(v, kJ * 75.0L * End().i, 1e-17L * Scale());
}

TEST_P(WaveInMode, RepeatsEveryWavelength)
{
    for (long double x : {0.0L, 0.1L, 0.25L, 0.37L, 0.5L, 0.75L, 0.9999L}) {
        SCOPED_TRACE(XMatTesting::Ext(x));
        const TComplex a = LineWaveAt(drive, load, z0, x, Current());
        const TComplex b = LineWaveAt(drive, load, z0, x + 1, Current());
        const TComplex c = LineWaveAt(drive, load, z0, x + 2, Current());
        ExpectCx(b, AsCx(a), 1e-17L * Scale());
        ExpectCx(c, AsCx(a), 1e-17L * Scale());
    }
}

TEST_P(WaveInMode, ZeroDriveGivesZeroEverywhere)
{
    // A magnitude of 0 typed with some phase.
    const TComplex none = ComplexMake(0, 0, 0, 0.7L);
    for (int k = 0; k <= 100; ++k) {
        SCOPED_TRACE(k);
        const TComplex v = LineWaveAt(none, load, z0, k / 100.0L, Current());
        EXPECT_EQ_L(v.Re, 0.0L);
        EXPECT_EQ_L(v.Im, 0.0L);
        EXPECT_EQ_L(v.Modulus, 0.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WaveInMode, ::testing::ValuesIn(kModes), XMatTesting::CaseName());

TEST(Wave, MatchedLoadHasConstantMagnitudeAndTurnsOncePerWavelength)
{
    const TComplex drive = Polar(1.5L, 40);
    long double turned = 0;
    TComplex prev = LineWaveAt(drive, Rect(50, 0), Rect(50, 0), 0, true);
    for (int k = 0; k <= 100; ++k) {
        SCOPED_TRACE(k);
        const TComplex v = LineWaveAt(drive, Rect(50, 0), Rect(50, 0), k / 100.0L, true);
        EXPECT_NEAR_L(v.Modulus, 75.0L, 1e-16L);
        if (k > 0) {
            const long double step = AngleGap(v.Phase, prev.Phase);
            EXPECT_NEAR_L(step, 2 * kPi / 100, 1e-15L);
            turned += step;
        }
        prev = v;
    }
    EXPECT_NEAR_L(turned * 180 / kPi, 360.0L, 1e-12L);
}

TEST(Wave, NegativeDriveMagnitudeUsesTheFieldsEachStepReads)
{
    // A drive typed with a negative magnitude has Re = Im = 0. In current mode
    // only products touch it, so it acts as the opposite drive; in voltage
    // mode the load-voltage term reads its zero parts and drops out.
    const TComplex negative = ComplexMake(0, 0, -2, 0);
    const TComplex load = Rect(30, -40), z0 = Rect(50, 0);
    for (long double x : {0.0L, 0.1L, 0.3L}) {
        SCOPED_TRACE(XMatTesting::Ext(x));
        ExpectCx(LineWaveAt(negative, load, z0, x, true), ClosedFormWave(-2, {30, -40}, 50, x, true), 1e-15L);
        const Cx onlyCurrentTerm = kJ * 50.0L * (Cx(-2) / Cx(30, -40)) * std::sin(2 * kPi * x);
        ExpectCx(LineWaveAt(negative, load, z0, x, false), onlyCurrentTerm, 1e-15L);
    }
}

// ---------------------------------------------------------------------------
// Faults a row can raise

struct WaveFault {
    const char* name;
    std::function<void()> op;
    const char* what;
};

const WaveFault kWaveFaults[] = {
    {"voltage mode with a zero load",
     [] { LineWaveAt(Polar(1, 0), Rect(0, 0), Rect(50, 0), 0.1L, false); }, "Floating point division by zero"},
    {"voltage mode with zero drive and zero load",
     [] { LineWaveAt(ComplexMake(0, 0, 0, 0), Rect(0, 0), Rect(50, 0), 0.1L, false); },
     "Invalid floating point operation"},
    {"load current hint with a zero load", [] { PhaseDiffDeg(Polar(1, 0), Rect(0, 0)); },
     "Floating point division by zero"},
};

class WaveFaults : public ::testing::TestWithParam<WaveFault> {};

TEST_P(WaveFaults, RaiseTheArithmeticError)
{
    try {
        GetParam().op();
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().what);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveFaults, ::testing::ValuesIn(kWaveFaults), XMatTesting::CaseName());

TEST(Wave, CurrentModeWithAZeroLoadIsNoFault)
{
    // Nothing is divided in current mode: a shorted element just has no
    // voltage at its terminals.
    const TComplex v = LineWaveAt(Polar(2, 0), Rect(0, 0), Rect(50, 0), 0, true);
    EXPECT_EQ_L(v.Modulus, 0.0L);
}

// ---------------------------------------------------------------------------
// PhaseDiffDeg

TEST(PhaseDiffDeg, NamedQuotients)
{
    const TComplex a = PhaseDiffDeg(Polar(1, 350), Polar(1, -30));
    EXPECT_NEAR_L(a.Phase, 380.0L, 1e-15L);
    EXPECT_NEAR_L(a.Modulus, 1.0L, 1e-18L);
    EXPECT_NEAR_L(a.Re, std::cos(20 * kPi / 180), 1e-18L);
    EXPECT_NEAR_L(a.Im, std::sin(20 * kPi / 180), 1e-18L);

    const TComplex b = PhaseDiffDeg(Polar(10, 0), Rect(50, 0));
    EXPECT_NEAR_L(b.Modulus, 0.2L, 1e-19L);
    EXPECT_EQ_L(b.Phase, 0.0L);

    const TComplex c = PhaseDiffDeg(Polar(1, 0), Rect(0, 50));
    EXPECT_NEAR_L(c.Modulus, 0.02L, 1e-19L);
    EXPECT_NEAR_L(c.Phase, -90.0L, 1e-15L);
}

} // namespace
