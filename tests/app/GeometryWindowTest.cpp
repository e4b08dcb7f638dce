// The array's geometry window through its controls: the four-square preset,
// its impedances shown and handed to the impedance window, the unit switch,
// the pattern's figures for the two-element example under both separators,
// its redraw on OK and on a length change, the export, the question before
// a preset replaces a typed layout and the way back.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"

#include "drive/DriveWindow.h"
#include "geometry/GeometryWindow.h"
#include "geometry/PatternPlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

using namespace Duna;

namespace {

class GeometryWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    TGeometryWindow* Open()
    {
        form->ArrayGeometry->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TGeometryWindow*>();
    }

    // Rows 1 and 2 driven 1/0 and 1/phase2 in current mode, then OK.
    void DrivePair(const char* phase2)
    {
        Click(form->IRb);
        TypeRow(1, "1", "0", N("36.54"), "0");
        TypeRow(2, "1", phase2, N("36.54"), "0");
        ClickOk();
    }
};

TEST_P(GeometryWindowTest, FourSquarePresetImpedancesGoToTheImpedanceWindow)
{
    TGeometryWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form->SideSettings().Geometry.Present); // opening is not giving a layout
    Type(w->Frequency, N("7.1"));
    EXPECT_EQ(form->SideSettings().CutList.Frequency, N("7.1")); // the cut list's frequency

    Click(w->FourSquareButton);
    EXPECT_EQ(w->X(2)->text(), N("10.556"));
    EXPECT_EQ(w->Y(4)->text(), N("10.556"));
    EXPECT_TRUE(form->SideSettings().Geometry.Present);
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    // Positions in wavelengths: the same places, so the exact quarter wave.
    Click(w->InWavelengths);
    EXPECT_EQ(w->X(2)->text(), N("0.25"));
    EXPECT_EQ(w->Y(3)->text(), N("0.25"));
    const QString list = w->ImpedanceList->text();
    EXPECT_TRUE(list.contains(N("Z11 = 36.54 + j21.258"))) << list.toStdString();
    EXPECT_TRUE(list.contains(N("Z12 = 20.379 − j14.165"))) << list.toStdString();
    EXPECT_TRUE(list.contains(N("Z14 = 8.33"))) << list.toStdString();

    // The impedance window, open beside, shows them as if typed.
    form->DriveImpedances->trigger();
    QCoreApplication::processEvents();
    auto* drive = form->findChild<TDriveWindow*>();
    ASSERT_NE(drive, nullptr);
    Type(w->GroundLoss(1), N("5.5"));
    Click(w->TransferButton);
    EXPECT_EQ(drive->SelfR(1)->text(), N("42.04"));
    EXPECT_EQ(drive->SelfR(2)->text(), N("36.54"));
    EXPECT_EQ(drive->MutualR(1, 4)->text(), form->SideSettings().Drive.MutualOf(1, 4).R);
    EXPECT_TRUE(drive->MutualX(2, 3)->text().startsWith(N("-18.74"))) << drive->MutualX(2, 3)->text().toStdString();

    // On to the table: the four-square's currents, its drive impedances.
    Click(form->IRb);
    const char* phases[] = {"0", "-90", "-90", "-180"};
    for (int r = 1; r <= 4; ++r) {
        Type(Cell(r, DriveMagEdit), "1");
        Type(Cell(r, DrivePhaseEdit), phases[r - 1]);
    }
    drive->FollowTable();
    Click(drive->ComputeButton);
    Click(drive->TransferButton);
    // What the impedance window computed reaches the table; element 4, in
    // front, sees more resistance than element 1 behind it.
    EXPECT_EQ(Text(4, REdit), drive->DriveR(4)->text());
    EXPECT_EQ(Text(1, XEdit), drive->DriveX(1)->text());
    EXPECT_GT(Platform::TextToFloat(Text(4, REdit)), Platform::TextToFloat(Text(1, REdit)));
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
}

