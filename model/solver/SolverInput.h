// What the solutions are sought over: the checked rows, in row order, the
// first of them the reference. The window and the command-line tool pick
// them the same way, so both rank the same list.
#pragma once

#include "FeedTypes.h"

#include <array>
#include <vector>

namespace Duna::Solver {

std::vector<int> SolverRows(const std::array<bool, RowCount + 1>& checked);

} // namespace Duna::Solver
