// The cut list of a design with a layout: each line reaches from the
// junction to its element plus the slack unless a minimum is typed, and a
// junction or slack that does not read is the user's one line.
#include "CliRun.h"
#include "FourSquareDesign.h"

#include "design/DesignFile.h"
#include "geometry/ArrayGeometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

namespace {

TEST(CliReach, CutListLinesReachTheirElements)
{
    // One scenario: a change made to the stock four-square design before it is written, extra
    // options typed after "--format json", and the metres expected in each cut-list line's "m"
    // field, in row order 1 to 4.
    struct Row {
        const char* Name;
        std::function<void(Duna::Design::TDesign&)> Change;
        QString Options;
        QStringList Metres; // rows 1..4
    };
    // Leaves the design as built, so the first three rows differ only in what is typed on the
    // command line.
    const auto none = [](Duna::Design::TDesign&) {};
    // Each row is read against the first: "--min 0" changes every line, "--min 2:0" only the
    // second, and a typed junction with slack "0" only the first, each to the same figure as a
    // typed minimum of 0.
    const Row rows[] = {
        {"LayoutsMinimum", none, {}, {"69.670", "69.670", "69.670", "69.670"}},
        {"TypedMinimumWins", none, QStringLiteral("--min 0"), {"13.934", "13.934", "13.934", "13.934"}},
        {"TypedMinimumOfOneRow", none, QStringLiteral("--min 2:0"), {"69.670", "13.934", "69.670", "69.670"}},
        {"TypedJunction",
         [](Duna::Design::TDesign& d) {
             d.Geometry.JunctionTyped = true;
             d.Geometry.SlackM = QStringLiteral("0");
         },
         {},
         {"13.934", "69.670", "69.670", "69.670"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new temporary folder on each pass, so no row reads a file that an earlier row wrote.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("square.duna"));
        Duna::Design::TDesign d = FourSquareDesign(false);
        row.Change(d);
        ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());
        QStringList args{QStringLiteral("cutlist"), QStringLiteral("--format"), QStringLiteral("json")};
        // Options are split on single spaces, so a value may not hold a space; an empty Options
        // adds nothing.
        if (!row.Options.isEmpty())
            args << row.Options.split(QLatin1Char(' '));
        // The design path always comes last, after any options.
        const CliRun r = Execute(args << path);
        ASSERT_EQ(r.status, 0) << r.err;
        // Qt gives an empty array for output that is not JSON or has no "lines", so a broken run
        // fails the comparison below instead of crashing.
        const QJsonArray lines =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object()[QStringLiteral("lines")].toArray();
        QStringList metres;
        for (const auto& line : lines)
            metres << line.toObject()[QStringLiteral("m")].toString();
        EXPECT_EQ(metres, row.Metres);
    }
}

// An unreadable slack is a usage error with status 2 for both commands that need the layout's
// minimum, and it stops being needed once a minimum is typed for every row.
TEST(CliReach, BadSlackIsOneLineUnlessEveryRowHasItsMinimum)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square.duna"));
    Duna::Design::TDesign d = FourSquareDesign(false);
    d.Geometry.SlackM = QStringLiteral("lots");
    ASSERT_TRUE(Duna::Design::WriteDesignFile(path, d).Ok());
    for (const char* command : {"cutlist", "analyze"}) {
        SCOPED_TRACE(command);
        const CliRun r = Execute({QString::fromLatin1(command), path});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("the layout gives no line minimum: slack (m): not a number\n"), std::string::npos)
            << r.err;
        // Exactly one newline in stderr: the single message, with no second line alongside it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // "--min 5" has no row number, so it covers every row, the slack is never read and the run
    // succeeds.
    const CliRun typed = Execute({QStringLiteral("cutlist"), QStringLiteral("--min"), QStringLiteral("5"), path});
    EXPECT_EQ(typed.status, 0) << typed.err;
}

} // namespace
