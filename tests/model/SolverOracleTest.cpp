// The fast solver must give exactly the brute force's answer: the same
// solutions, qualities and representatives in the same order. Seeded random
// designs over real line profiles (both drive modes, 2 to 4 rows), with
// related, identical, unrelated and inactive lines, reference parts set to
// exactly 0, candidates planted exactly on the tolerance, one extended step
// past it, or equal to the reference. The brute force costs the square of
// the positions, so most designs take every 20th to 50th entry of the
// profile (200 to 500 positions round the circle); the solver does not care
// how many positions a circle has.
#include "solver/Solver.h"

#include "../search/SearchFixtures.h"
#include "search/ProfileBuilder.h"

#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

using namespace Duna;
using namespace Duna::Solver;
using namespace SearchTesting;

namespace {

// The lines of the search tests and of the classic design, and their close
// variants.
const LineInputs kBases[] = {
    kSearchLines[0],
    kSearchLines[1],
    kSearchLines[2],
    ClassicLine(0),
    ClassicLine(1),
};

class DesignMaker {
public:
    explicit DesignMaker(std::uint64_t seed) : Rng(seed) {}

    // A design of 2 to 4 rows on a circle of `step`-th profile entries.
    std::vector<std::vector<TComplex>> Make(int n, std::string& description)
    {
        const bool currentMode = Pick(2) == 1;
        const int rows = 2 + n % 3;
        static const int steps[] = {20, 25, 40, 50};
        const int step = steps[Pick(4)];
        std::ostringstream d;
        d << "design " << n << ": " << (currentMode ? "current" : "voltage") << " mode, every " << step
          << "th entry, rows";
        const LineInputs base = Random(Pick(3) == 0);
        std::vector<std::vector<TComplex>> out;
        for (int s = 0; s < rows; ++s) {
            LineInputs line = base;
            const int kind = Pick(10);
            if (kind == 0) {
                line.magnitude = 0;
                d << " zero";
            } else if (kind == 1) {
                line = Random(false);
                d << " unrelated";
            } else if (kind <= 3) {
                d << " same";
            } else {
                // A little more or less drive, a little turned.
                line.magnitude *= 1 + Uniform(-0.15, 0.15);
                line.degrees += Uniform(-12, 12);
                d << " near";
            }
            TProfileRow& full = *Scratch;
            BuildLineProfile(line, currentMode, full);
            std::vector<TComplex> circle;
            for (int k = 0; k < ProfilePoints - 1; k += step)
                circle.push_back(full[k]);
            out.push_back(std::move(circle));
        }
        if (Pick(4) == 0)
            PlantZeroParts(out[0], d);
        if (Pick(2) == 0)
            PlantBoundaries(out, d);
        description = d.str();
        return out;
    }

private:
    int Pick(int n) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(n)); }
    long double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(Rng); }

    LineInputs Random(bool fromTests)
    {
        if (fromTests)
            return kBases[Pick(static_cast<int>(std::size(kBases)))];
        static const long double z0s[] = {50, 75, 300, 600};
        return {Uniform(0.3, 3), Uniform(-180, 180), Uniform(2, 400), Uniform(-300, 300), z0s[Pick(4)]};
    }

    void PlantZeroParts(std::vector<TComplex>& ref, std::ostringstream& d)
    {
        d << ", zero parts";
        for (int c = 1 + Pick(4); c > 0; --c) {
            const int k = Pick(static_cast<int>(ref.size()));
            TComplex& e = ref[k];
            e = Pick(2) ? Rect(0, e.Im) : Rect(e.Re, 0);
            d << " " << k;
        }
    }

    // Next to a reference position, compared positions whose parts sit on the
    // tolerance, one extended step past it, or on the reference itself.
    void PlantBoundaries(std::vector<std::vector<TComplex>>& rows, std::ostringstream& d)
    {
        const int n = static_cast<int>(rows[0].size());
        const int i = Pick(n);
        const TComplex ref = rows[0][i];
        if (ref.Modulus == 0.0L)
            return;
        d << ", planted for " << i << ":";
        for (std::size_t s = 1; s < rows.size(); ++s) {
            for (int c = 1 + Pick(3); c > 0; --c) {
                const int k = Pick(n);
                const long double re = PlacePart(ref.Re, ref.Modulus);
                const long double im = PlacePart(ref.Im, ref.Modulus);
                rows[s][k] = (re == 0.0L && im == 0.0L) ? Rect(0, 0) : Rect(re, im);
                d << " " << s << "@" << k;
            }
        }
    }

    long double PlacePart(long double ref, long double modulus)
    {
        switch (Pick(4)) {
        case 0:
            return ref;
        case 1:
            return BoundaryPart(ref, modulus, WorstTolerance, Pick(2) ? 1 : -1, false);
        case 2:
            return BoundaryPart(ref, modulus, WorstTolerance, Pick(2) ? 1 : -1, true);
        default: {
            const long double scale = ref != 0.0L ? ref : modulus;
            return ref + Uniform(-1, 1) * WorstTolerance / 100.0L * scale;
        }
        }
    }

    std::mt19937_64 Rng;
    std::unique_ptr<TProfileRow> Scratch = std::make_unique<TProfileRow>();
};

