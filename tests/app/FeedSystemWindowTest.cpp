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

#include "Controls.h"
#include "RowColours.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

using namespace Duna;

namespace {

// Four elements of a line: the worked example's two twice over, fed at 0,
// -90, -180 and -270 degrees, with weaker coupling the further apart.
Design::TDesign FourElements(char sep)
{
    Design::TDesign d;
    const char* rows[4][3] = {{"0", "22.375", "-20.38"}, {"-90", "50.705", "20.38"},
                              {"-180", "40.1", "10.2"}, {"-270", "30.3", "-5.5"}};
    const int sliders[4][2] = {{22, 4}, {42, 62}, {31, 0}, {12, 50}};
    for (int r = 1; r <= 4; ++r) {
        Design::TRowDesign& row = d.Rows[size_t(r)];
        row.Magnitude = QStringLiteral("1");
        row.Phase = QString::fromLatin1(rows[r - 1][0]);
        row.R = QString::fromLatin1(rows[r - 1][1]);
        row.X = QString::fromLatin1(rows[r - 1][2]);
        row.Checked = true;
        row.Slider = sliders[r - 1][0];
        row.FineCount = sliders[r - 1][1];
        row.LineLen = row.Slider / 100.0L + row.FineCount / 10000.0L;
        d.DriveSettings.Self[size_t(r)] = {QStringLiteral("36.54"), QStringLiteral("0")};
        for (int j = 1; j < r; ++j)
            d.DriveSettings.MutualOf(j, r) = r - j == 1   ? Drive::TImpedanceTexts{QStringLiteral("20.38"), QStringLiteral("-14.165")}
                                             : r - j == 2 ? Drive::TImpedanceTexts{QStringLiteral("-4.1"), QStringLiteral("-17.7")}
                                                          : Drive::TImpedanceTexts{QStringLiteral("-12.3"), QStringLiteral("2.9")};
    }
    return Design::WithSeparator(d, sep);
}

class FeedSystemWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    TFeedSystemWindow* Open() { return Open(FeedSystemExample(GetParam())); }
    TFeedSystemWindow* Open(const Design::TDesign& design)
    {
        ApplyDesign(*form, design);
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
        for (int r = 1; r <= RowCount; ++r)
            w->LossBoxes[r]->setCurrentIndex(int(source));
    }
};

