// The one table of commands: --help lists each entry, each answers its own
// --help with its page, and the dispatcher reaches it (an option it does not
// take is refused in its name).
#include "CliRun.h"

#include "Commands.h"
#include "Help.h"

namespace {

using namespace Duna::Cli;

TEST(CommandTable, EveryEntryIsListedHelpedAndDispatched)
{
    const std::string general = Execute(Args("--help")).out;
    size_t at = 0;
    for (const TCommand& c : Commands()) {
        SCOPED_TRACE(c.Name);
        // Listed in the table's order.
        const size_t listed = general.find(c.Listed);
        ASSERT_NE(listed, std::string::npos);
        EXPECT_GE(listed, at);
        at = listed;
        const CliRun help = Execute({QString::fromLatin1(c.Name), QStringLiteral("--help")});
        EXPECT_EQ(help.status, ExitOk);
        EXPECT_EQ(help.out, CommandHelp(c));
        EXPECT_EQ(help.out.rfind(std::string("Usage: orvet-duna-cli ") + c.Name + " ", 0), 0u);
        // The design options end the page of a command that reads a design.
        EXPECT_EQ(help.out.find("  --designs FILE|-") != std::string::npos, c.ReadsDesign());
        const CliRun bogus = Execute({QString::fromLatin1(c.Name), QStringLiteral("--bogus=1")});
        EXPECT_EQ(bogus.status, ExitBadInput);
        EXPECT_EQ(bogus.err, std::string("orvet-duna-cli: unknown option '--bogus' for ") + c.Name + "\n");
    }
    EXPECT_EQ(FindCommand(QStringLiteral("bogus")), nullptr);
}

} // namespace