TEST_P(GeometryWindowTest, PatternFiguresOfTheTwoElementExample)
{
    TGeometryWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w->InWavelengths);
    Click(w->PairButton); // needs no frequency in wavelengths...
    Type(w->Frequency, N("3.55")); // ...but the pattern does
    DrivePair("-90");
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_EQ(w->Gain->text(), N("3.010"));
    EXPECT_EQ(w->FrontToBack->text(), "∞");
    EXPECT_EQ(w->FrontToRear->text(), N("3.01"));
    EXPECT_EQ(w->MaxAzimuth->text(), N("90.0")); // east: the compass bearing
    EXPECT_EQ(w->Beamwidth->text(), N("180.0"));
    EXPECT_TRUE(w->Status->text().isEmpty()) << w->Status->text().toStdString();

    // OK with other phases redraws; so does a change of the elements' length.
    Type(Cell(2, DrivePhaseEdit), "-120");
    ClickOk();
    EXPECT_EQ(w->Gain->text(), N("4.129"));
    EXPECT_EQ(w->FrontToBack->text(), N("11.44"));
    EXPECT_EQ(w->FrontToRear->text(), N("5.72"));
    Type(w->Length, "80");
    EXPECT_NE(w->Gain->text(), N("4.129"));
    EXPECT_EQ(form->SideSettings().Geometry.LengthDeg, "80");
    // A text that does not read says so and leaves no figures.
    Type(w->Elevation, "x");
    EXPECT_EQ(w->Status->text(), "Угол места (°): не число");
    EXPECT_EQ(w->Gain->text(), "");
}

TEST_P(GeometryWindowTest, ExportsThePatternAsPngAndSvg)
{
    TGeometryWindow* w = Open();
    Click(w->InWavelengths);
    Click(w->PairButton);
    Type(w->Frequency, N("7.1"));
    DrivePair("-90");
    const QString png = QDir::current().filePath("pattern.png"), svg = QDir::current().filePath("pattern.svg");
    ui.SaveAsAnswers = {png, svg};
    Click(w->PngButton);
    Click(w->SvgButton);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(600, 660));
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("F/B")); // the figures go with the picture
}

// One design frequency: typed here, the cut list shows it, and the cut
// list's own next edit keeps it rather than writing its old text back.
TEST_P(GeometryWindowTest, FrequencyIsTheCutListsBothWays)
{
    form->CutList->trigger();
    QCoreApplication::processEvents();
    auto* cut = form->findChild<CutListWindow*>();
    ASSERT_NE(cut, nullptr);
    TGeometryWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Type(w->Frequency, N("7.1"));
    EXPECT_EQ(cut->FrequencyEdit->text(), N("7.1"));
    Type(cut->AllowanceEdit, "25");
    EXPECT_EQ(form->SideSettings().CutList.Frequency, N("7.1"));
    EXPECT_EQ(form->SideSettings().CutList.Allowance, "25");
    Type(cut->FrequencyEdit, N("3.6"));
    EXPECT_EQ(w->Frequency->text(), N("3.6"));
}

