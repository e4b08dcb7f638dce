// The texts of the list of all solutions: the quality and every row's length
// in the unit of the length column, under either decimal separator.
#include "solver/SolutionTable.h"

#include "NumberText.h"

#include <gtest/gtest.h>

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
    for (const TableCase& c : cases) {
        Platform::SetDecimalSeparator(c.separator);
        const TSolutionTable t = SolutionTable(solutions, {2, 4}, c.asFraction);
        EXPECT_EQ(t.Headers, c.headers) << c.name;
        EXPECT_EQ(t.Rows, c.lines) << c.name;
    }
    Platform::SetDecimalSeparator('.');
}

} // namespace
