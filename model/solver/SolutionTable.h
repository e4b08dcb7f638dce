// The texts of the table of all solutions, as the window shows them.
#pragma once

#include "solver/Solver.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Duna::Solver {

struct TSolutionTable {
    QStringList Headers;
    std::vector<QStringList> Rows;
};

// One line per solution: the quality in percent, then each row's length in
// the unit of the length column (wavelengths with four decimals, or degrees
// with two), under the decimal separator sep. rowNumbers are the rows
// the positions belong to (1 to 4), reference first.
TSolutionTable SolutionTable(const std::vector<TSolution>& solutions, const std::vector<int>& rowNumbers,
                             bool lengthAsFraction, char sep);

// The quality as a text under the separator sep, "0.0115" for 0.011511 %.
QString QualityText(double quality, char sep);

} // namespace Duna::Solver
