// The match rule, the tolerance ranges, the window arithmetic, and the
// search's answer on small hand-made profiles, for both the literal search
// and the fast one.
#include "search/ProfileBuilder.h"
#include "search/SearchEngine.h"
#include "SearchFixtures.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace Duna::Search;
using namespace SearchTesting;

namespace {

// ---------------------------------------------------------------------------
// VoltagesMatch

struct MatchCase {
    const char* name;
    TComplex ref, cand;
    // Tolerance in percent of the reference part: 199.5 against 200 is 0.5/200 = 0.25 %, the first
    // case's boundary.
    double tol;
    bool match;
};

// Deviations here are exact binary fractions, so the expected answers do not
// depend on rounding, except where rounding is the point.
const long double kTwoM9 = std::ldexp(1.0L, -9);
// At 0.1953125 a double's spacing is 2^-55; the excess 100 * 2^-63 (about 1.1e-17) is under half
// of it (about 1.4e-17), while 100 * 2^-61 (about 4.3e-17) is over.
const long double kTwoM61 = std::ldexp(1.0L, -61);
const long double kTwoM63 = std::ldexp(1.0L, -63);

// The imaginary-part case shows the per-part rule: 100.5 against 100 is 0.5 % and fails, though
// against the modulus 223.6 it would be about 0.22 %. A zero reference part is judged against the
// size of the modulus, and the case with -100 stored expects that size, 100, despite the sign.
const MatchCase kMatchCases[] = {
    {"real part exactly on the tolerance", Rect(200, 100), Rect(199.5L, 100), 0.25, true},
    {"real part just past the tolerance", Rect(200, 100), Rect(199.5L, 100), 0.2499999999, false},
    {"both parts on the tolerance", Rect(200, 100), Rect(200.5L, 100.25L), 0.25, true},
    {"imaginary part judged against its own size, not the modulus", Rect(200, 100), Rect(200, 100.5L), 0.25,
     false},
    {"negative reference part", Rect(-200, 100), Rect(-199.5L, 100), 0.25, true},
    {"opposite sign", Rect(200, 100), Rect(-200, 100), 10, false},
    // 100 * (2^-9 + 2^-63) is 0.1953125 plus less than half a double ulp:
    // the deviation is rounded to double before it is compared.
    {"extended excess below half a double ulp rounds onto the tolerance", Rect(1, 1),
     Rect(1 - kTwoM9 - kTwoM63, 1), 0.1953125, true},
    {"extended excess above half a double ulp stays above", Rect(1, 1), Rect(1 - kTwoM9 - kTwoM61, 1),
     0.1953125, false},
    {"zero reference real part: candidate against the modulus", Rect(0, 100), Rect(0.25L, 100), 0.25, true},
    {"zero reference real part: negative candidate", Rect(0, 100), Rect(-0.25L, 100), 0.25, true},
    {"zero reference real part: too far", Rect(0, 100), Rect(0.5L, 100), 0.25, false},
    {"zero reference imaginary part", Rect(-100, 0), Rect(-100, 0.25L), 0.25, true},
    {"zero reference imaginary part, too far", Rect(-100, 0), Rect(-100, -0.3L), 0.25, false},
    {"zero reference part with a negative stored magnitude", TComplex{0, 100, -100, 0}, Rect(0.25L, 100), 0.25,
     true},
    {"zero reference matches zero", Rect(0, 0), Rect(0, 0), 0.05, true},
    {"zero reference matches minus zero", Rect(0, 0), TComplex{-0.0L, 0, 0, 0}, 0.05, true},
    {"zero reference rejects anything else", Rect(0, 0), Rect(1e-30L, 0), 10, false},
    {"not-a-number candidate", Rect(200, 100), TComplex{std::numeric_limits<long double>::quiet_NaN(), 100, 0, 0},
     10, false},
};

// Names a case in gtest's failure output.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class VoltagesMatchTable : public ::testing::TestWithParam<MatchCase> {};

// Each row of kMatchCases is one test of VoltagesMatch alone.
TEST_P(VoltagesMatchTable, GivesTheExpectedAnswer)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(VoltagesMatch(c.ref, c.cand, c.tol), c.match) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, VoltagesMatchTable, ::testing::ValuesIn(kMatchCases));

