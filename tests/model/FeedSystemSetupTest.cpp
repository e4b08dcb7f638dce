// The feed system a design describes: the worked two-element example typed
// as the window holds it (rows, impedance texts, cut list, loss choices)
// under either separator, run through the same setup the window and the
// command-line tool use, against the values worked by hand.
#include "feedsystem/FeedSystemSetup.h"

#include "design/DesignJson.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Duna;
using namespace Duna::FeedSystem;
using Design::TLossSource;

namespace {

// Texts written with '.', as design files are read; the case's separator
// is put in by WithSeparator as the window would show them.
Design::TDesign Example(long double len1, long double len2)
{
    // The row texts are each element's drive impedance V/I. Row 1 is Z11 + Z12(-j) = 36.54 +
    // (20.38 - j14.165)(-j) = 22.375 - j20.38. Row 2 is (Z21 - jZ22) / (-j) = (20.38 - j50.705) /
    // (-j) = 50.705 + j20.38.
    Design::TDesign d;
    d.CurrentMode = true;
    d.Rows[1].Magnitude = QStringLiteral("1");
    d.Rows[1].Phase = QStringLiteral("0");
    d.Rows[1].R = QStringLiteral("22.375");
    d.Rows[1].X = QStringLiteral("-20.38");
    // LineLen is the line's electrical length in wavelengths; the setup turns it into metres with
    // the cable's velocity factor.
    d.Rows[1].LineLen = len1;
    d.Rows[2].Magnitude = QStringLiteral("1");
    d.Rows[2].Phase = QStringLiteral("-90");
    d.Rows[2].R = QStringLiteral("50.705");
    d.Rows[2].X = QStringLiteral("20.38");
    d.Rows[2].LineLen = len2;
    // Only rows 1 and 2 get impedances. The fault cases clear one of these to get BadSelf or
    // BadMutual.
    for (int r : {1, 2})
        d.DriveSettings.Self[size_t(r)] = {QStringLiteral("36.54"), QStringLiteral("0")};
    d.DriveSettings.MutualOf(1, 2) = {QStringLiteral("20.38"), QStringLiteral("-14.165")};
    return d;
}

// Sets the same source on every line's loss entry; the typed figure matters only with
// TLossSource::Typed.
void AllLosses(Design::TDesign& d, TLossSource source, const QString& typed = {})
{
    for (Design::TLineLoss& l : d.FeedSystem.Loss)
        l = {source, typed};
}

// One worked case. minimum is the cut list's minimum-length text for both rows, empty for none. db
// and deg are I2/I1 as shown, and zjR 0 skips the junction impedance check.
struct ExampleCase {
    const char* name;
    long double len1, len2;
    TLossSource source;
    const char* minimum; // metres, both rows
    long double db, deg, zjR, zjX;
};

TEST(FeedSystemSetupTest, WorkedExampleFromTheDesign)
{
    const ExampleCase cases[] = {
        {"lossless", 0.2204L, 0.4262L, TLossSource::Lossless, "", 0.0033L, -89.989L, 21.627L, 12.089L},
        {"RG-213", 0.2204L, 0.4262L, TLossSource::Cable, "", -0.2223L, -90.647L, 21.972L, 11.781L},
        // 100 m is reached with two more wavelengths on both lines.
        {"RG-213, 100 m minimum", 0.2204L, 0.4262L, TLossSource::Cable, "100", -0.7935L, -93.932L, 23.251L, 9.463L},
        {"better-quality solution, RG-213, 100 m minimum", 0.3697L, 0.4841L, TLossSource::Cable, "100", -1.3754L,
         -79.688L, 0, 0},
    };
    // Each case runs under both separators: WithSeparator rewrites the '.' texts, and the results
    // must not change.
    for (const char sep : {'.', ','}) {
        for (const ExampleCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", separator " << sep);
            Design::TDesign d = Example(c.len1, c.len2);
            AllLosses(d, c.source);
            for (int r : {1, 2})
                d.CutListSettings.Rows[size_t(r)].MinimumLength = QString::fromLatin1(c.minimum);
            const TSystemSetup setup = SetupFromDesign(Design::WithSeparator(d, sep));
            // On a failed setup, the first fault's English text is printed.
            ASSERT_TRUE(setup.Ok()) << FaultTextEnglish(setup.Faults.front());
            EXPECT_EQ(setup.Rows, (std::vector<int>{1, 2}));
            // Example sets no frequency, so 3.55 comes from the design's own cut-list settings. A
            // cut-list frequency of "0" is the BadCutList case below.
            EXPECT_EQ(setup.System.F0, 3.55L);
            const TAnalysis a = Analyse(setup);
            ASSERT_TRUE(a.AtF0.Ok());
            // Elements[1] is row 2, whose error is measured against its design current, -j.
            EXPECT_NEAR(a.AtF0.Elements[1].ErrorDb, c.db, 0.00006L);
            // The design ratio is -90 degrees, so adding the error gives the angle of I2/I1 in the
            // form the hand values state it.
            EXPECT_NEAR(-90.0L + a.AtF0.Elements[1].ErrorDeg, c.deg, 0.0006L);
            if (c.zjR != 0) {
                EXPECT_NEAR(std::abs(a.AtF0.Zj - Complex{c.zjR, c.zjX}), 0.0L, 0.0008L);
            }
            // A non-empty minimum adds two whole wavelengths in these cases, and none are added
            // without one.
            const int added = *c.minimum ? 2 : 0;
            for (const TLineSetup& l : setup.Lines) {
                EXPECT_EQ(l.WholeAdded, added);
                // Every line carries the cut list's default cable even when lossless. Its loss per
                // 100 m is zero only in the lossless case.
                EXPECT_EQ(l.Cable, QStringLiteral("RG-213 (сплошной ПЭ)"));
                EXPECT_EQ(l.DbPer100m == 0, c.source == TLossSource::Lossless);
            }
            // Row 2's line keeps its typed length plus the added whole wavelengths: 0.4262 becomes
            // 2.4262 when a minimum is set.
            EXPECT_NEAR(setup.System.Lines[1].Wavelengths, c.len2 + added, 1e-15L);
            EXPECT_NEAR(setup.TotalCutMetres, setup.Lines[0].CutMetres + setup.Lines[1].CutMetres, 1e-12L);
            // The worst error is element 2's: element 1 is the reference.
            EXPECT_EQ(a.WorstAtF0.Db, a.AtF0.Elements[1].ErrorDb);
            // The sweep includes f0 at its middle point (3.4435 + 30 × 0.00355 = 3.55), so its
            // worst phase error is at least the one at f0.
            EXPECT_TRUE(a.WorstOverSweep.Ok);
            EXPECT_GE(std::abs(a.WorstOverSweep.Deg), std::abs(a.WorstAtF0.Deg));
        }
    }
}

