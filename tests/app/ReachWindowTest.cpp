// The junction and the slack typed in the geometry window reach the design,
// and the cut list shows the minimum they give each line as "по геометрии"
// in the empty minimum cell, without typing it there.
#include "FormFixture.h"

#include "cutlist/CutListWindow.h"
#include "geometry/GeometryWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace Duna;

namespace {

// Each test runs once with '.' and once with ',' as the decimal separator. Separator() hands the
// parameter to the fixture, and N() writes an expected number in that separator, so N("3.55")
// becomes "3,55" under the comma run.
class ReachWindowTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }
    QString N(const char* text) { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

    // The four-square at 3.55 MHz, the cut list open beside.
    void Open()
    {
        // The cut list opens before the geometry window so its placeholders are already on screen
        // when the four-square is chosen. Events are processed after each trigger so that the new
        // window exists before it is looked up.
        form->CutList->trigger();
        QCoreApplication::processEvents();
        cut = FindCutListWindow(*form);
        form->ArrayGeometry->trigger();
        QCoreApplication::processEvents();
        geometry = form->findChild<TGeometryWindow*>();
        ASSERT_NE(cut, nullptr);
        ASSERT_NE(geometry, nullptr);
        Type(geometry->Frequency, N("3.55"));
        Click(geometry->FourSquareButton);
    }

    // Row r's placeholder lands at index r - 1, so Placeholders()[0] is row 1 and
    // Placeholders()[3] is row 4.
    QStringList Placeholders() const
    {
        QStringList out;
        for (int r = 1; r <= RowCount; ++r)
            out << cut->MinimumEdits[r]->placeholderText();
        return out;
    }

    CutListWindow* cut = nullptr;
    TGeometryWindow* geometry = nullptr;
};

// Only the cut list is opened here, with no layout chosen, so every row's empty minimum cell reads
// "нет".
TEST_P(ReachWindowTest, WithoutALayoutTheEmptyCellSaysThereIsNoMinimum)
{
    form->CutList->trigger();
    QCoreApplication::processEvents();
    cut = FindCutListWindow(*form);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(Placeholders(), QStringList({"нет", "нет", "нет", "нет"}));
}

TEST_P(ReachWindowTest, LayoutsMinimumShownNotTyped)
{
    Open();
    // In the four-square every line gets the same minimum, so all four placeholders carry the same
    // number.
    const QString corner = N("по геометрии: 15.928");
    EXPECT_EQ(Placeholders(), QStringList({corner, corner, corner, corner}));
    // The minimum is only a placeholder: the cell's text and the document's MinimumLength for each
    // row both stay empty.
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_TRUE(cut->MinimumEdits[r]->text().isEmpty());
        EXPECT_TRUE(form->SideSettings().CutList.Rows[r].MinimumLength.isEmpty());
    }
    EXPECT_TRUE(geometry->JunctionCentre->isChecked());
    EXPECT_FALSE(geometry->JunctionX->isEnabled());
    EXPECT_TRUE(geometry->ReachList->text().contains(N("1: 15.928"))) << geometry->ReachList->text().toStdString();
}

TEST_P(ReachWindowTest, JunctionAndSlackReachTheDesignAndTheCutList)
{
    Open();
    // Unticked, the junction starts where it was: the square's centre.
    Click(geometry->JunctionCentre);
    // g is a reference, so the checks further down see the values that the later Type and Click
    // calls write into the document.
    const Design::TGeometrySettings& g = form->SideSettings().Geometry;
    EXPECT_TRUE(g.JunctionTyped);
    EXPECT_EQ(geometry->JunctionX->text(), N("10.556"));
    EXPECT_EQ(g.JunctionY, N("10.556"));
    EXPECT_EQ(Placeholders()[0], N("по геометрии: 15.928"));

    // With the junction at (0, 0) and 2 m of slack, the rows no longer share one minimum: row 1
    // shows 2.000, rows 2 and 3 show 23.112 and row 4 shows 31.857.
    Type(geometry->JunctionX, "0");
    Type(geometry->JunctionY, "0");
    Type(geometry->Slack, "2");
    EXPECT_EQ(g.JunctionX, "0");
    EXPECT_EQ(g.SlackM, "2");
    EXPECT_EQ(Placeholders(), QStringList({N("по геометрии: 2.000"), N("по геометрии: 23.112"),
                                           N("по геометрии: 23.112"), N("по геометрии: 31.857")}));

    // A slack that is not a number gives "?" in every placeholder. The reason appears in the
    // geometry window's reach list and in the cut list's hint, prefixed there with the row.
    Type(geometry->Slack, "abc");
    EXPECT_EQ(Placeholders()[0], "по геометрии: ?");
    EXPECT_TRUE(geometry->ReachList->text().contains("Запас (м): не число"));
    EXPECT_TRUE(cut->HintLabel->text().contains("Строка 1: по геометрии: Запас (м): не число"))
        << cut->HintLabel->text().toStdString();

    // Ticked again: the centre, and the typed point kept for later.
    Type(geometry->Slack, "1");
    Click(geometry->JunctionCentre);
    EXPECT_FALSE(g.JunctionTyped);
    EXPECT_EQ(g.JunctionX, "0");
    EXPECT_EQ(Placeholders()[3], N("по геометрии: 15.928"));
}

// The name generator turns the separator into a readable suffix, "Point" or "Comma", for each
// instantiated test.
INSTANTIATE_TEST_SUITE_P(Separators, ReachWindowTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

} // namespace
