// The commands of orvet-duna-cli, one entry each: the name, the options,
// the help and what runs it. The command list of --help, each command's
// page, the options a command accepts and the dispatcher all come from here.
#pragma once

#include "Options.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace Duna::Cli {

struct TCommand {
    const char* Name;
    const char* Listed; // its line in the command list of --help
    // The options it takes (without "--"): a command over a design takes
    // those of the design and the output besides (see DesignOptionNames).
    std::vector<const char*> Options = {};
    // A command over a design: its run, given the options read and the
    // design composed.
    int (*Run)(const TOptions& o, std::ostream& out) = nullptr;
    // A command that reads no design parses its own options: the arguments
    // after its name.
    int (*RunOwn)(const QStringList& args, std::ostream& out) = nullptr;
    const char* Help; // its page; a design command's ends with the design options

    bool ReadsDesign() const { return Run != nullptr; }
    bool Takes(const QString& option) const;
};

// An option that takes no value (--half-wave, --lossless).
bool IsSwitch(const QString& option);

// Every command, in the order --help lists them.
const std::vector<TCommand>& Commands();
// nullptr for a name no command has.
const TCommand* FindCommand(const QString& name);

// The options of the design and the output every design command takes.
const std::vector<const char*>& DesignOptionNames();

} // namespace Duna::Cli
