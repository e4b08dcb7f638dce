// A preset over the user's layout: when it would lose one (asked), when not
// (no question), and the way back to the layout before the last preset.
#include "geometry/ArrayGeometry.h"
#include "geometry/PresetHistory.h"

#include <gtest/gtest.h>

using namespace Duna;
using namespace Duna::Geometry;
using Design::TGeometrySettings;

namespace {

const QString OneMetre = QStringLiteral("299.792458"); // MHz: a wavelength of one metre

TGeometrySettings Placed(TPreset p, const TGeometrySettings& over, const QString& mhz = OneMetre)
{
    TFaults faults;
    return WithPreset(over, p, mhz, '.', faults).value();
}

TGeometrySettings Typed(int count, std::initializer_list<std::pair<const char*, const char*>> places)
{
    TGeometrySettings g;
    g.Count = count;
    int r = 1;
    for (const auto& [x, y] : places) {
        g.Elements[r].X = QString::fromLatin1(x);
        g.Elements[r].Y = QString::fromLatin1(y);
        ++r;
    }
    return g;
}

TEST(PresetHistory, SamePlacementIsTheCountAndThePositionsInUse)
{
    const TGeometrySettings pair = Typed(2, {{"0", "0"}, {"0.25", "0"}});
    struct Row {
        const char* Name;
        TGeometrySettings Other;
        bool Same;
    } rows[] = {
        {"itself", pair, true},
        {"a row not in use", [&] { auto g = pair; g.Elements[3].X = "7"; return g; }(), true},
        {"ground loss, kind, length, elevation",
         [&] {
             auto g = pair;
             g.Elements[1].GroundLoss = "5";
             g.Dipoles = true;
             g.LengthDeg = "80";
             g.Elevation = "20";
             return g;
         }(),
         true},
        {"the unit alone", [&] { auto g = pair; g.InWavelengths = true; return g; }(), true},
        {"a position", [&] { auto g = pair; g.Elements[2].Y = "0.1"; return g; }(), false},
        {"one more element", [&] { auto g = pair; g.Count = 3; return g; }(), false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SamePlacement(pair, r.Other), r.Same) << r.Name;
        EXPECT_EQ(SamePlacement(r.Other, pair), r.Same) << r.Name;
    }
}

TEST(PresetHistory, AsksOnlyWhenATypedLayoutWouldBeLost)
{
    TPresetHistory history;
    const TGeometrySettings start;
    const TGeometrySettings square = Placed(TPreset::FourSquare, start);
    // The default layout, and a preset's own layout, are nobody's work.
    EXPECT_FALSE(history.WouldLoseLayout(start, square));
    history.Placed(start, square);
    EXPECT_FALSE(history.WouldLoseLayout(square, Placed(TPreset::Pair, square)));

    // Typed over: asked, unless the preset would put the same places back.
    TGeometrySettings typed = square;
    typed.Elements[2].X = "0.3";
    EXPECT_TRUE(history.WouldLoseLayout(typed, Placed(TPreset::Pair, typed)));
    typed.Elements[2].X = square.Elements[2].X;
    typed.Count = 2;
    EXPECT_FALSE(history.WouldLoseLayout(typed, Placed(TPreset::Pair, typed)));

    // A design never touched by a preset: its layout is the user's.
    TPresetHistory fresh;
    const TGeometrySettings opened = Typed(3, {{"0", "0"}, {"5", "0"}, {"5", "5"}});
    EXPECT_TRUE(fresh.WouldLoseLayout(opened, Placed(TPreset::Pair, opened)));
}

TEST(PresetHistory, UndoBringsBackTheLayoutBeforeTheLastPresetAndNothingElse)
{
    TPresetHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(TGeometrySettings{}));

    TGeometrySettings typed = Typed(3, {{"0", "0"}, {"5", "0"}, {"5", "5"}});
    const TGeometrySettings square = Placed(TPreset::FourSquare, typed);
    history.Placed(typed, square);
    ASSERT_TRUE(history.CanUndo());

    // Typed since the preset: a ground loss and the elevation stay.
    TGeometrySettings shown = square;
    shown.Elements[1].GroundLoss = "5";
    shown.Elevation = "10";
    const auto back = history.Undo(shown);
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePlacement(*back, typed));
    EXPECT_EQ(back->Count, 3);
    EXPECT_EQ(back->Elements[3].Y, "5");
    EXPECT_EQ(back->Elements[4].X, typed.Elements[4].X); // every row as it was, also one not in use
    EXPECT_EQ(back->Elements[1].GroundLoss, "5");
    EXPECT_EQ(back->Elevation, "10");
    EXPECT_FALSE(history.CanUndo());
    // The layout that came back is the user's again: a preset over it asks.
    EXPECT_TRUE(history.WouldLoseLayout(*back, Placed(TPreset::Pair, *back)));
}

TEST(PresetHistory, ConvertedPositionsStayThePresetsAndAnotherDesignForgetsIt)
{
    TPresetHistory history;
    const TGeometrySettings square = Placed(TPreset::FourSquare, TGeometrySettings{}, "7.1"); // metres
    history.Placed(TGeometrySettings{}, square);
    TGeometrySettings inWavelengths = Placed(TPreset::FourSquare, [] {
        TGeometrySettings g;
        g.InWavelengths = true;
        return g;
    }());
    ASSERT_NE(inWavelengths.Elements[2].X, square.Elements[2].X);
    history.Reworded(square, inWavelengths);
    EXPECT_FALSE(history.WouldLoseLayout(inWavelengths, Placed(TPreset::Pair, inWavelengths)));

    history.Forget();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.WouldLoseLayout(inWavelengths, Placed(TPreset::Pair, inWavelengths)));
}

} // namespace
