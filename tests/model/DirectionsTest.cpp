// The relay states of a switchable array: the same cut lines handed to
// other elements. The figures of each state are the feed system's with the
// element impedances permuted.
#include "PresetDesign.h"

#include "feedsystem/Directions.h"
#include "geometry/ArrayGeometry.h"
#include "geometry/PresetDirections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Duna;
using namespace Duna::FeedSystem;

namespace {

TEST(Directions, SymmetricSquareGivesTheSameFiguresInEveryDirection)
{
    const TDirections d = AnalyseDirections(PresetDesign(Geometry::TPreset::FourSquare, 0));
    ASSERT_TRUE(d.Ok()) << DirectionsProblemTextEnglish(d);
    ASSERT_EQ(d.Directions.size(), 4u);
    const std::vector<std::vector<int>> maps = {{1, 2, 3, 4}, {3, 1, 4, 2}, {4, 3, 2, 1}, {2, 4, 1, 3}};
    const TDirectionRow& first = d.Directions.front();
    ASSERT_TRUE(first.Network.Ok());
    ASSERT_TRUE(first.RealGainDb && first.DesignGainDb);
    // The lines are lossy and of unequal lengths: the built system is off
    // the design, the same way in every direction.
    EXPECT_GT(std::abs(first.Worst.Db) + std::abs(first.Worst.Deg), 0.01L);
    EXPECT_LT(*first.RealGainDb, *first.DesignGainDb);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const TDirectionRow& row = d.Directions[k];
        EXPECT_EQ(row.ElementOfLine, maps[k]);
        ASSERT_TRUE(row.DesignBearingDeg && row.RealBearingDeg && row.RealGainDb && row.RealFrontToBackDb);
        EXPECT_NEAR(*row.DesignBearingDeg, 45.0 + 90.0 * double(k), 0.5);
        EXPECT_NEAR(*row.RealBearingDeg, *first.RealBearingDeg + 90.0 * double(k), 0.5);
        EXPECT_NEAR(double(row.Worst.Db), double(first.Worst.Db), 1e-9);
        EXPECT_NEAR(double(row.Worst.Deg), double(first.Worst.Deg), 1e-9);
        EXPECT_NEAR(double(std::abs(row.Network.Zj - first.Network.Zj)), 0.0, 1e-9);
        EXPECT_NEAR(double(row.Network.Swr), double(first.Network.Swr), 1e-9);
        EXPECT_NEAR(*row.RealGainDb, *first.RealGainDb, 1e-6);
        EXPECT_NEAR(*row.RealFrontToBackDb, *first.RealFrontToBackDb, 1e-6);
    }
}

