// The relay states of a switchable array, one row per direction.
#pragma once

#include "Options.h"

#include <ostream>

namespace Duna::Cli {

int DirectionsCommand(const TOptions& o, std::ostream& out);

} // namespace Duna::Cli
