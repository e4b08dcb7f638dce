// The feed system worked forward: two coupled elements on their lines,
// joined at one junction, against values worked by hand (Z11 = Z22 =
// 36.54 ohms, Z12 = 20.38 - j14.165 ohms, design currents 1 and -j, 50-ohm
// lines, VF 0.66, 3.55 MHz); the L-network that matches the junction; the
// sweep; the cable losses; and the networks that have no answer.
#include "cutlist/CutLengths.h"
#include "feedsystem/FeedNetwork.h"
#include "feedsystem/FeedSystemSetup.h"
#include "feedsystem/LMatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Duna::FeedSystem;

namespace {

const TLossConstants Rg213{0.5574L, 0.005643L};
const Complex J{0.0L, 1.0L};

TImpedances PairZ()
{
    TImpedances z(2);
    z(0, 0) = z(1, 1) = 36.54L;
    z(0, 1) = z(1, 0) = Complex{20.38L, -14.165L};
    return z;
}

TFeedSystem Pair(long double len1, long double len2, TLossConstants loss)
{
    TFeedSystem s;
    s.F0 = 3.55L;
    s.Z = PairZ();
    s.Design = {1.0L, -J};
    s.Lines = {{50, len1, 0.66L, loss}, {50, len2, 0.66L, loss}};
    return s;
}

// I2/I1 as shown: the design's -90 degrees plus the error.
long double RatioDeg(const TNetworkResult& r) { return -90.0L + r.Elements[1].ErrorDeg; }

struct PairCase {
    const char* name;
    long double len1, len2;
    TLossConstants loss;
    long double db, deg;     // I2/I1
    long double zjR, zjX;    // 0 for both: not quoted
};

TEST(FeedNetworkTest, TwoElementsAgainstHandValues)
{
    const PairCase cases[] = {
        {"0.2204/0.4262 lossless", 0.2204L, 0.4262L, Lossless, 0.0033L, -89.989L, 21.627L, 12.089L},
        {"0.2204/0.4262 RG-213", 0.2204L, 0.4262L, Rg213, -0.2223L, -90.647L, 21.972L, 11.781L},
        {"two wavelengths longer, RG-213", 2.2204L, 2.4262L, Rg213, -0.7935L, -93.932L, 23.251L, 9.463L},
        {"0.3697/0.4841 lossless", 0.3697L, 0.4841L, Lossless, -0.0065L, -90.005L, 37.726L, 3.345L},
        {"0.3697/0.4841 RG-213", 0.3697L, 0.4841L, Rg213, -0.4157L, -87.821L, 0, 0},
        {"0.3697/0.4841 two wavelengths longer, RG-213", 2.3697L, 2.4841L, Rg213, -1.3754L, -79.688L, 0, 0},
        // Whole wavelengths change nothing on a lossless line.
        {"0.2204/0.4262 lossless, two wavelengths longer", 2.2204L, 2.4262L, Lossless, 0.0033L, -89.989L, 21.627L,
         12.089L},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TNetworkResult r = Analyse(Pair(c.len1, c.len2, c.loss));
        ASSERT_TRUE(r.Ok());
        EXPECT_NEAR(r.Elements[1].ErrorDb, c.db, 0.00006L);
        EXPECT_NEAR(RatioDeg(r), c.deg, 0.0006L);
        if (c.zjR != 0) {
            EXPECT_NEAR(r.Zj.real(), c.zjR, 0.0006L);
            EXPECT_NEAR(r.Zj.imag(), c.zjX, 0.0006L);
        }
        // Shown scaled: the first element carries its design current.
        EXPECT_NEAR(std::abs(r.Elements[0].Current - Complex{1.0L}), 0.0L, 1e-15L);
        EXPECT_EQ(r.Elements[0].ErrorDb, 0.0L);
        EXPECT_EQ(r.Elements[0].ErrorDeg, 0.0L);
        // The junction's voltage over the lines' total input current.
        Complex total{};
        for (const TLineResult& line : r.Lines)
            total += line.InputCurrent;
        EXPECT_NEAR(std::abs(r.JunctionVoltage / total - r.Zj), 0.0L, 1e-12L);
    }
}

TEST(FeedNetworkTest, PowerSharesAndLineLosses)
{
    const TNetworkResult lossy = Analyse(Pair(2.2204L, 2.4262L, Rg213));
    ASSERT_TRUE(lossy.Ok());
    EXPECT_NEAR(lossy.Elements[0].PowerShare * 100, 23.817L, 0.0006L);
    EXPECT_NEAR(lossy.Elements[1].PowerShare * 100, 44.788L, 0.0006L);
    EXPECT_NEAR(lossy.LinesLossShare * 100, 31.395L, 0.0006L);
    long double lost = 0;
    for (int i = 0; i < 2; ++i) {
        const TLineResult& line = lossy.Lines[size_t(i)];
        EXPECT_GT(line.LossPower, 0);
        EXPECT_NEAR(line.LossFraction, line.LossPower / line.InputPower, 1e-15L);
        EXPECT_NEAR(line.LossDb, 10 * std::log10(line.InputPower / lossy.Elements[size_t(i)].Power), 1e-12L);
        lost += line.LossPower;
        EXPECT_FALSE(lossy.Elements[size_t(i)].PowerNegative);
    }
    EXPECT_NEAR(lost / lossy.InputPower, lossy.LinesLossShare, 1e-15L);

    // Lossless: every watt into the junction reaches an element.
    const TNetworkResult lossless = Analyse(Pair(0.2204L, 0.4262L, Lossless));
    ASSERT_TRUE(lossless.Ok());
    EXPECT_NEAR(lossless.LinesLossShare, 0.0L, 1e-15L);
    EXPECT_NEAR(lossless.Lines[0].LossDb, 0.0L, 1e-12L);
    EXPECT_NEAR(lossless.Elements[0].PowerShare + lossless.Elements[1].PowerShare, 1.0L, 1e-15L);
}

// An element whose mutual coupling gives more power back than it takes.
TEST(FeedNetworkTest, NegativeElementPowerIsMarked)
{
    // Zero-length lines: V1 = V2, so 36.54 I1 + 30 I2 = 30 I1 + 10 I2 and
    // I2 = -0.327 I1; V2 = 26.73 I1 and Re(V2 conj I2) = -8.74 |I1|^2.
    TFeedSystem s = Pair(0, 0, Lossless);
    s.Z(0, 1) = s.Z(1, 0) = Complex{30.0L, 0.0L};
    s.Z(1, 1) = 10.0L;
    const TNetworkResult r = Analyse(s);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.Elements[1].PowerNegative);
    EXPECT_NEAR(r.Elements[1].Power, -26.73L * 6.54L / 20.0L, 0.0006L);
    EXPECT_FALSE(r.Elements[0].PowerNegative);
}

