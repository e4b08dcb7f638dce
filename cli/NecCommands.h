// The NEC-2 engine from the command line: the deck the program would run
// for a design (its layout, or a deck of the user's with its feeds), and
// the impedance matrix the engine gives at each frequency. Each prints to
// out and returns the exit status; bad input and a failed run throw EUsage.
#pragma once

#include "Options.h"

#include "array/Impedances.h"

#include <ostream>

namespace Duna::Cli {

int NecDeckCommand(const TOptions& o, std::ostream& out);
int NecCommand(const TOptions& o, std::ostream& out);

// The engine's matrix of the design's layout (or --deck) at one frequency,
// ground losses on the diagonal for the layout; design's texts under the
// command's separator. Throws EUsage.
Array::TImpedanceMatrix NecMatrixAt(const TOptions& o, const Design::TDesign& design, double mhz);

} // namespace Duna::Cli
