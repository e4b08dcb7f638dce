// The array's geometry: Si and Ci against tabulated values, the induced-EMF
// impedances against Carter's closed forms and hand-checked tables, and the
// figures read off the azimuth pattern for arrays worked out by hand.
#include "array/Impedances.h"
#include "array/Pattern.h"
#include "array/SineIntegrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace Duna::Array;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

TComplexD Polar(double mag, double deg)
{
    return std::polar(mag, deg * std::numbers::pi / 180.0);
}

// ---- Si and Ci

struct TSiCiRow {
    double X, Si, Ci;
};

// Abramowitz & Stegun table 5.1 and its continuation, to 16 digits
// (checked against an arbitrary-precision evaluation), on both sides of
// where the series hands over to the continued fraction (x = 2) and over
// the arguments a few wavelengths of spacing give.
TEST(ArraySineIntegrals, MatchTabulatedValues)
{
    const TSiCiRow rows[] = {
        {0.5, 0.4931074180430666892, -0.1777840788066129013},
        {1.0, 0.9460830703671830149, 0.3374039229009681347},
        {2.0, 1.6054129768026948486, 0.4229808287748649957},
        {std::numbers::pi, 1.8519370519824661704, 0.0736679120464254860},
        {5.0, 1.5499312449446741373, -0.1900297496566438786},
        {2.0 * std::numbers::pi, 1.4181515761326284502, -0.0225606617463460676},
        {10.0, 1.6583475942188740493, -0.0454564330044553726},
        {20.0, 1.5482417010434398402, 0.0444198208453533165},
        {50.0, 1.5516170724859358947, -0.0056283863241163054},
    };
    for (const TSiCiRow& r : rows) {
        SCOPED_TRACE(r.X);
        EXPECT_NEAR(Si(r.X), r.Si, 1e-12 * std::fabs(r.Si));
        EXPECT_NEAR(Ci(r.X), r.Ci, 1e-12 * std::fabs(r.Ci));
        const TSiCi both = SiCi(r.X);
        EXPECT_EQ(both.Si, Si(r.X));
        EXPECT_EQ(both.Ci, Ci(r.X));
    }
}

TEST(ArraySineIntegrals, ContinuousWhereTheMethodChanges)
{
    // Both sides of x = 2: the slopes are sin(x)/x and cos(x)/x, so any jump
    // beyond them is a seam between the two methods.
    const double h = 1e-9;
    const TSiCi below = SiCi(2.0 - h), above = SiCi(2.0 + h);
    EXPECT_NEAR(above.Si - below.Si, 2.0 * h * std::sin(2.0) / 2.0, 1e-15);
    EXPECT_NEAR(above.Ci - below.Ci, 2.0 * h * std::cos(2.0) / 2.0, 1e-15);
}

TEST(ArraySineIntegrals, EdgesOfTheDomain)
{
    EXPECT_EQ(Si(0.0), 0.0);
    EXPECT_DOUBLE_EQ(Si(-5.0), -Si(5.0));
    EXPECT_THROW(Ci(0.0), std::domain_error);
    EXPECT_THROW(Ci(-1.0), std::domain_error);
    // Small arguments: Si(x) ~ x, Ci(x) ~ gamma + ln x.
    EXPECT_NEAR(Si(1e-8), 1e-8, 1e-22);
    EXPECT_NEAR(Ci(1e-8), std::numbers::egamma + std::log(1e-8), 1e-14);
}

// ---- impedances

struct TMutualRow {
    double D;       // wavelengths
    double R, X;    // half-wave dipoles, ohms, as tabulated by hand
};

const TMutualRow MutualRows[] = {
    {0.1, 67.29, 7.53},
    {0.25, 40.76, -28.33},
    {0.5, -12.52, -29.91},
    {1.0, 4.01, 17.73},
};

TEST(ArrayImpedances, HalfWaveMutualsMatchTheTable)
{
    for (const TMutualRow& r : MutualRows) {
        SCOPED_TRACE(r.D);
        const TComplexD dipole = MutualImpedance(TElementKind::Dipole, 180.0, r.D);
        EXPECT_NEAR(dipole.real(), r.R, 0.005);
        EXPECT_NEAR(dipole.imag(), r.X, 0.005);
        const TComplexD monopole = MutualImpedance(TElementKind::GroundedMonopole, 90.0, r.D);
        EXPECT_NEAR(monopole.real(), r.R / 2.0, 0.003);
        EXPECT_NEAR(monopole.imag(), r.X / 2.0, 0.003);
    }
    const TComplexD quarter = MutualImpedance(TElementKind::GroundedMonopole, 90.0, 0.25);
    EXPECT_NEAR(quarter.real(), 20.38, 0.005);
    EXPECT_NEAR(quarter.imag(), -14.16, 0.01);
}