// The same coupling on real lines. The line of the element that returns
// power carries power both ways: its own input power is their difference
// (a share of it once showed 171 % or a negative figure), so its loss is
// counted against the junction's power. Worked by an independent
// double-precision script from cosh and sinh of the RG-213 line.
TEST(FeedNetworkTest, LossOfTheLineOfAnElementThatReturnsPower)
{
    struct Case {
        const char* name;
        long double length; // both lines
        TLossConstants loss;
        long double share1, share2; // line 1 of its own input, line 2 of the junction's
    };
    const Case cases[] = {
        {"half waves, RG-213", 0.5L, Rg213, 0.0849965L, 0.0534779L},
        {"0.02 wavelength, RG-213", 0.02L, Rg213, 0.00321558L, 0.00134349L},
        {"half waves, lossless", 0.5L, Lossless, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFeedSystem s = Pair(c.length, c.length, c.loss);
        s.Z(0, 1) = s.Z(1, 0) = Complex{30.0L, 0.0L};
        s.Z(1, 1) = 10.0L;
        const TNetworkResult r = Analyse(s);
        ASSERT_TRUE(r.Ok());
        ASSERT_TRUE(r.Elements[1].PowerNegative);
        EXPECT_FALSE(r.Lines[0].ElementReturnsPower);
        EXPECT_TRUE(r.Lines[1].ElementReturnsPower);
        EXPECT_NEAR(r.Lines[0].LossFraction, c.share1, 0.0000006L);
        EXPECT_NEAR(r.Lines[1].LossFraction, c.share2, 0.0000006L);
        EXPECT_NEAR(r.Lines[1].LossFraction, r.Lines[1].LossPower / r.InputPower, 1e-15L);
        // Never negative, never above the whole: a lossless line's rounding
        // residue included.
        for (const TLineResult& line : r.Lines) {
            EXPECT_GE(line.LossFraction, 0.0L);
            EXPECT_LE(line.LossFraction, 1.0L);
        }
        // No ratio of input to element power when the element gives power.
        EXPECT_TRUE(std::isnan(r.Lines[1].LossDb));
    }
}

// An element meant to carry no current (its magnitude typed "0.0") still
// takes part in the network, but has no error against a zero: NaN, never an
// infinity that would rank as the worst error.
TEST(FeedNetworkTest, ElementWithZeroDesignCurrentHasNoError)
{
    TFeedSystem s = Pair(0.2204L, 0.4262L, Lossless);
    s.Design[1] = 0;
    const TNetworkResult r = Analyse(s);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(std::isnan(r.Elements[1].ErrorDb));
    EXPECT_TRUE(std::isnan(r.Elements[1].ErrorDeg));
    EXPECT_GT(std::abs(r.Elements[1].Current), 0.0L); // the coupling still drives it
    EXPECT_TRUE(std::isfinite(r.Zj.real()));

    // The window's sweep file leaves those fields empty, as for a point
    // without an answer: no "nan" for a spreadsheet to choke on.
    TSystemSetup setup;
    setup.Rows = {1, 2};
    setup.System = s;
    const QString csv = SweepCsv(setup, Sweep(s, {3.5L, 3.6L, 2, {}}), ',');
    EXPECT_FALSE(csv.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << csv.toStdString();
    EXPECT_FALSE(csv.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << csv.toStdString();
    const QStringList lines = csv.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("3,500000;0,0000;0,000;;;"))) << lines[1].toStdString();
}

// Line 1 a quarter wave (V_in = j Z0 I1 = j50); line 2 of the length and Z0
// that bring element 2's design voltage to the same j50:
//   V2 cos t + j Z02 (-j) sin t = j50  =>  cos t = 50 / Im V2,
//   Z02 = -Re V2 cos t / sin t.
TFeedSystem EqualVoltage(int wholeWaves)
{
    TFeedSystem s = Pair(0.25L, 0, Lossless);
    const Complex v2 = s.Z(1, 0) * s.Design[0] + s.Z(1, 1) * s.Design[1];
    const long double t = std::acos(50.0L / v2.imag());
    s.Lines[0].Wavelengths += wholeWaves;
    s.Lines[1].Wavelengths = t / (2 * std::numbers::pi_v<long double>) + wholeWaves;
    s.Lines[1].Z0 = -v2.real() * std::cos(t) / std::sin(t);
    return s;
}

TEST(FeedNetworkTest, EqualVoltageLengthsReproduceTheDesign)
{
    for (int whole : {0, 2}) {
        for (bool voltageMode : {false, true}) {
            SCOPED_TRACE(testing::Message() << whole << " whole wavelengths added, voltage mode " << voltageMode);
            TFeedSystem s = EqualVoltage(whole);
            s.VoltageMode = voltageMode;
            if (voltageMode)
                s.Design = {s.Z(0, 0) * 1.0L + s.Z(0, 1) * -J, s.Z(1, 0) * 1.0L + s.Z(1, 1) * -J};
            const TNetworkResult r = Analyse(s);
            ASSERT_TRUE(r.Ok());
            EXPECT_NEAR(std::abs(r.Elements[0].Current - Complex{1.0L}), 0.0L, 1e-12L);
            EXPECT_NEAR(std::abs(r.Elements[1].Current + J), 0.0L, 1e-12L);
            EXPECT_NEAR(r.Elements[1].ErrorDb, 0.0L, 1e-10L);
            EXPECT_NEAR(r.Elements[1].ErrorDeg, 0.0L, 1e-10L);
            EXPECT_NEAR(std::abs(r.JunctionVoltage - 50.0L * J), 0.0L, 1e-10L);
        }
    }
}

// Voltage mode compares V = Z I with the design voltages; worked for
// 0.2204/0.4262 with RG-213 by an independent double-precision script.
TEST(FeedNetworkTest, VoltageModeComparesElementVoltages)
{
    TFeedSystem s = Pair(0.2204L, 0.4262L, Rg213);
    s.VoltageMode = true;
    s.Design = {Complex{22.375L, -20.38L}, Complex{20.38L, -50.705L}};
    const TNetworkResult r = Analyse(s);
    ASSERT_TRUE(r.Ok());
    EXPECT_NEAR(r.Elements[1].ErrorDb, -0.0616L, 0.00006L);
    EXPECT_NEAR(r.Elements[1].ErrorDeg, -1.1547L, 0.00006L);
    EXPECT_NEAR(std::abs(r.Elements[0].Voltage - s.Design[0]), 0.0L, 1e-12L);
    // The same network as in current mode: only the scale differs.
    const TNetworkResult c = Analyse(Pair(0.2204L, 0.4262L, Rg213));
    EXPECT_NEAR(std::abs(r.Zj - c.Zj), 0.0L, 1e-12L);
}

struct BadCase {
    const char* name;
    TFeedSystem system;
    TOutcome outcome;
};

TFeedSystem Shorted(long double wavelengths)
{
    TFeedSystem s;
    s.F0 = 3.55L;
    s.Z = TImpedances(1);
    s.Design = {1.0L};
    s.Lines = {{50, wavelengths, 0.66L, Lossless}};
    return s;
}

TEST(FeedNetworkTest, NetworksWithoutAnAnswer)
{
    TFeedSystem pairWithShort = Pair(0, 0.3L, Lossless);
    pairWithShort.Z(0, 0) = pairWithShort.Z(0, 1) = pairWithShort.Z(1, 0) = 0;
    TFeedSystem sizes = Pair(0.2L, 0.3L, Lossless);
    sizes.Lines.pop_back();
    TFeedSystem noVf = Pair(0.2L, 0.3L, Lossless);
    noVf.Lines[1].Vf = 0;
    TFeedSystem noZ0 = Pair(0.2L, 0.3L, Lossless);
    noZ0.Lines[0].Z0 = 0;
    TFeedSystem negative = Pair(-0.1L, 0.3L, Lossless);
    TFeedSystem noF0 = Pair(0.2L, 0.3L, Lossless);
    noF0.F0 = 0;
    TFeedSystem zeroDesign = Pair(0.2L, 0.3L, Lossless);
    zeroDesign.Design[0] = 0;
    const BadCase cases[] = {
        {"zero-length short", Shorted(0), TOutcome::Singular},
        {"half-wave lossless line to a short", Shorted(0.5L), TOutcome::Singular},
        {"quarter-wave lossless line to a short: open junction", Shorted(0.25L), TOutcome::Singular},
        {"one of two elements shorted at the junction", pairWithShort, TOutcome::Singular},
        {"a line missing", sizes, TOutcome::BadInput},
        {"VF 0", noVf, TOutcome::BadInput},
        {"Z0 0", noZ0, TOutcome::BadInput},
        {"negative length", negative, TOutcome::BadInput},
        {"no frequency", noF0, TOutcome::BadInput},
        {"first design current zero", zeroDesign, TOutcome::ZeroDesign},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TNetworkResult r = Analyse(c.system);
        EXPECT_EQ(r.Outcome, c.outcome);
        EXPECT_TRUE(r.Elements.empty());
        EXPECT_FALSE(OutcomeText(r.Outcome).isEmpty());
    }
    // A lossy half wave to the short still leaves the junction a resistance.
    TFeedSystem lossy = Shorted(0.5L);
    lossy.Lines[0].Loss = Rg213;
    EXPECT_TRUE(Analyse(lossy).Ok());
}

TEST(FeedNetworkTest, SweepKeepsThePhysicalLengths)
{
    struct SweepCase {
        const char* name;
        long double len1, len2;
        long double dbLow, degLow, dbHigh, degHigh; // 3.50 and 3.60 MHz
    };
    const SweepCase cases[] = {
        {"0.2204/0.4262", 0.2204L, 0.4262L, -0.129L, -88.10L, 0.134L, -91.94L},
        {"two wavelengths longer", 2.2204L, 2.4262L, -0.958L, -84.36L, 0.859L, -99.03L},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TFeedSystem s = Pair(c.len1, c.len2, Lossless);
        const std::vector<TNetworkResult> r = Sweep(s, {3.50L, 3.60L, 3, {}});
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].MHz, 3.50L);
        EXPECT_EQ(r[2].MHz, 3.60L);
        EXPECT_NEAR(r[0].Elements[1].ErrorDb, c.dbLow, 0.0006L);
        EXPECT_NEAR(RatioDeg(r[0]), c.degLow, 0.006L);
        EXPECT_NEAR(r[2].Elements[1].ErrorDb, c.dbHigh, 0.0006L);
        EXPECT_NEAR(RatioDeg(r[2]), c.degHigh, 0.006L);
        EXPECT_NEAR(std::abs(r[1].Zj - Analyse(s).Zj), 0.0L, 1e-12L);
    }
}