// ---------------------------------------------------------------------------
// Ranges, window starts and lengths

TEST(RangeForItem, GivesTheRangeOfEachItemAndTheWidestForAnyOther)
{
    struct Row {
        int item;
        double start, end, step;
    };
    // Items 0 to 4 each have their own start, end and step; an item outside them, such as -1 or 5,
    // gets item 4's range, the widest.
    const Row rows[] = {
        {0, 0.05, 0.2, 0.05}, {1, 0.3, 0.5, 0.1},  {2, 0.6, 1.0, 0.2},  {3, 1.25, 2.0, 0.25},
        {4, 2.5, 10.0, 2.5},  {-1, 2.5, 10.0, 2.5}, {5, 2.5, 10.0, 2.5},
    };
    for (const Row& r : rows) {
        const TToleranceRange got = RangeForItem(r.item);
        // Exact equality: each value must be the double of the written literal.
        EXPECT_EQ(got.Start, r.start) << "item " << r.item;
        EXPECT_EQ(got.End, r.end) << "item " << r.item;
        EXPECT_EQ(got.Step, r.step) << "item " << r.item;
    }
}

TEST(WindowStart, RoundsToTheNearestPositionHalvesToEven)
{
    EXPECT_EQ(WindowStart(0.0L), 0);
    // Positions are the length times 10000: 0.3 gives 3000, and 0.12344 and 0.12346 round to 1234
    // and 1235.
    EXPECT_EQ(WindowStart(0.3L), 3000);
    EXPECT_EQ(WindowStart(0.99L), 9900);
    EXPECT_EQ(WindowStart(1.0L), 10000);
    EXPECT_EQ(WindowStart(0.12344L), 1234);
    EXPECT_EQ(WindowStart(0.12346L), 1235);
    // Exact halves: the premise is checked first.
    ASSERT_EQ(0.00025L * 10000.0L, 2.5L);
    ASSERT_EQ(0.00035L * 10000.0L, 3.5L);
    EXPECT_EQ(WindowStart(0.00025L), 2);
    EXPECT_EQ(WindowStart(0.00035L), 4);
}

TEST(LengthForPosition, WrapsAboveOneWavelengthButKeepsOneItself)
{
    // A position is a length in ten-thousandths of a wavelength; above 10000 one wavelength is
    // taken off, so 12500 gives 0.25, while 10000 itself stays 1.0.
    EXPECT_EQ(LengthForPosition(0), 0.0L);
    EXPECT_EQ(LengthForPosition(3000), 0.3L);
    EXPECT_EQ(LengthForPosition(10000), 1.0L);
    EXPECT_EQ(LengthForPosition(12500), 0.25L);
    // Checked within 1e-15 rather than exactly, since neither 0.015 nor 0.0001 has an exact binary
    // value.
    EXPECT_NEAR(static_cast<double>(LengthForPosition(10150)), 0.015, 1e-15);
    EXPECT_NEAR(static_cast<double>(LengthForPosition(10001)), 0.0001, 1e-15);
}

// ---------------------------------------------------------------------------
// The search, on both implementations

struct Engine {
    const char* name;
    // Both search implementations share this signature, so one test body can run either.
    TSearchResult (*run)(const TSearchInput&);
};

void PrintTo(const Engine& e, std::ostream* os)
{
    *os << e.name;
}

// Every SearchEdges test runs once with each entry here.
const Engine kEngines[] = {{"Literal", &LiteralSearch}, {"Fast", &FastSearch}};

