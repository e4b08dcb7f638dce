// The touchstone command: the impedances of a network measured by a vector
// network analyser (a Touchstone file) at one frequency. It takes a file,
// not a design, so it reads its own options; a bad file, frequency or option
// throws EUsage with the one line the user sees.
#pragma once

#include <QStringList>

#include <ostream>

namespace Duna::Cli {

// args: the command line after the command's name.
int TouchstoneCommand(const QStringList& args, std::ostream& out);

} // namespace Duna::Cli
