// The row texts, the parallel impedance, row reading, the slider grid and
// the search plan without a window.
#include "session/SessionTable.h"
#include "eval/RowTexts.h"
#include "eval/SearchPlan.h"
#include "eval/SliderGrid.h"

#include "numbers/NumberText.h"
#include "XMat.h"

#include <gtest/gtest.h>

#include <memory>

#include "Complex.h"

using namespace Duna;
using namespace Duna::Eval;
using namespace Duna::Session;
using TestComplex::Polar;
using TestComplex::Rect;
using XMat::ComplexMake;

namespace {

TFeedRow Row(long double mag, long double phaseDeg, long double r, long double x)
{
    return {Polar(mag, phaseDeg), Rect(r, x)};
}

const TComplex Z50 = Rect(50, 0);

struct DecimalsCase {
    long double value;
    int decimals;
    bool unfit;
};

TEST(DisplayDecimals, FiveDigitsShareTheIntegerPartAndTheDecimals)
{
    const DecimalsCase cases[] = {
        {0.123456L, 4, false}, {12.3456L, 3, false}, {-3.5L, 4, false},    {9.6L, 3, false},
        {2.5L, 4, false},      {99999.4L, 0, false}, {99999.5L, -1, true}, {1e30L, -1, true},
        {-0.0L, 4, false},
        // A minus sign is no digit: a negative value has the budget of its
        // magnitude.
        {-99999.4L, 0, false}, {-99999.5L, -1, true}, {-0.123456L, 4, false},
    };
    for (const DecimalsCase& c : cases) {
        bool unfit = false;
        EXPECT_EQ(DisplayDecimals(c.value, unfit), c.decimals) << static_cast<double>(c.value);
        EXPECT_EQ(unfit, c.unfit) << static_cast<double>(c.value);
    }
    // Not a number cannot be rounded at all: the guard, not a crash.
    bool unfit = false;
    DisplayDecimals(std::numeric_limits<long double>::quiet_NaN(), unfit);
    EXPECT_TRUE(unfit);
}

TEST(EvaluateRowTexts, EveryCellUnderEitherSeparator)
{
    // 1 A into 30 + j40 on 50 ohm at a quarter wavelength: Zin = 2500 /
    // (30 + j40) = 30 - j40, SWR 3.
    const TRowTexts point = EvaluateRowTexts(Row(1, 0, 30, 40), Z50, 0.25L, true, '.');
    EXPECT_EQ(point.LengthDegrees, "90.00");
    EXPECT_EQ(point.LengthWavelengths, "0.2500");
    EXPECT_EQ(point.SWR, "3.00");
    EXPECT_EQ(point.Rtr, "30.000");
    EXPECT_EQ(point.Xtr, "-40.000");
    EXPECT_EQ(point.Done, StepXtr);
    EXPECT_FALSE(point.DoesNotFit);
    const TRowTexts comma = EvaluateRowTexts(Row(1, 0, 30, 40), Z50, 0.25L, true, ',');
    for (auto [p, c] : {std::pair{point.E, comma.E}, {point.JE, comma.JE}, {point.EHint, comma.EHint},
                        {point.Rtr, comma.Rtr}, {point.LengthWavelengths, comma.LengthWavelengths}}) {
        EXPECT_EQ(QString(p).replace('.', ','), c);
    }
    // The hint takes E's decimals, not its own.
    const TRowTexts atZero = EvaluateRowTexts(Row(1, 0, 30, 40), Z50, 0, true, '.');
    EXPECT_EQ(atZero.E, "30.000");
    EXPECT_EQ(atZero.EHint.left(8), "50.000  ");
}

// A load with negative resistance (an element that returns power) shows
// its true input impedance: the real part keeps its minus sign, and the
// reflection, beyond one, is total.
TEST(EvaluateRowTexts, NegativeResistanceShowsTheTrueImpedance)
{
    struct Case {
        const char* name;
        long double r, x, length;
        const char *rtr, *xtr;
    };
    const Case cases[] = {
        {"the load itself at length 0", -10, 5, 0, "-10.000", "5.0000"},
        {"a quarter wave: 2500 / (-20 + j10)", -20, 10, 0.25L, "-100.00", "-50.000"},
        {"a four-square's rear element", -0.124L, -0.757L, 0, "-0.1240", "-0.7570"},
        {"the largest that fits", -99999.4L, 0, 0, "-99999", "0.0000"},
    };
    for (const char sep : {'.', ','}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " under " << sep);
            const TRowTexts t = EvaluateRowTexts(Row(1, 0, c.r, c.x), Z50, c.length, true, sep);
            EXPECT_EQ(t.Rtr, QString::fromLatin1(c.rtr).replace('.', QChar(sep)));
            EXPECT_EQ(t.Xtr, QString::fromLatin1(c.xtr).replace('.', QChar(sep)));
            EXPECT_EQ(t.SWR, QString::fromLatin1("9999.99").replace('.', QChar(sep)));
            EXPECT_LT(t.Zin.Re, 0.0L);
            EXPECT_FALSE(t.DoesNotFit);
            EXPECT_EQ(t.Done, StepXtr);
        }
    }
    // One digit more trips the guard, the sign making no difference.
    EXPECT_TRUE(EvaluateRowTexts(Row(1, 0, -99999.5L, 0), Z50, 0, true, '.').DoesNotFit);
}