class SearchEdges : public ::testing::TestWithParam<Engine> {
protected:
    // Calls the implementation chosen by the current parameter.
    TSearchResult Run(const TSearchInput& in) const { return GetParam().run(in); }
};

// Uses the literal builder, so these tests do not depend on the fast build.
RowPtr BuiltRow(const TComplex& drive, const TComplex& load, long double z0, bool currentMode)
{
    auto row = std::make_unique<TProfileRow>();
    BuildProfileRowLiteral(Duna::TFeedRow{drive, load}, Rect(z0, 0), currentMode, *row);
    return row;
}

// Four rows from two separate builds with the same inputs, all starting at the same position, must
// match at once: at the range's first tolerance and at the start itself. WindowStart gives 3000,
// 7123 and 0 for the three lengths.
TEST_P(SearchEdges, IdenticalRowsMatchAtTheirStartsAtTheFirstTolerance)
{
    struct Case {
        const char* name;
        bool currentMode;
        TComplex drive;
        long double length;
        int rangeItem;
        double firstTol;
    };
    // At length 0 in voltage mode with phase 0 the reference's imaginary part
    // is exactly 0: the zero-part rule still lets equal rows match.
    const Case cases[] = {
        {"current mode, length 0.3, range 0", true, Polar(1, 30), 0.3L, 0, 0.05},
        {"voltage mode, length 0.7123, range 4", false, Polar(2, -60), 0.7123L, 4, 2.5},
        {"voltage mode, length 0, zero imaginary part", false, Polar(1, 0), 0.0L, 1, 0.3},
    };
    for (const Case& c : cases) {
        const RowPtr a = BuiltRow(c.drive, Rect(40, 25), 50, c.currentMode);
        const RowPtr b = BuiltRow(c.drive, Rect(40, 25), 50, c.currentMode);
        const int start = WindowStart(c.length);
        const TSearchResult r = Run(MakeInput({a.get(), b.get(), a.get(), b.get()}, {start, start, start, start}, 300,
                                              c.rangeItem));
        ASSERT_TRUE(r.Found) << c.name;
        EXPECT_EQ(r.Tolerance, c.firstTol) << c.name;
        EXPECT_EQ(r.Positions, (std::vector<int>{start, start, start, start})) << c.name;
    }
}

// Reference values that appear once each, far apart, so every match is
// deliberate: the search must take the first reference position at which
// all rows match, and in each row the lowest matching position.
TEST_P(SearchEdges, TakesTheFirstReferencePositionAndTheLowestMatches)
{
    // Each reference value is placed once in the reference row; the fill values of all three rows
    // are far from each other and from v0, v1 and v2.
    const TComplex v0 = Rect(100, 100), v1 = Rect(200, 200), v2 = Rect(300, -300);
    RowPtr ref = FilledRow(Rect(50, -50));
    (*ref)[1000] = v0;
    (*ref)[1001] = v1;
    (*ref)[1002] = v2;
    RowPtr second = FilledRow(Rect(-5000, 7000));
    (*second)[4050] = v0;
    (*second)[4200] = v2;
    (*second)[4010] = v2;
    RowPtr third = FilledRow(Rect(9000, 9000));
    (*third)[7005] = v2;
    (*third)[7250] = v2;

    // With window 300 the reference is read from 1000 to 1300: v0 at 1000 has no match in the
    // third row and v1 at 1001 none at all, so v2 at 1002 is the first; its lowest matches are
    // 4010 (before 4200) and 7005 (before 7250).
    const TSearchResult r =
        Run(MakeInput({ref.get(), second.get(), third.get()}, {1000, 4000, 7000}, 300, 0));
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Tolerance, 0.05);
    EXPECT_EQ(r.Positions, (std::vector<int>{1002, 4010, 7005}));
}

