// The feed table through the real widgets: typing, "OK", Reset, the drive
// mode, the check boxes and the number display.
#include "FormFixture.h"
#include "LineReference.h"

#include <QLineEdit>

#include <cmath>
#include <tuple>

using namespace Duna;
using LineReference::C;

namespace {

class FeedTableTest : public FormFixture {};

// The display rule, read off the E cell: in current mode at length 0 the
// input voltage is the drive times the load, so a drive of 1 and a pure
// resistance R shows R itself.
struct DisplayCase {
    const char* r;
    const char* shown;
};

class DisplayRuleTest : public FormFixture, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayRuleTest, FiveDigitsBetweenIntegerPartAndDecimals)
{
    TypeRow(1, "1", "0", GetParam().r, "0");
    ClickOk();
    EXPECT_EQ(Text(1, EEdit), GetParam().shown);
    EXPECT_EQ(Text(1, RtrEdit), GetParam().shown);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_FALSE(form->CloseRequested());
}

INSTANTIATE_TEST_SUITE_P(Boundaries, DisplayRuleTest,
                         ::testing::Values(DisplayCase{"12.3456", "12.346"}, DisplayCase{"0.123456", "0.1235"},
                                           DisplayCase{"9.6", "9.600"}, DisplayCase{"2.5", "2.5000"},
                                           DisplayCase{"9.4999", "9.4999"}, DisplayCase{"99999.4", "99999"},
                                           DisplayCase{"0", "0.0000"}));

TEST_F(FeedTableTest, NegativeValueKeepsItsSignAndBudget)
{
    // A negative resistance is accepted; the input voltage at length 0 is
    // still drive times load, -3.5, and so is the impedance, sign and all.
    TypeRow(1, "1", "0", "-3.5", "0");
    ClickOk();
    EXPECT_EQ(Text(1, EEdit), "-3.5000");
    EXPECT_EQ(Text(1, RtrEdit), "-3.5000");
}

TEST_F(FeedTableTest, RowThatReturnsPowerShowsItsTrueImpedanceAndJoinsWithIt)
{
    // An element that returns power, -10 + j5 ohms, beside a matched row:
    // at length 0 its line shows the load itself, total reflection, and the
    // parallel impedance is (-10 + j5) || 50 = -11.538 + j7.692.
    TypeRow(1, "1", "0", "-10", "5");
    TypeRow(2, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Text(1, RtrEdit), "-10.000");
    EXPECT_EQ(Text(1, XtrEdit), "5.0000");
    EXPECT_EQ(Text(1, SWREdit), "9999.99");
    EXPECT_EQ(form->RSumm->Caption(), "-11.5");
    EXPECT_EQ(form->XSum->Caption(), "  7.7");
    // Five digits and a sign fit: no guard.
    TypeRow(1, "1", "0", "-99999.4", "0");
    ClickOk();
    EXPECT_EQ(Text(1, RtrEdit), "-99999");
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_FALSE(form->CloseRequested());
}

TEST_F(FeedTableTest, HintAndOtherCellsOfAnEvaluatedRow)
{
    // 1 A into 30 + j40 ohm on a 50 ohm line, at length 0: E = 30 + j40.
    TypeRow(1, "1", "0", "30", "40");
    ClickOk();
    EXPECT_EQ(Text(1, EEdit), "30.000");
    EXPECT_EQ(Text(1, JEEdit), "40.000");
    // Magnitude and angle with the E cell's own width and decimals.
    const long double angle = std::atan2(40.0L, 30.0L) * 180.0L / LineReference::Pi;
    char expected[64];
    std::snprintf(expected, sizeof expected, "50.000  %.3Lf", angle);
    EXPECT_EQ(Cell(1, EEdit)->Hint(), expected);
    // SWR of 30 + j40 on 50 ohm: |Γ| = |(-20+j40)/(80+j40)| = 0.5, SWR 3.
    EXPECT_EQ(Text(1, SWREdit), "3.00");
    EXPECT_EQ(Text(1, LenEdit), "0.00");
    EXPECT_EQ(S().LenLabels[1]->Caption(), "0.0000");
}

