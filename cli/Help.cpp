/*
 * Builds the two help pages from fixed texts. The general page is a head, then each command's
 * Listed text in the order Commands() returns them, then a tail. A command's own page is its Help
 * text, followed by the shared design and output options when the command reads a design. Each
 * call builds the pages as new std::string values.
 */
#include "Help.h"

#include "Commands.h"

namespace Duna::Cli {

namespace {

// The general page: this head, a line per command, this tail.
const char* const GeneralHead =
    "Usage: orvet-duna-cli COMMAND [DESIGN...] [--designs FILE|-] [OPTIONS]\n"
    "The feed-line answers of ORVET-DUNA without a window.\n"
    "\n"
    "Commands:\n";

// These lines only describe the exit statuses and the multi-design behaviour. Nothing here sets
// them, so a change in how commands exit or report must be made in this text by hand as well.
const char* const GeneralTail =
    "\n"
    "'orvet-duna-cli COMMAND --help' describes a command and its options.\n"
    "Exit status: 0 success, 1 no solution (search, solve), 2 bad usage or bad input.\n"
    "Several designs run one after the other, each printed as one record named\n"
    "by its design; a bad one is reported and the others still run.\n";

// Only the pages of commands whose ReadsDesign() is true get this block, so every option in it
// must apply to each such command. That is why --freq under --z-from is qualified with "where the
// command has it".
const char* const DesignOptions =
    "Design (a design file saved by the window, then these, which win over it):\n"
    "  DESIGN...                   design files; with more than one, or with\n"
    "                              --designs, every design gives a record: CSV\n"
    "                              with a leading 'design' column, JSON Lines\n"
    "                              with a 'design' field, text with a header\n"
    "                              line per design (the file's path, or the\n"
    "                              line number); a bad design is reported with\n"
    "                              its file or line, exit status 2 at the end\n"
    "  --designs FILE|-            designs as JSON Lines, one design file's JSON\n"
    "                              object a line, from FILE or standard input\n"
    "  --row N:MAG,PHASE,R,X[,Z0]  row N (1-4): drive magnitude and phase (degrees),\n"
    "                              element R and X, line Z0 (default 50); under\n"
    "                              '--separator ,' separate the fields with ';'\n"
    "  --mode current|voltage      the drive is the element's current or voltage\n"
    "  --length N:L                row N's line length in wavelengths (0 to 1, in\n"
    "                              steps of 0.0001), reached as the window's slider\n"
    "                              and spin button reach it; default 0\n"
    "  --uncheck N                 leave row N out of the parallel impedance and\n"
    "                              the search\n"
    "  --z-from N:FILE             row N's R and X from a measured one-port (a\n"
    "                              Touchstone .s1p file) at the design's cut-list\n"
    "                              frequency, or at --freq where the command has it\n"
    "Output:\n"
    "  --format text|csv|json      default text; CSV holds one number a field,\n"
    "                              JSON the window's texts and the numbers\n"
    "                              behind them; a figure without a value is\n"
    "                              'none' in text, an empty CSV field, JSON null\n"
    "  --separator .|,             the decimal separator of input and output texts\n"
    "                              (default: the system's)\n"
    "  --help                      this text\n";

} // namespace

std::string GeneralHelp()
{
    std::string help = GeneralHead;
    // Each Listed text is appended as it stands, between a head ending in a newline and a tail
    // starting with one. Each entry therefore has to end in its own newline, or two commands run
    // together on one line.
    for (const TCommand& c : Commands())
        help += c.Listed;
    return help + GeneralTail;
}

std::string CommandHelp(const TCommand& command)
{
    // Both branches of the conditional are const char*, so std::string(command.Help) is what makes
    // the + a string concatenation. Commands that read no design get the empty text appended,
    // which adds nothing.
    return std::string(command.Help) + (command.ReadsDesign() ? DesignOptions : "");
}

} // namespace Duna::Cli