// The numerical integral is the only route for other lengths; at the half
// wave it must agree with Carter's closed form, close and far, to far
// better than the 1e-6 it promises.
TEST(ArrayImpedances, IntegralAgreesWithClosedFormAtHalfWave)
{
    for (const double d : {0.01, 0.1, 0.25, 0.3535533905932738, 0.5, 1.0, 2.7, 10.0}) {
        SCOPED_TRACE(d);
        for (const auto& [kind, len] : {std::pair{TElementKind::Dipole, 180.0},
                                        std::pair{TElementKind::GroundedMonopole, 90.0}}) {
            const TComplexD closed = MutualImpedanceHalfWave(kind, d);
            const TComplexD integral = MutualImpedanceIntegral(kind, len, d);
            EXPECT_LE(std::abs(integral - closed), 1e-8 * std::abs(closed));
        }
    }
}

TEST(ArrayImpedances, OtherLengthsJoinTheHalfWaveSmoothly)
{
    // Just off the half wave the integral takes over; a seam would show.
    for (const double d : {0.1, 0.25, 1.0}) {
        SCOPED_TRACE(d);
        const TComplexD at = MutualImpedance(TElementKind::GroundedMonopole, 90.0, d);
        const TComplexD near = MutualImpedance(TElementKind::GroundedMonopole, 90.0 + 1e-6, d);
        EXPECT_LE(std::abs(near - at), 1e-4);
    }
    // A shortened monopole couples less in resistance than a quarter wave.
    EXPECT_LT(MutualImpedance(TElementKind::GroundedMonopole, 60.0, 0.25).real(),
              MutualImpedance(TElementKind::GroundedMonopole, 90.0, 0.25).real());
}

TEST(ArrayImpedances, SelfImpedance)
{
    // Thin-wire induced-EMF values: the radius drops out at the half wave.
    for (const double a : {0.0, 1e-5, 1e-3}) {
        const TComplexD dipole = SelfImpedance(TElementKind::Dipole, 180.0, a);
        EXPECT_NEAR(dipole.real(), 73.08, 0.005);
        EXPECT_NEAR(dipole.imag(), 42.52, 0.005);
        const TComplexD monopole = SelfImpedance(TElementKind::GroundedMonopole, 90.0, a);
        EXPECT_NEAR(monopole.real(), 36.54, 0.003);
        EXPECT_NEAR(monopole.imag(), 21.26, 0.003);
    }
    // Elsewhere the wire's thickness sets the reactance: short of the
    // half wave a thinner wire is the more capacitive...
    EXPECT_THROW(SelfImpedance(TElementKind::Dipole, 170.0, 0.0), std::invalid_argument);
    const TComplexD thin = SelfImpedance(TElementKind::Dipole, 170.0, 1e-5);
    const TComplexD thick = SelfImpedance(TElementKind::Dipole, 170.0, 1e-3);
    EXPECT_LT(thin.imag(), thick.imag());
    EXPECT_LT(thick.imag(), 0.0);
    // ...and the closed form is the induced-EMF integral taken at the
    // wire's surface less terms of order k*a (4e-3 ohm of reactance at
    // a = 1e-5 wavelength, 4e-4 at 1e-6, by an arbitrary-precision
    // quadrature too), so the two agree for a thin wire at any length.
    for (const double len : {120.0, 170.0, 200.0}) {
        SCOPED_TRACE(len);
        const double a = 1e-6;
        const TComplexD closed = SelfImpedance(TElementKind::Dipole, len, a);
        const TComplexD integral = MutualImpedanceIntegral(TElementKind::Dipole, len, a);
        EXPECT_NEAR(integral.real(), closed.real(), 1e-3);
        EXPECT_NEAR(integral.imag(), closed.imag(), 1e-3);
    }
}

