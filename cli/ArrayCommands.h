// The commands over the whole array: the ranked solutions, the cut list and
// the drive impedances. Each prints to out and returns the exit status;
// bad input throws EUsage (or the model's conversion and arithmetic
// errors), as the other commands do.
#pragma once

#include "Options.h"

#include "cutlist/CutList.h"
#include "design/DriveSettings.h"

#include <ostream>

namespace Duna::Cli {

int SolveCommand(const TOptions& o, std::ostream& out);
int CutListCommand(const TOptions& o, std::ostream& out);
int DriveCommand(const TOptions& o, std::ostream& out);

// The cut-list inputs of a command: the design's (the defaults, for a
// design without them), then --freq, --cable, --vf, --min and --allowance
// over them. Every value is checked here, so a bad one is the user's one
// line and never a silent "проверьте данные" in the list.
CutList::TCutListSettings CutListSettingsFor(const Design::TDesign& design, const TOptions& o);
// What the design's layout asks of each row's line (see geometry/Reach.h),
// at the frequency of settings, under the command's separator.
CutList::TGeometricMinimums GeometricMinimumsFor(const Design::TDesign& design,
                                                 const CutList::TCutListSettings& settings, const TOptions& o);
// Whether the command line says anything about the cut list.
bool HasCutListOptions(const TOptions& o);

// The self and mutual impedances: the design's, then --self and --mutual
// over them; texts under the command's separator.
Drive::TDriveSettings DriveSettingsFor(const Design::TDesign& design, const TOptions& o);

} // namespace Duna::Cli
