// The commands over the table's rows one by one: the table as the window
// shows it, the loci, the voltage profiles and the equal-voltage search.
// Each prints to out and returns the exit status; bad input throws EUsage.
#pragma once

#include "Options.h"

#include <ostream>

namespace Duna::Cli {

int TableCommand(const TOptions& o, std::ostream& out);
int LociCommand(const TOptions& o, std::ostream& out);
int ProfileCommand(const TOptions& o, std::ostream& out);
int SearchCommand(const TOptions& o, std::ostream& out);

} // namespace Duna::Cli