TEST(Directions, ThreeInLineWorkedByHand)
{
    // Three uncoupled elements of 25, 50 and 100 ohms on lossless 50-ohm
    // lines of one wavelength: every element sees the junction's voltage,
    // so line k carries Vj / Z of the element it reaches. Against the
    // design 1, 2∠−90°, 1∠−180° relative to line 1:
    //   lines to 1, 2, 3: currents 1 : 1/2 : 1/4, line 2 20 log10(0.5 / 2)
    //     = −12.041 dB and 0 − (−90) = +90°, line 3 20 log10(0.25) =
    //     −12.041 dB and +180°;
    //   lines to 3, 2, 1: currents 1 : 2 : 4, line 2 0 dB and +90°, line 3
    //     20 log10 4 = +12.041 dB and +180°.
    // Zj = 25 ∥ 50 ∥ 100 = 14.286 ohms either way, SWR 50 / 14.286 = 3.5.
    TFeedSystem s;
    s.F0 = 3.55L;
    s.Z = TImpedances(3);
    s.Z(0, 0) = 25;
    s.Z(1, 1) = 50;
    s.Z(2, 2) = 100;
    s.Design = {Complex(1, 0), std::polar(2.0L, -std::numbers::pi_v<long double> / 2), Complex(-1, 0)};
    s.Lines.assign(3, TFeedLine{50, 1, 0.66L, Lossless});
    struct TCase {
        const char* Name;
        std::vector<int> ElementOf;
        long double Db2, Db3, WorstDb;
    };
    const TCase cases[] = {{"as built", {1, 2, 3}, -12.041L, -12.041L, -12.041L},
                           {"reversed", {3, 2, 1}, 0.0L, 12.041L, 12.041L}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<TFeedSystem> relayed = Relayed(s, {1, 2, 3}, c.ElementOf);
        ASSERT_TRUE(relayed);
        const TNetworkResult r = Analyse(*relayed);
        ASSERT_TRUE(r.Ok());
        EXPECT_NEAR(double(r.Elements[1].ErrorDb), double(c.Db2), 0.001);
        EXPECT_NEAR(double(r.Elements[2].ErrorDb), double(c.Db3), 0.001);
        EXPECT_NEAR(double(r.Elements[1].ErrorDeg), 90.0, 1e-6);
        EXPECT_NEAR(std::abs(double(r.Elements[2].ErrorDeg)), 180.0, 1e-6);
        const TWorstError worst = WorstError({r});
        EXPECT_NEAR(double(worst.Db), double(c.WorstDb), 0.001);
        EXPECT_NEAR(double(r.Zj.real()), 14.2857, 0.0001);
        EXPECT_NEAR(double(r.Zj.imag()), 0.0, 1e-9);
        EXPECT_NEAR(double(r.Swr), 3.5, 1e-6);
    }
    EXPECT_FALSE(Relayed(s, {1, 2, 3}, {1, 1, 3}));
    EXPECT_FALSE(Relayed(s, {1, 2, 3}, {1, 2}));
}

TEST(Directions, ListedPermutationsAndWhatStopsThem)
{
    const Design::TDesign inLine = PresetDesign(Geometry::TPreset::InLine, 0);
    const TDirections preset = AnalyseDirections(inLine);
    ASSERT_TRUE(preset.Ok());
    ASSERT_EQ(preset.Directions.size(), 2u);
    EXPECT_NEAR(*preset.Directions[1].DesignBearingDeg, 270.0, 0.5);

    // The user's list gives the same state as the preset's reversed one.
    const TDirections listed = AnalyseDirections(inLine, {{3, 2, 1}});
    ASSERT_TRUE(listed.Ok());
    ASSERT_EQ(listed.Directions.size(), 1u);
    EXPECT_NEAR(double(listed.Directions[0].Worst.Db), double(preset.Directions[1].Worst.Db), 1e-12);
    EXPECT_NEAR(*listed.Directions[0].RealGainDb, *preset.Directions[1].RealGainDb, 1e-9);

    // A table that carries the reversed direction: the states keep the
    // preset's order, so the first, east, hands line 1 to element 3.
    const TDirections reversed = AnalyseDirections(PresetDesign(Geometry::TPreset::InLine, 1));
    ASSERT_TRUE(reversed.Ok());
    EXPECT_EQ(reversed.Directions[0].ElementOfLine, (std::vector<int>{3, 2, 1}));
    EXPECT_NEAR(*reversed.Directions[0].DesignBearingDeg, 90.0, 0.5);

    const TDirections bad = AnalyseDirections(inLine, {{1, 2, 3}, {1, 1, 2}});
    EXPECT_EQ(bad.Problem, TDirectionsProblem::BadPermutation);
    EXPECT_EQ(bad.Permutation, 2);

    Design::TDesign unnamed = inLine;
    unnamed.Geometry.Preset = Design::TPresetKind::None;
    EXPECT_EQ(AnalyseDirections(unnamed).Problem, TDirectionsProblem::NoPreset);
    EXPECT_TRUE(AnalyseDirections(unnamed, {{2, 1, 3}}).Ok());

    Design::TDesign fourRows = inLine;
    fourRows.Geometry.Preset = Design::TPresetKind::Pair;
    EXPECT_EQ(AnalyseDirections(fourRows).Problem, TDirectionsProblem::NotThePreset);
}

} // namespace
