// The --help texts of orvet-duna-cli: the command list and each command's
// own page with the design and output options every command shares.
#pragma once

#include <QString>

#include <string>

namespace Duna::Cli {

std::string GeneralHelp();
bool IsCommand(const QString& command);
// The command's page, then the shared options.
std::string CommandHelp(const QString& command);

} // namespace Duna::Cli
