// The feed-system analysis through its window: the worked two-element
// example put into the form as a design under either decimal separator,
// the loss choices, following the table and the cut list live, a cable
// without a loss figure, the export of the sweep, and the plot's mapping.
#include "FeedSystemExample.h"
#include "FormFixture.h"

#include "design/DesignJson.h"
#include "design/DesignWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "feedsystem/SweepPlot.h"
#include "geometry/ArrayGeometry.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

using namespace Duna;

namespace {

class FeedSystemWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    TFeedSystemWindow* Open()
    {
        ApplyDesign(*form, FeedSystemExample(GetParam()));
        for (QAction* a : form->Calc->actions())
            if (a->text() == QStringLiteral("Анализ фидерной системы…"))
                a->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TFeedSystemWindow*>();
    }
    static QString Cell(QTableWidget* t, int row, int col)
    {
        return t->item(row, col) ? t->item(row, col)->text() : QString();
    }
    void ChooseLoss(TFeedSystemWindow* w, Design::TLossSource source)
    {
        for (int r = 1; r <= 2; ++r)
            w->LossBoxes[r]->setCurrentIndex(int(source));
    }
};

TEST_P(FeedSystemWindowTest, WorkedExampleFollowsTheChoicesAndTheCutList)
{
    TFeedSystemWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(S().LineLen[2], 0.4262L);

    // The loss of the cut list's RG-213 by default.
    ASSERT_EQ(w->ElementTable->rowCount(), 2) << w->MessageLabel->text().toStdString();
    EXPECT_EQ(Cell(w->ElementTable, 1, 5), N("-0.2223"));
    EXPECT_EQ(Cell(w->ElementTable, 1, 4), N("-90.647"));
    EXPECT_TRUE(w->JunctionLabel->text().contains(N("21.972 + j11.781"))) << w->JunctionLabel->text().toStdString();
    EXPECT_TRUE(w->CableLabels[1]->text().startsWith("RG-213"));

    // Lossless: the hand values, and the two L-networks.
    ChooseLoss(w, Design::TLossSource::Lossless);
    EXPECT_EQ(form->SideSettings().FeedSystem.Loss[2].Source, Design::TLossSource::Lossless);
    EXPECT_EQ(Cell(w->ElementTable, 1, 5), N("+0.0033"));
    EXPECT_EQ(Cell(w->ElementTable, 1, 4), N("-89.989"));
    EXPECT_EQ(Cell(w->ElementTable, 1, 6), N("+0.011"));
    EXPECT_EQ(Cell(w->LineTable, 0, 2), "без потерь");
    EXPECT_TRUE(w->JunctionLabel->text().contains(N("21.627 + j12.089")));
    const QString match = w->MatchLabel->text();
    EXPECT_TRUE(match.contains(N("+12.682 Ом (0.5686 мкГн), параллельно -43.652 Ом (1027.0 пФ)"))) << match.toStdString();
    EXPECT_TRUE(match.contains(N("-36.860 Ом (1216.3 пФ), параллельно +43.652 Ом (1.9570 мкГн)")));

    // A typed figure: RG-213's own at 3.55 MHz.
    ChooseLoss(w, Design::TLossSource::Typed);
    for (int r = 1; r <= 2; ++r)
        Type(w->LossEdits[r], N("1.07026"));
    EXPECT_EQ(Cell(w->ElementTable, 1, 5), N("-0.2223"));

    // The cut list's minimum brings two more wavelengths: the window follows.
    ChooseLoss(w, Design::TLossSource::Cable);
    CutList::TCutListSettings cut = form->SideSettings().CutList;
    cut.Rows[1].MinimumLength = cut.Rows[2].MinimumLength = QStringLiteral("100");
    form->SetCutListSettings(cut);
    EXPECT_EQ(Cell(w->ElementTable, 1, 5), N("-0.7935"));
    EXPECT_EQ(Cell(w->ElementTable, 0, 8), N("23.817"));
    EXPECT_EQ(Cell(w->ElementTable, 1, 8), N("44.788"));
    EXPECT_EQ(Cell(w->LineTable, 1, 3), "2");
    EXPECT_TRUE(w->JunctionLabel->text().contains(N("31.395 %")));

    // A cable without a figure, left on "по кабелю": a message, no figures.
    cut.Rows[2].Cable = *CutList::FindCable(QStringLiteral("RG-59"));
    form->SetCutListSettings(cut);
    EXPECT_EQ(w->ElementTable->rowCount(), 0);
    EXPECT_TRUE(w->MessageLabel->text().contains("RG-59")) << w->MessageLabel->text().toStdString();
    EXPECT_FALSE(w->SaveCsvButton->isEnabled());
}

