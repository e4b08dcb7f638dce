// The presets' currents and beam directions: each direction hands the
// roles' currents to other elements and the beam turns with them; choosing
// one types the currents into the table through the document.
#include "document/Document.h"
#include "document/PresetChoice.h"
#include "session/TableInputs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Duna;
using namespace Duna::Geometry;

namespace {

struct TDirectionCase {
    const char* Name;
    TPreset Preset;
    int Direction;
    // Rows 1..4 as typed: magnitude/phase.
    const char* Texts[4];
    double BearingDeg; // where the geometry puts the beam
};

// Element 1 stands at the origin, 2 a quarter wave east, 3 (the square's)
// a quarter wave north or (in line) half a wave east; the beam leans from
// role 1 toward the last role.
const TDirectionCase DirectionCases[] = {
    {"PairEast", TPreset::Pair, 0, {"1/0", "1/-90", "0/0", "0/0"}, 90},
    {"PairWest", TPreset::Pair, 1, {"1/-90", "1/0", "0/0", "0/0"}, 270},
    {"InLineEast", TPreset::InLine, 0, {"1/0", "2/-90", "1/-180", "0/0"}, 90},
    {"InLineWest", TPreset::InLine, 1, {"1/-180", "2/-90", "1/0", "0/0"}, 270},
    {"SquareNorthEast", TPreset::FourSquare, 0, {"1/0", "1/-90", "1/-90", "1/-180"}, 45},
    {"SquareSouthEast", TPreset::FourSquare, 1, {"1/-90", "1/-180", "1/0", "1/-90"}, 135},
    {"SquareSouthWest", TPreset::FourSquare, 2, {"1/-180", "1/-90", "1/-90", "1/0"}, 225},
    {"SquareNorthWest", TPreset::FourSquare, 3, {"1/-90", "1/0", "1/-180", "1/-90"}, 315},
};

class PresetDirection : public testing::TestWithParam<TDirectionCase> {};

TEST_P(PresetDirection, CurrentsWrittenAndBeamBearing)
{
    const TDirectionCase& c = GetParam();
    const std::vector<TPresetDirection> all = Directions(c.Preset);
    ASSERT_LT(size_t(c.Direction), all.size());
    const TPresetDirection& d = all[size_t(c.Direction)];
    const TDriveTexts texts = DirectionTexts(c.Preset, d, ',');
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_EQ(texts.Magnitude[size_t(r)] + QLatin1Char('/') + texts.Phase[size_t(r)],
                  QString::fromLatin1(c.Texts[r - 1]))
            << "row " << r;
    EXPECT_NEAR(BeamBearingDeg(c.Preset, d), c.BearingDeg, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetDirection, testing::ValuesIn(DirectionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PresetDirections, CountsAndTheSavedKind)
{
    EXPECT_EQ(Directions(TPreset::Pair).size(), 2u);
    EXPECT_EQ(Directions(TPreset::InLine).size(), 2u);
    EXPECT_EQ(Directions(TPreset::FourSquare).size(), 4u);
    for (TPreset p : {TPreset::Pair, TPreset::InLine, TPreset::FourSquare})
        EXPECT_EQ(PresetOf(KindOf(p)), p);
    EXPECT_FALSE(PresetOf(Design::TPresetKind::None));
}

// The session's mode switch, as the table's button runs it.
void SwitchToCurrents(Document::TDocument& doc)
{
    Session::IDriveModeSteps steps;
    Session::SwitchDriveMode(doc.Table(), true, '.', steps);
    doc.TableInputsChanged();
}

TEST(PresetDirections, ChoosingADirectionTypesTheTable)
{
    Document::TDocument doc;
    doc.Table().CurrentMode = true;
    // A fourth row left from an earlier table: the pair does not use it.
    doc.TypeInput(4, DriveMagEdit, QStringLiteral("3"));
    doc.TypeInput(4, DrivePhaseEdit, QStringLiteral("45"));
    int switched = 0;
    ASSERT_TRUE(ChooseDirection(doc, TPreset::Pair, 1, '.', [&] { ++switched; }));
    EXPECT_EQ(switched, 0);
    const Design::TDesign d = Document::DesignOf(doc);
    EXPECT_EQ(d.Geometry.Preset, Design::TPresetKind::Pair);
    EXPECT_EQ(d.Geometry.Direction, 1);
    const char* expected[4][2] = {{"1", "-90"}, {"1", "0"}, {"0", "0"}, {"0", "0"}};
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_EQ(d.Rows[size_t(r)].Magnitude, QString::fromLatin1(expected[r - 1][0])) << r;
        EXPECT_EQ(d.Rows[size_t(r)].Phase, QString::fromLatin1(expected[r - 1][1])) << r;
    }
}

TEST(PresetDirections, VoltageTableSwitchesFirstAndBadDirectionChangesNothing)
{
    Document::TDocument doc;
    doc.Table().CurrentMode = false;
    EXPECT_FALSE(ChooseDirection(doc, TPreset::FourSquare, 4, '.', [&] { SwitchToCurrents(doc); }));
    EXPECT_FALSE(doc.Table().CurrentMode);
    EXPECT_EQ(doc.Settings().Geometry.Preset, Design::TPresetKind::None);

    // A switch that does not happen leaves the table as it was.
    EXPECT_FALSE(ChooseDirection(doc, TPreset::FourSquare, 2, '.', [] {}));
    EXPECT_EQ(doc.Settings().Geometry.Preset, Design::TPresetKind::None);

    ASSERT_TRUE(ChooseDirection(doc, TPreset::FourSquare, 2, '.', [&] { SwitchToCurrents(doc); }));
    EXPECT_TRUE(doc.Table().CurrentMode);
    EXPECT_TRUE(Document::DesignOf(doc).CurrentMode);
    EXPECT_EQ(Document::DesignOf(doc).Rows[4].Phase, QStringLiteral("0"));
    EXPECT_EQ(Document::DesignOf(doc).Rows[1].Phase, QStringLiteral("-180"));
}

} // namespace