TEST_F(FeedTableTest, GuardClosesTheWindowAfterItsMessage)
{
    TypeRow(1, "1", "0", "99999.5", "0");
    ClickOk();
    ASSERT_FALSE(ui.Messages.isEmpty());
    EXPECT_EQ(ui.Messages[0], "Используйте, пожалуйста, реальные величины!\rПрограмма  работу закончила.");
    // Shown once, although both E and Rtr exceed the budget.
    EXPECT_EQ(ui.Messages.count(ui.Messages[0]), 1);
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_TRUE(form->isVisible()); // the running event finishes first
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

// Deviation colours: row 2 is evaluated last by "OK" (row 4 is inactive and
// colours nothing), so row 1's E cell is coloured by its deviation from
// row 2's E of 10.000.
struct BandCase {
    const char* rowOneR;
    int band;           // index into the colour file's colours, 0 = white
    bool whiteFont;
};

class DeviationBandTest : public FormFixture, public ::testing::WithParamInterface<BandCase> {};

TEST_P(DeviationBandTest, EdgesOfTheBands)
{
    TypeRow(1, "1", "0", GetParam().rowOneR, "0");
    TypeRow(2, "1", "0", "10", "0");
    ClickOk();
    ASSERT_EQ(Text(2, EEdit), "10.000");
    const auto colours = DefaultColours();
    const Platform::TColor expected = GetParam().band == 0 ? Platform::clWhite : colours[GetParam().band - 1];
    EXPECT_EQ(Cell(1, EEdit)->Color(), expected);
    EXPECT_EQ(Cell(1, EEdit)->FontColor(), GetParam().whiteFont ? Platform::clWhite : Platform::clBlack);
    // The evaluated row itself: deviation 0.
    EXPECT_EQ(Cell(2, EEdit)->Color(), colours[6]);
    EXPECT_EQ(Cell(2, EEdit)->FontColor(), Platform::clWhite);
    // Both jE cells show 0: a zero reference matches an equal zero.
    EXPECT_EQ(Cell(1, JEEdit)->Color(), colours[6]);
    // Unchecked rows are white with black text.
    EXPECT_EQ(Cell(3, EEdit)->Color(), Platform::clWhite);
    EXPECT_EQ(Cell(3, EEdit)->FontColor(), Platform::clBlack);
}

INSTANTIATE_TEST_SUITE_P(Bands, DeviationBandTest,
                         ::testing::Values(BandCase{"10.01", 7, true},   // 100: 0.1 %
                                           BandCase{"10.02", 7, false},  // 200
                                           BandCase{"10.03", 6, false},  // 300
                                           BandCase{"10.05", 6, false},  // 500
                                           BandCase{"10.051", 5, false}, // 510
                                           BandCase{"9.9", 5, false},    // 1000
                                           BandCase{"9.899", 4, false},  // 1010
                                           BandCase{"11", 2, false},     // 10000
                                           BandCase{"12", 1, false},     // 20000
                                           BandCase{"12.01", 0, false},  // 20100
                                           BandCase{"0", 0, false}));    // inactive, shows 0

TEST_F(FeedTableTest, ParallelImpedanceOfCheckedRows)
{
    // Matched 50 ohm lines: each shows 50 at any length; two in parallel 25.
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "90", "50", "0");
    ClickOk();
    EXPECT_EQ(form->RSumm->Caption(), " 25.0");
    EXPECT_EQ(form->XSum->Caption(), "0,00");

    // Unchecking row 2 leaves row 1 alone in the sum.
    Click(S().RowChecks[2]);
    EXPECT_FALSE(S().RowChecks[2]->Checked());
    EXPECT_EQ(form->RSumm->Caption(), " 50.0");

    // No row left: the sum shows what an empty table shows.
    Click(S().RowChecks[1]);
    EXPECT_EQ(form->RSumm->Caption(), "0");
    EXPECT_EQ(form->XSum->Caption(), "0");
}

TEST_F(FeedTableTest, PureReactanceJoinsAsAReactance)
{
    // j50 on a 50 ohm line at length 0 reads 0 + j50 (its real part is only
    // rounding residue); joined with 50 ohm: j50·50/(50+j50) = 25 + j25.
    TypeRow(1, "1", "0", "0", "50");
    TypeRow(2, "1", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Text(1, RtrEdit), "0.0000");
    EXPECT_EQ(Text(1, XtrEdit), "50.000");
    EXPECT_EQ(form->RSumm->Caption(), " 25.0");
    EXPECT_EQ(form->XSum->Caption(), " 25.0");
}

