// The texts of the list of all solutions: the quality and every row's length
// in the unit of the length column, under either decimal separator.
#include "solver/SolutionLengths.h"
#include "solver/SolutionTable.h"

#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Duna::Solver;

// Readable failure messages for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct TableCase {
    const char* name;
    char separator;
    bool asFraction;
    QStringList headers;
    std::vector<QStringList> lines;
};

TEST(SolutionTable, ShowsQualityAndLengthsInTheLengthUnit)
{
    const std::vector<TSolution> solutions = {{0.011511, {3658, 4812}}, {10.0, {0, 9999}}, {0.00005, {2500, 5}}};
    const TableCase cases[] = {
        {"degrees, point", '.', false, {"Отклонение, %", "Строка 2, °", "Строка 4, °"},
         {{"0.0115", "131.69", "173.23"}, {"10.0000", "0.00", "359.96"}, {"0.0001", "90.00", "0.18"}}},
        {"wavelengths, comma", ',', true, {"Отклонение, %", "Строка 2, L/λ", "Строка 4, L/λ"},
         {{"0,0115", "0,3658", "0,4812"}, {"10,0000", "0,0000", "0,9999"}, {"0,0001", "0,2500", "0,0005"}}},
    };
    // The separator is the one passed, whatever the one in force: the
    // command line prints under its own.
    for (const TableCase& c : cases) {
        for (const char inForce : {'.', ','}) {
            Platform::SetDecimalSeparator(inForce);
            const TSolutionTable t = SolutionTable(solutions, {2, 4}, c.asFraction, c.separator);
            EXPECT_EQ(t.Headers, c.headers) << c.name;
            EXPECT_EQ(t.Rows, c.lines) << c.name;
            EXPECT_EQ(QualityText(0.011511, c.separator), c.lines[0][0]) << c.name;
        }
    }
    Platform::SetDecimalSeparator('.');
}

// The cut list of each solution: the same arithmetic and texts as the cut
// list of those lengths, the additions in columns of their own.
TEST(SolutionCuts, TheCutListsWholeArithmeticPerSolution)
{
    using namespace Duna::CutList;
    // The classic pair's best solution and its twin 180° further on.
    const std::vector<TSolution> solutions = {{0.011511, {3658, 4812}}, {0.011511, {8658, 9812}}};
    TLineStates rows{};
    rows[1].Z0 = rows[2].Z0 = 50;

    struct Case {
        const char* name;
        char sep;
        std::function<void(TCutListSettings&)> change;
        QStringList headers;
        QStringList best; // cells of the first solution
    };
    const QStringList plain = {"Строка 1, +λ", "Строка 1, м", "Строка 1, отрезать, м",
                               "Строка 2, +λ", "Строка 2, м", "Строка 2, отрезать, м", "Примечание"};
    const Case cases[] = {
        {"electrical length alone at 7.1 MHz", '.', [](TCutListSettings& s) { s.Frequency = "7.1"; }, plain,
         {"0", "10.194", "10.194", "0", "13.410", "13.410", ""}},
        // 0.3658 + 0.5 = 0.8658 wavelength of 27.868 m: 24.128 m, and two
        // 20 mm ends.
        {"half a wave and the allowance", '.',
         [](TCutListSettings& s) {
             s.Frequency = "7.1";
             s.HalfWaveToAll = true;
             s.Allowance = "20";
         },
         {"Строка 1, +λ", "Строка 1, +λ/2", "Строка 1, м", "Строка 1, отрезать, м", "Строка 2, +λ", "Строка 2, +λ/2",
          "Строка 2, м", "Строка 2, отрезать, м", "Примечание"},
         {"0", "0.5", "24.128", "24.168", "0", "0.5", "27.344", "27.384", ""}},
        {"a minimum on row 1, a comma, twin lead on row 2", ',',
         [](TCutListSettings& s) {
             s.Frequency = "7,1";
             s.Rows[1].MinimumLength = "30";
             s.Rows[2].Cable = *FindCable("Ленточная 450 Ом");
         },
         plain,
         {"1", "38,062", "38,062", "0", "18,490", "18,490",
          "строка 2: Z0 в таблице 50 Ом, у кабеля 450 Ом: длина не для этого кабеля"}},
        {"a bad factor on a row not in the list", '.',
         [](TCutListSettings& s) { s.Rows[3] = {OtherCable(), "x", ""}; }, plain,
         {"0", "20.388", "20.388", "0", "26.820", "26.820", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCutListSettings settings = DefaultSettings(c.sep);
        c.change(settings);
        const TSolutionCuts cuts = SolutionCuts(solutions, {1, 2}, rows, settings, c.sep, {});
        EXPECT_TRUE(cuts.Ok);
        EXPECT_EQ(cuts.Headers, c.headers);
        ASSERT_EQ(cuts.Cells.size(), 2u);
        EXPECT_EQ(cuts.Cells[0], c.best);
        EXPECT_EQ(cuts.Cells[1].size(), c.best.size());
        // What the cut list shows once the best solution's lengths are
        // taken over.
        TLineStates taken = rows;
        taken[1] = {true, 0.3658L, 50};
        taken[2] = {true, 0.4812L, 50};
        const TCutList list = MakeCutList(settings, taken, c.sep, {});
        ASSERT_EQ(cuts.Lines[0].size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(cuts.Lines[0][i].MetresText, list.Lines[i].MetresText);
            EXPECT_EQ(cuts.Lines[0][i].CutText, list.Lines[i].CutText);
        }
    }

    TCutListSettings bad = DefaultSettings('.');
    bad.Rows[2].MinimumLength = "-1";
    const TSolutionCuts cuts = SolutionCuts(solutions, {1, 2}, rows, bad, '.', {});
    EXPECT_FALSE(cuts.Ok);
    EXPECT_EQ(cuts.Hints, QStringList({"Строка 2: Мин. длина не может быть отрицательной"}));
}

} // namespace
