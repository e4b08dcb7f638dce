// "Все решения" as the user meets it: the list after OK, "Применить" through
// the window's button, the lengths, sliders, ranges and result label it sets.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"
#include "solutions/SolutionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <vector>

using namespace Duna;

namespace {

class SolutionsWindowTest : public FormFixture {
protected:
    TSolutionsWindow* Open()
    {
        form->AllSolutions->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TSolutionsWindow*>();
    }

    // The two-element 90-degree array of the help file, in current mode.
    void TypeClassicDesign()
    {
        Click(form->IRb);
        TypeRow(1, "1", "0", "21", "-20");
        TypeRow(2, "1", "-90", "51", "20");
        ClickOk();
    }

    QString Cell(TSolutionsWindow* w, int line, int col) { return w->Table->item(line, col)->text(); }

    CutListWindow* OpenCutList()
    {
        form->CutList->trigger();
        QCoreApplication::processEvents();
        return FindCutListWindow(*form);
    }

    // Typing in the cut-list window: the list follows once the event loop
    // has run.
    void TypeInCutList(QWidget* field, const QString& text)
    {
        Type(field, text);
        QCoreApplication::processEvents();
    }

    // The metres of both rows on a line of the list; empty without them.
    QStringList Metres(TSolutionsWindow* w, int line)
    {
        if (w->Table->columnCount() != 5)
            return {};
        return {Cell(w, line, 3), Cell(w, line, 4)};
    }

    void ApplyLine(TSolutionsWindow* w, int line)
    {
        w->Table->selectRow(line);
        Click(w->ApplyButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(SolutionsWindowTest, SaysWhatIsMissingBeforeOkAndWithOneRow)
{
    TSolutionsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Note->text().contains("OK")) << w->Note->text().toStdString();
    EXPECT_EQ(w->Table->rowCount(), 0);
    EXPECT_FALSE(w->ApplyButton->isEnabled());

    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Note->text(), "Отметьте не менее двух строк.");
    EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(SolutionsWindowTest, ListsTheClassicJunctionsBestFirstAndASecondClickKeepsOneWindow)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Table->rowCount(), 16);
    EXPECT_EQ(w->Table->horizontalHeaderItem(1)->text(), "Строка 1, °");
    EXPECT_EQ(w->Table->horizontalHeaderItem(2)->text(), "Строка 2, °");
    // 3658 and 4812 ten-thousandths of a wavelength.
    EXPECT_EQ(Cell(w, 0, 0), "0.0115");
    EXPECT_EQ(Cell(w, 0, 1), "131.69");
    EXPECT_EQ(Cell(w, 0, 2), "173.23");
    EXPECT_EQ(Cell(w, 2, 0), "0.0300");
    EXPECT_EQ(Cell(w, 2, 1), "80.60");

    // The length unit follows the length column's heading.
    Click(form->LSt);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Table->horizontalHeaderItem(1)->text(), "Строка 1, L/λ");
    EXPECT_EQ(Cell(w, 0, 1), "0.3658");

    Open();
    EXPECT_EQ(form->findChildren<TSolutionsWindow*>().size(), 1);
    EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(SolutionsWindowTest, ApplySetsLengthsSlidersAndTheQualityAsTheSearchDoes)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    ApplyLine(w, 2); // (2239, 4293)
    EXPECT_EQ(S().LineLen[1], 2239 / 10000.0L);
    EXPECT_EQ(S().LineLen[2], 4293 / 10000.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 22);
    EXPECT_EQ(S().LenBars[2]->Position(), 43);
    EXPECT_EQ(Text(1, LenEdit), "80.60");
    EXPECT_EQ(Text(2, LenEdit), "154.55");
    EXPECT_EQ(form->ScanLb->Caption(), "0.0300%");
    EXPECT_FALSE(S().SearchRunning);
    // The list stays as it was, with the applied line still chosen.
    EXPECT_EQ(w->Table->rowCount(), 16);
    EXPECT_EQ(w->Table->currentRow(), 2);
    // The next evaluation clears the result, as after a search.
    SpinUp(1);
    EXPECT_EQ(form->ScanLb->Caption(), "");
}