TEST(FeedSystemSetupTest, LossChoicesAndAdditions)
{
    // A typed figure is the loss at f0: 1.07026 dB/100 m is RG-213's there,
    // and only the split between sqrt(f) and f differs.
    Design::TDesign d = Example(0.2204L, 0.4262L);
    AllLosses(d, TLossSource::Typed, QStringLiteral("1.07026"));
    const TSystemSetup typed = SetupFromDesign(Design::WithSeparator(d, ','));
    ASSERT_TRUE(typed.Ok());
    EXPECT_NEAR(typed.Lines[0].DbPer100m, 1.07026L, 1e-12L);
    // The same -0.2223 dB as the RG-213 worked case, since the typed figure equals the cable's
    // loss at f0.
    EXPECT_NEAR(Analyse(typed).AtF0.Elements[1].ErrorDb, -0.2223L, 0.00006L);

    // "+λ/2 ко всем" adds half a wavelength to every line; lossless, the
    // ratio of the currents stays.
    d = Example(0.2204L, 0.4262L);
    AllLosses(d, TLossSource::Lossless);
    d.CutListSettings.HalfWaveToAll = true;
    const TSystemSetup half = SetupFromDesign(d);
    ASSERT_TRUE(half.Ok());
    // 0.2204 + 0.5 = 0.7204 wavelengths, and HalfWave marks the line that got the addition.
    EXPECT_NEAR(half.System.Lines[0].Wavelengths, 0.7204L, 1e-15L);
    EXPECT_TRUE(half.Lines[0].HalfWave);
    // Still 0.0033 dB, the lossless worked value.
    EXPECT_NEAR(Analyse(half).AtF0.Elements[1].ErrorDb, 0.0033L, 0.00006L);

    // The cut list's cable and factor: "другой" with its typed factor.
    d = Example(0.2204L, 0.4262L);
    AllLosses(d, TLossSource::Lossless);
    // This design is not passed through WithSeparator, so "0.8" is read as typed with '.'.
    d.CutListSettings.Rows[2].Cable = CutList::OtherCable();
    d.CutListSettings.Rows[2].Vf = QStringLiteral("0.8");
    const TSystemSetup other = SetupFromDesign(d);
    ASSERT_TRUE(other.Ok());
    EXPECT_EQ(other.System.Lines[1].Vf, 0.8L);
    // Metres are wavelengths × c / f × VF: 0.4262 × 84.4486 × 0.8 ≈ 28.79 m.
    EXPECT_NEAR(other.Lines[1].Metres, 0.4262L * 299792458.0L / 3.55e6L * 0.8L, 1e-9L);

    // Voltage mode compares element voltages: the table's texts are them.
    d = Example(0.2204L, 0.4262L);
    d.CurrentMode = false;
    const TSystemSetup voltage = SetupFromDesign(d);
    ASSERT_TRUE(voltage.Ok());
    EXPECT_TRUE(voltage.System.VoltageMode);
    // In voltage mode the row's magnitude and phase give the design voltage: 1 at -90 degrees
    // gives 0 - j1.
    EXPECT_NEAR(std::abs(voltage.System.Design[1] - Complex{0, -1}), 0.0L, 1e-15L);
}

