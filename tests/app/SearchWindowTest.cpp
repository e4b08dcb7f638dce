// "Поиск" as the window runs it: the row count, the result display and the
// sliders it moves.
#include "FormFixture.h"

#include <QAction>
#include <QLineEdit>

#include <memory>
#include <utility>

using namespace Duna;

namespace {

class SearchWindowTest : public FormFixture {};

TEST_F(SearchWindowTest, NeedsTwoCheckedRows)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Для поиска должнo быть отмечено не менее 2-х строк.");
    // The last letter of «должнo» is a Latin o.
    EXPECT_EQ(ui.Messages[0].at(16).unicode(), u'o');
    EXPECT_TRUE(form->ScanBtn->isEnabled());
    EXPECT_EQ(S().Table().LineLen[1], 0.0L);
}

TEST_F(SearchWindowTest, IdenticalRowsMatchAtTheFirstTolerance)
{
    TypeRow(2, "1", "20", "50", "30");
    TypeRow(1, "1", "20", "50", "30");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 7);
    SliderKeys(S().LenBars[2], Qt::Key_Right, 7);
    SpinUp(1);
    SpinUp(2);
    Click(form->ScanBtn);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    EXPECT_EQ(form->ScanLb->Caption(), "0.05%");
    EXPECT_EQ(S().Table().LineLen[1], 701 / 10000.0L);
    EXPECT_EQ(S().Table().LineLen[2], 701 / 10000.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 7);
    EXPECT_FALSE(S().Table().SearchRunning);
    EXPECT_TRUE(form->ScanBtn->isEnabled());
    // The next evaluation clears the result.
    SpinUp(1);
    EXPECT_EQ(form->ScanLb->Caption(), "");
}

class CommaSearchTest : public SearchWindowTest {
protected:
    char Separator() const override { return ','; }
};

TEST_F(CommaSearchTest, ToleranceShownWithTheSystemSeparator)
{
    TypeRow(1, "1", "0", "50", "10");
    TypeRow(3, "1", "0", "50", "10");
    ClickOk();
    form->ZCb->setFocus();
    ChooseTolerance(2);
    SliderKeys(S().LenBars[1], Qt::Key_Right, 3);
    SliderKeys(S().LenBars[3], Qt::Key_Right, 3);
    Click(form->ScanBtn);
    EXPECT_EQ(form->ScanLb->Caption(), "0,60%");
    // Rows 2 and 4 are not touched.
    EXPECT_EQ(S().Table().LineLen[2], 0.0L);
}

TEST_F(SearchWindowTest, NoSolutionSaysSoAndMovesNothing)
{
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "3", "0", "50", "0"); // three times the voltage everywhere
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 10);
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Решение при заданных параметрах не найдено.");
    EXPECT_EQ(S().Table().LineLen[1], 0.1L);
    EXPECT_EQ(S().Table().LineLen[2], 0.0L);
    EXPECT_EQ(form->ScanLb->Caption(), "");
    EXPECT_TRUE(form->ScanBtn->isEnabled());
    EXPECT_FALSE(S().Table().SearchRunning);
}

TEST_F(SearchWindowTest, AnErrorEvaluatingTheRowsFoundEndsTheSearchAsWell)
{
    TypeRow(1, "1", "20", "50", "30");
    TypeRow(2, "1", "20", "50", "30");
    ClickOk();
    // A scale that puts the vector's tip beyond 32 bits: evaluating a row
    // the search has moved overflows.
    S().DiagramScale = 1e10;
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "Floating point overflow");
    EXPECT_FALSE(S().Table().SearchRunning);
    EXPECT_TRUE(form->ScanBtn->isEnabled());
}

TEST_F(SearchWindowTest, TypedToleranceTextMeansTheWidestRange)
{
    // Row 2's voltage is 4 % above row 1's everywhere: only the range
    // 2.5-10 holds a tolerance (5 %) that admits it.
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "1.04", "0", "50", "0");
    ClickOk();
    SliderKeys(S().LenBars[1], Qt::Key_Right, 3);
    SliderKeys(S().LenBars[2], Qt::Key_Right, 3);
    Type(form->ZCb->Native()->lineEdit(), "7");
    EXPECT_EQ(form->ZCb->ItemIndex(), -1);
    Click(form->ScanBtn);
    EXPECT_EQ(form->ScanLb->Caption(), "5.00%");
}

