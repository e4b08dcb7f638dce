// The element impedance window through its controls: opening it from the
// menu, the worked two-element example and its transfer into the table
// under both decimal separators, texts that do not read, a zero current,
// voltage mode, following the table, and the kept impedance texts.
#include "FormFixture.h"

#include "drive/DriveWindow.h"

#include <QLabel>
#include <QLineEdit>

using namespace Duna;

namespace {

class DriveWindowTest : public FormFixture {
protected:
    TDriveWindow* Open()
    {
        form->DriveImpedances->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TDriveWindow*>();
    }

    // The currents of the worked example: 1∠0° and 1∠−90°.
    void QuadratureCurrents()
    {
        Type(Cell(1, DriveMagEdit), "1");
        Type(Cell(2, DriveMagEdit), "1");
        Type(Cell(2, DrivePhaseEdit), "-90");
    }

    // Z11 = Z22 = 36.5 + j21.3, Z12 = 15.5 − j28.3, typed under sep.
    void TypeExampleImpedances(TDriveWindow* w, char sep)
    {
        auto n = [sep](const char* text) { return QString::fromUtf8(text).replace('.', QChar(sep)); };
        Type(w->SelfR(1), n("36.5"));
        Type(w->SelfX(1), n("21.3"));
        Type(w->SelfR(2), n("36.5"));
        Type(w->SelfX(2), n("21.3"));
        Type(w->MutualR(1, 2), n("15.5"));
        Type(w->MutualX(1, 2), n("-28.3"));
    }

    bool Marked(QLineEdit* e) { return Platform::BackgroundColor(e) == TDriveWindow::FaultColor; }
};

// The worked example under either separator: the window's texts, the
// transfer, and the table's own evaluation of what was transferred.
class DriveExampleTest : public DriveWindowTest, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }
};

TEST_P(DriveExampleTest, QuadraturePairComputedTransferredAndEvaluated)
{
    QuadratureCurrents();
    TDriveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentPhase(2)->text(), "-90");
    TypeExampleImpedances(w, GetParam());

    Click(w->ComputeButton);
    EXPECT_EQ(w->DriveR(1)->text(), N("8.2000"));
    EXPECT_EQ(w->DriveX(1)->text(), N("5.8000"));
    EXPECT_EQ(w->DriveR(2)->text(), N("64.800"));
    EXPECT_EQ(w->DriveX(2)->text(), N("36.800"));
    EXPECT_EQ(w->Share(1)->text(), N("11.2"));
    EXPECT_EQ(w->Share(2)->text(), N("88.8"));
    // Nothing goes into the table before the transfer.
    EXPECT_EQ(Text(1, REdit), "0");

    Click(w->TransferButton);
    EXPECT_EQ(Text(1, REdit), N("8.2000"));
    EXPECT_EQ(Text(1, XEdit), N("5.8000"));
    EXPECT_EQ(Text(2, REdit), N("64.800"));
    EXPECT_EQ(Text(2, XEdit), N("36.800"));
    EXPECT_TRUE(w->Status->text().contains("1, 2")) << w->Status->text().toStdString();

    // The table takes the texts as typed ones: at length 0 a line shows
    // its load, so Rtr and Xtr repeat them.
    ClickOk();
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_EQ(Text(1, RtrEdit), N("8.2000"));
    EXPECT_EQ(Text(1, XtrEdit), N("5.8000"));
    EXPECT_EQ(Text(2, RtrEdit), N("64.800"));
    EXPECT_EQ(Text(2, XtrEdit), N("36.800"));
}

