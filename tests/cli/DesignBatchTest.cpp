// Many designs in one run: design files as arguments and JSON Lines from a
// file or stdin, one record per design named by its file or line, a bad
// design reported with its place while the others still run.
#include "CliRun.h"

#include "DesignSource.h"
#include "design/DesignFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sstream>

using namespace Duna;

namespace {

// Row 1 driven into r ohms, row 2 into 50, both checked.
Design::TDesign Pair(const char* r, long double length2 = 0)
{
    Design::TDesign d;
    d.Separator = '.';
    d.Rows[1] = {"1", "0", r, "0", "50", true};
    d.Rows[2] = {"1", "-90", "50", "0", "50", true};
    Cli::PlaceLength(d.Rows[2], length2);
    return d;
}

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray Line(const Design::TDesign& d) { return Design::DesignToBytes(d, false) + "\n"; }

CliRun ExecuteWithInput(const QStringList& args, const std::string& input)
{
    std::ostringstream out, err;
    std::istringstream in(input);
    Cli::TCommandLine cli(out, err, in);
    const int status = cli.Execute(args);
    return {status, out.str(), err.str()};
}

// Each design file's record is the design's own output with its path in
// front; a bad one is named on stderr and the rest still run.
TEST(CliDesignBatch, DesignFilesGiveOneRecordEach)
{
    QTemporaryDir dir;
    const QString a = Write(dir, "a.duna", Design::DesignToBytes(Pair("25")));
    const QString bad = Write(dir, "bad.duna", "{}");
    const QString b = Write(dir, "b,c.duna", Design::DesignToBytes(Pair("100", 0.25L)));

    const CliRun r = Execute({QStringLiteral("table"), a, bad, b, QStringLiteral("--format"), QStringLiteral("csv"),
                              QStringLiteral("--separator"), QStringLiteral(".")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orvet-duna-cli: bad design file '" + bad.toStdString() + "': not an ORVET-DUNA design file\n");
    const CliRun one = Execute(Args("table --format csv --separator .") + QStringList{a});
    const CliRun two = Execute(Args("table --format csv --separator .") + QStringList{b});
    ASSERT_EQ(one.status, 0);
    auto records = [](const std::string& csv, const std::string& design) {
        std::string out;
        std::istringstream lines(csv.substr(csv.find('\n') + 1));
        for (std::string line; std::getline(lines, line);)
            out += design + "," + line + "\n";
        return out;
    };
    EXPECT_EQ(r.out, "design," + one.out.substr(0, one.out.find('\n') + 1) + records(one.out, a.toStdString()) +
                         records(two.out, "\"" + b.toStdString() + "\""));
}

TEST(CliDesignBatch, JsonLinesNameEachDesignByItsLine)
{
    QTemporaryDir dir;
    const QByteArray lines = Line(Pair("25")) + "\n" + "{\"format\": \"x\"}\n" + Line(Design::TDesign{}) +
                             Line(Pair("100", 0.25L));
    const QString path = Write(dir, "sweep.jsonl", lines);

    const CliRun r = Execute(Args("table --format json --separator . --designs") + QStringList{path});
    EXPECT_EQ(r.status, 2);
    const std::string where = " of '" + path.toStdString() + "'";
    EXPECT_EQ(r.err, "orvet-duna-cli: bad design on line 3" + where + ": not an ORVET-DUNA design file\n"
                     "orvet-duna-cli: design on line 4" + where +
                         ": row 1 has no drive: the window computes nothing until row 1 has one\n");
    const QList<QByteArray> records = QByteArray::fromStdString(r.out).split('\n');
    ASSERT_EQ(records.size(), 3); // two records and the end of the last
    const QJsonObject first = QJsonDocument::fromJson(records[0]).object();
    const QJsonObject second = QJsonDocument::fromJson(records[1]).object();
    EXPECT_EQ(first.value("design").toInt(), 1);
    EXPECT_EQ(second.value("design").toInt(), 5);
    // Otherwise the very object the design alone gives.
    QJsonObject alone = QJsonDocument::fromJson(QByteArray::fromStdString(
                                                    Execute(Args("table --format json --separator . --row "
                                                                 "1:1,0,100,0 --row 2:1,-90,50,0 --length 2:0.25"))
                                                        .out))
                            .object();
    alone.insert(QStringLiteral("design"), 5);
    EXPECT_EQ(second, alone);

    // A field the reader refuses is named with its line.
    const QString slider = Write(dir, "slider.jsonl", Line(Pair("25")).replace("\"slider\":0", "\"slider\":-1"));
    const CliRun field = Execute(Args("table --designs") + QStringList{slider});
    EXPECT_EQ(field.status, 2);
    EXPECT_EQ(field.err, "orvet-duna-cli: bad design on line 1 of '" + slider.toStdString() +
                             "': field 'rows[0].slider' must be a whole number from 0 to 100\n");
}

TEST(CliDesignBatch, StdinTextAndStatus)
{
    const std::string input = (Line(Pair("25")) + Line(Pair("50"))).toStdString();
    const CliRun text = ExecuteWithInput(Args("table --separator . --designs -"), input);
    EXPECT_EQ(text.status, 0) << text.err;
    const CliRun alone = Execute(Args("table --separator . --row 1:1,0,25,0 --row 2:1,-90,50,0"));
    EXPECT_EQ(text.out.substr(0, text.out.find("\n\ndesign line 2\n")), "design line 1\n" + alone.out.substr(0, alone.out.size() - 1));
    EXPECT_NE(text.out.find("\n\ndesign line 2\n"), std::string::npos);

    // One design without a solution and none failing: status 1; the CSV
    // header comes again where the columns change.
    Design::TDesign movable = Pair("50", 0.255L);
    Cli::PlaceLength(movable.Rows[1], 0.01L);
    // Matched lines keep their voltages' magnitudes, 50 and 5: never equal.
    Design::TDesign unequal = Pair("50");
    unequal.Rows[2].Magnitude = QStringLiteral("0.1");
    const std::string search = (Line(movable) + Line(unequal)).toStdString();
    const CliRun found =
        ExecuteWithInput(Args("search --format csv --separator . --range 4 --window 2500 --designs -"), search);
    EXPECT_EQ(found.status, 1) << found.err;
    EXPECT_EQ(found.err, "");
    EXPECT_EQ(found.out.rfind("design,row,E,", 0), 0u) << found.out;
    EXPECT_NE(found.out.find("\ndesign,found\n2,false\n"), std::string::npos) << found.out;

    // Nothing to run is bad input.
    EXPECT_EQ(ExecuteWithInput(Args("table --designs -"), "\n\n").status, 2);
    const CliRun missing = Execute(Args("table --designs /nonexistent/list.jsonl"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "orvet-duna-cli: cannot open designs file '/nonexistent/list.jsonl'\n");
}

// The designs of a long list run several at a time: still every record
// and every message in the order of the lines, across the groups of lines
// read at once, as if each design ran alone in its turn.
TEST(CliDesignBatch, ManyLinesKeepTheirOrder)
{
    std::string input;
    std::string out = "design,";
    std::string err;
    bool header = true;
    for (int line = 1; line <= 600; ++line) {
        if (line % 7 == 3) {
            input += "{\"format\": \"x\"}\n";
            err += "orvet-duna-cli: bad design on line " + std::to_string(line) +
                   " of stdin: not an ORVET-DUNA design file\n";
            continue;
        }
        const QByteArray r = QByteArray::number(20 + line % 97);
        input += Line(Pair(r.constData())).toStdString();
        const CliRun alone = Execute(Args("table --format csv --separator . --row 2:1,-90,50,0 --row") +
                                     QStringList{QStringLiteral("1:1,0,%1,0").arg(QString::fromLatin1(r))});
        ASSERT_EQ(alone.status, 0) << alone.err;
        std::istringstream rows(alone.out);
        std::string row;
        std::getline(rows, row);
        if (header)
            out += row + "\n";
        header = false;
        while (std::getline(rows, row))
            out += std::to_string(line) + "," + row + "\n";
    }
    const CliRun batch = ExecuteWithInput(Args("table --format csv --separator . --designs -"), input);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, err);
    EXPECT_EQ(batch.out, out);
}

} // namespace
