// The ground in the geometry window: the choice reaches the design, the
// four-square's figures over average ground show under both separators, a
// typed ground's bad text says so; and the elevation plot's mapping.
#include "FormFixture.h"

#include "geometry/ElevationPlot.h"
#include "geometry/GeometryWindow.h"
#include "geometry/GroundControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

using namespace Duna;

namespace {

class GroundPanelTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    void Choose(QComboBox* box, int item)
    {
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
};

TEST_P(GroundPanelTest, FourSquareOverAverageGround)
{
    form->ArrayGeometry->trigger();
    QCoreApplication::processEvents();
    auto* w = form->findChild<TGeometryWindow*>();
    ASSERT_NE(w, nullptr);
    TGroundPanel* g = w->GroundPanel;
    Type(w->Frequency, N("3.55"));
    Click(w->FourSquareButton);
    Click(form->IRb);
    TypeRow(1, "1", "0", N("36.54"), "0");
    TypeRow(2, "1", "-90", N("36.54"), "0");
    TypeRow(3, "1", "-90", N("36.54"), "0");
    TypeRow(4, "1", "-180", N("36.54"), "0");
    ClickOk();
    EXPECT_EQ(g->Takeoff->text(), N("0.000")); // perfect ground: the beam on the horizon
    EXPECT_EQ(g->ElevationRange->text(), "—");
    EXPECT_FALSE(g->Eps->isEnabled());

    Choose(g->Choice, 2); // средняя
    EXPECT_EQ(form->SideSettings().Geometry.Ground, Design::TGroundKind::Average);
    EXPECT_EQ(g->Takeoff->text(), N("23.125"));
    EXPECT_EQ(g->Bearing->text(), N("45.0"));
    EXPECT_EQ(g->GainDbi->text(), N("5.932"));
    EXPECT_EQ(g->ElevationRange->text(), N("7.774 – 47.449"));
    EXPECT_EQ(g->FrontToBack->text(), N("22.00"));
    EXPECT_TRUE(g->Status->text().isEmpty()) << g->Status->text().toStdString();
    // A class names its values itself: no stale typed ones beside it.
    EXPECT_TRUE(g->Eps->text().isEmpty());
    EXPECT_TRUE(g->Sigma->text().isEmpty());

    // A typed ground: its texts go to the design as typed; a bad one says so
    // and leaves no figures.
    Choose(g->Choice, 5);
    EXPECT_TRUE(g->Sigma->isEnabled());
    Type(g->Sigma, N("-1"));
    EXPECT_EQ(form->SideSettings().Geometry.GroundSigma, N("-1"));
    EXPECT_EQ(g->Status->text(), QStringLiteral("Земля, σ (См/м): не может быть отрицательной"));
    EXPECT_EQ(g->Takeoff->text(), "—");
    Type(g->Eps, N("81"));
    Type(g->Sigma, "5");
    EXPECT_NE(g->Takeoff->text(), "—"); // figures back
    EXPECT_TRUE(g->Status->text().isEmpty());
    // Back to a class: the boxes empty, the typed values kept for next time.
    Choose(g->Choice, 4);
    EXPECT_TRUE(g->Sigma->text().isEmpty());
    EXPECT_EQ(form->SideSettings().Geometry.GroundSigma, "5");
    Choose(g->Choice, 5);
    EXPECT_EQ(g->Sigma->text(), "5");
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Separators, GroundPanelTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(ElevationPlot, PointsOnTheHalfDisc)
{
    const QPointF c(100, 150);
    struct Row {
        const char* Name;
        double Angle, Db;
        QPointF Expected;
    };
    const Row rows[] = {
        {"front horizon at the maximum", 0.0, 0.0, {200, 150}},
        {"zenith at the maximum", 90.0, 0.0, {100, 50}},
        {"back horizon at the maximum", 180.0, 0.0, {0, 150}},
        {"halfway down to the floor, at 30", 30.0, -20.0, {100 + 50 * std::sqrt(3.0) / 2, 125}},
        {"a null at the centre", 45.0, -INFINITY, {100, 150}},
        {"below the floor at the centre", 60.0, -55.0, {100, 150}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const QPointF p = GeometryPlot::ElevationPoint(c, 100.0, r.Angle, r.Db);
        EXPECT_NEAR(p.x(), r.Expected.x(), 1e-9);
        EXPECT_NEAR(p.y(), r.Expected.y(), 1e-9);
    }
}

} // namespace