TEST(FeedSystemSetupTest, SweepSettings)
{
    Design::TDesign d = Example(0.2204L, 0.4262L);
    TSystemSetup s = SetupFromDesign(d);
    ASSERT_TRUE(s.Ok());
    // With no sweep typed, the range is f0 ± 3 %: 3.55 × 0.97 = 3.4435 and 3.55 × 1.03 = 3.6565,
    // taken in 61 points.
    EXPECT_NEAR(s.Sweep.F1, 3.4435L, 1e-15L);
    EXPECT_NEAR(s.Sweep.F2, 3.6565L, 1e-15L);
    EXPECT_EQ(s.Sweep.Points, 61);
    EXPECT_TRUE(s.ImpedancesHeld());
    d.FeedSystem.SweepFrom = QStringLiteral("3.5");
    d.FeedSystem.SweepTo = QStringLiteral("3.6");
    d.FeedSystem.SweepPoints = QStringLiteral("3");
    // The typed sweep texts go through the separator rewrite as well; here they need only set up
    // without a fault.
    s = SetupFromDesign(Design::WithSeparator(d, ','));
    ASSERT_TRUE(s.Ok());
    // The lines are made lossless before the analysis so that the points match the hand sweep. At
    // 3.6 MHz the error is 0.134 dB and I2/I1 is -91.94 degrees, which gives a worst phase error
    // of -1.94.
    AllLosses(d, TLossSource::Lossless);
    const TAnalysis a = Analyse(SetupFromDesign(Design::WithSeparator(d, ',')));
    ASSERT_EQ(a.Sweep.size(), 3u);
    EXPECT_NEAR(a.Sweep[2].Elements[1].ErrorDb, 0.134L, 0.0006L);
    EXPECT_NEAR(a.WorstOverSweep.Deg, 90.0L - 91.94L, 0.006L);
}

