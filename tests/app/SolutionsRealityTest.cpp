// "Все решения" with real cables: the worked feed-system example's
// solutions get the junction impedance, the SWR, the cable and the errors
// with the cut list's RG-213; a click on a heading orders the list by that
// column (again: the other way), and "Применить" takes over the line as
// shown.
#include "FeedSystemExample.h"
#include "FormFixture.h"

#include "design/DesignWindow.h"
#include "solutions/SolutionsWindow.h"
#include "solver/SolutionReality.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace Duna;

namespace {

class SolutionsRealityTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    TSolutionsWindow* Open()
    {
        ApplyDesign(*form, FeedSystemExample(GetParam()));
        form->AllSolutions->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TSolutionsWindow*>();
    }
    int Column(TSolutionsWindow* w, const QString& heading)
    {
        for (int c = 0; c < w->Table->columnCount(); ++c)
            if (w->Table->horizontalHeaderItem(c)->text() == heading)
                return c;
        return -1;
    }
    QString Cell(TSolutionsWindow* w, int line, int col) { return w->Table->item(line, col)->text(); }
    void ClickHeading(TSolutionsWindow* w, int col)
    {
        QHeaderView* h = w->Table->horizontalHeader();
        Click(h->viewport(), QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2));
        QCoreApplication::processEvents();
    }
    long double Number(const QString& text)
    {
        return Platform::StrToFloat(text.toStdString(), GetParam());
    }
};

TEST_P(SolutionsRealityTest, FiguresWithRealCablesAndASortByAnyColumn)
{
    TSolutionsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Table->rowCount(), 4);
    const int zj = Column(w, "Zj, Ом");
    const int errorDb = Column(w, "Ошибка f0, дБ");
    const int errorDeg = Column(w, "Ошибка f0, °");
    ASSERT_EQ(zj, 3); // right of the quality and the two lengths
    // The line of the worked example's lengths: 79.34 and 153.43 degrees.
    int example = -1;
    for (int line = 0; line < w->Table->rowCount(); ++line)
        if (Cell(w, line, 1) == N("79.34") && Cell(w, line, 2) == N("153.43"))
            example = line;
    ASSERT_GE(example, 0);
    EXPECT_EQ(Cell(w, example, zj), N("21.97 + j11.78"));
    EXPECT_EQ(Cell(w, example, errorDb), N("-0.222"));
    EXPECT_EQ(Cell(w, example, errorDeg), N("-0.65"));

    // Smallest phase error first, then the other way.
    ClickHeading(w, errorDeg);
    for (int line = 1; line < w->Table->rowCount(); ++line)
        EXPECT_LE(std::abs(Number(Cell(w, line - 1, errorDeg))), std::abs(Number(Cell(w, line, errorDeg))));
    ClickHeading(w, errorDeg);
    for (int line = 1; line < w->Table->rowCount(); ++line)
        EXPECT_GE(std::abs(Number(Cell(w, line - 1, errorDeg))), std::abs(Number(Cell(w, line, errorDeg))));

    // The line applied is the one shown where it was chosen.
    const QString degrees1 = Cell(w, 2, 1), degrees2 = Cell(w, 2, 2);
    w->Table->selectRow(2);
    Click(w->ApplyButton);
    QCoreApplication::processEvents();
    EXPECT_NEAR(double(S().Table().LineLen[1] * 360), double(Number(degrees1)), 0.006);
    EXPECT_NEAR(double(S().Table().LineLen[2] * 360), double(Number(degrees2)), 0.006);

    // The quality's column brings the best first again.
    ClickHeading(w, 0);
    for (int line = 1; line < w->Table->rowCount(); ++line)
        EXPECT_LE(Number(Cell(w, line - 1, 0)), Number(Cell(w, line, 0)));
}

// Without the element impedances there are no figures, and the heading
// says why.
TEST_P(SolutionsRealityTest, NoImpedancesNoFigures)
{
    Design::TDesign d = FeedSystemExample(GetParam());
    d.DriveSettings = {};
    ApplyDesign(*form, d);
    form->AllSolutions->trigger();
    QCoreApplication::processEvents();
    auto* w = form->findChild<TSolutionsWindow*>();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->Table->rowCount(), 0);
    EXPECT_EQ(w->Table->item(0, 3)->text(), "—");
    EXPECT_TRUE(w->Table->horizontalHeaderItem(3)->toolTip().contains("сопротивление"))
        << w->Table->horizontalHeaderItem(3)->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Separators, SolutionsRealityTest, ::testing::Values('.', ','));

} // namespace