TEST_P(FeedSystemWindowTest, WorkedExampleFollowsTheChoicesAndTheCutList)
{
    TFeedSystemWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(S().Table().LineLen[2], 0.4262L);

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

// Every row of both tables in view, with four elements and whichever loss,
// also on the headless screen, where the window is narrower than its
// tables and they scroll sideways.
TEST_P(FeedSystemWindowTest, TablesShowEveryRow)
{
    TFeedSystemWindow* w = Open(FourElements(GetParam()));
    ASSERT_NE(w, nullptr);
    for (const auto source : {Design::TLossSource::Cable, Design::TLossSource::Lossless, Design::TLossSource::Cable}) {
        SCOPED_TRACE(int(source));
        ChooseLoss(w, source);
        QCoreApplication::processEvents();
        ASSERT_EQ(w->ElementTable->rowCount(), 4) << w->MessageLabel->text().toStdString();
        for (QTableWidget* t : {w->ElementTable, w->LineTable}) {
            SCOPED_TRACE(t->objectName().toStdString());
            ASSERT_EQ(t->rowCount(), 4);
            EXPECT_EQ(t->verticalScrollBar()->maximum(), 0) << "rows behind a scroll bar";
            EXPECT_LE(t->rowViewportPosition(3) + t->rowHeight(3), t->viewport()->height()) << "row 4 hidden";
        }
    }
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
    TFeedSystemWindow* w = Open(Design::WithSeparator(d, GetParam()));
    ASSERT_NE(w, nullptr);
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
}

// A sweep over two frequencies in which element i's errors are i dB and i
// degrees, so each row's curve is a level line of its own.
TSweepPlotData LevelSweep(const std::vector<int>& rows)
{
    TSweepPlotData data;
    data.Rows = rows;
    data.F0 = 3.55L;
    for (const long double mhz : {3.5L, 3.6L}) {
        FeedSystem::TNetworkResult point;
        point.MHz = mhz;
        point.Swr = 1.5L;
        for (size_t i = 0; i < rows.size(); ++i) {
            FeedSystem::TElementResult e;
            e.ErrorDb = e.ErrorDeg = (long double)i;
            point.Elements.push_back(e);
        }
        data.Points.push_back(point);
    }
    return data;
}

// Nothing of the plot covers anything else: the legend's entries, the
// panels' titles and the panels, in the window's smallest size and the
// exported picture's, with the application's font and a large one.
TEST(SweepPlotTest, LegendTitlesAndPanelsDoNotOverlap)
{
    struct Case {
        const char* name;
        double width, height;
        int pointSize; // 0: the application's font
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"window's smallest, four rows", 460, 440, 0, {1, 2, 3, 4}},
        {"window's smallest, two rows", 460, 440, 0, {1, 2}},
        {"exported picture, four rows", 1000, 760, 0, {1, 2, 3, 4}},
        {"window's smallest, large font", 460, 440, 16, {1, 2, 3, 4}},
        {"no rows", 460, 440, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font;
        if (c.pointSize > 0)
            font.setPointSize(c.pointSize);
        const TSweepLayout l = SweepLayout(QFontMetricsF(font), c.width, c.height, c.rows);
        const QRectF picture(0, 0, c.width, c.height);
        std::vector<std::pair<std::string, QRectF>> parts;
        for (int k = 0; k < 3; ++k) {
            parts.emplace_back("panel " + std::to_string(k), l.Panels[size_t(k)]);
            parts.emplace_back("title " + std::to_string(k), l.Titles[size_t(k)]);
            EXPECT_GT(l.Panels[size_t(k)].height(), 40) << "panel " << k;
        }
        ASSERT_EQ(l.Legend.size(), c.rows.size());
        for (size_t i = 0; i < l.Legend.size(); ++i) {
            EXPECT_EQ(l.Legend[i].Row, c.rows[i]);
            // The swatch with the label beside it: one entry.
            parts.emplace_back("legend " + std::to_string(c.rows[i]), l.Legend[i].Swatch.united(l.Legend[i].Label));
        }
        for (size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(picture.contains(parts[a].second)) << parts[a].first << " outside the picture";
            for (size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(parts[a].second.intersects(parts[b].second)) << parts[a].first << " over " << parts[b].first;
        }
    }
}

// Each row's curves and legend line in the row's colour of the table, the
// diagram and the geometry window: row 1 red, 2 blue, 3 green, 4 fuchsia.
TEST(SweepPlotTest, RowsDrawnInTheTablesRowColours)
{
    const std::vector<int> rows = {1, 2, 3, 4};
    const TSweepPlotData data = LevelSweep(rows);
    QImage image(1000, 760, QImage::Format_RGB32);
    {
        QPainter p(&image);
        DrawSweepPlot(p, image.width(), image.height(), data);
    }
    const TSweepLayout l = SweepLayout(QFontMetricsF(QFont(), &image), image.width(), image.height(), rows);
    // The row whose colour a pixel is nearest to, and how near.
    auto nearestRow = [](QRgb px, int& distance) {
        int best = 0;
        distance = 1 << 30;
        for (int r = 1; r <= 4; ++r) {
            const QColor c = Platform::ToQColor(RowColor(r));
            const int d = std::abs(qRed(px) - c.red()) + std::abs(qGreen(px) - c.green()) + std::abs(qBlue(px) - c.blue());
            if (d < distance) {
                distance = d;
                best = r;
            }
        }
        return best;
    };
    // The most saturated pixel of a region names the row drawn there.
    auto rowDrawnIn = [&](const QRect& region) {
        int found = 0, nearest = 1 << 30;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                int d = 0;
                const int r = nearestRow(image.pixel(x, y), d);
                if (d < nearest) {
                    nearest = d;
                    found = r;
                }
            }
        return found;
    };
    std::vector<double> levels;
    for (size_t i = 0; i < rows.size(); ++i)
        levels.push_back(double(i));
    const TValueRange range = NiceRange(levels, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(rowDrawnIn(l.Legend[i].Swatch.toAlignedRect()), rows[i]) << "legend";
        const TPlotAxes a{l.Panels[0], 3.5, 3.6, range.Low, range.High};
        const int x = int(a.X(3.52)), y = int(a.Y(double(i)));
        EXPECT_EQ(rowDrawnIn(QRect(x, y - 2, 3, 5)), rows[i]) << "curve";
    }
    EXPECT_EQ(Platform::ToQColor(RowColor(1)), QColor(255, 0, 0));
    EXPECT_EQ(Platform::ToQColor(RowColor(2)), QColor(0, 0, 255));
    EXPECT_EQ(Platform::ToQColor(RowColor(3)), QColor(0, 128, 0));
    EXPECT_EQ(Platform::ToQColor(RowColor(4)), QColor(255, 0, 255));
}

} // namespace