TEST_F(SolutionsWindowTest, ApplyWidensARangeThatDoesNotHoldTheLength)
{
    TypeClassicDesign();
    // Row 1: range 0.0-0.2; row 2: range 0.5-1.0.
    for (int n = 0; n < 8; ++n)
        ClickLeftArrow(S().MaxArrows[1]);
    for (int n = 0; n < 5; ++n)
        ClickRightArrow(S().MinArrows[2]);
    ASSERT_EQ(S().LenMax[1], 20.0L);
    ASSERT_EQ(S().LenMin[2], 50.0L);
    TSolutionsWindow* w = Open();
    ApplyLine(w, 0); // (3658, 4812)
    EXPECT_EQ(S().LenMax[1], 40.0L);
    EXPECT_EQ(S().LenMin[1], 0.0L);
    EXPECT_EQ(S().LenMin[2], 40.0L);
    EXPECT_EQ(S().LenMax[2], 100.0L);
    EXPECT_EQ(S().RangeLabels[5]->Caption(), "0.4");
    EXPECT_EQ(S().RangeLabels[2]->Caption(), "0.4");
    // (0.3658 - 0) * 100 / 0.4 and (0.4812 - 0.4) * 100 / 0.6.
    EXPECT_EQ(S().LenBars[1]->Position(), 91);
    EXPECT_EQ(S().LenBars[2]->Position(), 14);
    EXPECT_EQ(S().LineLen[1], 3658 / 10000.0L);
    EXPECT_EQ(form->ScanLb->Caption(), "0.0115%");
}

TEST_F(SolutionsWindowTest, NoSolutionIsAPlainNoteAndResetMakesTheListWaitForOk)
{
    Click(form->IRb);
    TypeRow(1, "1", "0", "30", "20");
    TypeRow(2, "5", "0", "30", "20");
    ClickOk();
    TSolutionsWindow* w = Open();
    EXPECT_TRUE(w->Note->text().startsWith("Решений нет")) << w->Note->text().toStdString();
    EXPECT_EQ(w->Table->rowCount(), 0);
    EXPECT_FALSE(w->ApplyButton->isEnabled());
    EXPECT_TRUE(ui.Messages.isEmpty());

    Click(form->ResBut);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Note->text().contains("OK"));
}

// A list older than the table (the window has not caught up with an OK
// yet) is brought up to date instead of applied.
TEST_F(SolutionsWindowTest, ApplyOnAListOlderThanTheTableSolvesAgainAndSetsNothing)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    ASSERT_EQ(w->Table->rowCount(), 16);
    TypeRow(2, "1", "-90", "30", "20");
    ClickOk();
    w->Apply(0);
    EXPECT_TRUE(w->Note->text().startsWith("Таблица расчёта изменилась")) << w->Note->text().toStdString();
    EXPECT_EQ(S().LineLen[1], 0.0L);
    EXPECT_EQ(S().LineLen[2], 0.0L);
    EXPECT_EQ(form->ScanLb->Caption(), "");
    // The next choice applies the new list.
    ApplyLine(w, 0);
    EXPECT_NE(form->ScanLb->Caption(), "");
}

