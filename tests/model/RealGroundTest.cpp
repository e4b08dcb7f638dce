// The far field over real ground: the builders' hand figures (3.55 MHz,
// quarter-wave monopoles, the thin-wire matrix), the ray integral's closed
// form against quadrature, the reflection coefficient's limits, perfect
// ground against the pattern over one element, and the typed ground's
// texts.
#include "array/RealGround.h"
#include "geometry/GroundPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Duna;
using namespace Duna::Array;

namespace {

// Pi and Deg turn the degree figures of the rows into the radians the field and reflection
// functions take.
constexpr double Pi = std::numbers::pi;
constexpr double Deg = Pi / 180.0;
constexpr double F = 3.55e6;
// FourSquareZ puts Self on its diagonal, Side between elements a quarter wave apart, and Diagonal
// between 1 and 4 and between 2 and 3.
const TComplexD Self(36.54, 21.258), Side(20.379, -14.165), Diagonal(8.334, -18.743);

TArrayLayout Monopoles(std::vector<TElement> elements)
{
    TArrayLayout l;
    l.FrequencyHz = F;
    l.Elements = std::move(elements);
    return l;
}

TArrayLayout OneElement() { return Monopoles({{0.0, 0.0, 0.0}}); }

// 1 at the origin, 2 on x, 3 on y, 4 across from 1; a quarter wave apart.
TArrayLayout FourSquare()
{
    // q is a quarter of the wavelength at F, the spacing the hand figures assume.
    const double q = LightSpeed / F / 4.0;
    return Monopoles({{0.0, 0.0, 0.0}, {q, 0.0, 0.0}, {0.0, q, 0.0}, {q, q, 0.0}});
}

TImpedanceMatrix FourSquareZ()
{
    // The matrix is symmetric. Row i lists element i against elements 1 to 4 in the order
    // FourSquare places them.
    return {{Self, Side, Side, Diagonal},
            {Side, Self, Diagonal, Side},
            {Side, Diagonal, Self, Side},
            {Diagonal, Side, Side, Self}};
}

// Element 1 at 0 degrees, elements 2 and 3 at −90 and element 4 at −180. That is the drive that
// puts the beam toward element 4.
const std::vector<TComplexD> FourSquareCurrents = {1.0, {0.0, -1.0}, {0.0, -1.0}, -1.0};

// Each row builds the ground field from its layout, matrix, currents and ground, and checks
// takeoff and gain to 5e-4. The 10 ohm row's drop, 0.589 − (−0.461) = 1.050 dB, equals 10
// log10(36.54 / 46.54); its takeoff and lobe limits stay the same.
TEST(RealGround, HandFigures)
{
    struct Row {
        const char* Name;
        TArrayLayout Layout;
        TImpedanceMatrix Z;
        std::vector<TComplexD> Currents;
        TGround Ground;
        double Takeoff, Gain;
        std::optional<double> Low, High;
    };
    // Perfect ground rows expect no lower or upper lobe limit (nullopt) and a takeoff of 0.
    const Row rows[] = {
        {"one element, average", OneElement(), {{Self}}, {1.0}, AverageGround, 24.682, 0.589, 8.096, 51.736},
        {"one element, average, 10 ohm loss", OneElement(), {{Self + 10.0}}, {1.0}, AverageGround, 24.682, -0.461,
         8.096, 51.736},
        {"one element, sea water", OneElement(), {{Self}}, {1.0}, SeaWater, 8.275, 4.741, 0.608, 41.067},
        {"four-square, average", FourSquare(), FourSquareZ(), FourSquareCurrents, AverageGround, 23.125, 5.932, 7.774,
         47.449},
        {"four-square, perfect", FourSquare(), FourSquareZ(), FourSquareCurrents, PerfectGround, 0.0, 10.721,
         std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const TGroundField field(r.Layout, r.Z, r.Currents, r.Ground);
        const auto f = AnalyseOverGround(field);
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->TakeoffDeg, r.Takeoff, 5e-4);
        EXPECT_NEAR(f->GainDbi, r.Gain, 5e-4);
        // Whether a limit exists is checked on its own. The values are compared only when both the
        // row and the result have them.
        EXPECT_EQ(f->LowDeg.has_value(), r.Low.has_value());
        EXPECT_EQ(f->HighDeg.has_value(), r.High.has_value());
        if (r.Low && f->LowDeg && f->HighDeg) {
            EXPECT_NEAR(*f->LowDeg, *r.Low, 5e-4);
            EXPECT_NEAR(*f->HighDeg, *r.High, 5e-4);
        }
        // The four-square's beam lies on its diagonal, toward element 4.
        if (r.Layout.Elements.size() == 4) {
            // 45 degrees is the bearing from element 1 at the origin to element 4 at (q, q).
            EXPECT_NEAR(f->AzimuthDeg, 45.0, 1e-6);
        }
    }
}

// The figures a builder reads at the takeoff: F/B in azimuth there, and the
// bearing of the beam.
TEST(RealGround, FourSquareAzimuthFiguresAtTheTakeoff)
{
    Geometry::TPatternResult base;
    base.Status = Geometry::TPatternStatus::Ok;
    base.Layout = FourSquare();
    base.Z = FourSquareZ();
    base.Currents = FourSquareCurrents;
    // AnalyseGround works from a free-space pattern result with status Ok, carrying the layout, Z
    // and currents that TGroundField takes directly.
    const auto r = Geometry::AnalyseGround(base, AverageGround);
    ASSERT_EQ(r.Status, Geometry::TGroundStatus::Ok);
    EXPECT_NEAR(r.FrontToBackDb, 22.003, 5e-4);
    EXPECT_NEAR(r.BearingDeg, 45.0, 1e-6);
    const auto texts = Geometry::GroundTexts(r, ',', QStringLiteral("∞"), QStringLiteral("–"));
    // Texts use the ',' passed in. Angles and gain show three decimals, front-to-back two.
    EXPECT_EQ(texts.Takeoff, QStringLiteral("23,125"));
    EXPECT_EQ(texts.GainDbi, QStringLiteral("5,932"));
    EXPECT_EQ(texts.LowElevation, QStringLiteral("7,774"));
    EXPECT_EQ(texts.HighElevation, QStringLiteral("47,449"));
    EXPECT_EQ(texts.FrontToBack, QStringLiteral("22,00"));

    // Dipoles stand in free space: the ground model does not take them.
    base.Layout.Kind = TElementKind::Dipole;
    // Only the kind changes from the Ok case above, so the Dipoles status comes from the kind
    // alone.
    EXPECT_EQ(Geometry::AnalyseGround(base, AverageGround).Status, Geometry::TGroundStatus::Dipoles);
}

// Simpson's rule on 4000 intervals: far finer than the closed form's
// rounding matters for.
TComplexD Quadrature(double G, double s, TComplexD gv)
{
    // n must stay even for Simpson's rule: the ends weigh 1, odd points 4, even inner points 2,
    // and the sum is scaled by h / 3 with h = G / n.
    const int n = 4000;
    const TComplexD j(0.0, 1.0);
    // The same integrand the closed form splits in two: the direct ray e^{jus} plus the reflected
    // ray e^{−jus} scaled by the reflection coefficient gv.
    auto f = [&](double u) { return std::sin(G - u) * (std::exp(j * (u * s)) + gv * std::exp(-j * (u * s))); };
    TComplexD sum = f(0.0) + f(G);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4.0 : 2.0) * f(G * i / n);
    return sum * (G / n / 3.0);
}

