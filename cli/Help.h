// The --help texts of orvet-duna-cli: the command list and each command's
// own page with the design and output options every design command shares.
#pragma once

#include <string>

namespace Duna::Cli {

struct TCommand;

std::string GeneralHelp();
// The command's page, then the shared options when it reads a design.
std::string CommandHelp(const TCommand& command);

} // namespace Duna::Cli
