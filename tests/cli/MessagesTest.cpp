// Every message is one line on stderr: user text (a value, a path) is
// quoted with its control characters escaped, whatever it holds.
#include "CliRun.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct MessageCase {
    const char* name;
    QStringList args;
    const char* err; // the whole message after "orvet-duna-cli: "
};

TEST(CliMessages, UserTextWithControlCharactersStaysOnOneLine)
{
    QTemporaryDir dir;
    // A design file whose name holds a line break, and it is no design.
    const QString broken = dir.filePath(QStringLiteral("bad\nname.duna"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not json");
    f.close();
    const std::string brokenShown = dir.path().toStdString() + "/bad\\nname.duna";

    const MessageCase cases[] = {
        {"a value ending in a line break",
         {QStringLiteral("table"), QStringLiteral("--separator"), QStringLiteral("."), QStringLiteral("--row"),
          QStringLiteral("1:1,0,50\n")},
         "--row '1:1,0,50\\n': expected 4 or 5 fields (MAG,PHASE,R,X[,Z0])"},
        {"a tab in a row number", {QStringLiteral("table"), QStringLiteral("--uncheck"), QStringLiteral("x\t2")},
         "row number 'x\\t2' is not 1 to 4"},
        {"a choice with a carriage return",
         {QStringLiteral("table"), QStringLiteral("--format"), QStringLiteral("csv\r")},
         "--format 'csv\\r': expected text|csv|json"},
        {"other controls as hex, a backslash doubled",
         {QStringLiteral("table"), QStringLiteral("--mode"), QStringLiteral("a\x01\\b\x7f")},
         "--mode 'a\\x01\\\\b\\x7f': expected current|voltage"},
        {"a Unicode line separator", {QStringLiteral("bogus\u2028x")}, "unknown command 'bogus\\u2028x' (try --help)"},
        {"a missing file's name", {QStringLiteral("table"), QStringLiteral("/nonexistent/a\nb.duna")},
         "cannot open design file '/nonexistent/a\\nb.duna': no such file"},
        {"a bad file's name", {QStringLiteral("cutlist"), broken},
         nullptr /* checked below: the path is the temporary one */},
        // The number reader's own message quotes the text raw: the line is
        // still made one.
        {"a number with a line break",
         {QStringLiteral("table"), QStringLiteral("--separator"), QStringLiteral("."), QStringLiteral("--row"),
          QStringLiteral("1:1,0,50,0\n")},
         "'0\\n' is not a valid floating point value"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Execute(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        if (c.err) {
            EXPECT_EQ(r.err, std::string("orvet-duna-cli: ") + c.err + "\n");
        } else {
            EXPECT_EQ(r.err, "orvet-duna-cli: bad design file '" + brokenShown + "': not an ORVET-DUNA design file\n");
        }
    }
}

} // namespace