TEST(RealGround, ClosedFormAgainstQuadrature)
{
    const double lambda = LightSpeed / F;
    struct Row {
        const char* Name;
        double HeightDeg, ElevationDeg;
        TGround Ground;
    };
    const Row rows[] = {
        {"quarter wave, low, average", 90.0, 5.0, AverageGround},
        {"quarter wave, steep, sea", 90.0, 70.0, SeaWater},
        {"short, poor", 40.0, 30.0, PoorGround},
        {"tall, good", 150.0, 45.0, GoodGround},
        {"near the zenith, where the form is 0/0", 90.0, 90.0 - 1e-5, AverageGround},
        {"the zenith itself", 120.0, 90.0, PoorGround},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const double G = r.HeightDeg * Deg, psi = r.ElevationDeg * Deg, s = std::sin(psi);
        const TComplexD gv = ReflectionVertical(r.Ground, lambda, psi);
        // RayIntegral with −s gives the reflected term, so closed and numeric sum the same two
        // parts.
        const TComplexD closed = RayIntegral(G, s) + gv * RayIntegral(G, -s);
        const TComplexD numeric = Quadrature(G, s, gv);
        EXPECT_NEAR(closed.real(), numeric.real(), 1e-9);
        EXPECT_NEAR(closed.imag(), numeric.imag(), 1e-9);
    }
}