INSTANTIATE_TEST_SUITE_P(Separators, DriveExampleTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Dot" : "Comma"; });

TEST_F(DriveWindowTest, OneWindowShowingOnlyTheElementRows)
{
    Type(Cell(1, DriveMagEdit), "1");
    Type(Cell(3, DriveMagEdit), "2");
    TDriveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Сопротивления элементов");
    EXPECT_EQ(w->ElementRows(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(w->RowShown(1));
    EXPECT_FALSE(w->RowShown(2));
    EXPECT_TRUE(w->RowShown(3));
    EXPECT_FALSE(w->RowShown(4));
    EXPECT_TRUE(w->PairShown(3, 1));
    EXPECT_FALSE(w->PairShown(1, 2));
    EXPECT_FALSE(w->PairShown(3, 4));
    EXPECT_EQ(w->CurrentMagnitude(3)->text(), "2");
    EXPECT_TRUE(w->CurrentMagnitude(3)->isReadOnly());

    // Closed and asked for again: the same window, shown again.
    Click(w->CloseButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Open(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(form->findChildren<TDriveWindow*>().size(), 1);
}

TEST_F(DriveWindowTest, TextsThatDoNotReadAreMarkedInTheWindowWithoutMessages)
{
    QuadratureCurrents();
    TDriveWindow* w = Open();
    TypeExampleImpedances(w, '.');
    Type(w->SelfR(2), "");
    Type(w->MutualX(1, 2), "abc");
    // A letter in the table's phase text: marked on the current it gives.
    Type(Cell(1, DrivePhaseEdit), "0x");

    Click(w->ComputeButton);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_TRUE(Marked(w->SelfR(2)));
    EXPECT_EQ(w->SelfR(2)->toolTip(), "пусто");
    EXPECT_TRUE(Marked(w->MutualX(1, 2)));
    EXPECT_EQ(w->MutualX(1, 2)->toolTip(), "не число");
    EXPECT_TRUE(Marked(w->CurrentPhase(1)));
    EXPECT_FALSE(Marked(w->SelfR(1)));
    EXPECT_EQ(w->Status->text(), "Не прочитано: строка 1, /IL в таблице: не число; Z22, R: пусто; Z12, X: не число.");
    EXPECT_TRUE(w->DriveR(1)->text().isEmpty());

    // The transfer reads the same way and writes nothing.
    Click(w->TransferButton);
    EXPECT_EQ(Text(1, REdit), "0");
    EXPECT_EQ(Text(2, XEdit), "0");
    EXPECT_TRUE(ui.Messages.isEmpty());

    // Typing into a marked field takes its mark away.
    Type(w->SelfR(2), "36.5");
    EXPECT_FALSE(Marked(w->SelfR(2)));
    EXPECT_TRUE(Marked(w->MutualX(1, 2)));
}

TEST_F(DriveWindowTest, ZeroCurrentShowsTheDivisionErrorAndWritesNothing)
{
    // "0.0" is not the text "0": the row is an element with no current.
    Type(Cell(1, DriveMagEdit), "1");
    Type(Cell(2, DriveMagEdit), "0.0");
    TDriveWindow* w = Open();
    ASSERT_TRUE(w->RowShown(2));
    TypeExampleImpedances(w, '.');

    Click(w->ComputeButton);
    EXPECT_EQ(ui.Messages, QStringList{"Floating point division by zero"});
    EXPECT_TRUE(w->DriveR(1)->text().isEmpty());

    Click(w->TransferButton);
    EXPECT_EQ(ui.Messages.size(), 2);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(Text(r, REdit), "0");
        EXPECT_EQ(Text(r, XEdit), "0");
    }
}

TEST_F(DriveWindowTest, VoltageModeExplainsAndOffersNothing)
{
    QuadratureCurrents();
    Click(form->ERb);
    TDriveWindow* w = Open();
    EXPECT_TRUE(w->Note->text().contains("(IL)")) << w->Note->text().toStdString();
    EXPECT_FALSE(w->ComputeButton->isEnabled());
    EXPECT_FALSE(w->TransferButton->isEnabled());
    // The table's texts are voltages now: not shown as currents.
    EXPECT_TRUE(w->CurrentMagnitude(1)->text().isEmpty());

    // Back to currents while the window is up: it offers the computation.
    Click(form->IRb);
    EXPECT_TRUE(w->ComputeButton->isEnabled());
    EXPECT_EQ(w->CurrentMagnitude(1)->text(), "1");
}

TEST_F(DriveWindowTest, FollowsTheTableAndDropsResultsOfOtherCurrents)
{
    QuadratureCurrents();
    TDriveWindow* w = Open();
    TypeExampleImpedances(w, '.');
    Click(w->ComputeButton);
    ASSERT_EQ(w->DriveR(1)->text(), "8.2000");

    // A current typed in the table: shown at once, the old results gone.
    Type(Cell(2, DrivePhaseEdit), "90");
    EXPECT_EQ(w->CurrentPhase(2)->text(), "90");
    EXPECT_TRUE(w->DriveR(1)->text().isEmpty());
    // With I2 = 1∠90° the mutual term turns the other way: Z1 = 64.8 + j36.8.
    Click(w->ComputeButton);
    EXPECT_EQ(w->DriveR(1)->text(), "64.800");

    // Reset leaves no element: the window says what it needs.
    Click(form->ResBut);
    EXPECT_TRUE(w->ElementRows().empty());
    EXPECT_FALSE(w->ComputeButton->isEnabled());
    EXPECT_TRUE(w->Note->text().contains("два элемента")) << w->Note->text().toStdString();
}

TEST_F(DriveWindowTest, ElementThatReturnsPowerIsMarked)
{
    Type(Cell(1, DriveMagEdit), "1");
    Type(Cell(1, DrivePhaseEdit), "180");
    Type(Cell(2, DriveMagEdit), "0.5");
    TDriveWindow* w = Open();
    Type(w->SelfR(1), "40");
    Type(w->SelfX(1), "0");
    Type(w->SelfR(2), "20");
    Type(w->SelfX(2), "0");
    Type(w->MutualR(1, 2), "30");
    Type(w->MutualX(1, 2), "0");
    Click(w->ComputeButton);
    // Z2 = 20 + 30 * (-1 / 0.5) = -40: it hands 10 back of the 25 that
    // element 1 takes.
    EXPECT_EQ(w->DriveR(2)->text(), "-40.000");
    EXPECT_EQ(w->Power(2)->text(), "-10.000");
    EXPECT_EQ(w->PowerMark(2)->text(), "отдаёт мощность");
    EXPECT_TRUE(w->PowerMark(1)->text().isEmpty());
    EXPECT_EQ(w->Share(1)->text(), "166.7");
    EXPECT_EQ(Platform::FontColor(w->Power(2)), Platform::clRed);
}

TEST_F(DriveWindowTest, ValueTheTableCannotShowIsNotTransferred)
{
    // A tiny current beside a large one: Z2 = 50 + 50 * 10000 = 500050 has
    // six digits, which the table would answer by stopping the program.
    Type(Cell(1, DriveMagEdit), "1");
    Type(Cell(2, DriveMagEdit), "0.0001");
    TDriveWindow* w = Open();
    for (int r = 1; r <= 2; ++r) {
        Type(w->SelfR(r), "50");
        Type(w->SelfX(r), "0");
    }
    Type(w->MutualR(1, 2), "50");
    Type(w->MutualX(1, 2), "0");
    Click(w->TransferButton);
    EXPECT_EQ(w->DriveR(2)->text(), "500050");
    EXPECT_EQ(Text(1, REdit), "0");
    EXPECT_EQ(Text(2, REdit), "0");
    EXPECT_TRUE(w->Status->text().contains("99999")) << w->Status->text().toStdString();
    EXPECT_TRUE(ui.Messages.isEmpty());
    EXPECT_FALSE(form->CloseRequested());
}

TEST_F(DriveWindowTest, ImpedanceTextsAreKeptWithTheForm)
{
    // Never opened: nothing typed yet.
    EXPECT_EQ(DriveSettingsOf(*form), Drive::TDriveSettings{});

    QuadratureCurrents();
    TDriveWindow* w = Open();
    TypeExampleImpedances(w, '.');
    Click(w->CloseButton);
    Drive::TDriveSettings s = DriveSettingsOf(*form);
    EXPECT_EQ(s.Self[2].X, "21.3");
    EXPECT_EQ(s.MutualOf(2, 1).X, "-28.3");

    // Set from outside (a design file): the window shows the new texts.
    s.MutualOf(1, 2).R = "12";
    s.Self[3] = {"70", "5"};
    SetDriveSettings(*form, s);
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(w->MutualR(1, 2)->text(), "12");
    EXPECT_EQ(w->SelfR(3)->text(), "70");
    EXPECT_EQ(DriveSettingsOf(*form), s);
}

} // namespace