TEST_P(SearchEdges, ASolutionOnlyAtTheLastToleranceOfRangeTwoIsFoundAtOnePercent)
{
    RowPtr ref = FilledRow(Rect(200, 100));
    RowPtr other = FilledRow(Rect(300, 300));
    // 0.95 % off in the real part: too far for 0.6 and 0.8, within 1.0.
    (*other)[5123] = Rect(198.1L, 100);
    const TSearchResult r = Run(MakeInput({ref.get(), other.get()}, {2000, 5000}, 300, 2));
    ASSERT_TRUE(r.Found);
    // The tolerance reported is the one the match was found at, not the range's first.
    EXPECT_EQ(r.Tolerance, 1.0);
    EXPECT_EQ(r.Positions, (std::vector<int>{2000, 5123}));
}

TEST_P(SearchEdges, PositionsPastOneWavelengthReadTheTableFromItsStart)
{
    const TComplex v = Rect(-70, 20);
    RowPtr ref = FilledRow(v);
    RowPtr other = FilledRow(Rect(1, 1));
    (*other)[150] = v; // position 10150
    // WindowStart(0.99) is 9900, so with window 300 the second row covers 9900 to 10200 and
    // position 10150 reads entry 150.
    const int start = WindowStart(0.99L);
    const TSearchResult r = Run(MakeInput({ref.get(), other.get()}, {2000, start}, 300, 0));
    ASSERT_TRUE(r.Found);
    // The position stays 10150 in the answer; only its length wraps to 0.015.
    EXPECT_EQ(r.Positions, (std::vector<int>{2000, 10150}));
    EXPECT_NEAR(static_cast<double>(LengthForPosition(r.Positions[1])), 0.015, 1e-15);
}

TEST_P(SearchEdges, AMatchAtOneWavelengthReadsTheLastEntryAndKeepsLengthOne)
{
    const TComplex v = Rect(-70, 20);
    RowPtr ref = FilledRow(v);
    RowPtr other = FilledRow(Rect(1, 1));
    (*other)[10000] = v;
    // Every entry but 10000 holds (1, 1), so the match at position 10000 can come only from
    // reading entry 10000 rather than entry 0.
    const TSearchResult r = Run(MakeInput({ref.get(), other.get()}, {2000, 9900}, 300, 0));
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Positions, (std::vector<int>{2000, 10000}));
    EXPECT_EQ(LengthForPosition(r.Positions[1]), 1.0L);
}

TEST_P(SearchEdges, WithoutASolutionReportsTheToleranceTheLoopStoppedAt)
{
    // The first tolerance past each range's end by double sums.
    const double stops[] = {0.25, 0.6, 1.2, 2.25, 12.5};
    // (300, 300) is 50 % off (200, 100) in the real part and 200 % in the imaginary, beyond every
    // tolerance up to 10 %, so each range runs to its end.
    RowPtr ref = FilledRow(Rect(200, 100));
    RowPtr other = FilledRow(Rect(300, 300));
    for (int item = 0; item < 5; ++item) {
        const TSearchResult r = Run(MakeInput({ref.get(), other.get(), ref.get()}, {0, 0, 0}, 200, item));
        EXPECT_FALSE(r.Found) << "range " << item;
        EXPECT_EQ(r.Tolerance, stops[item]) << "range " << item;
        EXPECT_TRUE(r.Positions.empty()) << "range " << item;
    }
}

TEST_P(SearchEdges, AZeroReferenceMatchesOnlyExactZeros)
{
    RowPtr ref = FilledRow(Rect(0, 0));
    // 1e-30 is a tiny fraction of anything, yet even range 4's 10 % never lets it match a zero
    // reference.
    RowPtr nearlyZero = FilledRow(Rect(1e-30L, -1e-30L));
    RowPtr zeroLater = FilledRow(Rect(1e-30L, 0));
    (*zeroLater)[345] = Rect(0, 0);
    EXPECT_FALSE(Run(MakeInput({ref.get(), nearlyZero.get()}, {0, 0}, 500, 4)).Found);
    // Position 345 is the first exact zero in the second row, and the reference's zero at position
    // 0 matches it.
    const TSearchResult r = Run(MakeInput({ref.get(), zeroLater.get()}, {0, 0}, 500, 4));
    ASSERT_TRUE(r.Found);
    EXPECT_EQ(r.Positions, (std::vector<int>{0, 345}));
}