TEST(RealGround, ReflectionLimits)
{
    const double lambda = LightSpeed / F;
    // The last ground is a typed one with no conductivity, to check the limits beyond the named
    // classes.
    for (const TGround& g : {PoorGround, AverageGround, GoodGround, SeaWater, TGround{false, 1.5, 0.0}}) {
        SCOPED_TRACE(g.EpsR);
        // At grazing incidence (psi = 0) every finite ground reflects −1 to 1e-12.
        const TComplexD h = ReflectionVertical(g, lambda, 0.0);
        EXPECT_NEAR(h.real(), -1.0, 1e-12);
        EXPECT_NEAR(h.imag(), 0.0, 1e-12);
        // Straight down it is (sqrt(ec) - 1) / (sqrt(ec) + 1), whatever the
        // polarisation.
        const TComplexD root = std::sqrt(TComplexD(g.EpsR, -60.0 * lambda * g.SigmaSm));
        const TComplexD normal = ReflectionVertical(g, lambda, Pi / 2);
        EXPECT_NEAR(std::abs(normal - (root - 1.0) / (root + 1.0)), 0.0, 1e-12);
    }
    // Exact equality: perfect ground gives exactly 1 at each elevation tried, grazing to zenith.
    for (double psi : {0.0, 0.3, 1.2, Pi / 2})
        EXPECT_EQ(ReflectionVertical(PerfectGround, lambda, psi), TComplexD(1.0));
}

// Over perfect ground the gain in dBi is the gain over one element at the
// same elevation plus that element's own gain: 5.164 dBi on the horizon for
// a quarter wave.
TEST(RealGround, PerfectGroundIsTheArrayGainOverOneElement)
{
    const TGroundField field(FourSquare(), FourSquareZ(), FourSquareCurrents, PerfectGround);
    const TGroundField one(OneElement(), {{Self}}, {1.0}, PerfectGround);
    // 5.164 dBi is the quarter-wave element's own gain on the horizon over perfect ground.
    EXPECT_NEAR(one.GainDbi(0.0, 0.0), 5.164, 5e-4);
    for (double elevation : {0.0, 20.0, 55.0}) {
        SCOPED_TRACE(elevation);
        const TArrayAnalysis a = AnalyseCurrents(FourSquare(), FourSquareZ(), FourSquareCurrents, elevation);
        ASSERT_EQ(a.Outcome, TArrayOutcome::Ok);
        // Both sides are compared at the free-space analysis's best azimuth for that elevation.
        // The 1e-9 tolerance makes the sum an identity, not an approximation.
        const double psi = elevation * Deg, phi = a.Figures.MaxAzimuthDeg * Deg;
        EXPECT_NEAR(field.GainDbi(psi, phi), a.Figures.GainDb + one.GainDbi(psi, 0.0), 1e-9);
    }
}

TEST(RealGround, TypedGroundTexts)
{
    using Design::TGroundKind;
    using Geometry::TFault;
    struct Row {
        const char* Name;
        const char* Eps;
        const char* Sigma;
        char Sep;
        std::optional<Geometry::TGroundFault> Fault;
        double EpsR, SigmaSm;
    };
    // In the expected fault, false names the permittivity text and true the conductivity text.
    const Row rows[] = {
        {"point", "13.5", "0.005", '.', std::nullopt, 13.5, 0.005},
        {"comma", "13,5", "0,005", ',', std::nullopt, 13.5, 0.005},
        {"free space and no conduction", "1", "0", '.', std::nullopt, 1.0, 0.0},
        {"eps empty", "", "0.005", '.', Geometry::TGroundFault{false, TFault::Empty}, 0, 0},
        {"eps not a number", "dry", "0.005", '.', Geometry::TGroundFault{false, TFault::NotNumber}, 0, 0},
        {"eps below one", "0.5", "0.005", '.', Geometry::TGroundFault{false, TFault::OutOfRange}, 0, 0},
        {"sigma not a number", "13", "0.005", ',', Geometry::TGroundFault{true, TFault::NotNumber}, 0, 0},
        {"sigma negative", "13", "-1", '.', Geometry::TGroundFault{true, TFault::OutOfRange}, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto g = Geometry::ReadGround(TGroundKind::Typed, QString::fromUtf8(r.Eps), QString::fromUtf8(r.Sigma),
                                            r.Sep);
        EXPECT_EQ(g.Fault, r.Fault);
        if (!r.Fault) {
            EXPECT_FALSE(g.Ground.Perfect);
            EXPECT_DOUBLE_EQ(g.Ground.EpsR, r.EpsR);
            EXPECT_DOUBLE_EQ(g.Ground.SigmaSm, r.SigmaSm);
        }
    }
    // A class ignores the typed texts, however bad.
    const auto average = Geometry::ReadGround(TGroundKind::Average, QStringLiteral("x"), QStringLiteral("y"), '.');
    EXPECT_FALSE(average.Fault);
    EXPECT_DOUBLE_EQ(average.Ground.SigmaSm, 0.005);
    // The fault texts name the field and its bound: the English one for conductivity, the Russian
    // one for εr.
    EXPECT_EQ(Geometry::GroundFaultTextEn({true, TFault::OutOfRange}),
              QStringLiteral("ground conductivity (S/m): must not be negative"));
    EXPECT_EQ(Geometry::GroundFaultTextRu({false, TFault::OutOfRange}),
              QStringLiteral("Земля, εr: должна быть не меньше 1"));
}

} // namespace
