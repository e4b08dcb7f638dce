// Measured impedances on the command line: --z-from N:FILE puts a
// one-port's R and X into row N, drive --matrix FILE puts a network's self
// and mutual impedances into the design's drive section (port k is the
// k-th element). Both read the file at the design's frequency, or at
// --freq where the command has one.
#pragma once

#include "Options.h"

namespace Duna::Cli {

// The options with the measured values put into their design; throws
// EUsage naming the file, its line and the problem.
TOptions WithMeasuredInputs(const TOptions& o);

} // namespace Duna::Cli