TEST(EvaluateRowTexts, AValueBeyondFiveDigitsIsFlaggedAndStillShown)
{
    const TRowTexts t = EvaluateRowTexts(Row(1, 0, 99999.5L, 0), Z50, 0, true, '.');
    EXPECT_TRUE(t.DoesNotFit);
    EXPECT_EQ(t.E, "100000"); // no decimals left, one character over
}

TEST(FillRowTexts, AFaultKeepsTheCellsComputedBeforeIt)
{
    // A zero line and a zero load: the voltage is 0, the input impedance
    // 0 / 0.
    TRowTexts t;
    EXPECT_THROW(FillRowTexts(Row(1, 0, 0, 0), ComplexMake(0, 0, 0, 0), 0.1L, true, '.', t), XMat::EMathError);
    EXPECT_EQ(t.Done, StepJE);
    EXPECT_EQ(t.E, "0.0000");
    EXPECT_TRUE(t.SWR.isEmpty());
    // In voltage mode a zero load fails in the voltage itself: nothing.
    TRowTexts v;
    EXPECT_THROW(FillRowTexts(Row(1, 0, 0, 0), Z50, 0.1L, false, '.', v), XMat::EMathError);
    EXPECT_EQ(v.Done, StepNone);
    EXPECT_TRUE(v.LengthDegrees.isEmpty());
}

TParallelInput In(const char* mag, bool checked, const char* r, const char* x)
{
    return {QString::fromLatin1(mag), checked, QString::fromLatin1(r), QString::fromLatin1(x)};
}

struct ParallelCase {
    const char* name;
    std::array<TParallelInput, RowCount + 1> rows;
    const char* r;
    const char* x;
};