// change breaks one thing in the worked example. Row 0 is a fault tied to no row, and a pair's
// fault names its lower row.
struct FaultCase {
    const char* name;
    void (*change)(Design::TDesign&);
    TSetupProblem problem;
    int row;
};

TEST(FeedSystemSetupTest, InputsThatGiveAMessage)
{
    const FaultCase cases[] = {
        {"no element", [](Design::TDesign& d) { d.Rows[1].Magnitude = d.Rows[2].Magnitude = QStringLiteral("0"); },
         TSetupProblem::TooFewElements, 0},
        {"phase not a number", [](Design::TDesign& d) { d.Rows[2].Phase = QStringLiteral("x"); },
         TSetupProblem::BadPhase, 2},
        {"no self impedance", [](Design::TDesign& d) { d.DriveSettings.Self[2].R.clear(); }, TSetupProblem::BadSelf,
         2},
        {"no mutual impedance", [](Design::TDesign& d) { d.DriveSettings.MutualOf(1, 2).X.clear(); },
         TSetupProblem::BadMutual, 1},
        {"Z0 0", [](Design::TDesign& d) { d.Rows[1].Z0 = QStringLiteral("0"); }, TSetupProblem::BadZ0, 1},
        {"bad frequency", [](Design::TDesign& d) { d.CutListSettings.Frequency = QStringLiteral("0"); },
         TSetupProblem::BadCutList, 0},
        {"cable without a built-in loss",
         [](Design::TDesign& d) { d.CutListSettings.Rows[2].Cable = *CutList::FindCable(QStringLiteral("RG-59")); },
         TSetupProblem::NoCableLoss, 2},
        {"typed loss not a number",
         [](Design::TDesign& d) { d.FeedSystem.Loss[1] = {TLossSource::Typed, QStringLiteral("много")}; },
         TSetupProblem::BadTypedLoss, 1},
        {"sweep backwards",
         [](Design::TDesign& d) {
             d.FeedSystem.SweepFrom = QStringLiteral("3.6");
             d.FeedSystem.SweepTo = QStringLiteral("3.5");
         },
         TSetupProblem::BadSweep, 0},
        {"one point", [](Design::TDesign& d) { d.FeedSystem.SweepPoints = QStringLiteral("1"); },
         TSetupProblem::BadSweep, 0},
    };
    // Every broken input must give exactly one fault, build no lines, have words in both languages
    // and leave Analyse without an answer.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design::TDesign d = Example(0.2204L, 0.4262L);
        c.change(d);
        const TSystemSetup s = SetupFromDesign(d);
        ASSERT_EQ(s.Faults.size(), 1u);
        EXPECT_EQ(s.Faults[0].Problem, c.problem);
        EXPECT_EQ(s.Faults[0].Row, c.row);
        EXPECT_TRUE(s.System.Lines.empty());
        EXPECT_FALSE(FaultText(s.Faults[0]).isEmpty());
        EXPECT_FALSE(FaultTextEnglish(s.Faults[0]).empty());
        EXPECT_FALSE(Analyse(s).AtF0.Ok());
    }
    // The cable's name is in the message that asks for a typed loss.
    Design::TDesign d = Example(0.2204L, 0.4262L);
    // RG-6 has no built-in loss, so the fault is NoCableLoss, and its text names the cable by its
    // full name.
    d.CutListSettings.Rows[1].Cable = *CutList::FindCable(QStringLiteral("RG-6"));
    EXPECT_TRUE(FaultText(SetupFromDesign(d).Faults.at(0)).contains(QStringLiteral("RG-6 (вспененный ПЭ)")));
}

} // namespace