// The metres come from the cut-list window: none before it is opened, then
// its frequency and cables, the same figures it shows once a line is taken
// over.
TEST_F(SolutionsWindowTest, MetresAppearWithTheCutListAndMatchItsListAfterApply)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    ASSERT_EQ(w->Table->rowCount(), 16);
    EXPECT_EQ(w->Table->columnCount(), 3);
    EXPECT_TRUE(w->Note->text().contains("откройте окно «Длины отрезков»")) << w->Note->text().toStdString();

    CutListWindow* cut = OpenCutList();
    ASSERT_NE(cut, nullptr);
    ASSERT_EQ(w->Table->columnCount(), 5);
    EXPECT_EQ(w->Table->horizontalHeaderItem(3)->text(), "Строка 1, м");
    EXPECT_EQ(w->Table->horizontalHeaderItem(4)->text(), "Строка 2, м");
    // 3.55 MHz, RG-213 (0.66): 55.736 m a wavelength.
    EXPECT_EQ(Metres(w, 0), QStringList({"20.388", "26.820"}));
    EXPECT_EQ(Metres(w, 2), QStringList({"12.479", "23.927"}));
    EXPECT_FALSE(w->Note->text().contains("откройте")) << w->Note->text().toStdString();

    ApplyLine(w, 2);
    const CutList::TCutList& list = cut->List();
    ASSERT_EQ(list.Lines.size(), 2u);
    EXPECT_EQ(QStringList({list.Lines[0].MetresText, list.Lines[1].MetresText}), Metres(w, 2));
    // Closed, the cut-list window keeps its data.
    Click(cut->CloseButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Metres(w, 0), QStringList({"20.388", "26.820"}));
    // Gone, it takes its metres along; a new one brings its own.
    delete cut;
    QCoreApplication::processEvents();
    EXPECT_EQ(Metres(w, 0), QStringList());
    cut = OpenCutList();
    TypeInCutList(cut->FrequencyEdit, "7.1");
    EXPECT_EQ(Metres(w, 0), QStringList({"10.194", "13.410"}));
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// Each step changes one input of the cut-list window; the list follows.
// Only the frequency and the factors of the listed rows count: the inputs
// for reaching an element leave the solutions' own lengths alone.
TEST_F(SolutionsWindowTest, MetresFollowTheCutListInputsAndABadOneTakesThemAway)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    CutListWindow* cut = OpenCutList();
    const auto other = [this, cut](int row, const QString& vf) {
        cut->CableBoxes[row]->setFocus();
        QTest::keyClick(cut->CableBoxes[row], Qt::Key_End); // "другой"
        TypeInCutList(cut->VfEdits[row], vf);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList metres; // of the best line; empty: none shown
    };
    const std::vector<Step> steps = {
        {"7.1 MHz", [&] { TypeInCutList(cut->FrequencyEdit, "7.1"); }, {"10.194", "13.410"}},
        {"row 2 VF 0.83", [&] { other(2, "0.83"); }, {"10.194", "16.864"}},
        {"letters for the frequency", [&] { TypeInCutList(cut->FrequencyEdit, "abc"); }, {}},
        {"zero frequency", [&] { TypeInCutList(cut->FrequencyEdit, "0"); }, {}},
        {"empty frequency", [&] { TypeInCutList(cut->FrequencyEdit, ""); }, {}},
        {"3.55 MHz again", [&] { TypeInCutList(cut->FrequencyEdit, "3.55"); }, {"20.388", "33.728"}},
        {"row 2 VF below 0.1", [&] { TypeInCutList(cut->VfEdits[2], "0.05"); }, {}},
        {"row 2 VF 0.83 again", [&] { TypeInCutList(cut->VfEdits[2], "0.83"); }, {"20.388", "33.728"}},
        {"bad VF on an unchecked row", [&] { other(3, "x"); }, {"20.388", "33.728"}},
        {"minimum beyond the line", [&] { TypeInCutList(cut->MinimumEdits[1], "100"); }, {"20.388", "33.728"}},
        {"bad minimum", [&] { TypeInCutList(cut->MinimumEdits[2], "-1"); }, {"20.388", "33.728"}},
        {"bad allowance", [&] { TypeInCutList(cut->AllowanceEdit, "abc"); }, {"20.388", "33.728"}},
        {"half a wave to all", [&] { Click(cut->HalfWaveBox); QCoreApplication::processEvents(); },
         {"20.388", "33.728"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Metres(w, 0), step.metres) << step.what;
        EXPECT_EQ(w->Table->rowCount(), 16) << step.what;
        EXPECT_EQ(w->Note->text().contains("проверьте частоту и VF"), step.metres.isEmpty())
            << step.what << ": " << w->Note->text().toStdString();
    }
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// Opened before the cut-list window, the list still takes up its metres and
// keeps the user's place in the list as they change.
TEST_F(SolutionsWindowTest, MetresChangeWithoutLosingTheChosenLine)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    w->Table->selectRow(5);
    CutListWindow* cut = OpenCutList();
    TypeInCutList(cut->FrequencyEdit, "7.1");
    ASSERT_EQ(w->Table->columnCount(), 5);
    EXPECT_EQ(w->Table->currentRow(), 5);
}

class CommaSolutionsWindowTest : public SolutionsWindowTest {
protected:
    char Separator() const override { return ','; }
};

TEST_F(CommaSolutionsWindowTest, ShowsNumbersWithTheSystemSeparator)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    ASSERT_EQ(w->Table->rowCount(), 16);
    EXPECT_EQ(Cell(w, 0, 0), "0,0115");
    EXPECT_EQ(Cell(w, 0, 1), "131,69");
    ApplyLine(w, 0);
    EXPECT_EQ(form->ScanLb->Caption(), "0,0115%");

    CutListWindow* cut = OpenCutList();
    EXPECT_EQ(Metres(w, 0), QStringList({"20,388", "26,820"}));
    TypeInCutList(cut->FrequencyEdit, "7,1");
    EXPECT_EQ(Metres(w, 0), QStringList({"10,194", "13,410"}));
    // A point is no decimal separator here: no metres.
    TypeInCutList(cut->FrequencyEdit, "7.1");
    EXPECT_EQ(Metres(w, 0), QStringList());
    EXPECT_TRUE(ui.Messages.isEmpty());
}

} // namespace