TEST_F(FeedTableTest, ReactiveLoadKeepsTheSignOfItsReactance)
{
    // +j50 on 50 ohm at 0.1 wavelength: Zin = j50·(1 + t)/(1 − t),
    // t = tan 36°, about +j315.7 (the sign must not flip).
    TypeRow(1, "1", "0", "0", "50");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 10);
    const C z = LineReference::InputImpedance(C(0, 50), 50, 0.1L);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2Lf", z.imag());
    EXPECT_EQ(Text(1, XtrEdit), expected);
    EXPECT_GT(z.imag(), 315.0L);
    EXPECT_EQ(Text(1, RtrEdit), "0.0000");
}

TEST_F(FeedTableTest, CalculateWithRowsOneAndThreeActive)
{
    TypeRow(1, "2", "30", "50", "10");
    TypeRow(3, "1", "-45", "75", "-20");
    Type(form->Z0BoxOf(3)->Native()->lineEdit(), "75");
    ClickOk();

    for (int r = 1; r <= RowCount; ++r) {
        const bool active = r == 1 || r == 3;
        EXPECT_EQ(S().RowChecks[r]->Checked(), active) << r;
        EXPECT_EQ(S().RowChecks[r]->isEnabled(), active) << r;
        EXPECT_EQ(S().LenBars[r]->isEnabled(), active) << r;
    }
    EXPECT_EQ(S().Table().CheckedCount, 2);
    EXPECT_TRUE(form->ScanBtn->isEnabled());

    struct Row {
        int r;
        C drive;
        C load;
        long double z0;
    };
    long double maxRe = 0, maxIm = 0;
    for (const Row& row : {Row{1, LineReference::Polar(2, 30), C(50, 10), 50}, Row{3, LineReference::Polar(1, -45), C(75, -20), 75}}) {
        for (int k = 0; k <= 100; ++k) {
            const C v = LineReference::WaveAt(row.drive, row.load, row.z0, k / 100.0L, true);
            EXPECT_NEAR(double(S().Table().Loci[row.r][k].Re), double(v.real()), 1e-9) << row.r << " " << k;
            EXPECT_NEAR(double(S().Table().Loci[row.r][k].Im), double(v.imag()), 1e-9) << row.r << " " << k;
            maxRe = std::max(maxRe, std::fabs(v.real()));
            maxIm = std::max(maxIm, std::fabs(v.imag()));
        }
    }
    for (int r : {2, 4})
        for (int k = 0; k <= 100; ++k)
            EXPECT_EQ(S().Table().Loci[r][k].Modulus, 0.0L);
    EXPECT_NEAR(S().Table().MaxRe, double(maxRe), 1e-9);
    EXPECT_NEAR(S().Table().MaxIm, double(maxIm), 1e-9);

    // Row 1 at length 0: 2∠30° · (50 + j10).
    const C e1 = LineReference::Polar(2, 30) * C(50, 10);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.3Lf", e1.real());
    EXPECT_EQ(Text(1, EEdit), expected);
    std::snprintf(expected, sizeof expected, "%.3Lf", e1.imag());
    EXPECT_EQ(Text(1, JEEdit), expected);
    // Inactive rows keep "0".
    EXPECT_EQ(Text(2, EEdit), "0");
    // The profile was built for the active rows only.
    EXPECT_NE(S().Table().ProfileOf(1)[2500].Modulus, 0.0L);
    EXPECT_EQ(S().Table().ProfileOf(2)[2500].Modulus, 0.0L);
}

