// Beam directions in the windows: a preset's direction chosen in the
// geometry window reaches the table (switching a voltage table to
// currents), and the analysis window's relay table shows every direction
// of a preset's layout with the same lines.
#include "FormFixture.h"
#include "PresetDesign.h"

#include "design/DesignWindow.h"
#include "feedsystem/DirectionsTable.h"
#include "feedsystem/FeedSystemWindow.h"
#include "geometry/GeometryWindow.h"
#include "geometry/PatternPlot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

using namespace Duna;

namespace {

class DirectionsWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    template <class Window>
    Window* OpenFromMenu(const QString& item)
    {
        for (QAction* a : form->Calc->actions())
            if (a->text() == item)
                a->trigger();
        QCoreApplication::processEvents();
        return form->findChild<Window*>();
    }

    QStringList Drive()
    {
        QStringList out;
        for (int r = 1; r <= RowCount; ++r)
            out << Text(r, DriveMagEdit) + QLatin1Char('/') + Text(r, DrivePhaseEdit);
        return out;
    }
};

TEST_P(DirectionsWindowTest, PresetAndDirectionWriteTheTableCurrents)
{
    auto* w = OpenFromMenu<TGeometryWindow>(QStringLiteral("Геометрия решётки…"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->DirectionBox->isEnabled()); // no preset, no directions
    Type(w->Frequency, N("3.55"));
    Click(w->FourSquareButton);
    EXPECT_EQ(Drive(), (QStringList{"1/0", "1/-90", "1/-90", "1/-180"}));
    ASSERT_TRUE(w->DirectionBox->isEnabled());
    ASSERT_EQ(w->DirectionBox->count(), 4);
    const QStringList bearings = {"пеленг 45°", "пеленг 135°", "пеленг 225°", "пеленг 315°"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w->DirectionBox->itemText(k), bearings[k]);
    EXPECT_EQ(w->DirectionBox->currentIndex(), 0);

    // The table drives voltages: the choice switches it to currents first.
    Click(form->ERb);
    ASSERT_FALSE(form->Doc().Table().CurrentMode);
    w->DirectionBox->setCurrentIndex(2);
    emit w->DirectionBox->activated(2);
    EXPECT_TRUE(form->IRb->Checked());
    EXPECT_TRUE(form->Doc().Table().CurrentMode);
    EXPECT_EQ(Drive(), (QStringList{"1/-180", "1/-90", "1/-90", "1/0"}));
    EXPECT_EQ(form->SideSettings().Geometry.Direction, 2);
    EXPECT_EQ(form->SideSettings().Geometry.Preset, Design::TPresetKind::FourSquare);

    // The pair: two directions, the rows it does not use set to 0.
    Click(w->PairButton);
    ASSERT_EQ(w->DirectionBox->count(), 2);
    EXPECT_EQ(w->DirectionBox->itemText(1), QStringLiteral("пеленг 270°"));
    emit w->DirectionBox->activated(1);
    EXPECT_EQ(Drive(), (QStringList{"1/-90", "1/0", "0/0", "0/0"}));
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
}

TEST_P(DirectionsWindowTest, AnalysisShowsEveryDirectionOfTheSquare)
{
    ApplyDesign(*form, PresetDesign(Geometry::TPreset::FourSquare, 0, GetParam()));
    auto* w = OpenFromMenu<TFeedSystemWindow>(QStringLiteral("Анализ фидерной системы…"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Directions->isVisible());
    QTableWidget* t = w->Directions->Table;
    ASSERT_EQ(t->rowCount(), 4);
    const char* maps[] = {"1→1, 2→2, 3→3, 4→4", "1→3, 2→1, 3→4, 4→2", "1→4, 2→3, 3→2, 4→1", "1→2, 2→4, 3→1, 4→3"};
    const char* bearings[] = {"45.0", "135.0", "225.0", "315.0"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t->item(k, 1)->text(), QString::fromUtf8(maps[k]));
        EXPECT_EQ(t->item(k, 2)->text(), N(bearings[k]));
        // Gains, errors, Zj and SWR: the same lines give the same figures
        // in every direction of the symmetric square.
        for (int c : {3, 4, 6, 7, 8, 9, 10, 11})
            EXPECT_EQ(t->item(k, c)->text(), t->item(0, c)->text()) << c;
        EXPECT_NE(t->item(k, 8)->text(), QStringLiteral("—"));
    }
    EXPECT_TRUE(w->Directions->Message->text().isEmpty());
}

TEST_P(DirectionsWindowTest, NoPresetLeavesTheAnalysisAsItWas)
{
    Design::TDesign d = PresetDesign(Geometry::TPreset::InLine, 0, GetParam());
    d.Geometry.Preset = Design::TPresetKind::None;
    ApplyDesign(*form, d);
    auto* w = OpenFromMenu<TFeedSystemWindow>(QStringLiteral("Анализ фидерной системы…"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Directions->isVisible());

    // A layout a preset placed with the table's rows not its own: the reason.
    d.Geometry.Preset = Design::TPresetKind::Pair;
    ApplyDesign(*form, d);
    w->Refresh();
    EXPECT_TRUE(w->Directions->isVisible());
    EXPECT_EQ(w->Directions->Table->rowCount(), 0);
    EXPECT_EQ(w->Directions->Message->text(),
              QStringLiteral("Элементы таблицы не те, что расставил образец: направления неизвестны"));
}

INSTANTIATE_TEST_SUITE_P(Separators, DirectionsWindowTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(GeometryPlot, SpokesAreCompassBearings)
{
    using GeometryPlot::SpokeLabel;
    // Up (azimuth 90) is north, right (0) east, down (270) south.
    EXPECT_EQ(SpokeLabel(90), QStringLiteral("0°"));
    EXPECT_EQ(SpokeLabel(0), QStringLiteral("90°"));
    EXPECT_EQ(SpokeLabel(270), QStringLiteral("180°"));
    EXPECT_EQ(SpokeLabel(120), QStringLiteral("330°"));
}

} // namespace
