// Each equal-voltage solution with the cables the builder will cut: the
// junction impedance and its SWR on a 50-ohm feeder, the cable to buy, and
// the worst amplitude and phase error at the design frequency and over the
// sweep, so the list shows which solution survives real coax and the band.
// Without widgets: "Все решения" and the command-line tool's solve share it.
#pragma once

#include "design/Design.h"
#include "feedsystem/FeedSystemSetup.h"
#include "solver/Solver.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Duna::Solver {

struct TSolutionReality {
    // Why there are no figures (the same for every solution then).
    std::optional<FeedSystem::TSetupFault> Fault;
    FeedSystem::TOutcome Outcome = FeedSystem::TOutcome::Ok;
    FeedSystem::Complex Zj;
    long double Swr = 0;
    long double CableMetres = 0; // to cut, every line with its allowance
    FeedSystem::TWorstError AtF0;
    FeedSystem::TWorstError OverSweep;
    bool Ok() const { return !Fault && Outcome == FeedSystem::TOutcome::Ok; }
};

// The design with the solution's lengths on its rows (rowNumbers, reference
// first), everything else as the design holds it (texts under
// design.Separator).
std::vector<TSolutionReality> SolutionReality(const std::vector<TSolution>& solutions,
                                              const std::vector<int>& rowNumbers, const Design::TDesign& design);

// The columns the window adds: headings, and per solution the cells ("—"
// where there is no figure), numbers under sep.
QStringList RealityHeaders();
QStringList RealityCells(const TSolutionReality& r, char sep);
// A number to sort a column by, smaller first; none for a cell without a
// figure (those go last). Column counts from 0 within RealityHeaders: the
// impedance sorts as its SWR, errors by their size.
std::optional<long double> RealitySortKey(const TSolutionReality& r, int column);

} // namespace Duna::Solver