TEST_F(FeedTableTest, CalculateStopsAfterAnEmptyFirstRow)
{
    TypeRow(2, "1", "0", "50", "0");
    DragSlider(form->TrackBar1, 13);
    ClickOk();
    EXPECT_FALSE(S().RowChecks[1]->Checked());
    EXPECT_FALSE(S().RowChecks[1]->isEnabled());
    EXPECT_FALSE(S().RowChecks[2]->Checked());
    // Row 2 was read, but no locus, scale, zoom or profile follows.
    EXPECT_NE(S().Table().FeedRows[2].Drive.Modulus, 0.0L);
    EXPECT_EQ(S().Table().Loci[2][50].Modulus, 0.0L);
    double zoomed = 1.0;
    for (int i = 0; i < 3; ++i)
        zoomed *= 1.2;
    EXPECT_EQ(S().DiagramScale, zoomed);
    EXPECT_EQ(form->TrackBar1->Position(), 13);
    EXPECT_EQ(S().Table().ProfileOf(2)[0].Modulus, 0.0L);
    EXPECT_EQ(Text(2, EEdit), "0");
}

TEST_F(FeedTableTest, ResetWithAllRowsChecked)
{
    for (int r = 1; r <= RowCount; ++r)
        TypeRow(r, QString::number(r), "0", "50", "0");
    ClickOk();
    ASSERT_NE(S().Table().Loci[3][60].Modulus, 0.0L);
    Click(form->ResBut);

    for (int r = 1; r <= RowCount; ++r) {
        for (TRowColumn c : {DriveMagEdit, DrivePhaseEdit, REdit, XEdit})
            EXPECT_EQ(Text(r, c), "0");
        // The box changes evaluated the rows from the unchanged inputs, but
        // the outputs are cleared after them.
        for (TRowColumn c : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
            EXPECT_EQ(Text(r, c), "0") << r << " " << c;
        EXPECT_EQ(Cell(r, EEdit)->Color(), Platform::clWhite);
        EXPECT_EQ(Cell(r, JEEdit)->Color(), Platform::clWhite);
        EXPECT_EQ(form->Z0BoxOf(r)->Text(), "50");
        EXPECT_FALSE(S().RowChecks[r]->Checked());
        EXPECT_FALSE(S().LenBars[r]->isEnabled());
        for (int k = 0; k < LociPoints; ++k)
            EXPECT_EQ(S().Table().Loci[r][k].Modulus, 0.0L) << r << " " << k;
        EXPECT_EQ(S().LenLabels[r]->Caption(), "0,0000");
    }
    EXPECT_EQ(form->RSumm->Caption(), "0");
    EXPECT_EQ(form->XSum->Caption(), "0");
    EXPECT_FALSE(form->ScanBtn->isEnabled());
    EXPECT_EQ(S().Table().CheckedCount, 0);
    EXPECT_NE(S().Table().FeedRows[2].Drive.Modulus, 0.0L);
}

TEST_F(FeedTableTest, ResetWithNothingCheckedClearsEveryCell)
{
    TypeRow(1, "3", "10", "20", "30");
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "300");
    Click(form->ResBut);
    for (int c = DriveMagEdit; c <= LenEdit; ++c)
        EXPECT_EQ(Text(1, TRowColumn(c)), "0");
    EXPECT_EQ(form->Z0BoxOf(1)->Text(), "50");
}

TEST_F(FeedTableTest, DriveModeConvertsTheDriveTextsBothWays)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "0", "10", "50", "0");   // magnitude "0": not converted
    TypeRow(3, "2", "15", "0", "0");    // R "0": not converted
    TypeRow(4, "0,0", "10", "30", "40"); // not the text "0": converted (comma fails under "."? no: see below)
    Type(Cell(4, DriveMagEdit), "0.0");
    Click(form->ERb);
    EXPECT_FALSE(S().Table().CurrentMode);
    EXPECT_EQ(form->Label3->Caption(), "EL");
    EXPECT_EQ(form->Label4->Caption(), "/EL");
    EXPECT_EQ(Text(1, DriveMagEdit), "50.00");
    EXPECT_EQ(Text(1, DrivePhaseEdit), " 0.00");
    EXPECT_EQ(Text(2, DrivePhaseEdit), "10");
    EXPECT_EQ(Text(3, DriveMagEdit), "2");
    // A zero magnitude stays zero; the load angle (53.13°) is added.
    EXPECT_EQ(Text(4, DriveMagEdit), " 0.00");
    EXPECT_EQ(Text(4, DrivePhaseEdit), "63.13");
    // Nothing was recalculated.
    EXPECT_EQ(Text(1, EEdit), "0");

    Click(form->IRb);
    EXPECT_TRUE(S().Table().CurrentMode);
    EXPECT_EQ(form->Label3->Caption(), "IL");
    EXPECT_EQ(Text(1, DriveMagEdit), " 1.00");
    EXPECT_EQ(Text(1, DrivePhaseEdit), " 0.00");
    EXPECT_EQ(Text(4, DrivePhaseEdit), "10.00");

    // A click on the selected button does nothing.
    Click(form->IRb);
    EXPECT_EQ(Text(1, DriveMagEdit), " 1.00");
}

