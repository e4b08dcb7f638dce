// The build sheet's content for the four-square at 3.55 MHz: the lines that
// reach the corners, the junction in the centre, the beam's compass bearing;
// and a design without a layout, which has no top view.
#include "buildsheet/BuildSheet.h"
#include "FourSquareDesign.h"

#include "geometry/ArrayGeometry.h"

#include <gtest/gtest.h>

using namespace Duna;

namespace {

TEST(BuildSheet, FourSquareLinesReachTheCorners)
{
    const BuildSheet::TSheet s = BuildSheet::MakeSheet(FourSquareDesign(), QStringLiteral("square"), QDate(2026, 12, 18));
    EXPECT_EQ(s.Title, QStringLiteral("Лист сборки: square"));
    EXPECT_EQ(s.Date, QStringLiteral("18.12.2026"));
    ASSERT_EQ(s.Table.Rows.size(), 4u);
    EXPECT_EQ(s.Table.Rows[3], QStringList({"4", "1", "-180", "36", "0", "50", "0.2500"}));
    // A quarter wave of RG-213 (13.934 m) falls short of the 15.928 m to a
    // corner: every line gets a whole wavelength.
    ASSERT_EQ(s.Lines.Rows.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.Lines.Rows[size_t(k)], QStringList({QString::number(k + 1), "RG-213 (сплошной ПЭ)", "0.66", "450.00",
                                                        "1", "69.670", "69.670"}));
    EXPECT_EQ(s.LineNotes, QStringList({"Частота 3.55 МГц, припуск на разъём 0 мм на каждый конец"}));
    EXPECT_EQ(s.LayoutNote,
              QStringLiteral("Узел линий: в центре решётки; запас 1.000 м; север — вверх (y), восток — вправо (x)"));
    ASSERT_EQ(s.Elements.size(), 4u);
    ASSERT_TRUE(s.Junction);
    EXPECT_DOUBLE_EQ(s.Junction->X, 10.556);
    EXPECT_DOUBLE_EQ(s.Junction->Y, 10.556);
    EXPECT_EQ(s.PatternDb.size(), 360u);
    EXPECT_TRUE(s.PatternFigures.contains(QStringLiteral("Максимум: пеленг 45.0° (от севера по часовой)")))
        << s.PatternFigures.join('|').toStdString();
    ASSERT_GE(s.JunctionLines.size(), 1);
    EXPECT_TRUE(s.JunctionLines[0].startsWith(QStringLiteral("Zj = "))) << s.JunctionLines[0].toStdString();
}

TEST(BuildSheet, RelayMapForEachDirectionOfThePreset)
{
    Design::TDesign d = FourSquareDesign();
    // Placed by hand, not by the preset: no directions known, no map.
    EXPECT_TRUE(BuildSheet::MakeSheet(d, QStringLiteral("x"), QDate(2026, 1, 2)).Relays.Rows.empty());

    d.Geometry.Preset = Design::TPresetKind::FourSquare;
    const BuildSheet::TSheet s = BuildSheet::MakeSheet(d, QStringLiteral("x"), QDate(2026, 1, 2));
    EXPECT_EQ(s.Relays.Header, QStringList({"Луч, пеленг °", "Линия 1 → элемент", "Линия 2 → элемент",
                                            "Линия 3 → элемент", "Линия 4 → элемент"}));
    ASSERT_EQ(s.Relays.Rows.size(), 4u);
    QStringList bearings;
    for (const QStringList& row : s.Relays.Rows) {
        ASSERT_EQ(row.size(), 5);
        bearings << row[0];
        QStringList elements = row.mid(1);
        elements.sort();
        EXPECT_EQ(elements, QStringList({"1", "2", "3", "4"})) << row.join(' ').toStdString(); // every element once
    }
    bearings.sort();
    EXPECT_EQ(bearings, QStringList({"135.0", "225.0", "315.0", "45.0"}));
    // The direction the table is set for switches each line to its own row's element.
    EXPECT_EQ(s.Relays.Rows[0], QStringList({"45.0", "1", "2", "3", "4"}));
}

TEST(BuildSheet, NoLayoutNoTopView)
{
    Design::TDesign d = FourSquareDesign();
    d.Geometry.Present = false;
    const BuildSheet::TSheet s = BuildSheet::MakeSheet(d, QStringLiteral("x"), QDate(2026, 1, 2));
    EXPECT_EQ(s.Date, QStringLiteral("02.01.2026"));
    EXPECT_EQ(s.LayoutNote, QStringLiteral("Расположение элементов не задано"));
    EXPECT_TRUE(s.Elements.empty());
    EXPECT_TRUE(s.PatternDb.empty());
    // Without a layout the quarter-wave lines stand as they are.
    EXPECT_EQ(s.Lines.Rows[0][5], QStringLiteral("13.934"));
}

} // namespace
