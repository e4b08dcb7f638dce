// The cable each solution asks for: every row's length in metres at the
// operating frequency and the row's velocity factor, as the cut list
// computes and writes it. Without widgets, so the window and the
// command-line tool can share it.
#pragma once

#include "cutlist/CutList.h"
#include "solver/Solver.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Duna::Solver {

// One list per solution: the metres of each of its rows (rowNumbers, 1 to 4,
// reference first), with mm resolution under the separator sep. The lengths
// are the solutions' electrical lengths alone: whole wavelengths for a
// minimum length, "+λ/2 ко всем" and the connector allowance belong to the
// cut list of the lengths the user takes over. Nothing when the settings do
// not give a length: a bad frequency, or a bad velocity factor on one of the
// rows.
std::optional<std::vector<QStringList>> PhysicalLengthTexts(const std::vector<TSolution>& solutions,
                                                            const std::vector<int>& rowNumbers,
                                                            const CutList::TCutListSettings& settings, char sep);

} // namespace Duna::Solver
