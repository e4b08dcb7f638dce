// The array's geometry without a window: the impedance matrix of a layout
// given on the command line, and the azimuth pattern of a design's layout
// driven by its table. Each parses its own arguments, prints to out and
// returns the exit status; bad input throws EUsage.
#pragma once

#include <QStringList>

#include <ostream>

namespace Duna::Cli {

int GeometryCommand(const QStringList& args, std::ostream& out);
int PatternCommand(const QStringList& args, std::ostream& out);

} // namespace Duna::Cli