TEST(ArrayImpedances, LengthsAndPlacesOutOfReach)
{
    EXPECT_THROW(MutualImpedance(TElementKind::GroundedMonopole, 0.0, 0.25), std::invalid_argument);
    EXPECT_THROW(MutualImpedance(TElementKind::GroundedMonopole, 180.0, 0.25), std::invalid_argument);
    EXPECT_THROW(MutualImpedance(TElementKind::Dipole, 360.0, 0.25), std::invalid_argument);
    EXPECT_THROW(MutualImpedance(TElementKind::Dipole, 180.0, 0.0), std::invalid_argument);
    TArrayLayout twice{TElementKind::GroundedMonopole, 7.1e6, 90.0, 0.0, {{1.0, 2.0, 0.0}, {1.0, 2.0, 0.0}}};
    EXPECT_THROW(ImpedanceMatrix(twice), std::invalid_argument);
}

TEST(ArrayImpedances, MatrixFromTheLayoutInMetres)
{
    const double lambda = LightSpeed / 7.1e6;
    const TArrayLayout layout{TElementKind::GroundedMonopole,
                              7.1e6,
                              90.0,
                              0.0,
                              {{0.0, 0.0, 5.0}, {0.0, lambda / 4.0, 0.0}, {lambda / 4.0, lambda / 4.0, 2.0}}};
    const TImpedanceMatrix z = ImpedanceMatrix(layout);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NEAR(z[0][0].real(), 36.54 + 5.0, 0.003);
    EXPECT_NEAR(z[0][0].imag(), 21.26, 0.003);
    EXPECT_NEAR(z[1][1].real(), 36.54, 0.003);
    EXPECT_NEAR(z[2][2].real(), 36.54 + 2.0, 0.003);
    EXPECT_NEAR(z[0][1].real(), 20.38, 0.005);
    EXPECT_NEAR(z[1][2].imag(), -14.165, 0.005);
    EXPECT_NEAR(z[0][2].real(), 8.33, 0.005); // the diagonal, lambda / (2 sqrt 2)
    EXPECT_NEAR(z[0][2].imag(), -18.74, 0.005);
    EXPECT_EQ(z[2][0], z[0][2]);
}

// ---- the pattern and its figures

// A wavelength of exactly one metre, so positions read in wavelengths.
constexpr double OneMetreHz = LightSpeed;

// Resonant quarter-wave monopoles (self 36.54 + j0) with their true
// mutual impedances, optionally with ground loss on the diagonal.
struct TResonantArray {
    TArrayLayout Layout;
    TImpedanceMatrix Z;
};

TResonantArray Resonant(std::vector<TElement> elements)
{
    TResonantArray a{{TElementKind::GroundedMonopole, OneMetreHz, 90.0, 0.0, std::move(elements)}, {}};
    const std::size_t n = a.Layout.Elements.size();
    a.Z.assign(n, std::vector<TComplexD>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const TElement &p = a.Layout.Elements[i], &q = a.Layout.Elements[j];
            a.Z[i][j] = i == j ? TComplexD(36.54 + p.GroundLoss)
                               : MutualImpedance(TElementKind::GroundedMonopole, 90.0, std::hypot(p.X - q.X, p.Y - q.Y));
        }
    return a;
}

const std::vector<TElement> Pair = {{0.0, 0.0}, {0.25, 0.0}};
const std::vector<TElement> LossyPair = {{0.0, 0.0, 10.0}, {0.25, 0.0, 10.0}};
const std::vector<TElement> Square = {{0.0, 0.0}, {0.25, 0.0}, {0.0, 0.25}, {0.25, 0.25}};

struct TFiguresRow {
    const char* Name;
    const std::vector<TElement>* Elements;
    std::vector<double> Phases; // degrees, unit magnitudes
    double Elevation;
    double Gain, FrontToBack, FrontToRear, Azimuth;
};