TEST(FeedNetworkTest, SweepDefaultsAndImpedanceCallback)
{
    const TFeedSystem s = Pair(0.2204L, 0.4262L, Lossless);
    const std::vector<TNetworkResult> held = Sweep(s, {});
    ASSERT_EQ(held.size(), 61u);
    EXPECT_NEAR(held.front().MHz, 3.4435L, 1e-15L);
    EXPECT_NEAR(held.back().MHz, 3.6565L, 1e-15L);
    EXPECT_NEAR(held[30].MHz, 3.55L, 1e-15L);

    // The callback is asked at every point and its impedances are used.
    std::vector<long double> asked;
    TSweep sweep;
    sweep.Points = 5;
    sweep.ImpedancesAt = [&](long double mhz) {
        asked.push_back(mhz);
        TImpedances z = PairZ();
        z(0, 0) = z(1, 1) = Complex{36.54L, 100.0L * (mhz - 3.55L)};
        return z;
    };
    const std::vector<TNetworkResult> moving = Sweep(s, sweep);
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0], moving[0].MHz);
    EXPECT_NEAR(std::abs(moving[2].Zj - held[30].Zj), 0.0L, 1e-12L); // f0: the same impedances
    EXPECT_GT(std::abs(moving[0].Zj - held[0].Zj), 0.1L);

    EXPECT_TRUE(Sweep(s, {3.6L, 3.5L, 61, {}}).empty());
    EXPECT_TRUE(Sweep(s, {3.5L, 3.6L, 0, {}}).empty());
}

