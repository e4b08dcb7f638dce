// How far each line must reach: the junction (the layout's centroid or a
// typed point), the slack, the faults of the texts, and the cut list taking
// the layout's minimum unless a minimum is typed.
#include "geometry/Reach.h"

#include "cutlist/CutList.h"
#include "geometry/ArrayGeometry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Duna;
using namespace Duna::Geometry;

namespace {

const QString Mhz355 = QStringLiteral("3.55");

Design::TGeometrySettings Layout(TPreset preset, bool wavelengths)
{
    Design::TGeometrySettings g;
    g.Present = true;
    g.InWavelengths = wavelengths;
    TFaults faults;
    return WithPreset(g, preset, Mhz355, '.', faults).value();
}

// The minimum of rows 1..4 as the cut list would show it; "-" for none.
QStringList MinimumTexts(const TReach& reach)
{
    QStringList out;
    for (int r = 1; r <= RowCount; ++r) {
        const CutList::TGeometricMinimum& m = reach.Minimums[r];
        out << (m.Metres ? CutList::MetresText(*m.Metres, '.') : m.Hint.isEmpty() ? QStringLiteral("-") : m.Hint);
    }
    return out;
}

TEST(Reach, MinimumPerRowFromJunctionAndSlack)
{
    struct Row {
        const char* Name;
        TPreset Preset;
        bool Wavelengths;
        std::function<void(Design::TGeometrySettings&)> Change;
        QStringList Expected;
    };
    const auto none = [](Design::TGeometrySettings&) {};
    const Row rows[] = {
        // A side of 21.112 m as the preset writes it: half the diagonal is
        // 14.928 m.
        {"FourSquareCentre", TPreset::FourSquare, false, none, {"15.928", "15.928", "15.928", "15.928"}},
        // The same square unrounded, in wavelengths.
        {"FourSquareInWavelengths", TPreset::FourSquare, true, none, {"15.929", "15.929", "15.929", "15.929"}},
        {"JunctionAtElementOne", TPreset::FourSquare, false,
         [](Design::TGeometrySettings& g) { g.JunctionTyped = true; },
         {"1.000", "22.112", "22.112", "30.857"}},
        {"JunctionTypedInWavelengths", TPreset::FourSquare, true,
         [](Design::TGeometrySettings& g) {
             g.JunctionTyped = true;
             g.JunctionX = QStringLiteral("0.25");
             g.JunctionY = QStringLiteral("0");
             g.SlackM = QStringLiteral("0");
         },
         {"21.112", "0.000", "29.857", "21.112"}},
        // The centroid of three in line is the middle element; no fourth row.
        {"InLineCentroid", TPreset::InLine, false, [](Design::TGeometrySettings& g) { g.SlackM = QStringLiteral("2.5"); },
         {"23.612", "2.500", "23.612", "-"}},
        // A junction typed but not chosen is not read.
        {"UntickedJunctionNotRead", TPreset::Pair, false,
         [](Design::TGeometrySettings& g) { g.JunctionX = QStringLiteral("abc"); },
         {"11.556", "11.556", "-", "-"}},
        {"NoLayout", TPreset::Pair, false, [](Design::TGeometrySettings& g) { g.Present = false; },
         {"-", "-", "-", "-"}},
        {"BadJunction", TPreset::Pair, false,
         [](Design::TGeometrySettings& g) {
             g.JunctionTyped = true;
             g.JunctionY = QStringLiteral("abc");
         },
         {"по геометрии: Узел, y: не число", "по геометрии: Узел, y: не число", "-", "-"}},
        {"NegativeSlack", TPreset::Pair, false, [](Design::TGeometrySettings& g) { g.SlackM = QStringLiteral("-1"); },
         {"по геометрии: Запас (м): не может быть отрицательным",
          "по геометрии: Запас (м): не может быть отрицательным", "-", "-"}},
        {"EmptySlack", TPreset::Pair, false, [](Design::TGeometrySettings& g) { g.SlackM = QStringLiteral(" "); },
         {"по геометрии: Запас (м): пусто", "по геометрии: Запас (м): пусто", "-", "-"}},
        // A layout that does not read asks nothing, as it gives no impedances.
        {"BadElementPosition", TPreset::Pair, false,
         [](Design::TGeometrySettings& g) { g.Elements[2].Y = QStringLiteral("x"); }, {"-", "-", "-", "-"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Design::TGeometrySettings g = Layout(row.Preset, row.Wavelengths);
        row.Change(g);
        EXPECT_EQ(MinimumTexts(ReachOf(g, Mhz355, '.')), row.Expected);
    }
}

TEST(Reach, CommaSeparatorAndEnglishFault)
{
    Design::TGeometrySettings g = Layout(TPreset::Pair, false);
    g.Elements[2].X = QStringLiteral("21,112");
    g.SlackM = QStringLiteral("0,5");
    const TReach good = ReachOf(g, QStringLiteral("3,55"), ',');
    EXPECT_TRUE(good.Ok());
    EXPECT_EQ(CutList::MetresText(*good.Minimums[1].Metres, ','), QStringLiteral("11,056"));

    g.SlackM = QStringLiteral("0.5"); // not a number under a comma
    const TReach bad = ReachOf(g, QStringLiteral("3,55"), ',');
    EXPECT_EQ(bad.FaultEn, QStringLiteral("slack (m): not a number"));
}

// The cut list of the four-square's quarter-wave lines in RG-213: 13.934 m
// falls short of the 15.928 m the corners need, so a whole wavelength is
// added; a typed minimum wins over the layout's; a bad layout stops the row.
TEST(Reach, CutListTakesTheLayoutsMinimumUnlessTyped)
{
    const TReach reach = ReachOf(Layout(TPreset::FourSquare, false), Mhz355, '.');
    CutList::TLineStates lines{};
    for (int r = 1; r <= 4; ++r)
        lines[r] = {true, 0.25L, 50};
    CutList::TCutListSettings settings = CutList::DefaultSettings('.');
    settings.Rows[2].MinimumLength = QStringLiteral("0");
    settings.Rows[3].MinimumLength = QStringLiteral("100");

    const CutList::TCutList list = CutList::MakeCutList(settings, lines, '.', reach.Minimums);
    ASSERT_EQ(list.Lines.size(), 4u);
    EXPECT_EQ(list.Lines[0].AddedText, QStringLiteral("1")); // the layout's 15.928
    EXPECT_EQ(list.Lines[0].MetresText, QStringLiteral("69.670"));
    EXPECT_EQ(list.Lines[1].AddedText, QStringLiteral("0")); // a typed 0: no minimum
    EXPECT_EQ(list.Lines[1].MetresText, QStringLiteral("13.934"));
    EXPECT_EQ(list.Lines[2].AddedText, QStringLiteral("2")); // typed 100 m
    EXPECT_EQ(list.Lines[3].AddedText, QStringLiteral("1"));

    Design::TGeometrySettings bad = Layout(TPreset::FourSquare, false);
    bad.SlackM = QStringLiteral("много");
    const CutList::TCutList stopped = CutList::MakeCutList(settings, lines, '.', ReachOf(bad, Mhz355, '.').Minimums);
    EXPECT_FALSE(stopped.Lines[0].Computed);
    EXPECT_TRUE(stopped.Lines[1].Computed); // its own minimum needs no layout
    EXPECT_TRUE(stopped.Hints().contains(QStringLiteral("Строка 1: по геометрии: Запас (м): не число")));

    EXPECT_EQ(CutList::GeometricMinimumText(reach.Minimums[1], '.'), QStringLiteral("по геометрии: 15.928"));
    EXPECT_EQ(CutList::GeometricMinimumText({}, '.'), QString());
}

} // namespace
