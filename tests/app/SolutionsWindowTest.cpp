// "Все решения" as the user meets it: the list after OK, "Применить" through
// the window's button, the lengths, sliders, ranges and result label it sets.
#include "FeedSystemExample.h"
#include "FormFixture.h"
#include "solver/SolutionReality.h"

#include "CommandLine.h"
#include "cutlist/CutListWindow.h"
#include "design/DesignWindow.h"
#include "solutions/SolutionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <sstream>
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

    // The cells under a heading on a line of the list; empty without it.
    QString Under(TSolutionsWindow* w, int line, const QString& heading)
    {
        for (int c = 0; c < w->Table->columnCount(); ++c)
            if (w->Table->horizontalHeaderItem(c)->text() == heading)
                return Cell(w, line, c);
        return {};
    }

    // The metres of both rows on a line of the list; empty without them.
    QStringList Metres(TSolutionsWindow* w, int line)
    {
        const QString one = Under(w, line, QStringLiteral("Строка 1, м"));
        if (one.isEmpty())
            return {};
        return {one, Under(w, line, QStringLiteral("Строка 2, м"))};
    }

    QStringList Headings(TSolutionsWindow* w)
    {
        QStringList h;
        for (int c = 0; c < w->Table->columnCount(); ++c)
            h << w->Table->horizontalHeaderItem(c)->text();
        return h;
    }

    QStringList Line(TSolutionsWindow* w, int line)
    {
        QStringList cells;
        for (int c = 0; c < w->Table->columnCount(); ++c)
            cells << Cell(w, line, c);
        return cells;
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
    EXPECT_EQ(S().Table().LineLen[1], 2239 / 10000.0L);
    EXPECT_EQ(S().Table().LineLen[2], 4293 / 10000.0L);
    EXPECT_EQ(S().LenBars[1]->Position(), 22);
    EXPECT_EQ(S().LenBars[2]->Position(), 43);
    EXPECT_EQ(Text(1, LenEdit), "80.60");
    EXPECT_EQ(Text(2, LenEdit), "154.55");
    EXPECT_EQ(form->ScanLb->Caption(), "0.0300%");
    EXPECT_FALSE(S().Table().SearchRunning);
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
    ASSERT_EQ(S().Table().LenMax[1], 20.0L);
    ASSERT_EQ(S().Table().LenMin[2], 50.0L);
    TSolutionsWindow* w = Open();
    ApplyLine(w, 0); // (3658, 4812)
    EXPECT_EQ(S().Table().LenMax[1], 40.0L);
    EXPECT_EQ(S().Table().LenMin[1], 0.0L);
    EXPECT_EQ(S().Table().LenMin[2], 40.0L);
    EXPECT_EQ(S().Table().LenMax[2], 100.0L);
    EXPECT_EQ(S().RangeLabels[5]->Caption(), "0.4");
    EXPECT_EQ(S().RangeLabels[2]->Caption(), "0.4");
    // (0.3658 - 0) * 100 / 0.4 and (0.4812 - 0.4) * 100 / 0.6.
    EXPECT_EQ(S().LenBars[1]->Position(), 91);
    EXPECT_EQ(S().LenBars[2]->Position(), 14);
    EXPECT_EQ(S().Table().LineLen[1], 3658 / 10000.0L);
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
    EXPECT_EQ(S().Table().LineLen[1], 0.0L);
    EXPECT_EQ(S().Table().LineLen[2], 0.0L);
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
    EXPECT_EQ(Headings(w).mid(3), Solver::RealityHeaders());
    // No element impedances: no feed system, nothing in metres to explain.
    EXPECT_EQ(w->Note->text(), "Решений: 16. Лучшее — первое; «Применить» устанавливает длины выбранного.");

    CutListWindow* cut = OpenCutList();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(Headings(w).mid(10), Solver::RealityHeaders());
    EXPECT_EQ(Headings(w).mid(0, 10), QStringList({"Отклонение, %", "Строка 1, °", "Строка 2, °", "Строка 1, +λ", "Строка 1, м",
                                        "Строка 1, отрезать, м", "Строка 2, +λ", "Строка 2, м",
                                        "Строка 2, отрезать, м", "Примечание"}));
    // 3.55 MHz, RG-213 (0.66): 55.736 m a wavelength.
    EXPECT_EQ(Line(w, 0).mid(0, 10), QStringList({"0.0115", "131.69", "173.23", "0", "20.388", "20.388", "0", "26.820",
                                       "26.820", ""}));
    EXPECT_TRUE(w->Note->text().contains("при 3.55 МГц")) << w->Note->text().toStdString();
    EXPECT_EQ(Metres(w, 2), QStringList({"12.479", "23.927"}));

    ApplyLine(w, 2);
    const CutList::TCutList& list = cut->List();
    ASSERT_EQ(list.Lines.size(), 2u);
    EXPECT_EQ(QStringList({list.Lines[0].MetresText, list.Lines[1].MetresText}), Metres(w, 2));
    EXPECT_EQ(list.Lines[0].CutText, Under(w, 2, "Строка 1, отрезать, м"));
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
    EXPECT_TRUE(w->Note->text().contains("при 7.1 МГц")) << w->Note->text().toStdString();
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// "Кабель, м" is in metres whether or not the cut-list window is open: the
// note says which cables, factors, frequency and allowance they are for,
// as the cut list holds them.
TEST_F(SolutionsWindowTest, NoteSaysWhatTheCableMetresAreFor)
{
    ApplyDesign(*form, FeedSystemExample('.'));
    TSolutionsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->Table->rowCount(), 0);
    ASSERT_NE(Under(w, 0, "Кабель, м"), "—");
    const QString head = QStringLiteral("Решений: %1. Лучшее — первое; «Применить» устанавливает длины выбранного.")
                             .arg(w->Table->rowCount());
    EXPECT_EQ(w->Note->text(), head + " «Кабель, м» — сумма физических длин всех линий по окну «Длины отрезков»: "
                                      "кабель «RG-213 (сплошной ПЭ)», коэффициент укорочения 0.66; 3.55 МГц.");

    CutListWindow* cut = OpenCutList();
    cut->CableBoxes[2]->setFocus();
    QTest::keyClick(cut->CableBoxes[2], Qt::Key_Down); // RG-58
    TypeInCutList(cut->FrequencyEdit, "7.1");
    TypeInCutList(cut->AllowanceEdit, "20");
    Click(cut->HalfWaveBox);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Note->text().endsWith(
        " «Кабель, м» — сумма физических длин всех линий по окну «Длины отрезков»: строка 1 — кабель «RG-213 "
        "(сплошной ПЭ)», коэффициент укорочения 0.66; строка 2 — кабель «RG-58 (сплошной ПЭ)», коэффициент "
        "укорочения 0.66; 7.1 МГц, припуск 20 мм на каждый конец, +λ/2 ко всем."))
        << w->Note->text().toStdString();

    // Without the feed system's figures the note says nothing of them.
    TypeInCutList(cut->FrequencyEdit, "x");
    EXPECT_EQ(Under(w, 0, "Кабель, м"), "—");
    EXPECT_FALSE(w->Note->text().contains("Кабель, м")) << w->Note->text().toStdString();
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// Each step changes one input of the cut-list window; the list follows with
// the cut list's whole arithmetic. A bad input of a listed row takes the
// metres away; one of a row not in the list does not.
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
        QString cut1 = {};  // row 1's length to cut, when it is not its metres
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
        // 2.3658 wavelengths of 55.736 m.
        {"a minimum of 100 m on row 1", [&] { TypeInCutList(cut->MinimumEdits[1], "100"); },
         {"131.860", "33.728"}},
        {"no minimum", [&] { TypeInCutList(cut->MinimumEdits[1], ""); }, {"20.388", "33.728"}},
        {"bad minimum", [&] { TypeInCutList(cut->MinimumEdits[2], "-1"); }, {}},
        {"no minimum again", [&] { TypeInCutList(cut->MinimumEdits[2], ""); }, {"20.388", "33.728"}},
        {"bad allowance", [&] { TypeInCutList(cut->AllowanceEdit, "abc"); }, {}},
        {"20 mm allowance", [&] { TypeInCutList(cut->AllowanceEdit, "20"); }, {"20.388", "33.728"}, "20.428"},
        // 0.8658 of 55.736 m, 0.9812 of 70.092 m.
        {"half a wave to all", [&] { Click(cut->HalfWaveBox); QCoreApplication::processEvents(); },
         {"48.256", "68.775"}, "48.296"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Metres(w, 0), step.metres) << step.what;
        if (!step.metres.isEmpty()) {
            EXPECT_EQ(Under(w, 0, "Строка 1, отрезать, м"), step.cut1.isEmpty() ? step.metres[0] : step.cut1)
                << step.what;
        }
        EXPECT_EQ(w->Table->rowCount(), 16) << step.what;
        EXPECT_EQ(w->Note->text().contains("проверьте данные в окне «Длины отрезков»"), step.metres.isEmpty())
            << step.what << ": " << w->Note->text().toStdString();
    }
    EXPECT_EQ(Under(w, 0, "Строка 1, +λ/2"), "0.5");
    EXPECT_TRUE(ui.Messages.isEmpty());
}