// The load the matched feeder sees through the network: series then shunt
// from the junction, or shunt then series.
Complex Through(const TLMatch& m, const TLSolution& s, Complex zj)
{
    const Complex series{0, s.Series.Absent ? 0 : s.Series.X};
    auto parallel = [](Complex z, const TReactance& shunt) {
        return shunt.Absent ? z : 1.0L / (1.0L / z + 1.0L / Complex{0, shunt.X});
    };
    return m.SeriesAtJunction ? parallel(zj + series, s.Shunt) : parallel(zj, s.Shunt) + series;
}

TEST(LMatchTest, JunctionMatchedToTheFeeder)
{
    const Complex zj = Analyse(Pair(0.2204L, 0.4262L, Lossless)).Zj;
    const TLMatch m = MatchToFeeder(zj, 3.55L);
    ASSERT_TRUE(m.Ok());
    EXPECT_TRUE(m.SeriesAtJunction);
    struct Part {
        long double x;
        bool inductor;
        long double value, tolerance;
    };
    const Part expected[2][2] = {{{12.682L, true, 0.5686L, 0.00006L}, {-43.652L, false, 1027.0L, 0.06L}},
                                 {{-36.860L, false, 1216.3L, 0.06L}, {43.652L, true, 1.9570L, 0.00006L}}};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const TReactance* got[2] = {&m.Solutions[size_t(s)].Series, &m.Solutions[size_t(s)].Shunt};
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(got[p]->X, expected[s][p].x, 0.0006L);
            EXPECT_EQ(got[p]->Inductor, expected[s][p].inductor);
            EXPECT_NEAR(got[p]->Value, expected[s][p].value, expected[s][p].tolerance);
        }
        EXPECT_NEAR(std::abs(Through(m, m.Solutions[size_t(s)], zj) - Complex{50}), 0.0L, 1e-12L);
    }
    // |(Zj - 50) / (Zj + 50)| = 0.424582 for Zj = 21.6265 + j12.0889.
    EXPECT_NEAR(m.Swr, 2.475735L, 0.000001L);
}

