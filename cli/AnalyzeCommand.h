// The feed system of a design worked forward: the currents that really flow
// with the cut cables joined at one junction, the junction's impedance, its
// SWR on 50 ohms, the L-networks that match it, and the sweep.
#pragma once

#include "Options.h"

#include "Output.h"

#include "design/Design.h"
#include "solver/SolutionReality.h"

#include <ostream>

namespace Duna::Cli {

int AnalyzeCommand(const TOptions& o, std::ostream& out);

// The design the analysis runs on: its texts under the command's
// separator, the cut list and the impedances with their options over them,
// and --loss, --lossless and --sweep over its feed-system settings. Throws
// EUsage for a bad option.
Design::TDesign AnalysisDesign(const TOptions& o);

// A solution of solve with real cables: its last columns (blank where there
// is no figure) and its JSON object.
std::vector<TCell> RealityCells(const Solver::TSolutionReality& r);
QJsonObject RealityJson(const Solver::TSolutionReality& r);

} // namespace Duna::Cli