// One design, one set of figures: the window's list and the command line's
// solve of the saved design, whole wavelengths, half a wave and allowance
// included, at the frequency the note names.
TEST_F(SolutionsWindowTest, ShowsTheFiguresSolvePrintsForTheSameDesign)
{
    TypeClassicDesign();
    TSolutionsWindow* w = Open();
    CutListWindow* cut = OpenCutList();
    TypeInCutList(cut->FrequencyEdit, "7.1");
    TypeInCutList(cut->AllowanceEdit, "20");
    TypeInCutList(cut->MinimumEdits[2], "40");
    Click(cut->HalfWaveBox);
    QCoreApplication::processEvents();
    EXPECT_EQ(Headings(w).mid(3, 9),
              QStringList({"Строка 1, +λ", "Строка 1, +λ/2", "Строка 1, м", "Строка 1, отрезать, м", "Строка 2, +λ",
                           "Строка 2, +λ/2", "Строка 2, м", "Строка 2, отрезать, м", "Примечание"}));
    // 0.3658 + 0.5 and 0.4812 + 0.5 + 1 wavelengths of 27.868 m.
    EXPECT_EQ(Line(w, 0).mid(3, 9),
              QStringList({"0", "0.5", "24.128", "24.168", "1", "0.5", "55.212", "55.252", ""}));
    EXPECT_TRUE(w->Note->text().contains("при 7.1 МГц")) << w->Note->text().toStdString();

    const QString path = QDir::current().absoluteFilePath(QStringLiteral("half.duna"));
    ASSERT_TRUE(SaveDesignFile(*form, path));
    std::ostringstream out, err;
    Cli::TCommandLine cli(out, err);
    ASSERT_EQ(cli.Execute({"solve", path, "--format", "json", "--separator", "."}), 0) << err.str();
    const QJsonArray solutions =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object()["solutions"].toArray();
    ASSERT_EQ(solutions.size(), w->Table->rowCount());
    for (int line = 0; line < w->Table->rowCount(); ++line) {
        SCOPED_TRACE(line);
        const QJsonArray rows = solutions[line].toObject()["rows"].toArray();
        ASSERT_EQ(rows.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject row = rows[i].toObject();
            const QString r = QString::number(row["row"].toInt());
            EXPECT_EQ(QString::number(row["added"].toInt()), Under(w, line, "Строка " + r + ", +λ"));
            EXPECT_EQ(row["m"].toString(), Under(w, line, "Строка " + r + ", м"));
            EXPECT_EQ(row["cut_m"].toString(), Under(w, line, "Строка " + r + ", отрезать, м"));
        }
    }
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
    ASSERT_EQ(Metres(w, 0), QStringList({"10.194", "13.410"}));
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