TEST(ParallelImpedanceTexts, JoinsTheCheckedDrivenRowsAsShown)
{
    const TParallelInput none = In("0", false, "0", "0");
    const ParallelCase cases[] = {
        {"one row", {none, In("1", true, "50.000", "0.0000"), none, none, none}, " 50.0", "0,00"},
        {"two equal rows halve", {none, In("1", true, "50.000", "0.0000"), In("2", true, "50.000", "0.0000"), none, none}, " 25.0", "0,00"},
        {"unchecked row left out", {none, In("1", true, "50.000", "0.0000"), In("2", false, "50.000", "0.0000"), none, none}, " 50.0", "0,00"},
        {"zero magnitude text left out", {none, In("0.0", true, "50.000", "0.0000"), In("1", true, "25.000", "0.0000"), none, none}, " 25.0", "0,00"},
        {"zero impedance left out", {none, In("1", true, "0.0000", "0.0000"), In("1", true, "40.000", "30.000"), none, none}, " 40.0", " 30.0"},
        {"pure reactance takes part", {none, In("1", true, "0.0000", "50.000"), In("1", true, "50.000", "0.0000"), none, none}, " 25.0", " 25.0"},
        {"tiny resistance shows 0,00", {none, In("1", true, "0.0050", "10.000"), none, none, none}, "0,00", " 10.0"},
        // (-10 + j5) || 50 = -11.538 + j7.692: a row that returns power
        // joins with its sign.
        {"negative resistance joins with its sign", {none, In("1", true, "-10.000", "5.0000"), In("1", true, "50.000", "0.0000"), none, none}, "-11.5", "  7.7"},
        {"nothing joined", {none, none, none, none, none}, "0", "0"},
    };
    for (const ParallelCase& c : cases) {
        const TParallelTexts t = ParallelImpedanceTexts(c.rows, '.', '.');
        EXPECT_EQ(t.R, c.r) << c.name;
        EXPECT_EQ(t.X, c.x) << c.name;
    }
}

TEST(ParallelImpedanceTexts, ABadMagnitudeTextStopsBeforeAnyResult)
{
    const TParallelInput none = In("0", false, "0", "0");
    EXPECT_THROW(ParallelImpedanceTexts({none, In("1", true, "50.000", "0"), In("", true, "1", "1"), none, none}, '.', '.'),
                 Platform::EConvertError);
    // Magnitudes under the input separator, cells under the display one.
    const TParallelTexts t =
        ParallelImpedanceTexts({none, In("1,5", true, "50.000", "0.0000"), none, none, none}, ',', '.');
    EXPECT_EQ(t.R, " 50.0");
}

TEST(ReadRowInputs, AFailingTextKeepsWhatWasReadBeforeIt)
{
    TFeedRow row{};
    TComplex z0{};
    EXPECT_THROW(ReadRowInputs({"2", "90", "x", "0", "50"}, '.', row, z0), Platform::EConvertError);
    EXPECT_EQ(row.Drive.Modulus, 2.0L);
    EXPECT_EQ(row.Load.Re, 0.0L);
    EXPECT_THROW(ReadRowInputs({"2", "90", "30", "40", "5O"}, '.', row, z0), Platform::EConvertError);
    EXPECT_EQ(row.Load.Re, 30.0L);
    EXPECT_EQ(z0.Re, 0.0L);
    ReadRowInputs({" 1,5", "0", "50", "0", "37,5"}, ',', row, z0);
    EXPECT_EQ(row.Drive.Modulus, 1.5L);
    EXPECT_EQ(z0.Re, 37.5L);
}

TEST(SliderGrid, PositionsAndLengthsOverTheRange)
{
    EXPECT_EQ(LengthForPosition(25, LenMinOf(0), LenStepOf(0, 10)), 0.25L);
    // Range 0.2 to 0.3: one position is 0.001 wavelength.
    EXPECT_EQ(LenStepOf(2, 3), 0.1L);
    EXPECT_EQ(LengthForPosition(50, LenMinOf(2), LenStepOf(2, 3)), 0.25L);
    EXPECT_EQ(PositionForLength(0.25L, LenMinOf(2), LenStepOf(2, 3)), 50);
    // Not clamped: the slider does that.
    EXPECT_EQ(PositionForLength(0.25L, LenMinOf(3), LenStepOf(3, 10)), -7);
    EXPECT_EQ(PositionForLength(0.0125L, 0, 1), 1); // 1.25 rounds to 1
    EXPECT_EQ(PositionForLength(0.0135L, 0, 1), 1); // 1.35 rounds to 1
    EXPECT_EQ(PositionForLength(0.015L, 0, 1), 2);  // a half goes to the even neighbour
}