// "Поиск" with a change still pending (a Z0 choice, a drive-mode switch)
// takes it up first, as a slider move does: the search then runs on the
// inputs on screen and ends as after a fresh "OK" and "Поиск".
class PendingSearchTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) const { return QString::fromLatin1(text).replace('.', QChar(GetParam())); }

    // The classic design in current mode, and a third row left out of the
    // search.
    void TypeDesign(TForm1& w)
    {
        Click(w.IRb);
        auto typeRow = [&](int r, const char* m, const char* p, const char* re, const char* x) {
            for (auto [c, t] : {std::pair{DriveMagEdit, m}, {DrivePhaseEdit, p}, {REdit, re}, {XEdit, x}})
                Type(w.RowEdit(r, c), QString::fromLatin1(t));
        };
        for (int i = 0; i < 2; ++i) {
            const ClassicDesign::Row& c = ClassicDesign::kRows[i];
            typeRow(i + 1, c.Magnitude, c.Phase, c.R, c.X);
        }
        typeRow(3, "1", "45", "50", "0");
        // The widest search window: each row searched over a quarter wave.
        for (QAction* a : w.findChildren<QAction*>())
            if (a->data().toInt() == 125)
                a->trigger();
        EXPECT_EQ(w.State().Table().SearchWindow, 2500);
    }

    QStringList Shown(TForm1& w)
    {
        QStringList out;
        for (int r = 1; r <= RowCount; ++r) {
            for (TRowColumn c : {EEdit, JEEdit, SWREdit, RtrEdit, XtrEdit, LenEdit})
                out << w.RowEdit(r, c)->Text();
            out << QString::number(w.RowEdit(r, EEdit)->Color()) << QString::number(w.State().RowChecks[r]->Checked());
        }
        return out << w.ScanLb->Caption() << w.RSumm->Caption() << w.XSum->Caption();
    }

    // Rows 1 and 2 to 0.2 and 0.4 wavelengths, row 3 out of the search.
    void Prepare(TForm1& w)
    {
        Click(w.State().RowChecks[3]->Native());
        DragSlider(w.State().LenBars[1], 20);
        DragSlider(w.State().LenBars[2], 40);
    }

    // A second window: the design, the Z0 of row 2 chosen before "OK", the
    // same lengths and rows, "Поиск".
    std::unique_ptr<TForm1> FreshSearch(const QString& z0)
    {
        auto fresh = std::make_unique<TForm1>();
        fresh->show();
        TypeDesign(*fresh);
        Type(fresh->Z0BoxOf(2)->Native()->lineEdit(), z0);
        Click(fresh->Button1);
        Prepare(*fresh);
        Click(fresh->ScanBtn);
        return fresh;
    }
};

TEST_P(PendingSearchTest, AChangedZ0IsTakenUpBeforeTheSearch)
{
    TypeDesign(*form);
    ClickOk();
    Prepare(*form);
    Click(form->ScanBtn);
    ASSERT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    ASSERT_EQ(Text(1, LenEdit), N("80.60"));
    ASSERT_EQ(Text(2, LenEdit), N("154.55"));
    ASSERT_EQ(form->ScanLb->Caption(), N("0.05%"));

    // Back to where the search started, then another Z0 without "OK".
    DragSlider(S().LenBars[1], 20);
    DragSlider(S().LenBars[2], 40);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "75");
    Click(form->ScanBtn);
    EXPECT_FALSE(S().Table().InputsChanged);
    EXPECT_EQ(S().Table().LineZ0[2].Re, 75.0L);
    // The row left out stays out.
    EXPECT_FALSE(S().RowChecks[3]->Checked());
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    auto fresh = FreshSearch("75");
    EXPECT_EQ(Shown(*form), Shown(*fresh));
    EXPECT_EQ(Text(1, LenEdit), N("131.11"));
    EXPECT_EQ(Text(2, LenEdit), N("175.32"));
    EXPECT_EQ(form->ScanLb->Caption(), N("0.05%"));
}

TEST_P(PendingSearchTest, AChangeTakenUpByASliderReachesTheSearchToo)
{
    TypeDesign(*form);
    ClickOk();
    Prepare(*form);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "75");
    // One step right and back: the recalculation ran, the length is as
    // before.
    SliderKeys(S().LenBars[1], Qt::Key_Right, 1);
    SliderKeys(S().LenBars[1], Qt::Key_Left, 1);
    ASSERT_FALSE(S().Table().InputsChanged);
    ASSERT_EQ(S().LenBars[1]->Position(), 20);
    Click(form->ScanBtn);
    EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.join("|").toStdString();
    auto fresh = FreshSearch("75");
    EXPECT_EQ(Shown(*form), Shown(*fresh));
}

TEST_P(PendingSearchTest, AFailingRecalculationStopsTheSearchAndStaysPending)
{
    TypeDesign(*form);
    ClickOk();
    Prepare(*form);
    Type(form->Z0BoxOf(2)->Native()->lineEdit(), "75");
    Type(Cell(1, REdit), "abc");
    const QString before = Text(1, EEdit);
    Click(form->ScanBtn);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0], "'abc' is not a valid floating point value");
    EXPECT_TRUE(S().Table().InputsChanged);
    EXPECT_FALSE(S().Table().SearchRunning);
    EXPECT_EQ(S().Table().LineLen[1], 0.2L);
    EXPECT_EQ(Text(1, EEdit), before);
    EXPECT_TRUE(form->ScanBtn->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Separators, PendingSearchTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

} // namespace