// A candidate one extended step past the tolerance sits before one exactly
// on it: at that tolerance only the second may be taken, and at the next the
// first wins.
TEST_P(SearchEdges, TolerancesExactlyOnADeviationAreMatches)
{
    struct Case {
        const char* name;
        TComplex ref;
        bool imaginary; // which part is placed on the boundary
        // -1 or +1: the side of the reference part the candidate is moved to.
        int side;
    };
    const Case cases[] = {
        {"real part below", Rect(123.456L, -78.9L), false, -1},
        {"real part above", Rect(-123.456L, 78.9L), false, +1},
        {"imaginary part below", Rect(0.0123L, 4567.8L), true, -1},
        {"imaginary part above", Rect(-9.87L, -0.654L), true, +1},
        {"zero real part, against the modulus", Rect(0, 33.3L), false, +1},
        {"zero imaginary part, against the modulus", Rect(-5.5L, 0), true, -1},
    };
    for (const Case& c : cases) {
        for (int item = 0; item < 5; ++item) {
            const std::vector<double> tols = TolerancesTried(RangeForItem(item));
            for (std::size_t ti = 0; ti < tols.size(); ++ti) {
                const double t = tols[ti];
                // Moves one part onto the boundary of t, or one extended step beyond it when
                // beyond is true, and rebuilds the value from its two parts with Rect.
                auto place = [&](bool beyond) {
                    TComplex v = c.ref;
                    long double& part = c.imaginary ? v.Im : v.Re;
                    part = BoundaryPart(part, c.ref.Modulus, t, c.side, beyond);
                    return Rect(v.Re, v.Im);
                };
                RowPtr ref = FilledRow(c.ref);
                // Filled with three times each part plus one, far from the reference, so only the
                // planted entries 503 and 507 can match.
                RowPtr other = FilledRow(Rect(c.ref.Re * 3 + 1, c.ref.Im * 3 + 1));
                (*other)[503] = place(true);
                (*other)[507] = place(false);
                const std::string what = std::string(c.name) + ", tolerance " + std::to_string(t);

                // The reference row is read from 100 with window 200 and the other from 500, so
                // 503 comes before 507. At every lower tolerance both candidates are too far; at t
                // only 507 matches.
                const TSearchResult r = Run(MakeInput({ref.get(), other.get()}, {100, 500}, 200, item));
                ASSERT_TRUE(r.Found) << what;
                EXPECT_EQ(r.Tolerance, t) << what;
                EXPECT_EQ(r.Positions, (std::vector<int>{100, 507})) << what;
            }
        }
    }
}

TEST_P(SearchEdges, UnusableInputGivesNoSolutionWithoutFailing)
{
    // Three malformed inputs (one row only, a start of 19900 far past one wavelength, and two rows
    // with one start) must each end with no solution rather than a failure.
    RowPtr ref = FilledRow(Rect(1, 1));
    const TSearchInput tooFew = MakeInput({ref.get()}, {0}, 300, 0);
    EXPECT_FALSE(Run(tooFew).Found);
    const TSearchInput pastTable = MakeInput({ref.get(), ref.get()}, {0, 19900}, 300, 0);
    EXPECT_FALSE(Run(pastTable).Found);
    const TSearchInput mismatched = MakeInput({ref.get(), ref.get()}, {0}, 300, 0);
    EXPECT_FALSE(Run(mismatched).Found);
}

// The generator names each instance by its engine, Literal or Fast.
INSTANTIATE_TEST_SUITE_P(Engines, SearchEdges, ::testing::ValuesIn(kEngines),
                         [](const ::testing::TestParamInfo<Engine>& info) { return std::string(info.param.name); });

} // namespace