TEST_P(FeedSystemWindowTest, SweepExportedThroughTheSaveDialog)
{
    TFeedSystemWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ChooseLoss(w, Design::TLossSource::Lossless);
    Type(w->SweepFromEdit, N("3.5"));
    Type(w->SweepToEdit, N("3.6"));
    Type(w->SweepPointsEdit, "3");
    EXPECT_EQ(form->SideSettings().FeedSystem.SweepPoints, "3");
    ASSERT_EQ(w->Plot->Data().Points.size(), 3u);
    EXPECT_EQ(w->Plot->Data().Impedances, FeedSystem::TImpedanceSource::Held);

    const QString csv = QDir::current().filePath("sweep.csv");
    const QString png = QDir::current().filePath("sweep.png");
    ui.SaveAsAnswers = {csv, png};
    Click(w->SaveCsvButton);
    Click(w->SavePngButton);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    // 3.60 MHz: +0.134 dB, -1.94 degrees off the design's -90.
    EXPECT_TRUE(lines[3].startsWith(N("3.600000;0.0000;0.000;0.134"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(N(";-1.94"))) << lines[3].toStdString();
    EXPECT_FALSE(QImage(png).isNull());
    EXPECT_TRUE(ui.Messages.isEmpty());

    // A bad sweep: a message; the figures at f0 need no sweep but stay off
    // with it, as the inputs are one set.
    Type(w->SweepPointsEdit, "1");
    EXPECT_TRUE(w->MessageLabel->text().contains("точек")) << w->MessageLabel->text().toStdString();
}

TEST_P(FeedSystemWindowTest, SweepFollowsTheLayoutOrSaysWhyNot)
{
    TFeedSystemWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // A layout whose impedances are not the ones typed: held, and why.
    Design::TGeometrySettings g = form->SideSettings().Geometry;
    g.Present = true;
    g.InWavelengths = true;
    g.Elements[2].X = N("0.25");
    form->SetGeometrySettings(g);
    EXPECT_EQ(w->Plot->Data().Impedances, FeedSystem::TImpedanceSource::Held);
    EXPECT_TRUE(w->SweepNote->text().contains(QStringLiteral("«Перенести в окно сопротивлений»")))
        << w->SweepNote->text().toStdString();
    EXPECT_FALSE(w->SweepNote->isHidden());

    // Transferred: the sweep follows the layout, nothing to explain.
    const Geometry::TImpedances z =
        Geometry::ComputeImpedances(g, form->SideSettings().CutList.Frequency, GetParam());
    ASSERT_TRUE(z.Ok());
    form->SetDriveSettings(Geometry::WithImpedances(form->SideSettings().Drive, z.Z, GetParam()));
    EXPECT_EQ(w->Plot->Data().Impedances, FeedSystem::TImpedanceSource::Geometry);
    EXPECT_TRUE(w->SweepNote->isHidden());
    EXPECT_TRUE(w->Setup().Sweep.ImpedancesAt);
}

// Element 2 returns power (Z12 = 30, Z22 = 10 ohms) on half-wave RG-213
// lines: its line's loss is 5.348 % of the junction's power, marked as the
// element is, with no figure in dB; it once read a negative share (or 171 %).
TEST_P(FeedSystemWindowTest, LineOfAnElementThatReturnsPower)
{
    Design::TDesign d = FeedSystemExample('.');
    d.Rows[1].R = QStringLiteral("36.54");
    d.Rows[1].X = QStringLiteral("0");
    d.Rows[2].Magnitude = QStringLiteral("0.327");
    d.Rows[2].Phase = QStringLiteral("180");
    d.Rows[2].R = QStringLiteral("10");
    d.Rows[2].X = QStringLiteral("0");
    d.DriveSettings.Self[2] = {QStringLiteral("10"), QStringLiteral("0")};
    d.DriveSettings.MutualOf(1, 2) = {QStringLiteral("30"), QStringLiteral("0")};
    for (int r : {1, 2}) {
        d.Rows[size_t(r)].Slider = 50;
        d.Rows[size_t(r)].FineCount = 0;
        d.Rows[size_t(r)].LineLen = 0.5L;
    }
    ApplyDesign(*form, Design::WithSeparator(d, GetParam()));
    TFeedSystemWindow* w = FeedSystemWindowOf(*form);
    w->Refresh();
    ASSERT_EQ(w->LineTable->rowCount(), 2) << w->MessageLabel->text().toStdString();
    EXPECT_EQ(Cell(w->ElementTable, 1, 8), N("-79.966 (отдаёт)"));
    EXPECT_EQ(Cell(w->LineTable, 0, 5), N("0.386"));
    EXPECT_EQ(Cell(w->LineTable, 0, 6), N("8.500"));
    EXPECT_EQ(Cell(w->LineTable, 1, 5), "—");
    EXPECT_EQ(Cell(w->LineTable, 1, 6), N("5.348 (отдаёт)"));
}

INSTANTIATE_TEST_SUITE_P(Separators, FeedSystemWindowTest, ::testing::Values('.', ','));

// The plot's mapping: the panel's corners hold the range's ends.
TEST(SweepPlotTest, ValuesToPixels)
{
    const TPlotAxes a{QRectF(60, 20, 400, 100), 3.5, 3.6, -2, 2};
    EXPECT_DOUBLE_EQ(a.X(3.5), 60);
    EXPECT_DOUBLE_EQ(a.X(3.6), 460);
    EXPECT_NEAR(a.X(3.55), 260, 1e-9);
    EXPECT_DOUBLE_EQ(a.Y(-2), 120);
    EXPECT_DOUBLE_EQ(a.Y(2), 20);
    EXPECT_DOUBLE_EQ(a.Y(0), 70);
    // A flat curve still gets a range; SWR never below 1.
    const TValueRange flat = NiceRange({0.5, 0.5}, 0);
    EXPECT_LT(flat.Low, 0.5);
    EXPECT_GT(flat.High, 0.5);
    EXPECT_EQ(NiceRange({1.0, 1.2}, 1).Low, 1.0);
    const std::vector<QRectF> areas = PanelAreas(800, 600);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_LT(areas[0].bottom(), areas[1].top());
    EXPECT_LE(areas[2].bottom(), 600);
}

} // namespace
