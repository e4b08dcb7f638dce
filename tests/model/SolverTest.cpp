// All solutions over the whole wavelength: designs whose answer is known.
#include "solver/Solver.h"

#include "search/ProfileBuilder.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ClassicDesign.h"
#include "Complex.h"

using namespace Duna;
using namespace Duna::Solver;
using TestComplex::Polar;
using TestComplex::Rect;

namespace {

using RowPtr = std::unique_ptr<TProfileRow>;

RowPtr Built(const TComplex& drive, const TComplex& load, long double z0, bool currentMode)
{
    auto row = std::make_unique<TProfileRow>();
    Search::BuildProfileRow(TFeedRow{drive, load}, Rect(z0, 0), currentMode, *row);
    return row;
}

RowPtr BuiltClassic(int index)
{
    const ClassicDesign::Row& r = ClassicDesign::kRows[index];
    return Built(Polar(r.magnitude, r.degrees), Rect(r.r, r.x), r.z0, ClassicDesign::kCurrentMode);
}

TEST(SolveAll, FindsTheClassicTwoElementJunctions)
{
    const RowPtr a = BuiltClassic(0);
    const RowPtr b = BuiltClassic(1);
    const std::vector<TSolution> all = SolveAll({a.get(), b.get()});
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[0].Positions, (std::vector<int>{3658, 4812}));
    EXPECT_NEAR(all[0].Quality, 0.011511, 5e-7);
    EXPECT_EQ(all[2].Positions, (std::vector<int>{2239, 4293}));
    EXPECT_NEAR(all[2].Quality, 0.029978, 5e-7);
    for (std::size_t n = 1; n < all.size(); ++n)
        EXPECT_LE(all[n - 1].Quality, all[n].Quality) << n;
}

} // namespace

namespace {

// Identical lines meet everywhere with no deviation: one solution round the
// whole circle, shown at length 0 on every line.
TEST(SolveAll, IdenticalRowsGiveOneSolutionAtZero)
{
    for (const bool currentMode : {true, false}) {
        for (const std::size_t count : {2u, 3u, 4u}) {
            const RowPtr row = Built(Polar(1.3L, 40), Rect(35, 15), 75, currentMode);
            const std::vector<const TProfileRow*> rows(count, row.get());
            const std::vector<TSolution> all = SolveAll(rows);
            ASSERT_EQ(all.size(), 1u) << count << " rows, current mode " << currentMode;
            EXPECT_EQ(all[0].Quality, 0.0);
            EXPECT_EQ(all[0].Positions, std::vector<int>(count, 0));
        }
    }
}

// A line driven five times harder than two identical ones (its SWR is far
// below 5) is nowhere within 10 % of them: nothing at all, however well the
// others agree.
TEST(SolveAll, ARowThatNeverMatchesLeavesNoSolution)
{
    const RowPtr same = Built(Polar(1, 0), Rect(30, 20), 50, true);
    const RowPtr harder = Built(Polar(5, 0), Rect(30, 20), 50, true);
    EXPECT_TRUE(SolveAll({same.get(), harder.get()}).empty());
    EXPECT_TRUE(SolveAll({same.get(), same.get(), harder.get()}).empty());
    EXPECT_TRUE(SolveAll({harder.get(), same.get(), same.get(), same.get()}).empty());
}

TEST(SolveAll, GivesNothingForFewerThanTwoOrMoreThanFourRows)
{
    const RowPtr row = Built(Polar(1, 0), Rect(50, 0), 50, true);
    EXPECT_TRUE(SolveAll({}).empty());
    EXPECT_TRUE(SolveAll({row.get()}).empty());
    EXPECT_TRUE(SolveAll({row.get(), row.get(), row.get(), row.get(), row.get()}).empty());
    EXPECT_TRUE(SolveAll({row.get(), nullptr}).empty());
}

// Runs that wrap round position 0 and a solution that crosses length 0:
// hand-made circles where the answer can be counted.
TEST(SolveAllOnCircle, JoinsRunsAndSolutionsAcrossPositionZero)
{
    const TComplex v = Rect(100, 50), far = Rect(-400, 900);
    // Reference: v at positions 8, 9, 0, 1 of 10; far elsewhere.
    std::vector<TComplex> ref(10, far), other(10, Rect(3, 3));
    for (int k : {8, 9, 0, 1})
        ref[k] = v;
    // The other row: v at 9 and 0 (a run across 0), slightly off at 1.
    other[9] = v;
    other[0] = v;
    other[1] = Rect(101, 50);
    const std::vector<TSolution> all = SolveAllOnCircle({TCircle(ref), TCircle(other)});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Quality, 0.0);
    // Ties on quality: the smaller total length wins: 0 + 0.
    EXPECT_EQ(all[0].Positions, (std::vector<int>{0, 0}));
    EXPECT_EQ(all, BruteForceOnCircle({TCircle(ref), TCircle(other)}));
}

// Separate stretches of the reference are separate solutions, and so are
// separate runs of a compared row; a run that splits while the reference
// moves on stays one solution. Ties on quality go to the smaller total.
TEST(SolveAllOnCircle, SeparatesStretchesAndRunsButKeepsSplits)
{
    const TComplex v = Rect(100, 50), u = Rect(112, 50);
    std::vector<TComplex> ref(20, Rect(-400, 900)), other(20, Rect(3, 3));
    // Compared: v at 5..7 and 9, u at 8 between them.
    for (int k : {5, 6, 7, 9})
        other[k] = v;
    other[8] = u;
    ref[3] = ref[4] = Rect(96, 50); // v within 4.17 %, u not
    ref[12] = Rect(99, 50.5L);      // v within 1.01 %, u not
    ref[15] = Rect(106, 50);        // v and u within 5.66 %: one run 5..9
    ref[16] = Rect(96, 50);         // ... which splits into 5..7 and 9
    const std::vector<TCircle> rows = {TCircle(ref), TCircle(other)};
    const std::vector<TSolution> all = SolveAllOnCircle(rows);
    EXPECT_EQ(all, BruteForceOnCircle(rows));
    const std::vector<std::vector<int>> want = {{12, 5}, {12, 9}, {3, 5}, {3, 9}, {16, 5}};
    ASSERT_EQ(all.size(), want.size());
    for (std::size_t n = 0; n < want.size(); ++n)
        EXPECT_EQ(all[n].Positions, want[n]) << n;
    EXPECT_EQ(all[2].Quality, all[4].Quality);
    EXPECT_NEAR(all[2].Quality, 100.0 * 4 / 96, 1e-12);
}

// Within a run, equal deviations go to the lower position, also when the
// higher one is met first: here position 8 sits in a box next to values
// nearer the reference, positions 0 to 7 in a box of their own.
TEST(SolveAllOnCircle, EqualDeviationsInARunGoToTheLowerPosition)
{
    std::vector<TComplex> ref(24, Rect(-400, 900)), other(24, Rect(3, 3));
    ref[0] = Rect(100, 50);
    for (int k = 0; k <= 8; ++k)
        other[k] = Rect(105, 50); // 5 % off, all alike
    other[9] = Rect(100, 57);     // 14 % off: ends the run
    const std::vector<TCircle> rows = {TCircle(ref), TCircle(other)};
    const std::vector<TSolution> all = SolveAllOnCircle(rows);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Positions, (std::vector<int>{0, 0}));
    EXPECT_EQ(all, BruteForceOnCircle(rows));
}

} // namespace