TEST(LMatchTest, EveryBranchMatches)
{
    const Complex loads[] = {{21.627L, 12.089L}, {10, -80}, {50, 30}, {120, -45}, {300, 200}, {49.999L, 0}};
    for (const Complex zj : loads) {
        SCOPED_TRACE(testing::Message() << zj.real() << " " << zj.imag());
        const TLMatch m = MatchToFeeder(zj, 7.1L);
        ASSERT_TRUE(m.Ok());
        EXPECT_EQ(m.SeriesAtJunction, zj.real() < 50);
        // None of these loads is 50 + j0: both solutions are networks, and
        // two different ones.
        EXPECT_NE(m.Solutions[0].Series.X, m.Solutions[1].Series.X);
        for (const TLSolution& s : m.Solutions) {
            ASSERT_FALSE(s.Series.Absent && s.Shunt.Absent);
            for (const TReactance* part : {&s.Series, &s.Shunt})
                if (!part->Absent) {
                    EXPECT_GT(part->Value, 0.0L);
                    EXPECT_EQ(part->Inductor, part->X > 0);
                }
            EXPECT_NEAR(std::abs(Through(m, s, zj) - Complex{50}), 0.0L, 1e-9L);
        }
    }
    // 50 + j0: nothing to do; the shunt is not needed.
    const TLMatch matched = MatchToFeeder({50, 0}, 7.1L);
    EXPECT_TRUE(matched.Solutions[0].Shunt.Absent);
    EXPECT_TRUE(matched.Solutions[0].Series.Absent);
    EXPECT_NEAR(matched.Swr, 1.0L, 1e-15L);

    for (const Complex zj : {Complex{0, 20}, Complex{-5, 10}}) {
        const TLMatch bad = MatchToFeeder(zj, 7.1L);
        EXPECT_EQ(bad.Outcome, TMatchOutcome::NoResistance);
        EXPECT_FALSE(MatchOutcomeText(bad.Outcome).isEmpty());
    }
}

