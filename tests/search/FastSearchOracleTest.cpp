// The fast search must give exactly the literal search's answer: the same
// tolerance, reference position and matched positions. Seeded random
// scenarios over real line profiles, with values planted exactly on and just
// past the tolerances, zero parts, inactive rows and wrapping windows.
#include "search/ProfileBuilder.h"
#include "search/SearchEngine.h"
#include "SearchFixtures.h"

#include <array>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

using namespace Duna::Search;
using namespace SearchTesting;

namespace {

// Related and unrelated lines are both in the pool, for each drive mode.
const auto& kBases = kSearchLines;

// Relative drive changes of the related lines, with a phase change in degrees.
const std::array<std::array<long double, 2>, 5> kVariants = {{
    {0.0L, 0.0L},
    {0.0004L, 0.0L},
    {0.003L, 0.02L},
    {0.02L, -0.1L},
    {-0.06L, 0.5L},
}};

class ProfilePool {
public:
    ProfilePool()
    {
        for (int mode = 0; mode < 2; ++mode) {
            for (const LineInputs& b : kBases) {
                for (const auto& v : kVariants) {
                    auto row = std::make_unique<TProfileRow>();
                    LineInputs line = b;
                    line.magnitude *= 1 + v[0];
                    line.degrees += v[1];
                    BuildLineProfile(line, mode == 1, *row);
                    Rows[mode].push_back(std::move(row));
                }
            }
        }
        Zero = FilledRow(Rect(0, 0));
    }
    // Variant v of base b in drive mode `mode` (1 = current).
    const TProfileRow& Row(int mode, int b, int v) const { return *Rows[mode][b * kVariants.size() + v]; }
    std::array<std::vector<RowPtr>, 2> Rows;
    RowPtr Zero;
};

const ProfilePool& Pool()
{
    static const ProfilePool pool;
    return pool;
}

int WindowFor(int n)
{
    // Mostly small windows: the literal search is the slow side here.
    if (n % 300 == 7)
        return 2500;
    if (n % 50 == 3)
        return 1000;
    static const int small[] = {200, 300, 200, 500, 300, 200};
    return small[n % 6];
}

class ScenarioMaker {
public:
    explicit ScenarioMaker(std::uint64_t seed) : Rng(seed)
    {
        for (auto& s : Scratch)
            s = std::make_unique<TProfileRow>();
    }

    TSearchInput Make(int n, std::string& description)
    {
        const int mode = Pick(2);
        const int base = Pick(3);
        const int rows = 2 + n % 3;
        const int window = WindowFor(n);
        const int rangeItem = n % 5;
        std::ostringstream d;
        d << "scenario " << n << ": " << (mode ? "current" : "voltage") << " mode, base " << base << ", window "
          << window << ", range " << rangeItem << ", rows";

        std::vector<const TProfileRow*> profiles;
        std::vector<int> starts;
        const int refStart = StartFor(window);
        for (int s = 0; s < rows; ++s) {
            const TProfileRow* p;
            const int kind = Pick(20);
            if (kind == 0) {
                p = Pool().Zero.get();
                d << " zero";
            } else if (kind == 1) {
                const int other = Pick(3);
                p = &Pool().Row(mode, other, 0);
                d << " b" << other;
            } else {
                const int v = Pick(static_cast<int>(kVariants.size()));
                p = &Pool().Row(mode, base, v);
                d << " v" << v;
            }
            profiles.push_back(p);
            starts.push_back(s > 0 && Pick(3) == 0 ? refStart : (s == 0 ? refStart : StartFor(window)));
            d << "@" << starts.back();
        }

        TSearchInput in;
        in.Profiles = profiles;
        in.Starts = starts;
        in.Window = window;
        in.Range = RangeForItem(rangeItem);

        if (Pick(4) == 0)
            PlantZeroParts(in, d);
        if (Pick(3) != 0)
            PlantBoundaries(in, d);
        description = d.str();
        return in;
    }

private:
    int Pick(int n) { return static_cast<int>(Rng() % static_cast<std::uint64_t>(n)); }

    int StartFor(int window)
    {
        (void)window;
        switch (Pick(4)) {
        case 0:
            return Pick(60); // near length 0
        case 1:
            return 9950 + Pick(51); // near length 1, wrapping
        default:
            return Pick(10001);
        }
    }

    TProfileRow& Own(TSearchInput& in, std::size_t s)
    {
        if (in.Profiles[s] != Scratch[s].get()) {
            *Scratch[s] = *in.Profiles[s];
            in.Profiles[s] = Scratch[s].get();
        }
        return *Scratch[s];
    }