// The feed system's actual currents, when given, make a second set of
// figures for the same layout, the gain on the power into the junction; the
// table's stay as they were. Each names the power its gain is over.
TEST_P(GeometryWindowTest, ActualCurrentsAreASecondTrace)
{
    TGeometryWindow* w = Open();
    Click(w->InWavelengths);
    Click(w->PairButton);
    Type(w->Frequency, N("7.1"));
    DrivePair("-90");
    // 1/0 and 1/-120 give 4.129 dB on the elements' power; half the
    // junction's power lost in the lines takes 3.010 dB of it.
    w->SetActualDrive(Geometry::TFedDrive{{1.0, std::polar(1.0, -2 * M_PI / 3)}, 2.0, 1.0});
    EXPECT_EQ(w->Gain->text(), N("3.010"));
    EXPECT_EQ(w->Pattern().Status, Geometry::TPatternStatus::Ok);
    EXPECT_EQ(w->ActualGain->text(), N("1.119"));
    EXPECT_EQ(w->ActualFrontToBack->text(), N("11.44"));

    const QString svg = QDir::current().filePath("figures.svg");
    ui.SaveAsAnswers = {svg};
    Click(w->SvgButton);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The text runs as the picture has them.
    for (const QString& line : {QStringLiteral("Расчёт (к мощности в элементах):"),
                                QStringLiteral("С реальными кабелями (к мощности в точке соединения):"),
                                N("усиление над одним элементом 1.119 дБ, ")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

// A preset asks before it replaces a layout the user typed, never over the
// default or another preset's layout; "Отменить" and Ctrl+Z bring back the
// layout from before the last preset, and only the layout.
TEST_P(GeometryWindowTest, PresetAsksBeforeReplacingATypedLayoutAndUndoBringsItBack)
{
    TGeometryWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Type(w->Frequency, N("7.1"));
    EXPECT_FALSE(w->UndoButton->isEnabled());
    Click(w->FourSquareButton);
    Click(w->PairButton);
    EXPECT_TRUE(ui.Questions.isEmpty());
    EXPECT_EQ(form->SideSettings().Geometry.Count, 2);
    ASSERT_TRUE(w->UndoButton->isEnabled());
    Click(w->UndoButton);
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    EXPECT_EQ(w->Y(4)->text(), N("10.556"));
    EXPECT_FALSE(w->UndoButton->isEnabled());

    // Typed over: the question, and No changes nothing.
    Type(w->X(2), N("12.5"));
    Click(w->PairButton);
    ASSERT_EQ(ui.Questions, QStringList{"Заменить расстановку элементов образцом «Два, λ/4»? Нынешнюю можно будет "
                                        "вернуть кнопкой «Отменить» (Ctrl+Z)."});
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    EXPECT_EQ(w->X(2)->text(), N("12.5"));

    // Yes places it; Ctrl+Z outside the boxes brings the typed layout back
    // and keeps what was typed since.
    ui.QuestionAnswers = {true};
    Click(w->InLineButton);
    EXPECT_EQ(form->SideSettings().Geometry.Count, 3);
    EXPECT_EQ(w->X(2)->text(), N("10.556"));
    Type(w->GroundLoss(1), N("2.5"));
    w->InLineButton->setFocus();
    QTest::keyClick(w->InLineButton, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    EXPECT_EQ(w->X(2)->text(), N("12.5"));
    EXPECT_EQ(w->GroundLoss(1)->text(), N("2.5"));
    // The typed layout is back, and so is the question.
    Click(w->PairButton);
    EXPECT_EQ(ui.Questions.size(), 3);
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
}

// Enter in a box ends the typing: the four-square stays a four-square.
TEST_P(GeometryWindowTest, EnterInTheElevationBoxKeepsTheLayout)
{
    TGeometryWindow* w = Open();
    Type(w->Frequency, N("7.1"));
    Click(w->FourSquareButton);
    Type(w->Elevation, "10");
    QTest::keyClick(w->Elevation, Qt::Key_Return);
    EXPECT_EQ(form->SideSettings().Geometry.Elevation, "10");
    EXPECT_EQ(form->SideSettings().Geometry.Count, 4);
    EXPECT_EQ(w->Y(4)->text(), N("10.556"));
    EXPECT_TRUE(ui.Questions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Separators, GeometryWindowTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Dot" : "Comma"; });

// The plot's mappings, without a widget.
TEST(GeometryPlot, PolarScaleAndTopView)
{
    using namespace Duna::GeometryPlot;
    const struct {
        double Db, Fraction;
    } rows[] = {{0, 1}, {3, 1}, {-10, 0.75}, {-30, 0.25}, {-40, 0}, {-90, 0},
                {-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(RadiusFraction(r.Db), r.Fraction) << r.Db;
    // 0° to the right, 90° up (screen y grows down).
    const QPointF c(100, 100);
    const QPointF east = PolarPoint(c, 80, 0, 0), north = PolarPoint(c, 80, 90, -20);
    EXPECT_NEAR(east.x(), 180, 1e-9);
    EXPECT_NEAR(east.y(), 100, 1e-9);
    EXPECT_NEAR(north.x(), 100, 1e-9);
    EXPECT_NEAR(north.y(), 60, 1e-9);
    // A square of 10 m in a 200 x 100 area with a 10 px margin: 8 px/m,
    // centred, y up.
    const TSketchMap m = FitSketch({{0, 0}, {10, 0}, {0, 10}, {10, 10}}, QRectF(0, 0, 200, 100), 10);
    EXPECT_DOUBLE_EQ(m.Scale, 8.0);
    EXPECT_EQ(m.Map(0, 0), QPointF(60, 90));
    EXPECT_EQ(m.Map(10, 10), QPointF(140, 10));
}

} // namespace