TEST(SearchPlan, CheckedRowsInOrderAndTheOutcomeTexts)
{
    auto profiles = std::make_unique<std::array<TProfileRow, RowCount + 1>>();
    std::array<const TProfileRow*, RowCount + 1> pointers{};
    for (int r = 1; r <= RowCount; ++r)
        pointers[r] = &(*profiles)[r];
    const TSearchPlan plan =
        PlanSearch({false, true, false, true, false}, pointers, {0, 0.0701L, 0.5L, 0.99995L, 0}, 500, 2);
    EXPECT_EQ(plan.Rows, (std::vector<int>{1, 3}));
    EXPECT_EQ(plan.Input.Starts, (std::vector<int>{701, 10000}));
    EXPECT_EQ(plan.Input.Profiles[1], pointers[3]);
    EXPECT_EQ(plan.Input.Window, 500);
    EXPECT_EQ(plan.Input.Range.Start, 0.6);

    Search::TSearchResult found{true, 0.6, {701, 10150}};
    const TSearchAnswer a = SearchOutcome(plan, found, ',');
    EXPECT_EQ(a.Outcome, TSearchOutcome::Found);
    EXPECT_EQ(a.ToleranceText, "0,60%");
    ASSERT_EQ(a.Lengths.size(), 2u);
    EXPECT_EQ(a.Lengths[0], 0.0701L);
    EXPECT_NEAR(static_cast<double>(a.Lengths[1]), 0.015, 1e-15); // past one wavelength wraps

    EXPECT_EQ(SearchOutcome(plan, {false, 1.2, {}}, '.').Outcome, TSearchOutcome::NotFound);
    const TSearchPlan one = PlanSearch({false, true, false, false, false}, pointers, {}, 300, 0);
    EXPECT_EQ(RunSearch(one, '.').Outcome, TSearchOutcome::TooFewRows);
}

TEST(FeedSession, OkComputesNothingWithoutRowOneAndChecksOnlyActiveRows)
{
    Design::TDesign d;
    d.Rows[2] = {"1", "0", "50", "0", "50", true};
    EXPECT_FALSE(OpenSession(d).Calculated);
    EXPECT_FALSE(ShowTable(OpenSession(d), '.').Calculated);

    d.Rows[1] = {"1", "0", "50", "0", "50", true};
    d.Rows[3] = {"0", "0", "50", "0", "50", true}; // checked in the file but not driven
    const TSession s = OpenSession(d);
    EXPECT_TRUE(s.Checked[1] && s.Checked[2]);
    EXPECT_FALSE(s.Checked[3]);
    const TTableView v = ShowTable(s, '.');
    EXPECT_EQ(v.Parallel.R, " 25.0");
    EXPECT_EQ(v.Rows[3].Texts.E, "0");

    // A row that returns power: its true impedance in the cells and in the
    // sum, -11.538 + j7.692 for -10 + j5 beside 50.
    Design::TDesign returning;
    returning.Rows[1] = {"1", "0", "-10", "5", "50", true};
    returning.Rows[2] = {"1", "0", "50", "0", "50", true};
    const TTableView rv = ShowTable(OpenSession(returning), '.');
    EXPECT_EQ(rv.Rows[1].Texts.Rtr, "-10.000");
    EXPECT_EQ(rv.Rows[1].Texts.Xtr, "5.0000");
    EXPECT_EQ(rv.Rows[1].Texts.SWR, "9999.99");
    EXPECT_EQ(rv.Parallel.R, "-11.5");
    EXPECT_EQ(rv.Parallel.X, "  7.7");
    EXPECT_NEAR(static_cast<double>(rv.Parallel.Sum.Re), -150.0 / 13.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(rv.Parallel.Sum.Im), 100.0 / 13.0, 1e-12);

    // The window evaluates every row at length 0 on "OK": a value too large
    // there trips the guard even when the row's own length shows it.
    Design::TDesign big;
    big.Rows[1] = {"1", "0", "99999.5", "0", "50", true};
    big.Rows[1].LineLen = 0.25L;
    const TTableView bigView = ShowTable(OpenSession(big), '.');
    EXPECT_FALSE(bigView.Rows[1].Texts.DoesNotFit);
    EXPECT_TRUE(bigView.DoesNotFit);
}

} // namespace
