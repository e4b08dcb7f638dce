// The array's geometry without a window: the impedance matrix of a layout
// given on the command line (its own arguments), and the azimuth pattern of
// a design's layout driven by its table (a design command: the design's
// options, and the layout's over the design's). Each prints to out and
// returns the exit status; bad input throws EUsage.
#pragma once

#include "Options.h"

#include <QStringList>

#include <ostream>

namespace Duna::Cli {

int GeometryCommand(const QStringList& args, std::ostream& out);
int PatternCommand(const TOptions& o, std::ostream& out);

} // namespace Duna::Cli
