// The rules of positions the search, the solver, the window and the
// command-line tool share: profile positions and their lengths, the search
// windows of the menu, and the spin button's fine steps.
#include "search/ProfilePositions.h"
#include "search/SearchWindows.h"
#include "eval/SliderGrid.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Duna::Eval;

namespace {

struct PositionCase {
    const char* name;
    int position;
    int entry;
    long double length;
};

TEST(ProfilePositions, EntryAndLengthAtTheEdges)
{
    // Above one wavelength the length is the division less 1, in that order:
    // 10150 is not 150/10000 to the last bit, and the search's lengths must
    // not change with a rewrite.
    const PositionCase cases[] = {
        {"start", 0, 0, 0.0L},
        {"first step", 1, 1, 1.0L / 10000.0L},
        {"quarter wave", 2500, 2500, 0.25L},
        {"last before one wavelength", 9999, 9999, 9999.0L / 10000.0L},
        {"one wavelength stays one", 10000, 10000, 1.0L},
        {"first past one wavelength", 10001, 1, 10001.0L / 10000.0L - 1.0L},
        {"wrap inside the widest window", 10150, 150, 10150.0L / 10000.0L - 1.0L},
        {"quarter wave again", 12500, 2500, 0.25L},
        {"two wavelengths", 20000, 10000, 1.0L},
    };
    for (const PositionCase& c : cases) {
        EXPECT_EQ(ProfileEntry(c.position), c.entry) << c.name;
        EXPECT_EQ(PositionLength(c.position), c.length) << c.name;
    }
    EXPECT_NE(PositionLength(10150), 150.0L / 10000.0L);
    EXPECT_NEAR(static_cast<double>(PositionLength(10150)), 0.015, 1e-15);
}

TEST(ProfilePositions, EveryPositionOfTheTableComesBackFromItsLength)
{
    for (int k = 0; k < Duna::ProfilePoints; ++k)
        ASSERT_EQ(PositionOfLength(PositionLength(k)), k) << k;
}

TEST(ProfilePositions, NearestPositionHalvesToEvenAndNothingUnfitting)
{
    EXPECT_EQ(PositionOfLength(0.00025L), 2);
    EXPECT_EQ(PositionOfLength(0.00035L), 4);
    EXPECT_EQ(PositionOfLength(0.123449L), 1234);
    EXPECT_EQ(PositionOfLength(1.0L), 10000);
    EXPECT_EQ(PositionOfLength(-0.0001L), -1);
    EXPECT_EQ(PositionOfLength(1e30L), 0);
    EXPECT_EQ(PositionOfLength(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(SearchWindows, MenuTagsAndTheTable)
{
    struct TagCase {
        int tag;
        std::optional<int> window;
    };
    const TagCase cases[] = {{121, 200}, {122, 300}, {123, 500}, {124, 1000}, {125, 2500},
                             {120, std::nullopt}, {126, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
    for (const TagCase& c : cases)
        EXPECT_EQ(SearchWindowOfTag(c.tag), c.window) << c.tag;

    EXPECT_EQ(SearchWindowIndex(200), 0);
    EXPECT_EQ(SearchWindowIndex(2500), 4);
    EXPECT_EQ(SearchWindowIndex(250), std::nullopt);
    EXPECT_EQ(SearchWindowIndex(0), std::nullopt);
    EXPECT_EQ(DefaultSearchWindow, 300);
    EXPECT_EQ(WidestSearchWindow, 2500);
}

// Full range: one slider position is 100 fine steps.
constexpr long double Full = 1.0L;
// Range 0.2 to 0.3: ten fine steps.
constexpr long double Tenth = 0.1L;

TEST(FineSteps, StepsPerPosition)
{
    EXPECT_EQ(FineStepsPerPosition(Full), 100);
    EXPECT_EQ(FineStepsPerPosition(Tenth), 10);
    EXPECT_EQ(FineStepsPerPosition(0.125L), 12); // 12.5: halves to even
}

TEST(FineSteps, TheSliderMovesOnTheClickAfterItsStepsAreUsedUp)
{
    TFineState at{5, 0, LengthForPosition(5, LenMinOf(0), Full)};
    for (int k = 1; k <= 100; ++k) {
        ASSERT_TRUE(FineStepUp(at, Full));
        ASSERT_EQ(at.Slider, 5) << k;
        ASSERT_EQ(at.FineCount, k);
    }
    EXPECT_TRUE(FineStepUp(at, Full));
    EXPECT_EQ(at.Slider, 6);
    EXPECT_EQ(at.FineCount, 0);
    // The length moved on every click: 101 steps, not the slider's 100.
    EXPECT_NEAR(static_cast<double>(at.LineLen), 0.0601, 1e-15);

    EXPECT_TRUE(FineStepDown(at, Full));
    EXPECT_EQ(at.Slider, 5);
    EXPECT_EQ(at.FineCount, 100);
    EXPECT_NEAR(static_cast<double>(at.LineLen), 0.06, 1e-15);
}

TEST(FineSteps, TheStepsAccumulateInExtendedPrecision)
{
    // 99 sums of 0.0001 are not the literal 0.0099: a placed length must be
    // the sum the clicks make, or the window and a placed design differ.
    TFineState at{0, 0, 0.0L};
    long double sum = 0.0L;
    for (int k = 0; k < 99; ++k) {
        FineStepUp(at, Full);
        sum = sum + FineStep;
    }
    EXPECT_EQ(at.LineLen, sum);
    EXPECT_NE(at.LineLen, 0.0099L);
}

struct StepCase {
    const char* name;
    bool up;
    long double lenStep;
    TFineState before;
    bool stepped;
    TFineState after;
};

TEST(FineSteps, EndsAndWraps)
{
    const StepCase cases[] = {
        {"up at the slider's end", true, Full, {100, 7, 0.5L}, false, {100, 0, 0.5L}},
        {"down at the slider's start", false, Full, {0, 7, 0.5L}, false, {0, 0, 0.5L}},
        {"down stops at length 0", false, Full, {3, 4, 0.0L}, true, {3, 3, 0.0L}},
        {"up keeps one wavelength", true, Full, {50, 0, 1.0L}, true, {50, 1, 1.0L}},
        {"up past one wavelength goes round", true, Full, {50, 0, 0.99995L}, true, {50, 1, 0.99995L + FineStep - 1}},
        {"a count above a narrowed range moves at once", true, Tenth, {20, 50, 0.25L}, true,
         {21, 0, 0.25L + FineStep}},
        {"down under a narrowed range refills its steps", false, Tenth, {20, 0, 0.25L}, true,
         {19, 10, 0.25L - FineStep}},
    };
    for (const StepCase& c : cases) {
        TFineState at = c.before;
        EXPECT_EQ(c.up ? FineStepUp(at, c.lenStep) : FineStepDown(at, c.lenStep), c.stepped) << c.name;
        EXPECT_EQ(at, c.after) << c.name;
    }
}

} // namespace