TEST(ArrayFigures, HandWorkedArrays)
{
    const TFiguresRow rows[] = {
        // The lagging element is where the beam goes; opposite it, a null.
        {"pair 90", &Pair, {0, -90}, 0.0, 3.010, Inf, 3.010, 0.0},
        {"pair 90 reversed", &Pair, {-90, 0}, 0.0, 3.010, Inf, 3.010, 180.0},
        // P(0) = 2 + 2 cos 30, P(180) = 2 - 2 cos 30, P(90) = 1 the rear's best;
        // input 2 R11 + 2 R12 cos 120.
        {"pair 120", &Pair, {0, -120}, 0.0, 4.129, 11.44, 5.72, 0.0},
        // The same with 10 ohms of ground loss each: 3.732 * 46.54 / 72.70.
        {"pair 120 lossy", &LossyPair, {0, -120}, 0.0, 3.782, 11.44, 5.72, 0.0},
        // At 60 degrees elevation the spacing looks half as long:
        // P(0) = 2 + 2 cos 45, P(180) = 2 - 2 cos 45, P(90) = 2.
        {"pair 90 at 60 up", &Pair, {0, -90}, 60.0, 2.323, 7.66, 2.323, 0.0},
        // Broadside: two equal maxima, the first (90) is the one reported;
        // input 2 R11 + 2 R12, so 4 * 36.54 / 113.84.
        {"pair in phase", &Pair, {0, 0}, 0.0, 1.085, 0.0, 0.0, 90.0},
        {"four-square 90", &Square, {0, -90, -90, -180}, 0.0, 5.557, 25.22, 12.61, 45.0},
        {"four-square 117", &Square, {0, -117, -117, -234}, 0.0, 6.736, 88.17, 14.99, 45.0},
    };
    for (const TFiguresRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const TResonantArray a = Resonant(*r.Elements);
        std::vector<TComplexD> currents;
        for (const double ph : r.Phases)
            currents.push_back(Polar(1.0, ph));
        const TArrayAnalysis got = AnalyseCurrents(a.Layout, a.Z, currents, r.Elevation);
        ASSERT_EQ(got.Outcome, TArrayOutcome::Ok);
        EXPECT_NEAR(got.Figures.GainDb, r.Gain, 0.0005);
        if (std::isinf(r.FrontToBack))
            EXPECT_EQ(got.Figures.FrontToBackDb, Inf);
        else
            EXPECT_NEAR(got.Figures.FrontToBackDb, r.FrontToBack, 0.005);
        EXPECT_NEAR(got.Figures.FrontToRearDb, r.FrontToRear, 0.005);
        EXPECT_NEAR(got.Figures.MaxAzimuthDeg, r.Azimuth, 1e-6);
    }
}

TEST(ArrayFigures, DriveImpedancesAndBeamwidthOfTheQuadraturePair)
{
    const TResonantArray a = Resonant(Pair);
    const TArrayAnalysis got = AnalyseCurrents(a.Layout, a.Z, {Polar(1, 0), Polar(1, -90)}, 0.0);
    ASSERT_EQ(got.Outcome, TArrayOutcome::Ok);
    const auto& z = got.Figures.DriveImpedances;
    ASSERT_EQ(z.size(), 2u);
    // 36.54 -+ X12 and -+ j R12 with the mutual 20.379 - j14.165.
    EXPECT_NEAR(z[0]->real(), 22.375, 0.001);
    EXPECT_NEAR(z[0]->imag(), -20.379, 0.001);
    EXPECT_NEAR(z[1]->real(), 50.705, 0.001);
    EXPECT_NEAR(z[1]->imag(), 20.379, 0.001);
    // P = 2 + 2 cos((pi/2)(1 - cos phi)) is half its peak at phi = +-90.
    ASSERT_TRUE(got.Figures.BeamwidthDeg);
    EXPECT_NEAR(*got.Figures.BeamwidthDeg, 180.0, 1e-6);
}

// The half-power arc around the maximum, worked by hand for two elements d
// apart on x with currents 1/0 and 1/-a: P = 2 + 2 cos(2 pi d cos phi - a),
// so half power where 2 pi d cos phi - a = -+pi/2.
struct TBeamwidthRow {
    const char* Name;
    double Spacing;  // wavelengths
    double Lag;      // degrees, of the second current
    std::optional<double> Beamwidth;
};

TEST(ArrayFigures, BeamwidthIsTheHalfPowerArcAroundTheMaximum)
{
    const TBeamwidthRow rows[] = {
        // Broadside at half a wave: cos phi = -+1/2, 60 to 120 degrees.
        {"ordinary beam", 0.5, 0.0, 60.0},
        // Maxima at cos phi = 1/2.4 (+-65.38), half power at cos phi = -5/6
        // (+-146.44): the arc runs from -146.44 through 0 to +146.44 (292.89),
        // more than half a turn from the maximum on one side.
        {"two broad lobes", 0.2, 30.0, 2.0 * std::acos(-5.0 / 6.0) * 180.0 / std::numbers::pi},
        // The least is 2 + 2 cos 36 = 3.62 of the 4 at the top.
        {"never half power", 0.1, 0.0, std::nullopt},
    };
    for (const TBeamwidthRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const TResonantArray a = Resonant({{0.0, 0.0}, {r.Spacing, 0.0}});
        const TArrayAnalysis got = AnalyseCurrents(a.Layout, a.Z, {Polar(1, 0), Polar(1, -r.Lag)}, 0.0);
        ASSERT_EQ(got.Outcome, TArrayOutcome::Ok);
        ASSERT_EQ(got.Figures.BeamwidthDeg.has_value(), r.Beamwidth.has_value());
        if (r.Beamwidth) {
            EXPECT_NEAR(*got.Figures.BeamwidthDeg, *r.Beamwidth, 1e-6);
        }
    }
}

