// orvet-duna-cli: the window's answers for scripts. A thin front end: it
// parses the command line, builds the design, calls the model and prints.
#pragma once

#include <QStringList>

#include <ostream>

namespace Duna::Cli {

struct TOptions;

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNoSolution = 1; // an answer: the search or the solver found none
inline constexpr int ExitBadInput = 2;   // bad usage or bad input, one line on stderr

class TCommandLine {
public:
    TCommandLine(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    // args without the program name; returns the exit status.
    int Execute(const QStringList& args);

private:
    int Table(const TOptions& o);
    int Loci(const TOptions& o);
    int Profile(const TOptions& o);
    int Search(const TOptions& o);

    std::ostream& m_out;
    std::ostream& m_err;
};

// The default decimal separator: the system's, as the window uses.
char DefaultSeparator();

} // namespace Duna::Cli
