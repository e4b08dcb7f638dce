/*
 * Lists the checked rows, 1 through RowCount, in ascending order; entry 0 of checked is never
 * read.
 */
#include "solver/SolverInput.h"

namespace Duna::Solver {

std::vector<int> SolverRows(const std::array<bool, RowCount + 1>& checked)
{
    std::vector<int> rows;
    for (int r = 1; r <= RowCount; ++r)
        if (checked[static_cast<size_t>(r)])
            rows.push_back(r);
    return rows;
}

} // namespace Duna::Solver