TEST_F(FeedTableTest, VoltageModeHintShowsTheElementCurrent)
{
    Click(form->ERb);
    TypeRow(1, "10", "0", "50", "0");
    ClickOk();
    EXPECT_EQ(Cell(1, DriveMagEdit)->Hint(), "I=0.20   /_0.00");
    EXPECT_TRUE(Cell(1, DriveMagEdit)->ShowHint());
    // In voltage mode the voltage at length 0 is the drive itself.
    EXPECT_EQ(Text(1, EEdit), "10.000");
    Click(form->IRb);
    ClickOk();
    EXPECT_FALSE(Cell(1, DriveMagEdit)->ShowHint());
}

TEST_F(FeedTableTest, ChangedZ0IsTakenUpByTheNextSliderMove)
{
    TypeRow(1, "1", "0", "100", "0");
    ClickOk();
    const TComplex profileBefore = S().Table().ProfileOf(1)[2500];
    const QString before = Text(1, EEdit);

    // Choosing another Z0 changes nothing shown.
    Type(form->Z0BoxOf(1)->Native()->lineEdit(), "75");
    EXPECT_TRUE(S().Table().InputsChanged);
    EXPECT_EQ(Text(1, EEdit), before);

    SliderKeys(S().LenBars[1], Qt::Key_Right, 1);
    EXPECT_FALSE(S().Table().InputsChanged);
    EXPECT_EQ(S().Table().LineZ0[1].Re, 75.0L);
    const C v = LineReference::WaveAt(C(1, 0), C(100, 0), 75, 0.01L, true);
    char expected[32];
    // 99.80 rounds to three digits, 4.71 to one.
    std::snprintf(expected, sizeof expected, "%.2Lf", v.real());
    EXPECT_EQ(Text(1, EEdit), expected);
    std::snprintf(expected, sizeof expected, "%.4Lf", v.imag());
    EXPECT_EQ(Text(1, JEEdit), expected);
    // The profile waits for the next "OK".
    EXPECT_EQ(S().Table().ProfileOf(1)[2500].Im, profileBefore.Im);
}

TEST_F(FeedTableTest, TextThatDoesNotConvertStopsCalculate)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    TypeRow(1, "2", "0", "60", "0");
    TypeRow(2, "1", "0", "abc", "0");
    ClickOk();
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'abc' is not a valid floating point value");
    // Row 1 holds its new inputs, row 2 its new drive only; the loci are clear.
    EXPECT_EQ(S().Table().FeedRows[1].Load.Re, 60.0L);
    EXPECT_EQ(S().Table().FeedRows[2].Drive.Modulus, 1.0L);
    EXPECT_EQ(S().Table().FeedRows[2].Load.Modulus, 0.0L);
    EXPECT_EQ(S().Table().Loci[1][0].Modulus, 0.0L);

    // The program goes on: the next command works.
    Type(Cell(2, REdit), "50");
    ClickOk();
    EXPECT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(Text(1, EEdit), "120.00");
    EXPECT_EQ(Text(2, EEdit), "50.000");
}

TEST_F(FeedTableTest, ZeroElementImpedanceInVoltageMode)
{
    Click(form->ERb);
    TypeRow(1, "10", "0", "0", "0");
    ClickOk();
    ASSERT_FALSE(ui.Messages.isEmpty());
    EXPECT_EQ(ui.Messages[0], "Floating point division by zero");
    EXPECT_EQ(S().Table().Loci[1][0].Modulus, 0.0L);
    // Mending the row makes the next "OK" work.
    Type(Cell(1, REdit), "50");
    ClickOk();
    EXPECT_EQ(Text(1, EEdit), "10.000");
}

