// orvet-duna-cli: the window's answers for scripts. A thin front end: it
// parses the command line, builds the design, calls the model and prints.
#pragma once

#include <QStringList>

#include <iostream>
#include <istream>
#include <ostream>

namespace Duna::Cli {

struct TOptions;

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNoSolution = 1; // an answer: the search or the solver found none
inline constexpr int ExitBadInput = 2;   // bad usage or bad input, one line on stderr

class TCommandLine {
public:
    // in: where "--designs -" reads its JSON Lines.
    TCommandLine(std::ostream& out, std::ostream& err, std::istream& in) : m_out(out), m_err(err), m_in(in) {}
    TCommandLine(std::ostream& out, std::ostream& err) : TCommandLine(out, err, std::cin) {}
    // args without the program name; returns the exit status.
    int Execute(const QStringList& args);

private:
    // Execute without its report of an input error.
    int ExecuteCommand(const QStringList& args);
    // One design's command, printed to out.
    int Run(const TOptions& o, std::ostream& out);

    std::ostream& m_out;
    std::ostream& m_err;
    std::istream& m_in;
};

// The default decimal separator: the system's, as the window uses.
char DefaultSeparator();

} // namespace Duna::Cli