TEST(ArrayFigures, OneElementAndTheDegenerateCases)
{
    const TResonantArray one = Resonant({{0.0, 0.0}});
    const TArrayAnalysis alone = AnalyseCurrents(one.Layout, one.Z, {Polar(2, 30)}, 0.0);
    ASSERT_EQ(alone.Outcome, TArrayOutcome::Ok);
    EXPECT_NEAR(alone.Figures.GainDb, 0.0, 1e-12);
    EXPECT_FALSE(alone.Figures.BeamwidthDeg); // never 3 dB down
    EXPECT_NEAR(alone.Figures.FrontToBackDb, 0.0, 1e-12);

    const TResonantArray a = Resonant(Pair);
    EXPECT_EQ(AnalyseCurrents(a.Layout, a.Z, {0.0, 0.0}, 0.0).Outcome, TArrayOutcome::NoRadiation);
    // An element with no current has no drive impedance; the other has its own.
    const TArrayAnalysis half = AnalyseCurrents(a.Layout, a.Z, {1.0, 0.0}, 0.0);
    EXPECT_FALSE(half.Figures.DriveImpedances[1]);
    EXPECT_EQ(*half.Figures.DriveImpedances[0], a.Z[0][0]);
}

TEST(ArrayFigures, VoltageDrive)
{
    const TResonantArray a = Resonant(Square);
    const std::vector<TComplexD> want = {Polar(1, 0), Polar(1, -90), Polar(1, -90), Polar(1, -180)};
    std::vector<TComplexD> v(4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v[i] += a.Z[i][j] * want[j];
    const TArrayAnalysis got = AnalyseVoltages(a.Layout, a.Z, v, 0.0);
    ASSERT_EQ(got.Outcome, TArrayOutcome::Ok);
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(std::abs(got.Figures.Currents[i] - want[i]), 1e-12);
    EXPECT_NEAR(got.Figures.GainDb, 5.557, 0.0005);

    // Two elements that see the same voltages whatever their currents: no
    // inverse, an outcome rather than a throw or noise.
    const TImpedanceMatrix singular = {{{30, 10}, {30, 10}}, {{30, 10}, {30, 10}}};
    EXPECT_EQ(AnalyseVoltages(Resonant(Pair).Layout, singular, {1.0, 1.0}, 0.0).Outcome,
              TArrayOutcome::SingularMatrix);
    EXPECT_FALSE(CurrentsFromVoltages({{0.0}}, {1.0}));
}

TEST(ArrayPattern, ElementFactorAndSamples)
{
    const TElementKind m = TElementKind::GroundedMonopole;
    EXPECT_DOUBLE_EQ(ElementFactor(m, 90.0, 0.0), 1.0);
    EXPECT_NEAR(ElementFactor(m, 90.0, 30.0), std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 6), 1e-15);
    EXPECT_EQ(ElementFactor(m, 90.0, 90.0), 0.0);
    // A half-wave dipole broadside is the quarter-wave monopole's factor.
    EXPECT_DOUBLE_EQ(ElementFactor(TElementKind::Dipole, 180.0, 40.0), ElementFactor(m, 90.0, 40.0));
    // A very short element: cos D.
    EXPECT_NEAR(ElementFactor(m, 0.01, 50.0), std::cos(50.0 * std::numbers::pi / 180.0), 1e-8);

    const TResonantArray a = Resonant(Square);
    const TPattern p(a.Layout, {Polar(1, 0), Polar(1, -90), Polar(1, -90), Polar(1, -180)}, 30.0);
    std::vector<double> samples(8);
    p.Sample(samples);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_DOUBLE_EQ(samples[i], p.Power(2.0 * std::numbers::pi * i / 8.0));
    EXPECT_NEAR(p.ElementPower, std::pow(ElementFactor(m, 90.0, 30.0), 2), 1e-15);
}

} // namespace