    static int Entry(int k) { return k > 10000 ? k - 10000 : k; }

    // Reference values with a part exactly 0, and candidates judged against
    // the magnitude near them.
    void PlantZeroParts(TSearchInput& in, std::ostringstream& d)
    {
        TProfileRow& ref = Own(in, 0);
        const int count = 1 + Pick(4);
        d << ", zero parts";
        for (int n = 0; n < count; ++n) {
            const int k = in.Starts[0] + Pick(in.Window + 1);
            TComplex& e = ref[Entry(k)];
            e = Pick(2) ? Rect(0, e.Im) : Rect(e.Re, 0);
            d << " " << k;
        }
    }

    // For one reference position and one tolerance of the range, candidates
    // in the other rows whose parts sit exactly on the tolerance, or one
    // extended step past it, or on the reference itself.
    void PlantBoundaries(TSearchInput& in, std::ostringstream& d)
    {
        const std::vector<double> tols = TolerancesTried(in.Range);
        const double t = tols[static_cast<std::size_t>(Pick(static_cast<int>(tols.size())))];
        const int i = in.Starts[0] + Pick(in.Window + 1);
        const TComplex ref = (*in.Profiles[0])[Entry(i)];
        if (ref.Modulus == 0.0L)
            return;
        d << ", boundaries at " << i << " for " << t << ":";
        for (std::size_t s = 1; s < in.Profiles.size(); ++s) {
            TProfileRow& row = Own(in, s);
            const int plants = 1 + Pick(3);
            for (int n = 0; n < plants; ++n) {
                const int k = in.Starts[s] + Pick(in.Window + 1);
                const long double re = PlacePart(ref.Re, ref.Modulus, t);
                const long double im = PlacePart(ref.Im, ref.Modulus, t);
                row[Entry(k)] = (re == 0.0L && im == 0.0L) ? Rect(0, 0) : Rect(re, im);
                d << " " << k;
            }
        }
    }

    long double PlacePart(long double ref, long double modulus, double t)
    {
        switch (Pick(5)) {
        case 0:
            return ref;
        case 1:
            return BoundaryPart(ref, modulus, t, -1, false);
        case 2:
            return BoundaryPart(ref, modulus, t, +1, false);
        case 3:
            return BoundaryPart(ref, modulus, t, Pick(2) ? 1 : -1, true);
        default: {
            std::uniform_real_distribution<double> u(-1.0, 1.0);
            const long double scale = ref != 0.0L ? ref : modulus;
            return ref + u(Rng) * static_cast<long double>(t) / 100.0L * scale;
        }
        }
    }

    std::mt19937_64 Rng;
    std::array<RowPtr, 4> Scratch;
};

TEST(FastSearch, AgreesWithTheLiteralSearchOnSeededScenarios)
{
    ScenarioMaker maker(0x5eedf00dULL);
    for (int n = 0; n < 1200; ++n) {
        std::string what;
        const TSearchInput in = maker.Make(n, what);
        const TSearchResult want = LiteralSearch(in);
        const TSearchResult got = FastSearch(in);
        ASSERT_EQ(got.Found, want.Found) << what;
        ASSERT_EQ(got.Tolerance, want.Tolerance) << what;
        ASSERT_EQ(got.Positions, want.Positions) << what;
    }
}

// Values outside the range where the fast search's double boxes are safe
// must still give the literal answer.
TEST(FastSearch, AgreesOnValuesBeyondTheDoubleRange)
{
    RowPtr ref = FilledRow(Rect(1e-300L, 2e-300L));
    RowPtr tiny = FilledRow(Rect(5e-400L, 1e-400L));
    RowPtr huge = FilledRow(Rect(3e400L, -1e400L));
    (*tiny)[620] = Rect(1.01e-300L, 1.99e-300L);
    (*huge)[777] = Rect(0.995e-300L, 2e-300L);
    const TSearchInput in = MakeInput({ref.get(), tiny.get(), huge.get()}, {100, 500, 700}, 300, 3);
    const TSearchResult want = LiteralSearch(in);
    ASSERT_TRUE(want.Found);
    EXPECT_EQ(want.Positions, (std::vector<int>{100, 620, 777}));
    const TSearchResult got = FastSearch(in);
    EXPECT_EQ(got.Found, want.Found);
    EXPECT_EQ(got.Tolerance, want.Tolerance);
    EXPECT_EQ(got.Positions, want.Positions);
}

} // namespace