TEST_F(FeedTableTest, ErrorInsideAnEvaluationKeepsWhatWasWritten)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "0", "50", "0");
    ClickOk();
    ASSERT_EQ(form->RSumm->Caption(), " 25.0");
    Type(Cell(2, DriveMagEdit), "x");
    SliderKeys(S().LenBars[1], Qt::Key_Right, 1);
    // The key's press and its release are one notification each.
    ASSERT_FALSE(ui.Messages.isEmpty());
    for (const QString& m : ui.Messages)
        EXPECT_EQ(m, "'x' is not a valid floating point value");
    // The row's cells were written before the parallel impedance failed.
    EXPECT_EQ(Text(1, LenEdit), "3.60");
    EXPECT_EQ(form->RSumm->Caption(), " 25.0");
}

TEST_F(FeedTableTest, CheckBoxClickEvaluatesEveryRow)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1", "0", "40", "0");
    ClickOk();
    Click(S().RowChecks[2]);
    EXPECT_FALSE(S().RowChecks[2]->Checked());
    EXPECT_FALSE(S().LenBars[2]->isEnabled());
    EXPECT_EQ(S().Table().CheckedCount, 1);
    // Row 2 is evaluated last; being unchecked its cells turn white.
    EXPECT_EQ(Cell(2, EEdit)->Color(), Platform::clWhite);
    Click(S().RowChecks[2]);
    EXPECT_TRUE(S().LenBars[2]->isEnabled());
    EXPECT_EQ(S().Table().CheckedCount, 2);
}

// A row text that does not convert: the message is the one the guard shows,
// and once it is closed the box that held the text has the focus with its
// text selected. The bad text is a number written with the other separator.
struct BadTextCase {
    const char* name;
    int row;
    TRowColumn column;
    bool byModeSwitch; // else by "OK"
};

void PrintTo(const BadTextCase& c, std::ostream* os) { *os << c.name; }

class OffendingBoxTest : public FormFixture, public ::testing::WithParamInterface<std::tuple<char, BadTextCase>> {
protected:
    char Separator() const override { return std::get<0>(GetParam()); }
};

TEST_P(OffendingBoxTest, TakesTheFocusWithItsTextSelected)
{
    const BadTextCase c = std::get<1>(GetParam());
    const QString bad = Separator() == '.' ? QStringLiteral("1,5") : QStringLiteral("1.5");
    for (int r = 1; r <= 3; ++r)
        TypeRow(r, "1", "10", "50", "5");
    // A later bad text in the same row: the first in reading order counts.
    if (c.column < XEdit)
        Type(Cell(c.row, XEdit), "x");
    QWidget* box = c.column == Z0Box ? static_cast<QWidget*>(form->Z0BoxOf(c.row)->Native()) : Cell(c.row, c.column);
    Type(c.column == Z0Box ? form->Z0BoxOf(c.row)->Native()->lineEdit() : static_cast<QLineEdit*>(Cell(c.row, c.column)), bad);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    if (c.byModeSwitch)
        Click(form->ERb);
    else
        ClickOk();

    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'" + bad + "' is not a valid floating point value");
    EXPECT_TRUE(box->hasFocus());
    const QLineEdit* line = c.column == Z0Box ? form->Z0BoxOf(c.row)->Native()->lineEdit() : Cell(c.row, c.column);
    EXPECT_EQ(line->selectedText(), bad);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OffendingBoxTest,
    ::testing::Combine(::testing::Values('.', ','),
                       ::testing::Values(BadTextCase{"OkMagnitude", 1, DriveMagEdit, false},
                                         BadTextCase{"OkPhase", 2, DrivePhaseEdit, false},
                                         BadTextCase{"OkResistance", 3, REdit, false},
                                         BadTextCase{"OkLineImpedance", 2, Z0Box, false},
                                         BadTextCase{"SwitchPhase", 3, DrivePhaseEdit, true},
                                         BadTextCase{"SwitchResistance", 2, REdit, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == '.' ? "Point" : "Comma") + std::get<1>(info.param).name;
    });

} // namespace