TEST(CableLossTest, TableFollowsTheCutListNames)
{
    for (const TCableLoss& row : CableLossTable()) {
        SCOPED_TRACE(row.Name.toStdString());
        const std::optional<int> index = Duna::CutList::FindCable(row.Name);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(Duna::CutList::Cables()[size_t(*index)].Name, row.Name);
    }
    EXPECT_EQ(CableLoss(QStringLiteral("RG-213")), Rg213);
    EXPECT_EQ(CableLoss(QStringLiteral("РК 50-7-11 (сплошной ПЭ)")), Rg213);
    EXPECT_EQ(CableLoss(QStringLiteral("Ленточная 450 Ом")), (TLossConstants{0.1533L, 0}));
    // No figure kept: the caller asks for the loss.
    for (const char* name : {"RG-59", "RG-6", "RG-11", "другой", "no such cable"})
        EXPECT_FALSE(CableLoss(QString::fromUtf8(name)).has_value()) << name;
}

TEST(CableLossTest, LossAndPropagation)
{
    // RG-213 at 3.55 MHz: 0.5574 * 1.884144 + 0.005643 * 3.55 = 1.07026 dB/100 m.
    EXPECT_NEAR(MatchedLoss(Rg213, 3.55L), 1.07026L, 0.000006L);
    const Complex g = PropagationConstant(Rg213, 3.55L, 0.66L);
    EXPECT_NEAR(g.real(), 0.00123218L, 0.000000006L); // 1.07026 / 100 / 8.685889638
    EXPECT_NEAR(g.imag(), 0.112731L, 0.0000006L); // 2 pi 3.55e6 / (0.66 c)
    // A typed figure holds at f0 and grows with sqrt(f).
    const TLossConstants typed = TypedLoss(2.0L, 3.55L);
    EXPECT_NEAR(MatchedLoss(typed, 3.55L), 2.0L, 1e-15L);
    EXPECT_NEAR(MatchedLoss(typed, 14.2L), 4.0L, 1e-15L);
    EXPECT_EQ(MatchedLoss(Lossless, 30.0L), 0.0L);
    // The physical length the cut list gives.
    EXPECT_NEAR(PhysicalLength(TFeedLine{50, 0.25L, 0.66L, Lossless}, 3.55L), 13.934L, 0.0006L);
}

} // namespace

TEST(FeedNetworkTest, JunctionSwrFollowsTheTablesRule)
{
    // The table's edge cases, with a junction whose reflection has no value
    // shown as total reflection rather than thrown.
    EXPECT_EQ(Swr(Complex(100, 0), 50), XMat::LineSWR(XMat::ComplexMake(100, 0, 0, 0), XMat::ComplexMake(50, 0, 0, 0)));
    EXPECT_EQ(Swr(Complex(-50, 0), 50), XMat::TotalReflectionSWR);
    EXPECT_EQ(Swr(Complex(-1, 3), 50), XMat::TotalReflectionSWR);
    EXPECT_EQ(Swr(Complex(0, 0), 0), XMat::TotalReflectionSWR);
}