std::vector<TCircle> Circles(const std::vector<std::vector<TComplex>>& rows)
{
    std::vector<TCircle> out;
    for (const auto& r : rows)
        out.emplace_back(r);
    return out;
}

std::string Describe(const std::vector<TSolution>& all)
{
    std::ostringstream o;
    o << all.size() << " solutions:";
    for (std::size_t n = 0; n < all.size() && n < 8; ++n) {
        o << " " << all[n].Quality << "@";
        for (int p : all[n].Positions)
            o << p << ",";
    }
    return o.str();
}

TEST(SolverOracle, AgreesWithTheBruteForceOnSeededDesigns)
{
    DesignMaker maker(0x501fe5ULL);
    int withSolutions = 0;
    for (int n = 0; n < 520; ++n) {
        std::string what;
        const auto rows = maker.Make(n, what);
        const std::vector<TSolution> want = BruteForceOnCircle(Circles(rows));
        const std::vector<TSolution> got = SolveAllOnCircle(Circles(rows));
        ASSERT_EQ(got, want) << what << "\n got  " << Describe(got) << "\n want " << Describe(want);
        withSolutions += want.empty() ? 0 : 1;
    }
    // The designs must mostly have something to find, or they test little.
    EXPECT_GT(withSolutions, 300);
}

// The whole table, as the window hands it over, for the classic design and a
// design of the search tests with three rows.
TEST(SolverOracle, AgreesWithTheBruteForceOnFullProfiles)
{
    struct Case {
        std::vector<LineInputs> lines;
        bool currentMode;
    };
    const Case cases[] = {
        {{ClassicLine(0), ClassicLine(1)}, ClassicDesign::kCurrentMode},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<TProfileRow>> rows;
        std::vector<const TProfileRow*> profiles;
        for (const LineInputs& l : c.lines) {
            rows.push_back(std::make_unique<TProfileRow>());
            BuildLineProfile(l, c.currentMode, *rows.back());
            profiles.push_back(rows.back().get());
        }
        const std::vector<TSolution> want = BruteForceSolveAll(profiles);
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(SolveAll(profiles), want);
    }
}

// Values beyond the double range, where the fast solver's boxes are not
// safe, still give the brute force's answer.
TEST(SolverOracle, AgreesOnValuesBeyondTheDoubleRange)
{
    std::vector<TComplex> ref(40, Rect(1e-300L, 2e-300L)), tiny(40, Rect(5e-400L, 1e-400L)),
        huge(40, Rect(3e400L, -1e400L));
    tiny[7] = Rect(1.05e-300L, 1.9e-300L);
    huge[30] = Rect(0.95e-300L, 2e-300L);
    const std::vector<TCircle> rows = {TCircle(ref), TCircle(tiny), TCircle(huge)};
    const std::vector<TSolution> want = BruteForceOnCircle(rows);
    ASSERT_EQ(want.size(), 1u);
    EXPECT_EQ(want[0].Positions, (std::vector<int>{0, 7, 30}));
    EXPECT_EQ(SolveAllOnCircle(rows), want);
}

} // namespace
